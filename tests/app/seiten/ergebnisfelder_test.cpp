// The result fields of every page through the live window. A field that only
// ever shows a result takes no typing at all (read-only or disabled), before
// a result as with one, so nothing typed there can be shown and then dropped
// or replaced. A field that is an input as well as a result is checked like
// any input (each page's own tests type it); once a result stands it is
// locked with the inputs, so the result shown is the one carried and printed.

#include "app/seiten/schritte.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf::test {
namespace {

// Drives each row of a table through its page as a user would and checks at two moments which
// fields refuse typing. The test opens the page by its tool button, runs the preparing steps, and
// checks the result-only fields. It then runs the remaining steps on the same page, makes sure a
// result really stands, and checks both groups of fields. The order matters, because the second
// half builds on what the first half typed. Rows carry only names and steps, and the fixture turns
// the names into live fields when a check needs them.
struct ErgebnisFall {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // Need not be unique: UnitConversion and PressureConversion both open ToolButt_Einheiten and
    // differ in the steps that follow.
    const char* toolKnopf;
    // May be empty; the first check then looks at the page just as it opens.
    std::vector<Schritt> teil;     // on the way: no result yet
    // Continues on the values left by the steps before. For Ellipse, 36 and 40 are already entered
    // when 20 is typed into Num_nAlpha.
    std::vector<Schritt> rechnen;  // to the result
    // Serves only as evidence that the steps worked. Naming a field here does not check its lock:
    // Belt's NumEdi_riemlang stands in neither list below.
    const char* beweis;            // a field that holds text once the result stands
    // Checked twice, before and after the closing steps. Empty where the row has no such field to
    // check.
    std::vector<const char*> nurErgebnis;  // result only: never takes typing
    // Checked only after the closing steps, since before them these fields may have to accept
    // input.
    std::vector<const char*> auchEingabe;  // input and result: locked with a result
};

// Googletest calls this while registering the tests, before a fixture or window exists, so rows
// can hold names but no widget pointers. The texts are string literals and stay valid however
// often a row is copied.
std::vector<ErgebnisFall> Faelle()
{
    // Values follow the member order of the struct, and the last two lists have the same type, so
    // swapping them still compiles. RegularPolygon, for example, enters 4, checks three locked
    // fields, enters 100, then checks those three and two more. A field's role belongs to its
    // page: Num_nAlpha is result-only there but an input for Ellipse.
    return {
        {"RegularPolygon", "ToolButt_gl_Vieleck", {T("Num_nAnzahl", "4")}, {T("Num_nDurchmesser", "100")},
         "Num_nFlaeche", {"Num_nAlpha", "Num_nSehne", "Num_nFlaeche"}, {"Num_nDurchmesser", "Num_nInnkreis"}},
        {"Ellipse", "ToolButt_Ellipse", {T("Num_nAnzahl", "36"), T("Num_nInnkreis", "40")},
         {T("Num_nAlpha", "20")}, "Num_nSehne", {"Num_nSehne"}, {"Num_nInnkreis", "Num_nAlpha", "Num_nFlaeche"}},
        {"BoltCircle", "ToolButt_Lochkreis", {T("Num_GL_Chi", "0"), T("Num_GL_D", "100")},
         {T("Num_GL_Anzahl", "6"), T("Num_GL_D", "100")}, "Num_GL_Alpha", {"Num_GL_Alpha"}, {"Num_GL_D"}},
        {"Development", "ToolButt_Abwicklung", {T("NumEdit_Abwik_D", "100")}, {T("NumEdit_Abwik_Alpha", "45")},
         "NumEdit_Abwik_Hoehe", {"NumEdit_Abwik_Hoehe"},
         {"NumEdit_Abwik_D", "NumEdit_Abwik_Umfang", "NumEdit_Abwik_Alpha"}},
        {"SteelProfile", "ToolButt_Button_KG", {L("ListBox1", 8), L("ListBox2", 11)},
         {T("NumEditGewichtMeter", "2"), W("SpeedButtonMplus")}, "NumEditGesamtgewicht",
         {"NumEditGewichErgebniss", "NumEditGesamtgewicht"}, {}},
        {"Circle", "ToolButt_Kreis", {}, {T("NumEdit_Kreis_D", "10")}, "NumEdit_Kreis_Flaeche", {},
         {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"}},
        {"Rectangle", "ToolButt_Rechteck", {}, {T("NumEditReck_a", "40"), T("NumEdit_Kreis_D", "25")},
         "NumEditUmfang", {},
         {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang"}},
        {"Parallelogram", "ToolButt_Parallelo", {}, {T("NumEditReck_a", "40"), T("NumEdit_Kreis_Umfang", "25")},
         "NumEdit_Kreis_Flaeche", {},
         {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang"}},
        {"ParallelogramPerimeterOnly", "ToolButt_Parallelo", {},
         {T("NumEditReck_a", "4"), T("NumEdit_Kreis_D", "3")}, "NumEditUmfang", {},
         {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang"}},
        {"RightTriangle", "ToolButt_RD", {}, {O("NumEditSeiteA", "3"), O("NumEditSeiteB", "4"), B("NumEditSeiteC")},
         "NumEditFlaeche", {},
         {"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC", "NumEditAlpha", "NumEditBeta", "NumEditRDhoehe",
          "NumEditFlaeche"}},
        {"Annulus", "ToolButt_Kreisring", {}, {T("NumEdit_Kreis_D", "10"), T("NumEdit_Kreis_Umfang", "6")},
         "NumEdit_Kreis_Flaeche", {}, {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"}},
        {"AnyTriangle", "ToolButt_SD", {},
         {O("NumEditSeiteA", "3"), O("NumEditSeiteB", "4"), O("NumEditSeiteC", "5"), B("NumEditAlpha")},
         "NumEditGamma", {},
         {"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC", "NumEditAlpha", "NumEditBeta", "NumEditGamma",
          "NumEditRDhoehe", "NumEditFlaeche"}},
        {"CircleSegment", "ToolButt_Kreisab", {}, {O("NumEditKA_Radius", "10"), T("NumEditKR_Alpha", "90")},
         "NumEditKR_Bogen", {"NumEdi_Kreisab", "NumEdi_Kreisausschnitt", "NumEdit_OhneKreisab", "NumEdi_OhneKaus"},
         {"NumEditKA_Radius", "NumEditKR_Alpha", "NumEditKR_Sehne", "NumEditKR_Bogen", "NumEditKR_Hoehe"}},
        {"Cylinder", "ToolButt_Zylinder", {}, {O("NumEdit_Koerper2", "2"), T("NumEdit_Koerper3", "3")},
         "NumEdit_Koerper2", {"NumEditKoerperplus1", "NumEditKoerperplus2"},
         {"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4", "NumEdit_Koerper5",
          "NumEdit_Koerper6"}},
        {"Ball", "ToolButt_Kugel", {}, {T("NumEdit_Koerper2", "2")}, "NumEdit_Koerper3", {},
         {"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4"}},
        {"TruncatedCone", "ToolButt_Kegelstumpf", {},
         {O("NumEdit_Koerper1", "10"), O("NumEdit_Koerper2", "6"), T("NumEdit_Koerper3", "3")}, "NumEdit_Koerper6",
         {"NumEditKoerperplus1", "NumEditKoerperplus2"},
         {"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4", "NumEdit_Koerper5",
          "NumEdit_Koerper6", "NumEdit_Koerper7"}},
        {"UnitConversion", "ToolButt_Einheiten", {}, {T("NumEditEinheit1", "1")}, "NumEditEinheit7", {},
         {"NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit3", "NumEditEinheit4", "NumEditEinheit5",
          "NumEditEinheit6", "NumEditEinheit7"}},
        {"PressureConversion", "ToolButt_Einheiten", {K("ButtonDruck")}, {T("NumEdi_D05", "1")}, "NumEdi_D20", {},
         {"NumEdi_D01", "NumEdi_D05", "NumEdi_D10", "NumEdi_D20"}},
        {"DegreeMinute", "ToolButt_GtoM", {}, {T("NumEditGtoM_Dezi", "12.5")}, "Edi_GtoM", {"Edi_GtoM"},
         {"NumEditGtoM_Dezi", "NumEditGtoM_400", "NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde"}},
        // The PLUS tab shows the last corner and the end point the length and
        // angle give: what is taken over is that end point, so neither shows
        // a value that could be typed over.
        {"AnyPolygon", "ToolButt_beliebigVieleck",
         {R(1), E("0", "0"), E("10", "0"), R(2), O("Num_Radius_BL", "5")},
         {R(1), E("10", "5"), E("0", "5"), K("Button_B_eck_rechnen")}, "NumEdit_Flaeche",
         {"NumEdit_Flaeche", "NumEdit_Gesmtumfang", "NumEdit_BL_Laenge", "NumEdit_BL_Hoehe", "NumEdit_BL_Flaeche",
          "NumEdit_Lang", "Num_Grafik_Winkel", "Num_Eck_X", "Num_Eck_Y", "Num_Actuell_X", "Num_Actuell_Y"},
         {}},
        {"CirclesAndLines", "ToolButt_Riemen", {},
         {T("Num_Riem_D1", "40"), T("Num_Riem_D2", "20"), T("Num_Riem_L", "60")}, "Edi_P1", {"Edi_P1", "Edi_P2"},
         {"Num_Riem_D1", "Num_Riem_D2", "Num_Riem_L"}},
        {"Density", "ToolButt_Dichte", {L("ListBoxDichte", 1)}, {T("Num_Dichte_A", "10"), T("Num_Dichte_H", "2")},
         "Num_Dichte_kg", {},
         {"Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"}},
        {"Trapeze", "ToolButt_Trapez", {}, {T("Num_TR_L1", "10"), T("Num_TR_L2", "6"), T("Num_TR_Breit", "4")},
         "Num_TR_A", {"Num_TR_U"},
         {"Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit", "Num_TR_A", "Num_TR_Alpha", "Num_TR_Beta",
          "Num_TR_Gamma", "Num_TR_Delta"}},
        {"Belt", "ToolButt_Riem", {},
         {T("NumEdi_RiemD1", "100"), T("NumEdi_RiemD2", "100"), T("NumEdi_RiemL", "300")}, "NumEdi_riemlang", {},
         {"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_D1zu"}},
    };
}

// The parameter comes in through WithParamInterface because SchrittTest already brings the
// googletest base class; TestWithParam would add a second one.
class ErgebnisFelder : public SchrittTest, public ::testing::WithParamInterface<ErgebnisFall> {
protected:
    // Looks the field up anew at each call, so no pointer is kept from one step to the next.
    QLineEdit* Zeile(const char* name) const { return f->Komp<QLineEdit>(QString::fromLatin1(name)); }
    // Typing cannot reach the field.
    bool Gesperrt(const char* name) const
    {
        const QLineEdit* e = Zeile(name);
        // A field that is not found counts as open, so a misspelt name fails the check instead of
        // passing it. Either state is enough, and Qt also reports a field as disabled when a
        // widget containing it is disabled.
        return e && (e->isReadOnly() || !e->isEnabled());
    }

    // Not read here; it collects the page's message boxes for as long as the case runs.
    FakeMeldungen boxen;
};

TEST_P(ErgebnisFelder, ResultOnlyFieldsNeverTakeTypingAndAResultLocksTheRest)
{
    const ErgebnisFall& c = GetParam();
    f->ToolKnopf(QString::fromLatin1(c.toolKnopf))->click();
    Abarbeiten();
    Ausfuehren(c.teil);
    for (const char* n : c.nurErgebnis) {
        // A missing field ends this row at once with its name, while the other rows still run.
        ASSERT_NE(Zeile(n), nullptr) << n;
        // Does not stop at the first open field, so one run names all of them.
        EXPECT_TRUE(Gesperrt(n)) << n << " takes typing before a result";
    }

    Ausfuehren(c.rechnen);
    // Without this, fields locked for some other reason could pass the checks below although
    // nothing was computed.
    ASSERT_FALSE(Zeile(c.beweis)->text().isEmpty()) << "no result: " << c.beweis;
    // Repeated because the arrival of a result may change a field's state. The names were already
    // found above.
    for (const char* n : c.nurErgebnis)
        EXPECT_TRUE(Gesperrt(n)) << n << " takes typing beside its result";
    // These names have not been looked up before, so their existence is checked first.
    for (const char* n : c.auchEingabe) {
        ASSERT_NE(Zeile(n), nullptr) << n;
        EXPECT_TRUE(Gesperrt(n)) << n << " takes typing beside a result";
    }
}

// Each row becomes a test of its own, with a name ending in, say, /RegularPolygon, and can be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(JedeSeite, ErgebnisFelder, ::testing::ValuesIn(Faelle()),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
