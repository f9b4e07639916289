// Page "Riemen" (circles and lines) through the live window: a result
// computed, locked and rewritten in a new rounding or separator; the setting
// buttons and the X/Y view; NEW; the refusal in both languages; the focus
// rule of both two-circle pages; entering the module over left-over values;
// the block carried to the position list and the values gathered for print.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

// Drives the two-circle pages of the running window by typing, clicking and moving focus, then
// reads back widget text, lock, visibility and focus together with the module state in the global
// G. KreisGeradeSeite opens the page in SetUp, and its Berechnen enters the set of values whose
// points recur in the expected texts. The focus-rule cases start from the bare window because
// their rows pick the page. Leaving a field is what computes or refuses, so a test chooses Tippen,
// TippenOhneVerlassen or setText by whether that exit may run. Expected points belong to the
// tangent crossing between the circles, D1 at the centre and D2 at distance L along X.
QString N(const char* s) { return QString::fromLatin1(s); }

// The fields that a result locks and NEW empties and unlocks; the loops stream the name so that a
// failure tells which one broke.
constexpr const char* kEingaben[] = {"Num_Riem_D1", "Num_Riem_D2", "Num_Riem_L"};

class KreisGeradeSeite : public SeitenTest {
protected:
    void SetUp() override
    {
        // The base must run first, since f is used on the next line to reach the tool button.
        SeitenTest::SetUp();
        f->ToolKnopf(N("ToolButt_Riemen"))->click();
        Abarbeiten();
    }
    std::string Ergebnis(const char* name) const
    {
        return f->Komp<QLineEdit>(N(name))->text().toStdString();
    }
    // A lock is the read-only state, not a disabled widget.
    bool Gesperrt(const char* name) const { return Feld(name)->isReadOnly(); }
    bool HatFokus(const char* name) const { return QApplication::focusWidget() == f->Widget(N(name)); }
    // Qt reports a widget visible only if its ancestors are shown too, so this also depends on the
    // page being the active one.
    bool Sichtbar(const char* name) const { return f->Widget(N(name))->isVisible(); }
    // L comes last because leaving it with both diameters present computes. The radii are 20 and
    // 10, so the cosine is (20 + 10) / 60 = 0.5: P1 = (20 * 0.5, 20 * 0.866) = (10, 17.321) and P2
    // = (60 - 10 * 0.5, -10 * 0.866) = (55, -8.660). The inputs must be visible, so tests leave
    // the X/Y view through a P1 button before calling this.
    void Berechnen()
    {
        Tippen("Num_Riem_D1", QStringLiteral("40"));
        Tippen("Num_Riem_D2", QStringLiteral("20"));
        Tippen("Num_Riem_L", QStringLiteral("60"));
    }
    std::string Block() const { return f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText().toStdString(); }

    // Created anew with the fixture for each test, so the record can be compared with empty
    // without clearing what an earlier test left.
    FakeMeldungen boxen;
};

TEST_F(KreisGeradeSeite, SetUpStartsWithP1AboveAndTheCentreAtZero)
{
    EXPECT_EQ(G.ModulNr, ModulKreisGerade);
    EXPECT_EQ(f->NotebookHaupt->ActivePage(), QStringLiteral("Riemen"));
    // The setting in force is shown by its own button being disabled, while the other settings
    // stay clickable.
    EXPECT_FALSE(Frei("Button_P1oben"));
    EXPECT_TRUE(Frei("Button_P1unten"));
    EXPECT_TRUE(Frei("But_Riemen_XY"));
    EXPECT_EQ(Text("Num_Riemen_X"), "0.000");
    EXPECT_EQ(Text("Num_Riemen_Y"), "0.000");
    EXPECT_FALSE(Sichtbar("Num_Riemen_X"));
    EXPECT_TRUE(HatFokus("Num_Riem_D1"));
}

TEST_F(KreisGeradeSeite, TypingTheThreeValuesComputesLocksAndFocusesNew)
{
    Berechnen();
    EXPECT_EQ(Ergebnis("Edi_P1"), "X10.000 Y17.321");
    EXPECT_EQ(Ergebnis("Edi_P2"), "X55.000 Y-8.660");
    EXPECT_EQ(G.ModulBerechnet, 1);
    for (const char* n : kEingaben)
        EXPECT_TRUE(Gesperrt(n)) << n;
    EXPECT_TRUE(HatFokus("Btn_NeuRiemen"));
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(KreisGeradeSeite, RoundingAndSeparatorRewriteTheStandingResult)
{
    Berechnen();
    f->KommaAlsDeziClick(nullptr);
    EXPECT_EQ(Ergebnis("Edi_P1"), "X10,000 Y17,321");
    f->Runden2Click(nullptr);
    EXPECT_EQ(Ergebnis("Edi_P2"), "X55,00 Y-8,66");
    f->PunktAlsDeziClick(nullptr);
    f->Runden8Click(nullptr);
    // Going from two decimals to eight must give 17.32050808, not 17.32000000: the text is built
    // from the full value and not from what the field showed before.
    EXPECT_EQ(Ergebnis("Edi_P1"), "X10.00000000 Y17.32050808");
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(KreisGeradeSeite, P1BelowAfterAResultRecomputesWhileLocked)
{
    Berechnen();
    // No input is typed again. The setting button alone mirrors both points on the X axis, so only
    // the signs of Y change.
    Klick("Button_P1unten");
    EXPECT_EQ(Ergebnis("Edi_P1"), "X10.000 Y-17.321");
    EXPECT_EQ(Ergebnis("Edi_P2"), "X55.000 Y8.660");
    EXPECT_TRUE(Frei("Button_P1oben"));
    EXPECT_FALSE(Frei("Button_P1unten"));
    for (const char* n : kEingaben)
        EXPECT_TRUE(Gesperrt(n)) << n;
    Klick("Button_P1oben");
    EXPECT_EQ(Ergebnis("Edi_P1"), "X10.000 Y17.321");
}

TEST_F(KreisGeradeSeite, XYViewShowsOnlyTheCentreAndAP1ButtonBringsTheInputsBack)
{
    Klick("But_Riemen_XY");
    EXPECT_TRUE(Sichtbar("Num_Riemen_X"));
    EXPECT_TRUE(Sichtbar("Num_Riemen_Y"));
    for (const char* n : {"Num_Riem_D1", "Num_Riem_D2", "Num_Riem_L", "Edi_P1", "Edi_P2", "Btn_NeuRiemen"})
        EXPECT_FALSE(Sichtbar(n)) << n;
    // Both P1 buttons are free here, because either of them leads out of the view.
    EXPECT_TRUE(Frei("Button_P1oben"));
    EXPECT_TRUE(Frei("Button_P1unten"));
    EXPECT_FALSE(Frei("But_Riemen_XY"));
    EXPECT_TRUE(HatFokus("Num_Riemen_X"));

    Tippen("Num_Riemen_X", QStringLiteral("100"));
    Tippen("Num_Riemen_Y", QStringLiteral("-50"));
    // Leaves the view through the setting not yet in force; the click on P1 above below then
    // restores the setting that the expected points assume.
    Klick("Button_P1unten");
    EXPECT_FALSE(Sichtbar("Num_Riemen_X"));
    for (const char* n : {"Num_Riem_D1", "Edi_P1", "Btn_NeuRiemen"})
        EXPECT_TRUE(Sichtbar(n)) << n;
    Klick("Button_P1oben");
    Berechnen();
    // The centre is added to each point: 10 + 100 = 110 and 17.321 - 50 = -32.679; for P2, 55 +
    // 100 = 155 and -8.660 - 50 = -58.660.
    EXPECT_EQ(Ergebnis("Edi_P1"), "X110.000 Y-32.679");
    EXPECT_EQ(Ergebnis("Edi_P2"), "X155.000 Y-58.660");
}

TEST_F(KreisGeradeSeite, ReturnFromAnotherModuleShowsTheInputsInTheSettingP1Above)
{
    Klick("But_Riemen_XY");
    Tippen("Num_Riemen_X", QStringLiteral("100"));
    f->ToolKnopf(N("ToolButt_Riem"))->click();
    Abarbeiten();
    f->ToolKnopf(N("ToolButt_Riemen"))->click();
    Abarbeiten();
    EXPECT_FALSE(Sichtbar("Num_Riemen_X"));
    EXPECT_TRUE(Sichtbar("Num_Riem_D1"));
    EXPECT_TRUE(Sichtbar("Btn_NeuRiemen"));
    EXPECT_FALSE(Frei("Button_P1oben"));
    EXPECT_TRUE(Frei("But_Riemen_XY"));
    // The typed 100 is gone: entering the module resets the centre, unlike NEW, which keeps it.
    EXPECT_EQ(Text("Num_Riemen_X"), "0.000");
    EXPECT_TRUE(HatFokus("Num_Riem_D1"));
}

TEST_F(KreisGeradeSeite, EmptyCentreFieldsCountAsZero)
{
    Klick("But_Riemen_XY");
    // Cleared by code, so X is truly empty and not a formatted 0.000 when the points are computed.
    Feld("Num_Riemen_X")->clear();
    Tippen("Num_Riemen_Y", QStringLiteral("-50"));
    Klick("Button_P1oben");
    Berechnen();
    EXPECT_EQ(Ergebnis("Edi_P1"), "X10.000 Y-32.679");
}

TEST_F(KreisGeradeSeite, NewKeepsTheSettingAndTheCentre)
{
    Klick("But_Riemen_XY");
    Tippen("Num_Riemen_X", QStringLiteral("100"));
    Klick("Button_P1unten");
    Berechnen();
    Klick("Btn_NeuRiemen");
    for (const char* n : kEingaben) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    EXPECT_EQ(Ergebnis("Edi_P1"), "");
    EXPECT_EQ(Ergebnis("Edi_P2"), "");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_TRUE(HatFokus("Num_Riem_D1"));
    // Still disabled, so P1 below stays in force; the second calculation confirms it with a
    // negative Y, and the kept centre with X = 10 + 100.
    EXPECT_FALSE(Frei("Button_P1unten"));
    EXPECT_EQ(Text("Num_Riemen_X"), "100.000");
    Berechnen();
    EXPECT_EQ(Ergebnis("Edi_P1"), "X110.000 Y-17.321");
}

// ---- The refusal ---------------------------------------------------------------------------

struct AblehnFall {
    // Becomes the suffix of the test name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* sprache;
    const char* l;
    // Compared with the UTF-8 bytes of the box text, including each line break in the order \n\r.
    const char* text;
    const char* titel;
};

class KreisGeradeAblehnung : public KreisGeradeSeite, public ::testing::WithParamInterface<AblehnFall> {};

TEST_P(KreisGeradeAblehnung, BoxClearsAndFocusesLAndKeepsTheRest)
{
    const AblehnFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    boxen.boxen.clear();  // the language switch's own notice
    // A marker that no calculation yields; finding it unchanged at the end proves that the refusal
    // leaves the result fields alone.
    f->Komp<QLineEdit>(N("Edi_P1"))->setText(QStringLiteral("X1 Y2"));
    Tippen("Num_Riem_D1", QStringLiteral("40"));
    Tippen("Num_Riem_D2", QStringLiteral("20"));
    Tippen("Num_Riem_L", QString::fromLatin1(c.l));
    // Exactly one box also shows that leaving D1 and D2 with L still empty raised none. ASSERT
    // stops here, since the next lines index the first entry.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text.toStdString(), c.text);
    EXPECT_EQ(boxen.boxen[0].caption.toStdString(), c.titel);
    EXPECT_EQ(Text("Num_Riem_L"), "");
    EXPECT_TRUE(HatFokus("Num_Riem_L"));
    EXPECT_EQ(Text("Num_Riem_D1"), "40.000");
    EXPECT_EQ(Text("Num_Riem_D2"), "20.000");
    EXPECT_EQ(Ergebnis("Edi_P1"), "X1 Y2");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Gesperrt("Num_Riem_L"));
}

// With D1 = 40 and D2 = 20 the limit is (40 + 20) / 2 = 30. The first row sits exactly on it and
// is refused, so L must be strictly greater; the second lies below it.
INSTANTIATE_TEST_SUITE_P(
    KreisGerade, KreisGeradeAblehnung,
    ::testing::Values(AblehnFall{"TouchingDE", "DE", "30", "ACHTUNG!\n\rMit diesen Eingaben lässt sich\n\rkein Riemen berechnen !",
                                 "Fehlermeldung"},
                      AblehnFall{"OverlappingEN", "EN", "25", "Sorry!\n\rWith these inputs the circles touch or overlap.\n\rThe center distance L must be greater than (D1 + D2) / 2!",
                                 "Error message"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KreisGeradeSeite, EnteringTheModuleOverALeftOverInvalidSetShowsNoBox)
{
    Tippen("Num_Riem_D1", QStringLiteral("40"));
    Tippen("Num_Riem_D2", QStringLiteral("20"));
    // Leaves an overlapping set standing unchecked, as 25 is less than 30; Tippen would already
    // raise the refusal here.
    TippenOhneVerlassen("Num_Riem_L", QStringLiteral("25"));
    // Left by the tool bar: no exit runs.
    f->ToolKnopf(N("ToolButt_Riem"))->click();
    Abarbeiten();
    f->ToolKnopf(N("ToolButt_Riemen"))->click();
    Abarbeiten();
    EXPECT_TRUE(boxen.boxen.empty());
    // The left-over values are emptied on entry, which leaves nothing for a calculation to refuse.
    for (const char* n : kEingaben)
        EXPECT_EQ(Text(n), "") << n;
    EXPECT_TRUE(HatFokus("Num_Riem_D1"));
}

// ---- The focus rule of both two-circle pages ---------------------------------------------

struct RegelFall {
    const char* name;
    const char* knopf;  // the page's tool button
    const char* d1;
    const char* d2;
    const char* l;
    // Need not be the field for L: the belt rows press Enter in NumEdi_riemlang.
    const char* feld;  // Enter here
    // A null text leaves the field as the page opened it, which is how a row states a missing
    // value.
    const char* d1Text;
    const char* d2Text;
    const char* lText;
    const char* ziel;
};

// Derives from SeitenTest directly, since KreisGeradeSeite would open one fixed page before the
// row names its own.
class ZweiKreisFokusRegel : public SeitenTest, public ::testing::WithParamInterface<RegelFall> {};

TEST_P(ZweiKreisFokusRegel, EnterInTheLastField)
{
    const RegelFall& c = GetParam();
    f->ToolKnopf(N(c.knopf))->click();
    Abarbeiten();
    // Set by code: the exits would compute and move the focus themselves.
    for (auto [feld, text] : {std::pair{c.d1, c.d1Text}, {c.d2, c.d2Text}, {c.l, c.lText}})
        if (text)
            Feld(feld)->setText(QString::fromLatin1(text));
    G.ModulBerechnet = 1;  // no exit on this page computes in between
    // Focus has to be in the field before the key is sent, so that the final check sees a move
    // made by Enter.
    Feld(c.feld)->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    QTest::keyClick(Feld(c.feld), Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), f->Widget(N(c.ziel)))
        << QApplication::focusWidget()->objectName().toStdString();
}

constexpr const char* R = "ToolButt_Riemen";
constexpr const char* B = "ToolButt_Riem";
constexpr const char* D1 = "Num_Riem_D1";
constexpr const char* D2 = "Num_Riem_D2";
constexpr const char* L = "Num_Riem_L";

// The pages differ when only L is missing: the circles page goes back to D1, the belt page goes to
// L. With one diameter missing the circles page goes to that field, and with nothing missing both
// go to their NEW button.
INSTANTIATE_TEST_SUITE_P(
    BeideSeiten, ZweiKreisFokusRegel,
    ::testing::Values(
        RegelFall{"CirclesBothDiametersNoL", R, D1, D2, L, L, "40", "20", nullptr, "Num_Riem_D1"},
        RegelFall{"CirclesNoD1", R, D1, D2, L, L, nullptr, "20", "60", "Num_Riem_D1"},
        RegelFall{"CirclesNoD2", R, D1, D2, L, L, "40", nullptr, "60", "Num_Riem_D2"},
        RegelFall{"CirclesAllThree", R, D1, D2, L, L, "40", "20", "60", "Btn_NeuRiemen"},
        RegelFall{"BeltBothDiametersNoL", B, "NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_riemlang",
                  "100", "200", nullptr, "NumEdi_RiemL"},
        RegelFall{"BeltAllThree", B, "NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_riemlang", "100",
                  "200", "300", "ButtonRiemNeu"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Marking -------------------------------------------------------------------------------

TEST_F(KreisGeradeSeite, EntersMarkTheDimensionAndNewClearsTheMark)
{
    const std::pair<const char*, int> marken[] = {{"Num_Riem_D1", 1}, {"Num_Riem_D2", 2}, {"Num_Riem_L", 3}};
    for (auto [feld, nr] : marken) {
        Feld(feld)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        EXPECT_EQ(G.RiemenEingabeFokus, nr) << feld;
    }
    // Focus alone clears the mark; the button is not clicked.
    f->Widget(N("Btn_NeuRiemen"))->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    EXPECT_EQ(G.RiemenEingabeFokus, 0);
}

// ---- Position list and print -------------------------------------------------------------

TEST_F(KreisGeradeSeite, CarryWritesZeroIntoEmptyCentreFieldsAndTheSettingInForce)
{
    Klick("But_Riemen_XY");
    // Both fields are emptied without an exit, so the 0.000 checked later is written by the carry
    // itself.
    Feld("Num_Riemen_X")->clear();
    Feld("Num_Riemen_Y")->clear();
    Klick("Button_P1unten");
    Berechnen();
    Klick("BitBtnRiemen1");
    EXPECT_EQ(Text("Num_Riemen_X"), "0.000");
    EXPECT_EQ(Text("Num_Riemen_Y"), "0.000");
    EXPECT_EQ(Block(),
              "Kreise und Geraden zueinander\n\n\nDurchmesser D1 = 40.000\nDurchmesser D2 = 20.000\n"
              "Länge L = 60.000\n\n__________________________________\n\n\n"
              "Punkt P1 zum Mittelpunkt von D1 = X10.000 Y-17.321\n"
              "Punkt P2 zum Mittelpunkt von D1 = X55.000 Y8.660\n\n__________________________________\n\n\n"
              "Mittelpunkt der X-Achse (D1) = 0.000\nMittelpunkt der Y-Achse (D1) = 0.000\n\n"
              "__________________________________\n\n\nSTATUS = P1 unten");
    EXPECT_EQ(G.ModulNr, ModulPositionsliste);
}

// A centre typed beside a result moves its points; the X/Y view keeps the
// setting chosen, and the block carries the points of that centre with it.
TEST_F(KreisGeradeSeite, ATypedCentreMovesTheStandingPoints)
{
    Tippen("Num_Riem_D1", QStringLiteral("100"));
    Tippen("Num_Riem_D2", QStringLiteral("60"));
    Tippen("Num_Riem_L", QStringLiteral("200"));
    // Radii 50 and 30 give the cosine 80 / 200 = 0.4, so P1 = (50 * 0.4, 50 * 0.9165) = (20,
    // 45.826). It is asserted because the moved points below build on it.
    ASSERT_EQ(Ergebnis("Edi_P1"), "X20.000 Y45.826");
    Klick("But_Riemen_XY");
    Tippen("Num_Riemen_X", QStringLiteral("10"));
    Tippen("Num_Riemen_Y", QStringLiteral("-20"));
    EXPECT_EQ(Ergebnis("Edi_P1"), "X30.000 Y25.826");
    // P2 without a centre is (200 - 30 * 0.4, -30 * 0.9165) = (188, -27.495); the centre (10, -20)
    // moves it to (198, -47.495).
    EXPECT_EQ(Ergebnis("Edi_P2"), "X198.000 Y-47.495");
    Klick("BitBtnRiemen1");
    const std::string block = Block();
    for (const char* zeile : {"Punkt P1 zum Mittelpunkt von D1 = X30.000 Y25.826",
                              "Punkt P2 zum Mittelpunkt von D1 = X198.000 Y-47.495",
                              "Mittelpunkt der X-Achse (D1) = 10.000", "Mittelpunkt der Y-Achse (D1) = -20.000",
                              "Einstellung = P1 oben"})
        EXPECT_NE(block.find(zeile), std::string::npos) << zeile << " missing in\n" << block;
    EXPECT_TRUE(boxen.boxen.empty());
}

// With the X/Y view after P1 below, the centre moves the points of P1 below.
TEST_F(KreisGeradeSeite, TheXYViewKeepsTheSettingP1Below)
{
    Berechnen();
    Klick("Button_P1unten");
    Klick("But_Riemen_XY");
    Tippen("Num_Riemen_X", QStringLiteral("100"));
    // Only X moves, by 100; Y keeps the sign of P1 below, although the X/Y button was the last one
    // clicked.
    EXPECT_EQ(Ergebnis("Edi_P1"), "X110.000 Y-17.321");
    EXPECT_EQ(Ergebnis("Edi_P2"), "X155.000 Y8.660");
}

TEST_F(KreisGeradeSeite, PrintGathersEachCaptionWithItsField)
{
    // Switched before gathering, so the English captions show that the texts come from the page as
    // it stands.
    f->ENEnglisch1Click(nullptr);
    Berechnen();
    const DruckDaten d = DruckDatenSammeln(*f, {DruckAnlass::Anzeigen, ModulKreisGerade, 0});
    const KreisGeradeDruck& e = d.kreisGerade;
    EXPECT_EQ(e.Label_Riemen1, "Center distance L");
    EXPECT_EQ(e.Num_Riem_L.Text, "60.000");
    EXPECT_EQ(e.Label_Riemen2, "Diameter D1");
    EXPECT_EQ(e.Num_Riem_D1.Text, "40.000");
    EXPECT_EQ(e.Label_Riemen3, "Diameter D2");
    EXPECT_EQ(e.Num_Riem_D2.Text, "20.000");
    EXPECT_EQ(e.Label_P1, "Point P1 to the center of D1");
    EXPECT_EQ(e.Edi_P1, "X10.000 Y17.321");
    EXPECT_EQ(e.Edi_P2, "X55.000 Y-8.660");
    EXPECT_TRUE(e.p1Oben);
    Klick("Button_P1unten");
    // Gathers again because d was filled before the click and still holds the earlier setting.
    EXPECT_FALSE(DruckDatenSammeln(*f, {DruckAnlass::Anzeigen, ModulKreisGerade, 0}).kreisGerade.p1Oben);
}

}  // namespace
}  // namespace cf::test
