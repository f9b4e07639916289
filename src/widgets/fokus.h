#pragma once
// The one focus mechanism shared by every form: OnEnter / OnExit handlers of
// any control, run queued and in the order exit-then-enter, outside Qt's
// focus machinery; plus queued calls that run once the current focus change
// is complete. (Interface fixed for the other layers.)
//
// Tab and Shift+Tab walk one ring of every control a form offers the keys:
// a stop where no key can do anything (a read-only text holding nothing) is
// passed over the same way; leaving a field as it was entered brings nothing
// new, so where the Tab key went on from it, a move of the focus by its exit
// handler is not followed; and while a result stands (the page put the focus
// on its NEW button), neither is that handler's move back to NEW, whatever
// the user went to.

#include <QWidget>

#include <functional>

namespace cf::fokus {

void SetOnEnter(QWidget* w, std::function<void()> handler);
void SetOnExit(QWidget* w, std::function<void()> handler);

// What entering w marks on the page's figure (the dimension drawn in red),
// and nothing else: it runs on every entry just before the enter handler,
// and also after a box, while the enter handlers wait (SetNeuKnopf), so the
// mark follows the focus.
void SetMarkierung(QWidget* w, std::function<void()> markieren);

// Runs 'arbeit' once the current focus change and its handlers are done.
void Nachher(std::function<void()> arbeit);

// While suppressed (a module switch is under way), no enter or exit handler
// runs. Nestable. A change still pending when the suppression begins gets its
// handlers first; the focus held when it ends is where the next change starts.
void Unterdruecken(bool an);

// Tests and the test driver: process pending focus events, handlers and
// queued calls until none is left.
void Abarbeiten();

// The field's own exit work (TNumEdit re-formats its text), run on the same
// exits as OnExit and always just before it.
void SetEigenesExit(QWidget* w, std::function<void()> arbeit);

// Queues a move of the focus on from the control that holds the focus of w's
// window when the move runs (Enter in a field, or in a list whose choice is
// made): to the next input field in tab
// order, round to the first, that still waits for a value (holds no text),
// else to the next input field. Controls that take no digits and read-only
// texts are passed over: nothing typed next could go there. Once the handlers
// of the move are done, the walk goes on when the page has filled the field
// moved to on the way (a derived value), and wherever it stands then when the
// page has made that field read-only (typing there would be lost). Only a form
// with no other input field, or fields that hold settings (SetEinstellungen),
// moves to its next control in tab order.
void ZumNaechsten(QWidget* w);

// Whether an empty field still waits for a value, for the Return walk: a page
// whose field takes no typing while others hold values (a volume beside an
// area and a height) tells the walk to pass it over then. Given for a control
// that takes no digits (a list), the walk stops there while it returns true:
// a choice the page still needs before it can compute.
void SetWartet(QWidget* feld, std::function<bool()> wartet);

// The fields inside 'bereich' hold settings, each with its value already (the
// function keys, the print margins): Return in one of them moves on to the
// next control in tab order, as Tab does, so every field can be changed by
// walking and the walk goes on to the form's own controls.
void SetEinstellungen(QWidget* bereich);

// The page's own button that takes or computes what was typed (convert, take
// the point): the Return walk stops at it as at a field that waits, where it
// comes first in tab order, so Return on it then presses it.
void SetReturnHalt(QWidget* knopf);

// The page's NEW button. After any box, until the user changes a field of
// its form, presses NEW or switches the module, leaving or entering a field
// of that form runs no handler: the same check would refuse the same values
// again and pull the focus back, so neither NEW nor any other control could
// be reached.
void SetNeuKnopf(QWidget* knopf);

// The control the mechanism last entered in the window of w: the form's
// active control, unchanged while a menu, popup or box has the focus.
QWidget* AktivesSteuerelement(QWidget* w);

// True while handlers or queued calls are waiting.
bool ArbeitOffen();

}  // namespace cf::fokus
