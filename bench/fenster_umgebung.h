#pragma once
// The main window for the window benchmarks: offscreen, German, "." and
// three decimals, an options file of its own, help requests recorded, boxes
// recorded instead of shown. Fields are typed and left with Tab as a user
// does, so the exit handlers run through the toolkit's events.

#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "help/hh.h"
#include "help/hilfe_backend.h"
#include "platform/einstellungen.h"
#include "platform/testdienste.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <memory>
#include <string>

namespace cf::bench {

inline void Anwendung()
{
    static int argc = 1;
    static char name[] = "calcuform_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        // Left to the end of the process: destroyed among the exit handlers
        // it would outlive objects of the toolkit it still owns.
        new QApplication(argc, argv);
    }
}

inline void Abarbeiten()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        fokus::Abarbeiten();
    }
    // Objects given up with deleteLater (the run-time buttons of every module
    // switch) go here, as the program's event loop frees them; processEvents
    // alone keeps them, and thousands of hidden buttons would slow every
    // later benchmark.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Fenster {
public:
    Fenster()
    {
        Anwendung();
        ResetGemeinsam();
        G.Sprache = "DE";
        SetzeSystemDezimalTrenner('.');
        const QString datei = m_konfig.filePath(QStringLiteral("Calcuform Ultro.ini"));
        {
            SettingsStore speicher(datei);
            speicher.WriteString(AbschnittOptionen, "Language", "DE");
            speicher.Speichern();
        }
        SetzeOptionenDatei(datei);
        // The benchmarks sit one folder below the help files.
        SetzeHilfeOrdner(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
        m_vorherHilfe = SetzeHilfeBackend(&m_hilfe);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        Abarbeiten();
        m_form->PunktAlsDeziClick(nullptr);
        m_form->Runden3Click(nullptr);
        Abarbeiten();
    }
    ~Fenster()
    {
        m_form.reset();
        SetzeHilfeBackend(m_vorherHilfe);
        SetzeHilfeOrdner(QString());
        SetzeOptionenDatei(QString());
        QApplication::processEvents();
    }
    TForm1* operator->() const { return m_form.get(); }
    TForm1* get() const { return m_form.get(); }

    // The module's set-up through its tool button, as a click does.
    void Wechseln(const ModulZeile& z) const
    {
        m_form->ToolKnopf(QString::fromLatin1(z.toolKnopf))->click();
        Abarbeiten();
    }
    void Wechseln(int32_t modulNr) const { Wechseln(*ModulZeileFuer(modulNr)); }

    // Types over the field's text key by key without leaving it.
    void Eintippen(const char* name, const char* text) const
    {
        TNumEdit* e = m_form->Num(QString::fromLatin1(name));
        if (!e) {
            std::fprintf(stderr, "no field %s\n", name);
            std::abort();
        }
        e->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
        Abarbeiten();
    }
    // Leaves the focused field with Tab: its exit handler runs.
    static void Verlassen()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Abarbeiten();
    }
    void Tippen(const char* name, const char* text) const
    {
        Eintippen(name, text);
        Verlassen();
    }

    void Klick(const char* name) const
    {
        auto* b = m_form->Komp<QAbstractButton>(QString::fromLatin1(name));
        if (!b) {
            std::fprintf(stderr, "no button %s\n", name);
            std::abort();
        }
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        Abarbeiten();
    }

private:
    test::FakeMeldungen m_boxen;
    QTemporaryDir m_konfig;
    HilfeBackendAttrappe m_hilfe;
    HilfeBackend* m_vorherHilfe = nullptr;
    std::unique_ptr<TForm1> m_form;
};

}  // namespace cf::bench
