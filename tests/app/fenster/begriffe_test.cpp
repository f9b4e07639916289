// The workshop's words where the user reads them: each renamed text in the
// window title, the tool bar hint or on the page of its module, in English;
// and the German typos mended where they stood.

#include "app/fenster_umgebung.h"

#include "platform/testdienste.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

namespace cf::test {
namespace {

// Drives one window through a table of expected texts and compares each with what the window
// shows. A row sets the language, opens a module by its tool button, may press one more button on
// the page, and then names the place to read: window title, tool button hint, label or button
// caption. The rows run in order on the same window, so each sets its language and module again
// instead of relying on the row before.
struct Begriff {
    const char* sprache;
    const char* toolKnopf;
    const char* vorher;      // a button that shows the part of the page, or nullptr
    // Looked up first as a label, then as a button. Repeating the row's toolKnopf here selects the
    // hint; the two are compared by content, not by pointer.
    const char* komponente;  // nullptr: the window title; the tool button: its hint
    const char* text;
};

// The row with "ButtonLaenge" and "LabelEinheit1" switches to German, opens ToolButt_Einheiten,
// presses ButtonLaenge if it is enabled, and expects the label to read "km".
const Begriff kBegriffe[] = {
    {"EN", "ToolButt_Kugel", nullptr, nullptr, "Calcuform Ultro 10.5 - Sphere"},
    {"EN", "ToolButt_Kugel", nullptr, "ToolButt_Kugel", "Sphere"},
    {"EN", "ToolButt_Trapez", nullptr, nullptr, "Calcuform Ultro 10.5 - Trapezoid"},
    {"EN", "ToolButt_Trapez", nullptr, "ToolButt_Trapez", "Trapezoid"},
    {"EN", "ToolButt_Kegel", nullptr, "LabelKoerper3", "Slant height s"},
    {"EN", "ToolButt_Kegelstumpf", nullptr, "LabelKoerper4", "Slant height s"},
    {"EN", "ToolButt_gl_Vieleck", nullptr, "LabelAnzahl_N", "Number of sides from 3 to 600"},
    {"EN", "ToolButt_gl_Vieleck", nullptr, "Label_nek_3", "Side length S"},
    {"EN", "ToolButt_gl_Vieleck", nullptr, "Label8", "Enter the values"},
    {"EN", "ToolButt_Abwicklung", nullptr, "Label_Anzahl_Abwik",
     "Number of divisions on the circumference from 6 to 400"},
    {"EN", "ToolButt_Lochkreis", nullptr, "Label_GL_Alpha", "Pitch angle alpha"},
    {"EN", "ToolButt_Riem", nullptr, "Label_R3", "Center distance L"},
    {"EN", "ToolButt_Riem", nullptr, "Label_R_I", "Speed ratio i:"},
    {"EN", "ToolButt_Riemen", nullptr, "Label_Riemen1", "Center distance L"},
    {"EN", "ToolButt_beliebigVieleck", nullptr, "Label25", "Bounding rectangle"},
    {"EN", "ToolButt_beliebigVieleck", nullptr, "Label27", "Width"},
    {"EN", "ToolButt_beliebigVieleck", nullptr, "Label28", "Height"},
    {"EN", "ToolButt_beliebigVieleck", nullptr, "Button_Eingabe_xy", "Add point"},
    {"EN", "ToolButt_RD", nullptr, "Butt_Real_RD", "True-scale view"},
    {"EN", "ToolButt_Einheiten", "Butt_LaengeEnglisch", "LabelEinheit3", "German land mile"},
    {"EN", "ToolButt_Einheiten", "ButtonLaenge", "LabelEinheit7", "inch"},
    {"DE", "ToolButt_RD", nullptr, "Butt_Real_Innkreis", "Inkreis"},
    {"DE", "ToolButt_Einheiten", "ButtonLaenge", "LabelEinheit1", "km"},
    {"DE", "ToolButt_Einheiten", "Butt_LaengeEnglisch", "LabelEinheit6", "yard"},
    {"DE", "ToolButt_Button_KG", nullptr, "Label14", "Gesamtgewicht in kg"},
};

class Begriffe : public SeitenTest {
protected:
    // Constructed after the SeitenTest base and destroyed before it.
    FakeMeldungen boxen;
};

TEST_F(Begriffe, JederNeueBegriffStehtWoErGelesenWird)
{
    for (const Begriff& b : kBegriffe) {
        // Names the row in a failure, such as "EN ToolButt_Kugel title"; the fallback word is
        // needed because a std::string cannot be built from nullptr.
        SCOPED_TRACE(std::string(b.sprache) + " " + b.toolKnopf + " " + (b.komponente ? b.komponente : "title"));
        // Any sprache other than "EN" selects German, so a third language needs its own branch
        // here.
        f->Aktion(std::string(b.sprache) == "EN" ? QStringLiteral("ENEnglisch1") : QStringLiteral("DEDei1"))
            ->trigger();
        Abarbeiten();
        f->ToolKnopf(QString::fromLatin1(b.toolKnopf))->click();
        Abarbeiten();
        // The list shown already has its button disabled.
        if (auto* v = b.vorher ? f->Komp<QAbstractButton>(QString::fromLatin1(b.vorher)) : nullptr; v && v->isEnabled())
            Klick(b.vorher);
        // Stays empty when no label or button has the name, so the comparison below fails for that
        // row.
        QString gelesen;
        if (!b.komponente)
            gelesen = f->windowTitle();
        else if (std::string(b.komponente) == b.toolKnopf)
            gelesen = f->ToolKnopf(QString::fromLatin1(b.toolKnopf))->toolTip();
        else if (auto* l = f->Komp<QLabel>(QString::fromLatin1(b.komponente)))
            gelesen = l->text();
        else if (auto* k = f->Komp<QAbstractButton>(QString::fromLatin1(b.komponente)))
            gelesen = k->text();
        // EXPECT rather than ASSERT: a wrong text is reported and the remaining rows still run.
        EXPECT_EQ(gelesen.toStdString(), b.text);
    }
}

}  // namespace
}  // namespace cf::test
