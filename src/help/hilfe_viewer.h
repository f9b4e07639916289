#pragma once
// The help viewer: a window of its own with back, forward and contents and a
// text browser showing the topic pages of a help file. It has no parent, so a
// window-modal print form leaves it usable, and it does not keep the program
// running once the main window has closed.

#include <QMargins>
#include <QRect>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace cf {

// The client rectangle for the help window: the size it asks for (shrunk to
// fit), centred on the window it helps with (`bezug`, its frame; when empty
// or off the screen, the screen's centre), and moved so that the whole frame
// (`rahmen`, what the window manager adds around the client) lies inside the
// screen's available rectangle.
QRect HilfeFensterPlatz(const QRect& verfuegbar, QSize wunsch, const QMargins& rahmen, const QRect& bezug);

class HilfeViewer : public QWidget {
    Q_OBJECT
public:
    HilfeViewer();

    // Shows a page; sprache ("DE"/"EN") chooses the viewer's own captions,
    // inhalt is the contents page of the same file.
    void ThemaZeigen(const QUrl& thema, const QUrl& inhalt, const QString& sprache);

    // Places the window wholly on the screen that shows `bezug` (the window
    // help was asked from; nullptr takes the primary screen) before it opens.
    void Platzieren(const QWidget* bezug);

    QTextBrowser* Browser() const { return Browser_; }
    QToolButton* ZurueckKnopf() const { return Zurueck_; }
    QToolButton* VorKnopf() const { return Vor_; }
    QToolButton* InhaltKnopf() const { return Inhalt_; }

protected:
    bool event(QEvent* e) override;

private:
    void TexteSetzen(const QString& sprache);

    QTextBrowser* Browser_;
    QToolButton* Zurueck_;
    QToolButton* Vor_;
    QToolButton* Inhalt_;
    QUrl InhaltUrl_;
    QString Sprache_;
    // The available rectangle of the screen it was placed on, while the
    // window manager has not yet told the frame it puts around the window.
    QRect Verfuegbar_;
};

}  // namespace cf
