// Page "Dreieck" through the live window: entering a field computes once,
// after the focus change; refusals in both languages clear and focus;
// the any triangle's height variants; the view buttons; the prism values;
// the angle-unit switch and the rounding change.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "core/gemeinsam.h"
#include "platform/meldung.h"
#include "printing/druck.h"
#include "platform/testdienste.h"
#include "widgets/fokus.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace cf::test {
namespace {

// Decodes the literal as UTF-8, so that umlauts in expected texts such as "Höhe A_a" compare equal
// to the text the widgets return.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Common ground of the tests here. A test first opens its module with Modul, then types values,
// then enters a further field, because the entry of a field is what computes.
class DreieckSeite : public SeitenTest {
protected:
    // Opens the page of one module and checks that the window took it over. The boxes are emptied
    // last, so that a test counts only those it causes itself. The ASSERT leaves only this helper,
    // not the calling test.
    void Modul(int nr, bool gon = false)
    {
        if (gon) {
            // The switch to 400 gon asks for confirmation, so the answer must be waiting before
            // the action is triggered.
            meldungen.antworten = {ID_OK};
            f->Aktion(Q("Vollkreis400"))->trigger();
            Abarbeiten();
        }
        f->ToolKnopf(Q(nr == ModulRechtwDreieck ? "ToolButt_RD" : "ToolButt_SD"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, nr);
        meldungen.boxen.clear();
    }

    // Gives the field the focus as the user's Tab would: its entry computes.
    void Betreten(const char* name)
    {
        // Qt sends no focus event to a widget that already has the focus, so the named field must
        // not be the current one. The computation follows the focus change, which is why the
        // events are worked off before anything is checked.
        Feld(name)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
    }

    // Types the values in order (each field entered before it is typed into),
    // then enters the last field named, which computes with all of them.
    void Eingeben(std::initializer_list<std::pair<const char*, const char*>> werte, const char* betreten)
    {
        // Entering each field computes with what was typed before it. The last value is therefore
        // seen only once a different field is entered, which the final Betreten does.
        for (const auto& [feld, wert] : werte)
            TippenOhneVerlassen(feld, Q(wert));
        Betreten(betreten);
    }

    QString T(const char* name) const { return Feld(name)->text(); }
    bool HatFokus(const char* name) const { return QApplication::focusWidget() == f->Widget(Q(name)); }
    // Gives an empty string when no box was shown, since back() on an empty vector is undefined; a
    // text check then simply fails.
    QString Box() const { return meldungen.boxen.empty() ? QString() : meldungen.boxen.back().text; }

    // Stands in for the message boxes: antworten holds the replies given in advance, boxen records
    // what was shown, and beimZeigen is called while a box is shown. GoogleTest builds a new
    // fixture for each test, so nothing is carried over.
    FakeMeldungen meldungen;
};

// ---- Set-ups ---------------------------------------------------------------------------------

TEST_F(DreieckSeite, SetUpsChooseTheLastFieldOfEachModule)
{
    Modul(ModulRechtwDreieck);
    // The last field of a module is the one with Entertaste off; Enter leads from there back to
    // side a. In the right triangle that is beta, as gamma is fixed and stays hidden.
    EXPECT_FALSE(Feld("NumEditBeta")->Entertaste());
    EXPECT_FALSE(Feld("NumEditGamma")->isVisible());
    EXPECT_TRUE(HatFokus("NumEditSeiteA"));
    EXPECT_FALSE(Frei("Button_D1"));  // variant 1 applied
    EXPECT_FALSE(Frei("Butt_Real_RD"));

    // The same window now changes module, so the set-up has to switch beta's flag back on as well
    // as make gamma the last field.
    Modul(ModulBelDreieck);
    EXPECT_TRUE(Feld("NumEditBeta")->Entertaste());
    EXPECT_FALSE(Feld("NumEditGamma")->Entertaste());
    EXPECT_TRUE(Feld("NumEditGamma")->isVisible());
}

// ---- Right triangle ---------------------------------------------------------------------------

TEST_F(DreieckSeite, RightTriangleThreeFour)
{
    Modul(ModulRechtwDreieck);
    // c = sqrt(9 + 16) = 5, alpha = atan(3 / 4) = 36.870, beta = 90 - 36.870 = 53.130, height onto
    // c = 3 * 4 / 5 = 2.4 and area = 3 * 4 / 2 = 6.
    Eingeben({{"NumEditSeiteA", "3"}, {"NumEditSeiteB", "4"}}, "NumEditSeiteC");
    EXPECT_EQ(T("NumEditSeiteC"), Q("5.000"));
    EXPECT_EQ(T("NumEditAlpha"), Q("36.870"));
    EXPECT_EQ(T("NumEditBeta"), Q("53.130"));
    EXPECT_EQ(T("NumEditRDhoehe"), Q("2.400"));
    EXPECT_EQ(T("NumEditFlaeche"), Q("6.000"));
    EXPECT_EQ(G.ModulBerechnet, 1);
    // A solved triangle locks its fields until "New" is pressed; otherwise a changed input could
    // stand beside results that no longer belong to it.
    EXPECT_TRUE(Feld("NumEditSeiteA")->isReadOnly());
    EXPECT_TRUE(Feld("NumEditBeta")->Entertaste());
    EXPECT_TRUE(HatFokus("ButtonDreiNeu"));
    for (const char* n :
        {"Butt_Real_RD", "Butt_Real_Umkreis", "Butt_Real_Innkreis", "Butt_RealDprisma", "BitBtnDreieck"})
        EXPECT_TRUE(Frei(n)) << n;
    // The input view is the one on show, so its own button is disabled while the other views
    // become available.
    EXPECT_FALSE(Frei("Butt_EingabeDreieck"));
    EXPECT_TRUE(meldungen.boxen.empty());

    // "New" must undo the whole solved state: values, read-only fields, the computed flag and the
    // release of the carry button.
    Klick("ButtonDreiNeu");
    EXPECT_TRUE(T("NumEditSeiteC").isEmpty());
    EXPECT_FALSE(Feld("NumEditSeiteA")->isReadOnly());
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Frei("BitBtnDreieck"));
    EXPECT_TRUE(HatFokus("NumEditSeiteA"));
}

// A right angle is 100 gon, so beta = 50 leaves alpha = 50 and both legs are equal. Read as
// degrees, the same input would give alpha = 40 and b = 1.192.
TEST_F(DreieckSeite, RightTriangleInGon)
{
    Modul(ModulRechtwDreieck, true);
    TippenOhneVerlassen("NumEditSeiteA", Q("1"));
    TippenOhneVerlassen("NumEditBeta", Q("50"));
    // Enter wraps from beta to a, whose entry computes.
    QTest::keyClick(Feld("NumEditBeta"), Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(T("NumEditAlpha"), Q("50.000"));
    EXPECT_EQ(T("NumEditSeiteB"), Q("1.000"));
}

// A rounding change rewrites the fields. If it also filled alpha from beta, the next side would
// meet two given angles and be refused, as in the row RightTwoAngles.
TEST_F(DreieckSeite, BetaAloneIsNotWrittenAsAlphaByARoundingChange)
{
    Modul(ModulRechtwDreieck);
    TippenOhneVerlassen("NumEditBeta", Q("30"));
    f->Runden2Click(nullptr);
    Abarbeiten();
    EXPECT_TRUE(T("NumEditAlpha").isEmpty());
    // The new decimals show that the rounding change did reach the fields, so the empty alpha is
    // not just the result of nothing having happened.
    EXPECT_EQ(T("NumEditBeta"), Q("30.00"));
    // Then a side: no two-angles refusal, a right triangle.
    Eingeben({{"NumEditSeiteA", "1"}}, "NumEditSeiteB");
    EXPECT_TRUE(meldungen.boxen.empty());
    EXPECT_EQ(T("NumEditAlpha"), Q("60.00"));
}

// ---- Refusals in both languages -------------------------------------------------------------

struct Refusal {
    // Becomes part of the test name, so it must be unique in the table and free of blanks.
    const char* name;
    int modul;
    std::vector<std::pair<const char*, const char*>> eingaben;
    const char* betreten;  // the field whose entry computes
    // Compared as a part of the box text, so a distinctive piece is enough. The same holds for the
    // English text.
    const char* deutsch;
    const char* englisch;
    std::vector<const char*> leer;  // emptied afterwards
    std::vector<const char*> voll;  // kept
    // Not always an emptied field: the row AnyNotEnclosed clears alpha but asks for gamma, and
    // AnyOutsideClearsAll ends on the "New" button.
    const char* fokus;
};

class DreieckMeldung : public DreieckSeite, public ::testing::WithParamInterface<std::tuple<Refusal, bool>> {};

TEST_P(DreieckMeldung, ShowsClearsAndFocuses)
{
    const auto& [p, englisch] = GetParam();
    Modul(p.modul);
    // Set after the page is open and before the refusal, so the box has to follow the language in
    // force when it is shown.
    G.Sprache = englisch ? "EN" : "DE";
    // Typing enters the fields one by one and so already computes with partial input. The count of
    // exactly one box below therefore also shows that incomplete input is not refused.
    for (const auto& [feld, wert] : p.eingaben)
        TippenOhneVerlassen(feld, Q(wert));
    Betreten(p.betreten);
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_TRUE(Box().contains(Q(englisch ? p.englisch : p.deutsch))) << Box().toStdString();
    EXPECT_EQ(meldungen.boxen.back().caption, Q(englisch ? "Error message" : "Fehlermeldung"));
    for (const char* n : p.leer)
        EXPECT_TRUE(T(n).isEmpty()) << n;
    for (const char* n : p.voll)
        EXPECT_FALSE(T(n).isEmpty()) << n;
    EXPECT_TRUE(HatFokus(p.fokus)) << (QApplication::focusWidget()
            ? QApplication::focusWidget()->objectName().toStdString()
            : "none");
    EXPECT_EQ(G.ModulBerechnet, 0);
}

// Right triangle: c = 5 is not longer than a = 5; two angles fix no size; alpha = 90 leaves
// nothing for beta. Any triangle: a = 5, b = 7, alpha = 30 gives sin(beta) = 0.7, which fits both
// 44.4 and 135.6 degrees, so gamma is asked for; 1 + 2 = 3 closes only to a flat line; 100 + 90
// exceeds 180. In the last row the angles are possible, yet a would be only about 0.0002.
const Refusal kRefusals[] = {
    {"RightCTooSmall", ModulRechtwDreieck, {{"NumEditSeiteA", "5"}, {"NumEditSeiteC", "5"}}, "NumEditAlpha",
        "Die Seite C ist zu klein.", "The side C is too small.", {"NumEditSeiteC"}, {"NumEditSeiteA"}, "NumEditSeiteC"},
    {"RightTwoAngles", ModulRechtwDreieck, {{"NumEditAlpha", "30"}, {"NumEditBeta", "40"}}, "NumEditSeiteA",
        "Rechtwinkliges Dreieck berechnen.", "No right triangle can be calculated",
        {"NumEditAlpha", "NumEditBeta"}, {}, "NumEditAlpha"},
    {"RightAlphaTooLarge", ModulRechtwDreieck, {{"NumEditSeiteA", "3"}, {"NumEditAlpha", "90"}}, "NumEditSeiteB",
        "ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !",
        "Sorry!\n\rThe angle alpha is too large!\n\rPlease enter a new value!", {"NumEditAlpha"}, {"NumEditSeiteA"},
        "NumEditAlpha"},
    {"AnyNotEnclosed", ModulBelDreieck, {{"NumEditSeiteA", "5"}, {"NumEditSeiteB", "7"}, {"NumEditAlpha", "30"}},
        "NumEditGamma", "( Gamma )", "( Gamma )", {"NumEditAlpha"}, {"NumEditSeiteA", "NumEditSeiteB"}, "NumEditGamma"},
    {"AnySideCTooLong", ModulBelDreieck, {{"NumEditSeiteA", "1"}, {"NumEditSeiteB", "2"}, {"NumEditSeiteC", "3"}},
        "NumEditAlpha", "Die Seite c ist zu lang.", "The side c is too long.", {"NumEditSeiteC"},
        {"NumEditSeiteA", "NumEditSeiteB"}, "NumEditSeiteC"},
    {"AnyAngleSum", ModulBelDreieck, {{"NumEditSeiteA", "1"}, {"NumEditAlpha", "100"}, {"NumEditBeta", "90"}},
        "NumEditGamma", "Die Summe aller Winkel ist im Dreieck 180 Grad.",
        "The sum of all angles in a triangle is 180 degrees.", {"NumEditAlpha", "NumEditBeta", "NumEditGamma"},
        {"NumEditSeiteA"}, "NumEditAlpha"},
    {"AnyOutsideClearsAll", ModulBelDreieck,
        {{"NumEditSeiteC", "10"}, {"NumEditAlpha", "0.001"}, {"NumEditBeta", "60"}}, "NumEditGamma",
        "gültigen Wertebereichs.", "The values of the triangle are outside the valid range.",
        {"NumEditSeiteC", "NumEditAlpha", "NumEditBeta"}, {}, "ButtonDreiNeu"},
};

// Crosses the seven rows with both languages, which makes fourteen tests.
INSTANTIATE_TEST_SUITE_P(Faelle, DreieckMeldung, ::testing::Combine(::testing::ValuesIn(kRefusals), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_EN" : "_DE");
    });

TEST_F(DreieckSeite, AngleSumInGonSaysTwoHundred)
{
    Modul(ModulBelDreieck, true);
    // 150 + 60 = 210 exceeds the 200 gon of a triangle. The sum would be refused in degrees too,
    // so it is the number in the text that proves the unit.
    Eingeben({{"NumEditSeiteA", "1"}, {"NumEditAlpha", "150"}, {"NumEditBeta", "60"}}, "NumEditGamma");
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_TRUE(Box().contains(Q("im Dreieck 200 Grad."))) << Box().toStdString();
}

TEST_F(DreieckSeite, OneComputationPerEntryAndNoneInsideTheFocusChange)
{
    Modul(ModulBelDreieck);
    // Starts as false and is set only inside the hook, so it means something only together with
    // the check that a box was shown.
    bool imFokuswechsel = false;
    // The hook refers to a local variable, while meldungen outlives the test body. It is therefore
    // removed again before further boxes appear.
    meldungen.beimZeigen = [&](const FakeMeldungen::Box&) {
        // The box comes after the focus has settled on the entered field,
        // with no focus work of Qt's or the window's still running.
        imFokuswechsel = !HatFokus("NumEditAlpha") || fokus::ArbeitOffen();
    };
    Eingeben({{"NumEditSeiteA", "1"}, {"NumEditSeiteB", "2"}, {"NumEditSeiteC", "3"}}, "NumEditAlpha");
    EXPECT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_FALSE(imFokuswechsel);
    // Each further entry of a field after a change computes again, once.
    meldungen.beimZeigen = nullptr;
    // The refusal emptied c but kept a and b, so typing 3 again brings back the flat triangle 1 +
    // 2 = 3 and, on the next entry, exactly one more box.
    TippenOhneVerlassen("NumEditSeiteC", Q("3"));
    Betreten("NumEditGamma");
    EXPECT_EQ(meldungen.boxen.size(), 2u);
}

// ---- Any triangle: variants and views ----------------------------------------------------------

class BelDreieckGeloest : public DreieckSeite {
protected:
    // The base set-up has to run first, as Modul works on the window. If one of the two ASSERTs
    // here fails, GoogleTest skips the test body, so the derived tests can rely on a solved 3-4-5
    // triangle with its right angle at gamma.
    void SetUp() override
    {
        DreieckSeite::SetUp();
        Modul(ModulBelDreieck);
        Eingeben({{"NumEditSeiteA", "3"}, {"NumEditSeiteB", "4"}, {"NumEditSeiteC", "5"}}, "NumEditAlpha");
        ASSERT_EQ(G.ModulBerechnet, 1);
        ASSERT_EQ(T("NumEditGamma"), Q("90.000"));
    }
};

TEST_F(BelDreieckGeloest, VariantTwoShowsItsHeightAndNewKeepsTheFocus)
{
    ASSERT_EQ(G.RechenwegFall, 3);
    Klick("Button_D2");
    // The height onto a is 4 * sin(90) = 4, clearly different from the height onto c, 3 * 4 / 5 =
    // 2.4, so a mix-up of the variants shows.
    EXPECT_EQ(T("NumEditRDhoehe"), Q("4.000"));  // b sin(gamma)
    auto* label = f->Komp<QLabel>(Q("LabelRDhoehe"));
    EXPECT_EQ(label->text(), Q("Höhe A_a"));
    // The label's place scales with the screen and is rounded to whole pixels: a factor of 1.25
    // gives 206.25, hence 206.
    EXPECT_EQ(label->x(), static_cast<int>(std::lround(G.DpiFaktor * 165)));
    EXPECT_EQ(G.MarkierungDreieck, 8);
    EXPECT_TRUE(HatFokus("Button_D3"));

    // Only moves the focus onto "New" without pressing it; neither the values nor the chosen
    // variant may change through that.
    f->Widget(Q("ButtonDreiNeu"))->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    EXPECT_TRUE(HatFokus("ButtonDreiNeu"));
    EXPECT_EQ(T("NumEditRDhoehe"), Q("4.000"));
    EXPECT_EQ(G.MarkierungDreieck, 8);

    // A rounding change writes the variant's height, not the height onto c.
    f->Runden4Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(T("NumEditRDhoehe"), Q("4.0000"));
}

TEST_F(BelDreieckGeloest, ViewButtonsActAsOneGroup)
{
    Klick("Butt_Real_Umkreis");
    EXPECT_EQ(f->Komp<QLabel>(Q("Label_Real1"))->text(), Q("Radius R des Umkreises :"));
    // In a right triangle the circumcentre is the middle of the hypotenuse: R = 5 / 2 = 2.5, 2.5
    // across from the corner and 0 above the base c.
    EXPECT_EQ(T("NumEdi_Real1"), Q("2.500"));
    EXPECT_EQ(T("NumEdi_Real2"), Q("2.500"));
    EXPECT_EQ(T("NumEdi_Real3"), Q("0.000"));
    EXPECT_FALSE(Frei("Butt_Real_Umkreis"));
    for (const char* n : {"Butt_Real_RD", "Butt_EingabeDreieck", "Butt_Real_Innkreis", "Butt_RealDprisma"})
        EXPECT_TRUE(Frei(n)) << n;
    EXPECT_FALSE(f->Button_D1->isVisible());

    // A rounding change writes the circle's values again.
    f->Runden2Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(T("NumEdi_Real1"), Q("2.50"));

    Klick("Butt_Real_Innkreis");
    // r = area / half the perimeter = 6 / 6 = 1. The two decimals chosen before also apply to a
    // view opened later.
    EXPECT_EQ(T("NumEdi_Real1"), Q("1.00"));
    EXPECT_FALSE(Frei("Butt_Real_Innkreis"));
    EXPECT_TRUE(Frei("Butt_Real_Umkreis"));
    EXPECT_EQ(f->Widget(Q("Label_Real3"))->toolTip(),
        Q("Von der unteren Seite des Dreiecks bis zum Mittelpunkt des Inkreises in Y"));

    Klick("Butt_EingabeDreieck");
    EXPECT_FALSE(f->Widget(Q("Notebook_RealDreieck"))->isVisible());
    EXPECT_TRUE(f->Button_D1->isVisible());
    EXPECT_FALSE(Frei("Butt_EingabeDreieck"));
}

TEST_F(DreieckSeite, ObtuseCircumcircleCentreBelowTheBase)
{
    Modul(ModulBelDreieck);
    f->Runden8Click(nullptr);
    Abarbeiten();
    // c = sqrt(4 + 9 + 6) = 4.35889894, R = c / (2 sin 120) = 2.51661148, and the centre lies at c
    // / 2 = 2.17944947 across. Its height is R cos(120) = -1.25830574; the sign must survive,
    // because beyond 90 degrees the centre falls below the base.
    Eingeben({{"NumEditSeiteA", "2"}, {"NumEditSeiteB", "3"}, {"NumEditGamma", "120"}}, "NumEditSeiteC");
    ASSERT_EQ(G.ModulBerechnet, 1);
    Klick("Butt_Real_Umkreis");
    EXPECT_EQ(T("NumEdi_Real1"), Q("2.51661148"));
    EXPECT_EQ(T("NumEdi_Real2"), Q("2.17944947"));
    EXPECT_EQ(T("NumEdi_Real3"), Q("-1.25830574"));
}

TEST_F(BelDreieckGeloest, PrismValuesFromTheLength)
{
    Klick("Butt_RealDprisma");
    // In this view the first value is an input, the length, whereas the circle views put a result
    // there.
    EXPECT_FALSE(Feld("NumEdi_Real1")->isReadOnly());
    EXPECT_TRUE(HatFokus("NumEdi_Real1"));
    // A length of zero gives no body, so the results are left empty instead of showing zeros.
    Tippen("NumEdi_Real1", Q("0"));
    EXPECT_TRUE(T("NumEdi_Real2").isEmpty());
    EXPECT_TRUE(T("NumEdi_Real3").isEmpty());
    Tippen("NumEdi_Real1", Q("10"));
    // The lateral surface is perimeter times length, 12 * 10 = 120, the volume is 6 * 10 = 60, and
    // the whole surface adds both ends: 120 + 2 * 6 = 132.
    EXPECT_EQ(T("NumEdi_Real2"), Q("120.000"));
    EXPECT_EQ(T("NumEdi_Real3"), Q("60.000"));
    EXPECT_EQ(T("NumEdi_Real4"), Q("132.00"));  // the surface keeps its two decimals
}

TEST_F(BelDreieckGeloest, AngleUnitSwitchClearsOnlyWhenConfirmed)
{
    meldungen.antworten = {ID_CANCEL};
    f->Aktion(Q("Vollkreis400"))->trigger();
    Abarbeiten();
    // Cancelling must leave both the unit and the solved triangle alone; confirming changes the
    // unit and puts the page back into its input state.
    EXPECT_EQ(G.Vollkreis360Aktiv, 1);
    EXPECT_EQ(T("NumEditSeiteC"), Q("5.000"));

    meldungen.antworten = {ID_OK};
    f->Aktion(Q("Vollkreis400"))->trigger();
    Abarbeiten();
    EXPECT_EQ(G.Vollkreis360Aktiv, 0);
    EXPECT_TRUE(T("NumEditSeiteC").isEmpty());
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Feld("NumEditSeiteA")->isReadOnly());
}

TEST_F(BelDreieckGeloest, CircumcirclePageOfThePrintForm)
{
    // The window's circumcircle command shows the print form's page with the
    // radius of the triangle last computed.
    TForm2* vorher = Form2;
    // Form2 is a global that the window's command uses, so the test puts in its own form and
    // restores the former pointer at the end.
    Form2 = new TForm2(f);
    QString radius, label;
    // Must be queued before the command is triggered: the form runs its own event loop, and
    // trigger() returns only after the form is closed. The texts are read from inside that loop.
    QTimer::singleShot(0, Form2, [&] {
        radius = Form2->NumEditForm2_Umkreis->text();
        label = Form2->LabelUmkreis->text();
        Form2->reject();
    });
    // The form is the timer's context object, so deleting it below also cancels this timer.
    QTimer::singleShot(30000, Form2, [] { Form2->reject(); });  // never hang
    f->Aktion(Q("Umkreis1"))->trigger();
    EXPECT_EQ(radius, Q("2.500"));
    EXPECT_EQ(label, Q("Radius r des Umkreises"));
    delete Form2;
    Form2 = vorher;
}

// ---- Carry to the position list -----------------------------------------------------------------

// The worked formulas of the case solved and the block of the view shown.
struct Uebertrag {
    const char* name;
    const char* ansicht;  // view button clicked before the carry (nullptr: input view)
    // Whole lines, including the leading blank; a part of a line does not count as found.
    std::vector<std::string> enthalten;
    std::vector<std::string> nicht;
};

class DreieckUebertrag : public BelDreieckGeloest, public ::testing::WithParamInterface<Uebertrag> {};

TEST_P(DreieckUebertrag, CarriesFormulasAndView)
{
    const auto& p = GetParam();
    // The input view is already on show after the set-up and its button is disabled, so that row
    // clicks nothing.
    if (p.ansicht)
        Klick(p.ansicht);
    // The prism has no results until a length is given. The row is recognised by its name, so
    // renaming it would leave the length untyped.
    if (std::string(p.name) == "Prism")
        Tippen("NumEdi_Real1", Q("10"));
    Klick("BitBtnDreieck");
    const std::vector<std::string> z = PositionslisteZeilen();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.front(), "Beliebiges Dreieck");
    auto hat = [&z](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    // Expected whichever view is shown: gamma appears as formula, with numbers and as result, 180
    // - (36.870 + 53.130) = 90.000.
    for (const std::string& zeile : {std::string(" Seite a = 3.000"), std::string(" Seite c = 5.000"),
                                     std::string(" Winkel Gamma = 180 - ( Alpha + Beta )"),
                                     std::string(" Winkel Gamma = 180 - ( 36.870 + 53.130 )"),
                                     std::string(" Winkel Gamma = 90.000"), std::string(" Arccos = Arcuscosinus"),
                                     std::string(" Fläche = 6.000")})
        EXPECT_TRUE(hat(zeile)) << zeile;
    for (const std::string& zeile : p.enthalten)
        EXPECT_TRUE(hat(zeile)) << zeile;
    for (const std::string& zeile : p.nicht)
        EXPECT_FALSE(hat(zeile)) << zeile;
}

// Each view adds only its own block, so the rows mostly check that the headings of other views are
// absent.
INSTANTIATE_TEST_SUITE_P(
    Ansichten, DreieckUebertrag,
    ::testing::Values(Uebertrag{"Input", nullptr, {}, {"Umkreis :", "Inkreis :", "Grundfläche x Länge :"}},
                      Uebertrag{"TrueShape", "Butt_Real_RD", {}, {"Umkreis :"}},
                      Uebertrag{"Circumcircle", "Butt_Real_Umkreis",
                                {"Umkreis :", " Radius R des Umkreises : = 2.500", " Unten bis Mitte R in Y : = 0.000"},
                                {"Inkreis :"}},
                      Uebertrag{"Incircle", "Butt_Real_Innkreis", {"Inkreis :", " Radius R des Inkreises : = 1.000"},
                                {"Umkreis :"}},
                      Uebertrag{"Prism", "Butt_RealDprisma",
                                {"Grundfläche x Länge :", " Länge L des Körpers : = 10.000", " Oberfläche : = 132.00"},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DreieckSeite, RightTriangleCarriesTheBetaForm)
{
    Modul(ModulRechtwDreieck);
    // With beta given, b = 3 * tan(53.1301) = 4 and c = 5, hence the height 2.4. Alpha must then
    // be carried as 90 minus beta, the way it was really found, with beta rounded to the display's
    // three decimals.
    Eingeben({{"NumEditSeiteA", "3"}, {"NumEditBeta", "53.13010235415598"}}, "NumEditSeiteB");
    ASSERT_EQ(G.ModulBerechnet, 1);
    Klick("BitBtnDreieck");
    const std::vector<std::string> z = PositionslisteZeilen();
    auto hat = [&z](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    EXPECT_TRUE(hat(" Winkel Beta = 53.130"));
    EXPECT_TRUE(hat(" Winkel Alpha = 90 - 53.130"));
    EXPECT_TRUE(hat(" Höhe = 2.400"));
}

}  // namespace
}  // namespace cf::test
