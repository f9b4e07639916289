#pragma once
// How the program shows where the keyboard focus is. Qt's styles draw a focus
// frame only once a window has seen a keyboard focus change (Tab), so a form
// that has just opened, with the focus on its first control, shows none; a
// menu bar reached with Alt highlights no title until a menu is open; and a
// list draws its chosen row the same with and without the focus. A keyboard
// user must see the focus from the first moment.

#include <QProxyStyle>

namespace cf {

// The platform's own style with three changes: the active menu-bar title is
// highlighted while the menu bar holds the keyboard focus; a list or a text
// box with the focus is framed in the highlight colour; a list without the focus shows its
// chosen row in a muted colour, so the row with the focus stands out.
class FokusStil : public QProxyStyle {
    Q_OBJECT
public:
    FokusStil();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Installs FokusStil as the application's style and marks every window as
// driven by the keyboard as soon as it is shown or takes the focus, so the
// style draws the focus frame of the focused control at once. Run once after
// the application object exists, before the first window opens; running it
// again changes nothing.
void FokusAnzeigeEinrichten();

}  // namespace cf
