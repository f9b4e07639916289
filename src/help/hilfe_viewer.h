#pragma once
// The help viewer: a window of its own with back, forward and contents and a
// text browser showing the topic pages of a help file. It has no parent, so a
// window-modal print form leaves it usable, and it does not keep the program
// running once the main window has closed.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace cf {

class HilfeViewer : public QWidget {
    Q_OBJECT
public:
    HilfeViewer();

    // Shows a page; sprache ("DE"/"EN") chooses the viewer's own captions,
    // inhalt is the contents page of the same file.
    void ThemaZeigen(const QUrl& thema, const QUrl& inhalt, const QString& sprache);

    QTextBrowser* Browser() const { return Browser_; }
    QToolButton* ZurueckKnopf() const { return Zurueck_; }
    QToolButton* VorKnopf() const { return Vor_; }
    QToolButton* InhaltKnopf() const { return Inhalt_; }

private:
    void TexteSetzen(const QString& sprache);

    QTextBrowser* Browser_;
    QToolButton* Zurueck_;
    QToolButton* Vor_;
    QToolButton* Inhalt_;
    QUrl InhaltUrl_;
    QString Sprache_;
};

}  // namespace cf
