#pragma once
// Keyboard helpers and a shown, active test window for the field and focus
// tests. Keys are written as a small script: plain characters are typed,
// "|" is Enter, "<" is Backspace, "^X" is Ctrl+X.

#include "widgets/fokus.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

namespace cf::test {

inline void Tippen(QWidget* w, const std::string& skript)
{
    for (size_t i = 0; i < skript.size(); ++i) {
        const char c = skript[i];
        if (c == '|') {
            QTest::keyClick(w, Qt::Key_Return);
        } else if (c == '<') {
            QTest::keyClick(w, Qt::Key_Backspace);
        } else if (c == '^' && i + 1 < skript.size()) {
            const char b = skript[++i];
            QTest::keyClick(w, Qt::Key(Qt::Key_A + (b - 'A')), Qt::ControlModifier);
        } else {
            QTest::keyClick(w, c);
        }
    }
}

// A top-level window, shown and active, so that focus changes really happen.
inline bool Aktivieren(QWidget* fenster)
{
    fenster->show();
    QApplication::setActiveWindow(fenster);
    fenster->activateWindow();
    const bool ok = QTest::qWaitForWindowActive(fenster);
    fokus::Abarbeiten();
    return ok;
}

}  // namespace cf::test
