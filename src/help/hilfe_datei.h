#pragma once
// A help file: a Qt binary resource ("Calcuform.rcc", "EN_Calcuform.rcc")
// holding the topic pages and a map "kontexte.map" from context number to
// topic page. Loaded with QResource under a root of its own, so both
// languages can be registered at once.
//
// kontexte.map: one entry per line, "<context number> <page>"; a line
// "sprache <code>" names the language of the pages; "#" starts a comment.

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace cf {

class HilfeDatei {
public:
    // Registers the file (once per path) and reads its map; nullopt when the
    // file is missing, is no resource file, or holds no map.
    static std::optional<HilfeDatei> Laden(const QString& pfad);

    const QString& Pfad() const { return Pfad_; }
    const QString& Sprache() const { return Sprache_; }  // "DE" or "EN"
    QList<int> Kontexte() const { return Karte_.keys(); }
    // The page of a context, or an empty URL when the map has no entry or
    // the entry names a page the file does not hold.
    QUrl ThemaUrl(int kontext) const;
    // Contents page (context 1000).
    QUrl InhaltUrl() const { return ThemaUrl(1000); }

private:
    QString Pfad_;
    QString Wurzel_;  // resource root, ":/cfhilfe/<n>"
    QString Sprache_;
    QMap<int, QString> Karte_;
};

// The context numbers the program is known to ask for: the window (1000),
// the modules' notebook contexts (1001 to 1028), the print forms (1033), the
// menu items (1 to 21, 28 for the belt), the function keys (32) and the
// angle-unit menu (33). Pages and components carry numbers from this list.
QList<int> ProgrammHilfeKontexte();

// The numbers of `kontexte` for which the help file at `pfad` has no topic
// (all of them when the file cannot be loaded). Empty means full coverage.
QList<int> KontexteOhneThema(const QString& pfad, const QList<int>& kontexte);

// Unregisters every help file registered so far (at unit end).
void HilfeDateienFreigeben();

}  // namespace cf
