#pragma once
// The one focus mechanism shared by every form: OnEnter / OnExit handlers of
// any control, run queued and in the order exit-then-enter, outside Qt's
// focus machinery; plus queued calls that run once the current focus change
// is complete. (Interface fixed for the other layers.)

#include <QWidget>

#include <functional>

namespace cf::fokus {

void SetOnEnter(QWidget* w, std::function<void()> handler);
void SetOnExit(QWidget* w, std::function<void()> handler);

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

// Queues a move of the focus to the next control in tab order after the one
// that holds the focus of w's window when the move runs (Enter in a field).
// Read-only texts are passed over: nothing typed next could go there.
void ZumNaechsten(QWidget* w);

// The control the mechanism last entered in the window of w: the form's
// active control, unchanged while a menu, popup or box has the focus.
QWidget* AktivesSteuerelement(QWidget* w);

// True while handlers or queued calls are waiting.
bool ArbeitOffen();

}  // namespace cf::fokus
