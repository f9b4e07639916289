#pragma once
// A main window for the window tests: fresh shared state, German, "." as the
// system separator, a fixed screen density, shown offscreen and active. Its
// options file lives in a private folder (German stored, the rest defaults)
// and goes with the fixture; help requests reach a recording help back end
// and the help files built beside the program, so no help message box shows.

#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "help/hh.h"
#include "help/hilfe_backend.h"
#include "platform/einstellungen.h"
#include "widgets/fokus.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
        const QString datei = m_konfig.filePath(QStringLiteral("Calcuform Ultro.ini"));
        {
            SettingsStore speicher(datei);
            speicher.WriteString(AbschnittOptionen, "Language", "DE");
            speicher.Speichern();
        }
        SetzeOptionenDatei(datei);
        // The test binaries sit one folder below the help files.
        SetzeHilfeOrdner(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
        m_vorherHilfe = SetzeHilfeBackend(&m_hilfe);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        Abarbeiten();
    }
    ~Fenster()
    {
        m_form.reset();
        SetzeHilfeBackend(m_vorherHilfe);
        SetzeHilfeOrdner(QString());
        SetzeOptionenDatei(QString());
        TForm1::SetzePixelProZollFuerTests(0);
        QApplication::processEvents();
    }
    TForm1* operator->() const { return m_form.get(); }
    TForm1* get() const { return m_form.get(); }
    // The options file of this window.
    QString OptionenPfad() const { return m_konfig.filePath(QStringLiteral("Calcuform Ultro.ini")); }
    // What the help back end was asked to show.
    HilfeBackendAttrappe& Hilfe() { return m_hilfe; }

private:
    QTemporaryDir m_konfig;
    HilfeBackendAttrappe m_hilfe;
    HilfeBackend* m_vorherHilfe = nullptr;
    std::unique_ptr<TForm1> m_form;
};

// Base of the page tests: a window with "." and three decimals, and the
// user's ways of typing into fields and clicking buttons.
// The tool buttons that open a module or the position list: not print,
// calculator or exit, which leave the page as it is or end the run.
inline std::vector<QToolButton*> ModulKnoepfe(const TForm1* f)
{
    std::vector<QToolButton*> knoepfe;
    for (QToolButton* b : f->ToolKnoepfe()) {
        const QString n = b->objectName();
        if (n != QLatin1String("ToolButt_Drucken") && n != QLatin1String("ToolButt_Taschenrechner") &&
            n != QLatin1String("ToolButt_End"))
            knoepfe.push_back(b);
    }
    return knoepfe;
}

// The rounding menu's item for a number of decimals (2, 3, 4; 8 for any other).
inline void RundungWaehlen(TForm1* f, int stellen)
{
    switch (stellen) {
    case 2: f->Runden2Click(nullptr); break;
    case 3: f->Runden3Click(nullptr); break;
    case 4: f->Runden4Click(nullptr); break;
    default: f->Runden8Click(nullptr); break;
    }
}

class SeitenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = fenster.get();
        f->PunktAlsDeziClick(nullptr);
        f->Runden3Click(nullptr);
    }

    TNumEdit* Feld(const char* name) const { return f->Num(QString::fromLatin1(name)); }
    std::string Text(const char* name) const { return Feld(name)->text().toStdString(); }
    bool Frei(const char* name) const { return f->Widget(QString::fromLatin1(name))->isEnabled(); }

    // Types as key presses over the selected text, without leaving the field.
    void TippenOhneVerlassen(const char* name, const QString& text)
    {
        TNumEdit* e = Feld(name);
        e->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        e->selectAll();
        QTest::keyClicks(e, text);
        Abarbeiten();
    }

    // Types and leaves the field with Tab, so its exit handler runs.
    void Tippen(const char* name, const QString& text)
    {
        TippenOhneVerlassen(name, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Abarbeiten();
    }

    void Klick(const char* name)
    {
        auto* b = f->Komp<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        Abarbeiten();
    }

    // The arbitrary polygon: a click on one of its tabs, and one corner
    // typed into the entry fields and taken with its button.
    void TabKlick(int index)
    {
        QTabBar* bar = f->Komp<TPageControl>(QStringLiteral("PageControlNotebook_BL"))->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        Abarbeiten();
    }
    void Ecke(const char* x, const char* y)
    {
        TippenOhneVerlassen("NumEdit_eingabeX", QString::fromLatin1(x));
        TippenOhneVerlassen("NumEdit_eingabeY", QString::fromLatin1(y));
        Klick("Button_Eingabe_xy");
    }

    Fenster fenster;
    TForm1* f = nullptr;
};

}  // namespace cf::test
