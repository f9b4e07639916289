#pragma once
// A main window for the window tests: fresh shared state, German, "." as the
// system separator, a fixed screen density, shown offscreen and active.

#include "app/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "widgets/fokus.h"

#include <QApplication>

#include <memory>

namespace cf::test {

inline void Abarbeiten()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        fokus::Abarbeiten();
    }
}

class Fenster {
public:
    explicit Fenster(int pixelProZoll = 96)
    {
        ResetGemeinsam();
        G.Sprache = "DE";
        SetzeSystemDezimalTrenner('.');
        TForm1::SetzePixelProZollFuerTests(pixelProZoll);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        Abarbeiten();
    }
    ~Fenster()
    {
        m_form.reset();
        TForm1::SetzePixelProZollFuerTests(0);
        QApplication::processEvents();
    }
    TForm1* operator->() const { return m_form.get(); }
    TForm1* get() const { return m_form.get(); }

private:
    std::unique_ptr<TForm1> m_form;
};

}  // namespace cf::test
