#pragma once
// Telltales of the other language in a text the user sees: German words and
// letters in an English text, English words in a German one.

#include "app/fenster/texte.h"
#include "core/gemeinsam.h"
#include "modules/dichte.h"
#include "modules/einheiten.h"
#include "modules/meldung_id.h"
#include "modules/traeger.h"
#include "platform/testdienste.h"
#include "texts/positionsliste.h"
#include "texts/rechenweg.h"

#include <QRegularExpression>
#include <QString>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cf::test {

// Words of the program's German texts that none of its English texts holds,
// compared whole and in any case, and the letters only German writes. An
// English text holding one of them is German. Kept out on purpose: "Grad",
// "Minute" and "Alpha", the same in both languages.
inline const char* const kDeutscheWoerter[] = {
    // sentences
    "und", "oder", "nicht", "kein", "keine", "ist", "sein", "sind", "wird", "werden", "muß", "muss", "mit", "der",
    "die", "das", "den", "dem", "des", "ein", "eine", "einen", "Sie", "Ihre", "bitte", "zu", "von", "bis", "auf",
    "als", "wie", "sich", "noch", "nur", "Eine der", "Maximal", "eingeben", "berechnen", "berrechnen", "Wählen",
    // things and quantities
    "Wert", "Werte", "Werten", "Zahl", "Zahlen", "falsch", "klein", "Länge", "Breite", "Höhe", "Seite", "Seiten",
    "Winkel", "Umfang", "Durchmesser", "Volumen", "Mantel", "Grundfläche", "Strichstärke", "Abwicklung", "Kreis",
    "Kreisabschnitt", "Kreisausschnitt", "Träger", "Gewicht", "Sehne", "Bogen", "Mittelpunkt", "Achse", "Einheit",
    "Bezeichnung", "Stoff", "Dichte", "Blatt", "Sekunde", "Zylinder", "Kegel", "Kugel", "Pyramide", "Prisma",
    "Trapez", "Dreieck", "Vieleck", "Formel",
    // the program and its forms
    "Hilfe", "Datei", "gefunden", "Drucken", "Drucker", "Grafik", "Eingabe", "Taste", "Achtung", "Fehlermeldung",
    "Hinweis", "Zurück", "Inhalt",
    // the legend of the worked formulas
    "Quadratwurzel", "Sinus", "Cosinus", "Tangens", "Cotangens", "Arcussinus", "Arcuscosinus", "Arcustangens",
    // materials of the density list
    "Esche", "Arve", "Jod", "Antimon", "Copolymere",
};

// What makes a text German: the first telltale found, or nothing.
inline QString Deutsch(const QString& text)
{
    static const QRegularExpression buchstaben(QStringLiteral("[äöüßÄÖÜ]"));
    if (const auto m = buchstaben.match(text); m.hasMatch())
        return m.captured();
    static const std::vector<QRegularExpression> woerter = [] {
        std::vector<QRegularExpression> w;
        for (const char* wort : kDeutscheWoerter)
            w.emplace_back(QStringLiteral("(?<![\\w-])") + QRegularExpression::escape(QString::fromUtf8(wort)) +
                               QStringLiteral("(?![\\w-])"),
                           QRegularExpression::CaseInsensitiveOption);
        return w;
    }();
    for (const auto& w : woerter)
        if (const auto m = w.match(text); m.hasMatch())
            return m.captured();
    return {};
}

// The words of a text: runs of letters of three or more, in lower case.
// Shorter ones are symbols and units (a, h, D, mm, km), the same in both
// languages.
inline std::set<QString> Woerter(const QString& text)
{
    static const QRegularExpression wort(QStringLiteral("\\p{L}{3,}"));
    std::set<QString> w;
    for (auto it = wort.globalMatch(text); it.hasNext();)
        w.insert(it.next().captured().toLower());
    return w;
}

// The program's texts as German/English pairs, gathered from its tables:
// the captions and hints of the window, the messages, the legends of the
// worked formulas, the headings of the position-list blocks, and the
// material, unit and steel lists.
inline std::vector<std::pair<std::string, std::string>> TextPaare()
{
    std::vector<std::pair<std::string, std::string>> paare;
    for (const TextZeile& z : AlleTextZeilen())
        paare.emplace_back(z.deutsch, z.englisch);
    for (int i = 0; i <= static_cast<int>(MeldungId::ChiAusserhalb); ++i)
        paare.emplace_back(MeldungText(static_cast<MeldungId>(i), "DE"), MeldungText(static_cast<MeldungId>(i), "EN"));
    for (int i = 0; i < DichteStoffAnzahl; ++i)
        paare.emplace_back(DichteStoffName(i, "DE"), DichteStoffName(i, "EN"));
    for (int i = 0; i < StahlprofilFamilienAnzahl; ++i)
        paare.emplace_back(StahlprofilFamilienName(i, false), StahlprofilFamilienName(i, true));
    for (EinheitenArt art : {EinheitenArt::Laenge, EinheitenArt::LaengeEnglisch, EinheitenArt::Flaeche,
                             EinheitenArt::Volumen, EinheitenArt::Druck})
        for (const EinheitZeile& z : EinheitenTabelle(art))
            paare.emplace_back(z.name.deutsch, z.name.englisch);
    // The legends and headings follow the language of the moment.
    const std::string vorher = G.Sprache;
    const auto beide = [&paare](auto text) {
        G.Sprache = "DE";
        std::string de = text();
        G.Sprache = "EN";
        paare.emplace_back(std::move(de), text());
    };
    for (const char* wort : {"Sqrt", "Cot", "Arctan", "Sin", "Tan", "Arccos", "Arcsin", "Cos", kGonWort})
        beide([wort] { return FunktionsLegende(wort); });
    for (PosUeberschrift u : {PosUeberschrift::Gegeben, PosUeberschrift::Gesucht, PosUeberschrift::Rechenweg,
                              PosUeberschrift::Zeichenerklaerung})
        beide([u] { return PosUeberschriftText(u); });
    G.Sprache = vorher;
    return paare;
}

// The words of the program's English texts that none of its German texts
// holds, so a German text holding one of them shows English. A pair with the
// same text in both languages adds its words to both sides.
inline const std::set<QString>& EnglischeWoerter()
{
    static const std::set<QString> englisch = [] {
        std::set<QString> en, de;
        for (const auto& [d, e] : TextPaare()) {
            const auto wd = Woerter(QString::fromStdString(d));
            de.insert(wd.begin(), wd.end());
            const auto we = Woerter(QString::fromStdString(e));
            en.insert(we.begin(), we.end());
        }
        // The coordinate lists close with the keyword END in both languages.
        de.insert(QStringLiteral("end"));
        std::set<QString> nur;
        for (const QString& w : en)
            if (!de.count(w))
                nur.insert(w);
        return nur;
    }();
    return englisch;
}

// What makes a text English: the first word of EnglischeWoerter() found, or
// nothing.
inline QString EnglischIn(const QString& text)
{
    for (const QString& w : Woerter(text))
        if (EnglischeWoerter().count(w))
            return w;
    return {};
}

// Each text seen, line by line, with where it was first seen.
class Gesehen {
public:
    void Dazu(const QString& text, const std::string& wo)
    {
        for (const QString& z : text.split(QRegularExpression(QStringLiteral("[\r\n\f]+")))) {
            const QString t = z.simplified();
            if (!t.isEmpty())
                m_texte.emplace(t, wo);
        }
    }
    void Dazu(const std::set<QString>& texte, const std::string& wo)
    {
        for (const QString& t : texte)
            Dazu(t, wo);
    }
    // Every box shown and every text a canvas wrote since the last call.
    void Abholen(FakeMeldungen& boxen, TextMitschnitt& leinwand, const std::string& wo)
    {
        for (const auto& b : boxen.boxen) {
            Dazu(b.text, wo + ", message box");
            Dazu(b.caption, wo + ", message box caption");
        }
        boxen.boxen.clear();
        for (const QString& t : leinwand.texte)
            Dazu(t, wo + ", figure or print");
        leinwand.texte.clear();
    }
    size_t Anzahl() const { return m_texte.size(); }
    const std::map<QString, std::string>& Texte() const { return m_texte; }
    // "where: "text" (telltale)" for each text of the other language than
    // the one chosen.
    std::vector<std::string> Fremde(bool englisch) const
    {
        std::vector<std::string> f;
        for (const auto& [t, wo] : m_texte)
            if (const QString w = englisch ? Deutsch(t) : EnglischIn(t); !w.isEmpty())
                f.push_back(wo + ": \"" + t.toStdString() + "\" (" + w.toStdString() + ")");
        return f;
    }

private:
    std::map<QString, std::string> m_texte;
};

}  // namespace cf::test
