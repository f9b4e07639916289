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
// runs. Nestable.
void Unterdruecken(bool an);

// Tests and the test driver: process pending focus events, handlers and
// queued calls until none is left.
void Abarbeiten();

}  // namespace cf::fokus
