// Page "Beliebiges_Eck" through the live window: corners typed and closed,
// the carry button's state, delete-last and NEW, the tab changes of the user
// against those of the code, the PLUS input and its angle field, the carry.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Drives the polygon page through its real widgets and checks each step twice, in the text of the
// fields and in the shared global G. A test first calls Starten to open the page, then types
// corners on tab 1 or lines on tab 2, closes the outline and reads the results. The fixture's fake
// message service collects boxes and beeps, so a refusal shows as a count and a text.
// Parameterised fixtures derive from the same page fixture and run one body over a table of
// languages, line chains or angles. Expected areas come either from literals or from a separate
// calculation in Kette.
QString N(const char* s) { return QString::fromLatin1(s); }

class BVieleckSeite : public SeitenTest {
protected:
    // Chooses the angle unit before the page opens, so the page starts with the right hint and
    // limits. It has to return void because ASSERT_EQ leaves the function with a plain return.
    void Starten(bool gon = false)
    {
        if (gon)
            f->Vollkreis400Click(nullptr);
        f->ToolKnopf(N("ToolButt_beliebigVieleck"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulBVieleck);
    }
    TPageControl* Tabs() const { return f->Komp<TPageControl>(N("PageControlNotebook_BL")); }
    // Types a 10 by 5 rectangle counter-clockwise and leaves it open; the caller still has to
    // click Button_B_eck_rechnen to get an area.
    void Rechteck()
    {
        TabKlick(1);
        Ecke("0", "0");
        Ecke("10", "0");
        Ecke("10", "5");
        Ecke("0", "5");
    }
    // Gives one entry per corner line. Empty parts are skipped because splitting an empty text
    // would otherwise give a list with one empty string, and the check after NEW that the list is
    // empty would fail.
    QStringList Memo() const
    {
        return f->Komp<QPlainTextEdit>(N("Memo_Be"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Labels and buttons have no common class that offers text(), so the label is tried first and
    // the button second. The name must belong to one of the two, as the second result is used
    // without a check.
    std::string Beschriftung(const char* name) const
    {
        if (auto* l = f->Komp<QLabel>(N(name)))
            return l->text().toStdString();
        return f->Komp<QAbstractButton>(N(name))->text().toStdString();
    }
    bool NurLesen(const char* name) const { return Feld(name)->isReadOnly(); }

    // Collects across the whole test, so the expected sizes below are running totals: a second
    // refusal is entry 1 and makes the size 2.
    FakeMeldungen boxen;
};

TEST_F(BVieleckSeite, RectangleTypedAndClosed)
{
    Starten();
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_TRUE(NurLesen("NumEdi_Bneck"));
    Rechteck();
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "4");
    // A fifth corner is begun but not taken over. The button caption therefore already names value
    // 5, one more than the four corners stored.
    TippenOhneVerlassen("NumEdit_eingabeX", QStringLiteral("3"));
    TippenOhneVerlassen("NumEdit_eingabeY", QStringLiteral("3"));
    EXPECT_EQ(Beschriftung("Button_Eingabe_xy"), "Wert 5 übernehmen");
    // Text in an input field holds the closing back.
    Klick("Button_B_eck_rechnen");
    EXPECT_FALSE(G.BVieleckGeschlossen);
    // Both fields have to be empty before the same button closes the outline; up to here the
    // pending 3, 3 kept it open.
    Feld("NumEdit_eingabeX")->clear();
    Feld("NumEdit_eingabeY")->clear();
    Klick("Button_B_eck_rechnen");

    // The END line repeats corner 1, so a closed outline has one line more than it has corners.
    // The area is 10 x 5 = 50 and the circumference 2 x (10 + 5) = 30.
    EXPECT_EQ(Memo(), (QStringList{"N1 X0.000 Y0.000", "N2 X10.000 Y0.000", "N3 X10.000 Y5.000",
                                   "N4 X0.000 Y5.000", "END  X0.000 Y0.000"}));
    EXPECT_EQ(Text("NumEdit_Flaeche"), "50.000");
    EXPECT_EQ(Text("NumEdit_Gesmtumfang"), "30.000");
    EXPECT_EQ(Text("NumEdit_BL_Laenge"), "10.000");
    EXPECT_EQ(Text("NumEdit_BL_Hoehe"), "5.000");
    EXPECT_EQ(Text("NumEdit_BL_Flaeche"), "50.000");
    // The label still counts the typed corners, four, although the memo now holds five lines.
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "4");
    // Closing is what opens the carry button, the label and the field for the third dimension; at
    // the start of the test they were shut.
    EXPECT_TRUE(Frei("BitBtn_inPOSListe1"));
    EXPECT_TRUE(Frei("Label_Bneck"));
    EXPECT_FALSE(NurLesen("NumEdi_Bneck"));
    EXPECT_TRUE(boxen.boxen.empty());

    // The chosen line on the graphic tab.
    TabKlick(0);
    f->Komp<QSpinBox>(N("SpinEdit_Lang"))->setValue(2);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Lang"), "5.000");
    EXPECT_EQ(Beschriftung("Label_Lang"), "Die Länge der Linie 2 beträgt :");
    // There are four lines, the closing one included, so a 9 is pulled back to 4.
    f->Komp<QSpinBox>(N("SpinEdit_Lang"))->setValue(9);
    Abarbeiten();
    EXPECT_EQ(f->Komp<QSpinBox>(N("SpinEdit_Lang"))->value(), 4);
    Klick("Button_Grafik_winkel");
    EXPECT_EQ(Text("Num_Grafik_Winkel"), "-90.000");

    // Delete-last reopens and takes the carry away; NEW too.
    TabKlick(1);
    // On a closed outline delete-last takes away only the END line. All four corners stay, which
    // is why the next click on the closing button succeeds without typing anything.
    Klick("Button_1Loeschen");
    EXPECT_FALSE(G.BVieleckGeschlossen);
    EXPECT_EQ(Memo().size(), 4);
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_EQ(Text("NumEdit_Flaeche"), "");
    Klick("Button_B_eck_rechnen");
    EXPECT_TRUE(Frei("BitBtn_inPOSListe1"));
    Klick("Button_Neu_B_eck");
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_TRUE(NurLesen("NumEdi_Bneck"));
    EXPECT_FALSE(Frei("Label_Bneck"));
    EXPECT_TRUE(Memo().isEmpty());
    EXPECT_EQ(G.BVieleckAnzahl, 0);
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "0");
}

TEST_F(BVieleckSeite, RefusedCornersShowTheirBox)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("10", "0");
    // Repeats the corner just entered. The refusal leaves the typed values in the fields, written
    // with three decimals, so that the user can change them.
    Ecke("10", "0");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8("zweimal die gleichen Werte")));
    EXPECT_EQ(Text("NumEdit_eingabeX"), "10.000") << "a refused corner stays in the fields";
    // Corner 1 typed again means closing, but with two corners there is nothing to enclose. The
    // outline stays open and the count stays at 2.
    Ecke("0", "0");
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.contains(QString::fromUtf8("mindestens 3 Werte")));
    EXPECT_EQ(G.BVieleckAnzahl, 2);
    EXPECT_FALSE(G.BVieleckGeschlossen);
    Feld("NumEdit_eingabeX")->clear();
    // The value is refused while the focus is still in the field, and unlike a refused corner it
    // is wiped from the field.
    TippenOhneVerlassen("NumEdit_eingabeX", QStringLiteral("100000001"));
    ASSERT_EQ(boxen.boxen.size(), 3u);
    EXPECT_EQ(Text("NumEdit_eingabeX"), "");
}

// Each row joins a language with one of the two ways of closing, so that two runs cover both
// languages and both ways.
struct KreuzSprache {
    const char* name;
    const char* sprache;
    bool startNeuTippen;  // close by typing corner 1 again, else by the button
    const char* text;
    const char* caption;
};

// The texts are compared whole, including the line break written as \n\r in that order; a change
// of wording or of the break fails the test.
const KreuzSprache kKreuzSprachen[] = {
    {"DeutschPerKnopf", "DE", false,
     "ACHTUNG!\n\rDer Umriss kreuzt sich zwischen den Ecken 2 und 4. Seine Fläche ist nicht bestimmt.",
     "Fehlermeldung"},
    {"EnglishByRetypingCorner1", "EN", true,
     "Sorry!\n\rThe outline crosses itself between corners 2 and 4. Its area is not defined.", "Error message"},
};

class BVieleckKreuzt : public BVieleckSeite, public ::testing::WithParamInterface<KreuzSprache> {};

// The line from corner 4 at (10, 20) back to corner 1 lies on y = 2x, the line from corner 2 at
// (20, 0) to corner 3 at (0, 10) on x + 2y = 20. They meet at (4, 8), so the box names corners 2
// and 4, where the crossing lines begin.
TEST_P(BVieleckKreuzt, CrossedOutlineIsRefusedAndKeepsItsCorners)
{
    const KreuzSprache& c = GetParam();
    G.Sprache = c.sprache;
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("20", "0");
    Ecke("0", "10");
    Ecke("10", "20");
    if (c.startNeuTippen)
        Ecke("0", "0");
    else
        Klick("Button_B_eck_rechnen");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text.toStdString(), c.text);
    EXPECT_EQ(boxen.boxen[0].caption.toStdString(), c.caption);
    EXPECT_EQ(Text("NumEdit_Flaeche"), "");
    EXPECT_EQ(Text("NumEdit_Gesmtumfang"), "");
    EXPECT_EQ(Memo().size(), 4) << "no END line";
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "4");
    EXPECT_FALSE(G.BVieleckGeschlossen);
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_FALSE(NurLesen("NumEdit_eingabeX")) << "the corners stay open to change";
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_eingabeX")) << "the focus is where corners are typed";

    // Without the last corner the triangle closes.
    Klick("Button_1Loeschen");
    // The refused closing left no END line, so delete-last took a real corner this time and three
    // remain: (0, 0), (20, 0) and (0, 10).
    EXPECT_EQ(Memo().size(), 3);
    Klick("Button_B_eck_rechnen");
    // Still the one box from before: the triangle closes without a message, with the area 20 x 10
    // / 2 = 100.
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(Text("NumEdit_Flaeche"), "100.000");
    EXPECT_EQ(Memo().last(), "END  X0.000 Y0.000");
}

// The name of a row becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so signs and decimal points are spelled out in the
// tables.
INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckKreuzt, ::testing::ValuesIn(kKreuzSprachen),
                         [](const auto& info) { return std::string(info.param.name); });

// Corners on one line close to no area: the box says so, and the focus is
// where corners are typed, not on the button that closed.
TEST_F(BVieleckSeite, ZeroAreaBoxLeavesTheFocusInTheCornerField)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("10", "0");
    Ecke("20", "0");
    // All three corners lie on y = 0. No corner is repeated, so typing them draws no box; only the
    // closing can notice that they enclose nothing.
    Klick("Button_B_eck_rechnen");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8("Zwei Linien"))) << boxen.boxen[0].text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_eingabeX"));
}

TEST_F(BVieleckSeite, OneRunPerUserTabChangeNoneForCode)
{
    Starten();
    // No corner yet: the PLUS tab says so once and steps back.
    TabKlick(2);
    // One box only, even though the page itself turns back from tab 2 to tab 1. If that step back
    // ran the tab handler again, the count would show it.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8("Startpunkt")));
    EXPECT_EQ(Tabs()->ActivePageIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_eingabeX"));
    // Code turning the tabs runs nothing.
    Tabs()->SetActivePageIndex(2);
    Abarbeiten();
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(Tabs()->ActivePageIndex(), 2);
    Tabs()->SetActivePageIndex(1);
    Abarbeiten();
    // Closed: once more one box and back.
    Ecke("0", "0");
    Ecke("10", "0");
    Ecke("10", "5");
    // With three corners stored, typing corner 1 once more closes the outline just as the button
    // does.
    Ecke("0", "0");
    ASSERT_TRUE(G.BVieleckGeschlossen);
    TabKlick(2);
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.contains(QString::fromUtf8("geschlossen")));
    EXPECT_EQ(Tabs()->ActivePageIndex(), 1);
}

TEST_F(BVieleckSeite, PlusLineFromTheLastCorner)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("10", "0");
    Ecke("10", "5");
    TabKlick(2);
    EXPECT_TRUE(boxen.boxen.empty());
    // The start point of the new line is the last corner, (10, 5), and the angle begins at 45.
    EXPECT_EQ(Text("Num_Eck_X"), "10.000");
    EXPECT_EQ(Text("Num_Eck_Y"), "5.000");
    EXPECT_EQ(Text("NumEdit_Spinbl"), "45");
    EXPECT_EQ(QApplication::focusWidget(), Feld("Num_Radius_BL"));
    // The end point needs length and angle, so it is read only once both are in: 10 at 90 degrees
    // from (10, 5) gives (10, 15).
    TippenOhneVerlassen("Num_Radius_BL", QStringLiteral("10"));
    Tippen("NumEdit_Spinbl", QStringLiteral("90"));
    EXPECT_EQ(Text("Num_Actuell_X"), "10.000");
    EXPECT_EQ(Text("Num_Actuell_Y"), "15.000");
    Klick("But_Plus_WertOK");
    EXPECT_EQ(Tabs()->ActivePageIndex(), 1);
    EXPECT_EQ(G.BVieleckAnzahl, 4);
    EXPECT_EQ(Memo().last(), "N4 X10.000 Y15.000");
    // The corner keeps the angle of the line that leads to it. Index 3 is the corner listed as N4.
    EXPECT_EQ(G.BVieleckEcken[3].Angle, 90);
    EXPECT_EQ(Text("Num_Actuell_X"), "");
}

// ---- Lines by length and angle ----------------------------------------------------

struct Linie {
    const char* laenge;
    const char* winkel;
};

struct KettenFall {
    const char* name;
    int stellen;
    std::vector<Linie> linien;
};

// The polygon of lines from (0, 0), worked out here from the typed values.
struct Kette {
    // The braces give each list one element, the starting corner at 0, so back() can be used
    // before the first line is added.
    std::vector<long double> x{0}, y{0};
    // Sums twice the signed area over the edges; the modulo adds the edge from the last corner
    // back to the first, and fabs makes the direction of travel irrelevant. For (0, 0), (10, 0),
    // (10, 5), (0, 5) only the top edge counts: (10 - 0) x (5 + 5) = 100, halved to 50.
    long double Flaeche() const
    {
        long double s = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const size_t j = (i + 1) % x.size();
            s += (x[i] - x[j]) * (y[i] + y[j]);
        }
        return std::fabs(s) / 2;
    }
    long double Umfang() const
    {
        long double u = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const size_t j = (i + 1) % x.size();
            u += std::hypot(x[j] - x[i], y[j] - y[i]);
        }
        return u;
    }
};

// The hexagons list five lines because the closing adds the sixth. Each shape is run with 2, 3 and
// 4 decimals: corner 3 of the hexagon lies at y = 43.30127, which two decimals show as 43.30, so a
// line started from the shown value would be off.
const KettenFall kKetten[] = {
    {"Sechseck3", 3, {{"50", "0"}, {"50", "60"}, {"50", "120"}, {"50", "180"}, {"50", "240"}}},
    {"Sechseck2", 2, {{"50", "0"}, {"50", "60"}, {"50", "120"}, {"50", "180"}, {"50", "240"}}},
    {"Sechseck4", 4, {{"50", "0"}, {"50", "60"}, {"50", "120"}, {"50", "180"}, {"50", "240"}}},
    {"Schief2", 2, {{"33.33", "17.3"}, {"12.7", "101.27"}, {"40.01", "200.125"}, {"25.5", "-47.3333"}}},
    {"Schief3", 3, {{"33.33", "17.3"}, {"12.7", "101.27"}, {"40.01", "200.125"}, {"25.5", "-47.3333"}}},
    {"Schief4", 4, {{"33.33", "17.3"}, {"12.7", "101.27"}, {"40.01", "200.125"}, {"25.5", "-47.3333"}}},
};

class BVieleckKette : public BVieleckSeite, public ::testing::WithParamInterface<KettenFall> {};

// Each line starts from the corner the last one reached, not from that
// corner as the start fields show it: area and circumference are those of
// the typed lines, while the fields show the corners rounded.
TEST_P(BVieleckKette, LinesStartFromTheExactCorner)
{
    const KettenFall& c = GetParam();
    Starten();
    RundungWaehlen(f, c.stellen);
    TabKlick(1);
    Ecke("0", "0");
    Kette k;
    for (const Linie& l : c.linien) {
        TabKlick(2);
        // The start fields show the exact corner rounded once, not the sum of corners rounded one
        // after the other.
        EXPECT_EQ(Text("Num_Eck_X"), FormatiereZahl(k.x.back(), c.stellen, '.'));
        EXPECT_EQ(Text("Num_Eck_Y"), FormatiereZahl(k.y.back(), c.stellen, '.'));
        TippenOhneVerlassen("Num_Radius_BL", QString::fromLatin1(l.laenge));
        Tippen("NumEdit_Spinbl", QString::fromLatin1(l.winkel));
        const long double laenge = std::stold(l.laenge), bogen = std::stold(l.winkel) * 3.14159265358979323846L / 180;
        k.x.push_back(k.x.back() + laenge * std::cos(bogen));
        k.y.push_back(k.y.back() + laenge * std::sin(bogen));
        EXPECT_EQ(Text("Num_Actuell_X"), FormatiereZahl(k.x.back(), c.stellen, '.'));
        EXPECT_EQ(Text("Num_Actuell_Y"), FormatiereZahl(k.y.back(), c.stellen, '.'));
        Klick("But_Plus_WertOK");
    }
    Klick("Button_B_eck_rechnen");
    ASSERT_TRUE(G.BVieleckGeschlossen);
    // The tolerances are far below one displayed decimal. A single line started from 43.30 instead
    // of 43.30127 would move the area by much more than 1e-7.
    EXPECT_NEAR(G.BVieleckFlaeche, static_cast<double>(k.Flaeche()), 1e-7);
    EXPECT_NEAR(G.BVieleckUmfang, static_cast<double>(k.Umfang()), 1e-9);
    EXPECT_EQ(Text("NumEdit_Flaeche"), FormatiereZahl(k.Flaeche(), c.stellen, '.'));
    EXPECT_EQ(Text("NumEdit_Gesmtumfang"), FormatiereZahl(k.Umfang(), c.stellen, '.'));
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckKette, ::testing::ValuesIn(kKetten),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckSeite, HexagonOfSide50ShowsItsTrueAreaAndCircumference)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    // The sixth side comes from closing. The expected area is a literal, so this test does not
    // lean on the formula in Kette: 3 x sqrt(3) / 2 x 50² = 6495.1905, shown as 6495.191.
    for (const char* winkel : {"0", "60", "120", "180", "240"}) {
        TabKlick(2);
        TippenOhneVerlassen("Num_Radius_BL", QStringLiteral("50"));
        Tippen("NumEdit_Spinbl", QString::fromLatin1(winkel));
        Klick("But_Plus_WertOK");
    }
    Klick("Button_B_eck_rechnen");
    EXPECT_EQ(Text("NumEdit_Flaeche"), "6495.191");
    EXPECT_EQ(Text("NumEdit_Gesmtumfang"), "300.000");
}

// ---- The angle field ------------------------------------------------------------------

struct WinkelFall {
    const char* name;
    bool gon;
    const char* getippt;
    // The text after leaving the field: four decimals, also for a refused angle, which is kept and
    // not cut to the limit.
    const char* nachVerlassen;
    bool erlaubt;
};

// The limit itself is allowed with both signs, 360 in degrees and 400 in gon, while 360.0001, one
// step of the last shown decimal further, is not. An empty field becomes 0 on leaving and gives a
// horizontal line.
const WinkelFall kWinkelFaelle[] = {
    {"Grad450", false, "450", "450.0000", false},
    {"GradMinus450", false, "-450", "-450.0000", false},
    {"Grad361", false, "361", "361.0000", false},
    {"Grad360", false, "360", "360.0000", true},
    {"GradMinus360", false, "-360", "-360.0000", true},
    {"Grad359Komma9999", false, "359.9999", "359.9999", true},
    {"Grad360Komma0001", false, "360.0001", "360.0001", false},
    {"Gon400", true, "400", "400.0000", true},
    {"GonMinus400", true, "-400", "-400.0000", true},
    {"Gon401", true, "401", "401.0000", false},
    {"GonMinus401", true, "-401", "-401.0000", false},
    {"Gon360", true, "360", "360.0000", true},
    {"MinusFuenfundvierzig", false, "-45", "-45.0000", true},
    {"Leer", false, "", "0.0000", true},
};

class BVieleckWinkelfeld : public BVieleckSeite, public ::testing::WithParamInterface<WinkelFall> {};

// An angle beyond the range of the hint is refused with a beep and kept for
// the user to correct; it gives no end point and no line. One within the
// range gives its line.
TEST_P(BVieleckWinkelfeld, OutOfRangeRefusedAndKept)
{
    const WinkelFall& c = GetParam();
    Starten(c.gon);
    TabKlick(1);
    Ecke("0", "0");
    TabKlick(2);
    TippenOhneVerlassen("Num_Radius_BL", QStringLiteral("10"));
    TNumEdit* w = Feld("NumEdit_Spinbl");
    // The field is worked by hand here, since the test has to look at it after the deletion, after
    // the typing and after the Tab key separately.
    w->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), "") << "an emptied field stays empty while typing";
    QTest::keyClicks(w, QString::fromLatin1(c.getippt));
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), c.getippt) << "nothing is written while typing";
    QTest::keyClick(w, Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), c.nachVerlassen);
    // A refused angle makes one beep and opens no box; an allowed one makes neither.
    EXPECT_EQ(boxen.beeps, c.erlaubt ? 0 : 1);
    EXPECT_EQ(Text("Num_Actuell_X").empty(), !c.erlaubt);

    // The take-over follows the same judgement; a refused angle stays for
    // correction and the focus goes to it.
    Klick("But_Plus_WertOK");
    if (c.erlaubt) {
        EXPECT_EQ(G.BVieleckAnzahl, 2);
        // Corners store degrees whatever the unit: 400 gon x 0.9 = 360. The text after leaving is
        // parsed, not the typed one, because std::stod throws on the empty row.
        const double grad = c.gon ? std::stod(c.nachVerlassen) * 0.9 : std::stod(c.nachVerlassen);
        EXPECT_NEAR(G.BVieleckEcken[1].Angle, grad, 1e-9);
        return;
    }
    EXPECT_EQ(G.BVieleckAnzahl, 1);
    EXPECT_EQ(Tabs()->ActivePageIndex(), 2);
    EXPECT_EQ(Text("NumEdit_Spinbl"), c.nachVerlassen);
    EXPECT_EQ(QApplication::focusWidget(), w);
    EXPECT_TRUE(boxen.boxen.empty());

    // Spinning does not jump onto the limit either.
    f->Komp<TSpinButton>(N("SpinButton_bn"))->KlickOben();
    f->Komp<TSpinButton>(N("SpinButton_bn"))->KlickUnten();
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), c.nachVerlassen);

    // The corrected angle gives its line.
    Tippen("NumEdit_Spinbl", QStringLiteral("90"));
    EXPECT_FALSE(Text("Num_Actuell_X").empty());
    Klick("But_Plus_WertOK");
    EXPECT_EQ(G.BVieleckAnzahl, 2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckWinkelfeld, ::testing::ValuesIn(kWinkelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckSeite, SpinButtonStopsAtTheLimit)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    TabKlick(2);
    Feld("NumEdit_Spinbl")->SetWert(359);
    auto* spin = f->Komp<TSpinButton>(N("SpinButton_bn"));
    // In steps of one, two clicks from 359 would reach 361; the field has to end at 360.
    spin->KlickOben();
    spin->KlickOben();
    Abarbeiten();
    EXPECT_EQ(Feld("NumEdit_Spinbl")->Wert(), 360);
}

TEST_F(BVieleckSeite, AngleUnitChangesTheHint)
{
    Starten(true);
    EXPECT_EQ(Beschriftung("Label_BV"), "Winkel Alpha der Linie vom Startpunkt ausgehend. +400 bis -400");
}

TEST_F(BVieleckSeite, CarryWritesLinesAndVolumeAndKeepsThePage)
{
    Starten();
    Rechteck();
    Klick("Button_B_eck_rechnen");
    TabKlick(0);
    // The third dimension lies on tab 0 and can be typed only after closing. With 3 the volume
    // becomes 50 x 3 = 150.
    Tippen("NumEdi_Bneck", QStringLiteral("3"));
    Klick("BitBtn_inPOSListe1");
    const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
    // Length and angle on a line of the list describe the way to that corner, so N1 has none and
    // END carries those of the closing side, 5 at -90 degrees.
    for (const char* zeile :
         {"Beliebiges Vieleck mit 4 Ecken\n", "N1 X0.000 Y0.000 ..... ( Startpunkt )\n",
          "N2 X10.000 Y0.000 ..... Länge der Linie: 10.000 ..... Winkel: 0.000°\n",
          "N3 X10.000 Y5.000 ..... Länge der Linie: 5.000 ..... Winkel: 90.000°\n",
          "N4 X0.000 Y5.000 ..... Länge der Linie: 10.000 ..... Winkel: 180.000°\n",
          "END  X0.000 Y0.000 ..... Länge der Linie: 5.000 ..... Winkel: -90.000°\n",
          "Volumen des Körpers = 150.000"})
        EXPECT_TRUE(liste.contains(QString::fromUtf8(zeile))) << zeile << "\n" << liste.toStdString();
    // In a closed outline the stored count includes the closing corner, 4 + 1 = 5, whereas the
    // heading of the carried block says 4.
    EXPECT_EQ(G.BVieleckAnzahl, 5);
    EXPECT_TRUE(G.BVieleckGeschlossen);
    EXPECT_EQ(Memo().size(), 5);
}

}  // namespace
}  // namespace cf::test
