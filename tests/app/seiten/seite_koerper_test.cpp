// Page "Koerper" through the live window: a body is computed when the focus
// moves on, once per input state; results lock the page; refusals clear it or
// keep all but one field; NEW clears by the page's rules; the pyramid asks
// before it assumes a square base.

#include "app/fenster_umgebung.h"

#include "app/seiten/positionsliste/positionsliste_seite.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/koerper/seite_koerper.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

// Runs eight bodies through one shared page, whose rows change meaning with the tool button that
// Starten clicks. Eingeben types values by row number and Weiter moves the focus on, which starts
// the check; the outcome is a locked result, a message box or nothing yet. Tests compare the rows,
// the focus, the values in G and the worked lines in G.Rechenweg. FakeMeldungen records the boxes
// and supplies the answers to questions, so it has to be created, and its answers set, before the
// input that raises them. The table-driven suites repeat this course for many inputs, typing
// orders and languages.
QString N(const char* s) { return QString::fromLatin1(s); }

class Koerper : public SeitenTest {
protected:
    // Every body lives on the same page, so opening another one reuses the rows that the previous
    // one filled, showed or hid.
    void Starten(const char* knopf)
    {
        f->ToolKnopf(N(knopf))->click();
        Abarbeiten();
    }
    // Returns a temporary string, so the c_str() taken from it in the helpers is valid only until
    // the end of that call.
    static std::string Z(int zeile) { return "NumEdit_Koerper" + std::to_string(zeile); }
    TNumEdit* Zeile(int zeile) const { return Feld(Z(zeile).c_str()); }
    std::string ZText(int zeile) const { return Text(Z(zeile).c_str()); }
    QWidget* Fokus() const { return QApplication::focusWidget(); }

    // Types each value into its row without leaving it, then tabs on past
    // the copy button to the next field, as a user moves on.
    void Eingeben(const std::vector<std::pair<int, const char*>>& werte)
    {
        // Going to the next row already moves the focus and can start a check on the values so
        // far. The order of the pairs is therefore part of a test case and not just a matter of
        // layout.
        for (const auto& [zeile, text] : werte)
            TippenOhneVerlassen(Z(zeile).c_str(), QString::fromUtf8(text));
        Weiter();
    }
    // Past copy buttons and the result rows (enabled from the first result
    // on, NEW leaves them so) to the next input row or NEW.
    void Weiter()
    {
        // Bounded so that a lost focus cannot hang the test; after eight steps it returns without
        // a message and the caller's own checks decide. The result rows do not stop the loop,
        // because their names, such as NumEditKoerperplus1, lack the underscore of the prefix.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(Fokus(), Qt::Key_Tab);
            Abarbeiten();
            if (Fokus()->objectName().startsWith(QLatin1String("NumEdit_Koerper"))
                || Fokus() == f->Widget(N("ButtonKoerperNeu")))
                return;
        }
    }

    // The boxes shown, by their text.
    static int Boxen(const FakeMeldungen& m, const char* teil)
    {
        // Counts by a part of the text, because the page puts a frame such as an opening line and
        // a request for new values around the actual sentence.
        int n = 0;
        for (const auto& b : m.boxen)
            n += b.text.contains(QString::fromUtf8(teil)) ? 1 : 0;
        return n;
    }
};

// ---- Results -------------------------------------------------------------------------

struct ErgebnisFall {
    const char* name;
    const char* knopf;
    // Pairs of row number and typed text, in typing order.
    std::vector<std::pair<int, const char*>> eingaben;
    std::vector<std::pair<const char*, const char*>> felder;  // field, text after the result
};

class KoerperErgebnis : public Koerper, public ::testing::WithParamInterface<ErgebnisFall> {};

TEST_P(KoerperErgebnis, LeavingTheLastFieldComputesLocksAndFocusesNew)
{
    const ErgebnisFall& c = GetParam();
    FakeMeldungen m;
    Starten(c.knopf);
    Eingeben(c.eingaben);
    EXPECT_TRUE(m.boxen.empty());
    ASSERT_EQ(G.ModulBerechnet, 1);
    for (const auto& [feld, text] : c.felder)
        EXPECT_EQ(Text(feld), text) << feld;
    // Row 2 stands for the lock because every body in the table uses it; the ball, for one, has no
    // row 1.
    EXPECT_TRUE(Zeile(2)->isReadOnly());
    EXPECT_TRUE(Frei("BitBtnKoerper"));
    EXPECT_EQ(Fokus(), f->Widget(N("ButtonKoerperNeu")));
}

// The prism 3 x 4 x 12 has the diagonal Sqrt( 9 + 16 + 144 ) = 13. The regular truncated pyramid
// gives 6 / 3 * ( 12 + 3 + Sqrt( 36 ) ) = 42. In PyramidenstumpfUngleich the top 2 x 2 is not
// similar to the base 4 x 3, and the same formula would give 45.856. The expected 46 needs the
// middle section 3 x 2.5: 6 / 6 * ( 12 + 4 * 7.5 + 4 ).
INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperErgebnis,
    ::testing::Values(
        ErgebnisFall{"Prisma",
                     "ToolButt_Prisma",
                     {{1, "3"}, {2, "4"}, {3, "12"}},
                     {{"NumEdit_Koerper4", "13.000"}, {"NumEdit_Koerper5", "144.000"},
                      {"NumEditKoerperplus1", "192.000"}}},
        ErgebnisFall{"Zylinder",
                     "ToolButt_Zylinder",
                     {{2, "2"}, {3, "3"}},
                     {{"NumEdit_Koerper4", "3.142"}, {"NumEdit_Koerper5", "9.425"},
                      {"NumEditKoerperplus1", "18.850"}, {"NumEditKoerperplus2", "25.133"}}},
        ErgebnisFall{"Hohlzylinder",
                     "ToolButt_Hohlzylinder",
                     {{2, "4"}, {3, "2"}, {4, "1"}},
                     {{"NumEdit_Koerper5", "9.425"}}},
        ErgebnisFall{"Pyramide",
                     "ToolButt_Pyramide",
                     {{1, "6"}, {2, "8"}, {3, "12"}},
                     {{"NumEdit_Koerper4", "13.000"}, {"NumEdit_Koerper5", "48.000"},
                      {"NumEdit_Koerper6", "192.000"}, {"NumEditKoerperplus1", "174.849"}}},
        ErgebnisFall{"Kegel",
                     "ToolButt_Kegel",
                     {{1, "10"}, {2, "12"}},
                     {{"NumEdit_Koerper3", "13.000"}, {"NumEdit_Koerper5", "314.159"},
                      {"NumEditKoerperplus2", "282.743"}}},
        ErgebnisFall{"Kugel",
                     "ToolButt_Kugel",
                     {{2, "2"}},
                     {{"NumEdit_Koerper3", "12.566"}, {"NumEdit_Koerper4", "4.189"}}},
        ErgebnisFall{"Kegelstumpf",
                     "ToolButt_Kegelstumpf",
                     {{1, "10"}, {2, "6"}, {3, "3"}},
                     {{"NumEdit_Koerper4", "3.606"}, {"NumEdit_Koerper5", "78.540"}, {"NumEdit_Koerper6", "28.274"},
                      {"NumEdit_Koerper7", "153.938"}, {"NumEditKoerperplus1", "90.617"},
                      {"NumEditKoerperplus2", "197.432"}}},
        ErgebnisFall{"KegelstumpfAusFlaechen",
                     "ToolButt_Kegelstumpf",
                     {{5, "78.53981634"}, {6, "28.27433388"}, {7, "153.93804"}},
                     {{"NumEdit_Koerper1", "10.000"}, {"NumEdit_Koerper2", "6.000"}, {"NumEdit_Koerper3", "3.000"}}},
        ErgebnisFall{"Pyramidenstumpf",
                     "ToolButt_Pyramidenstumpf",
                     {{1, "4"}, {2, "3"}, {4, "2"}, {5, "1.5"}, {7, "6"}},
                     {{"NumEdit_Koerper3", "12.000"}, {"NumEdit_Koerper6", "3.000"}, {"NumEdit_Koerper8", "42.000"},
                      {"NumEditKoerperplus1", "63.653"}}},
        ErgebnisFall{"PyramidenstumpfUngleich",
                     "ToolButt_Pyramidenstumpf",
                     {{1, "4"}, {2, "3"}, {4, "2"}, {5, "2"}, {7, "6"}},
                     {{"NumEdit_Koerper8", "46.000"}, {"NumEditKoerperplus1", "66.539"}}}),
    [](const auto& i) { return std::string(i.param.name); });

// A rounding change while values are being typed shows them at the new
// decimals; the body is still computed from the values as typed.
TEST_F(Koerper, ARoundingChangeBeforeTheResultKeepsTheTypedValues)
{
    FakeMeldungen m;
    Starten("ToolButt_Prisma");
    Eingeben({{1, "2.345"}, {2, "3.5"}});
    // Row 3 is still empty here, so the change of rounding meets typed values and no result.
    f->Runden2Click(nullptr);
    Abarbeiten();
    ASSERT_EQ(ZText(1), "2.35");
    Eingeben({{3, "4"}});
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(ZText(5), "32.83") << "2.345 x 3.5 x 4, not 2.35 x 3.5 x 4 = 32.90";
    f->Runden3Click(nullptr);
    Abarbeiten();
    // The third decimal comes back, which shows that two decimals changed the text of the row and
    // not the value behind it.
    EXPECT_EQ(ZText(1), "2.345");
    EXPECT_EQ(ZText(5), "32.830");
}

TEST_F(Koerper, NothingIsComputedWhileTheFocusStaysOrThePageRepaints)
{
    FakeMeldungen m;
    Starten("ToolButt_Kugel");
    // This is the volume of a ball with diameter 2, enough for a complete result, yet it must wait
    // as long as the focus stays in the row.
    TippenOhneVerlassen("NumEdit_Koerper4", QStringLiteral("4.18879020478639"));
    // A repaint runs at moments the user does not control, so it must not compute anything.
    f->Komp<TPaintBox>(N("PaintBoxkoerper"))->Neuzeichnen();
    Abarbeiten();
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(ZText(2), "");

    // Enter in the ball's last row leads back to its first, and the focus
    // change computes.
    QTest::keyClick(Zeile(4), Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(ZText(2), "2.000");
}

TEST_F(Koerper, ARefusalIsShownOnceUntilTheNextChange)
{
    FakeMeldungen m;
    Starten("ToolButt_Kegel");
    // The edge must be longer than the radius. With D = 10 an edge of 5 equals the radius and
    // leaves no height, so this is the exact limit of the rule.
    Eingeben({{1, "10"}, {3, "5"}});
    ASSERT_EQ(Boxen(m, "Die Seitenkante s ist zu klein !"), 1);
    // The other values stay; the edge goes and its field takes the focus.
    EXPECT_EQ(ZText(1), "10.000");
    EXPECT_EQ(ZText(3), "");
    EXPECT_EQ(Fokus(), Zeile(3));
    // The refusal takes out the edge alone; the diameter stays in G too, ready for the next
    // attempt.
    EXPECT_DOUBLE_EQ(G.Wert1, 10);

    // Moving around the unchanged page checks nothing again.
    for (int z : {4, 5, 1, 2}) {
        // Each step is a change of focus, which would check again if the page did not remember
        // that it has already judged these inputs.
        Zeile(z)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
    }
    EXPECT_EQ(m.boxen.size(), 1u);

    // A longer edge is a new input: computed when the focus moves on.
    Eingeben({{3, "13"}});
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(ZText(2), "12.000");
}

// The edge the refusal emptied holds nothing typed any more: a result from
// the other values fills it, and the worked formulas compute it.
TEST_F(Koerper, ARowEmptiedByARefusalTakesItsResult)
{
    FakeMeldungen m;
    Starten("ToolButt_Kegel");
    Eingeben({{1, "10"}, {3, "5"}});
    ASSERT_EQ(m.boxen.size(), 1u);
    ASSERT_EQ(ZText(3), "");
    // D = 10 and h = 12 give s = Sqrt( 144 + 25 ) = 13, written into the row that the refusal had
    // emptied.
    Eingeben({{2, "12"}});
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(ZText(3), "13.000");
    EXPECT_EQ(G.Rechenweg.Ergebnis[1], "Seitenkante s = 13.000");
    // The edge now counts as a result, so it must not be listed among the given values as well,
    // although the user once typed it.
    EXPECT_EQ(G.Rechenweg.Gegeben[3], "");
}

TEST_F(Koerper, ARefusalFromTheEdgeFieldFocusesItsNeighbour)
{
    FakeMeldungen m;
    Starten("ToolButt_Kegel");
    // The edge is typed first here, the reverse of the tests above, so that the diameter is the
    // value still waiting for a change of focus.
    TippenOhneVerlassen("NumEdit_Koerper3", QStringLiteral("5"));
    TippenOhneVerlassen("NumEdit_Koerper1", QStringLiteral("10"));
    EXPECT_EQ(m.boxen.size(), 0u);
    // Clicking back into the edge field: it is the one that starts the check.
    Zeile(3)->setFocus(Qt::OtherFocusReason);
    Abarbeiten();
    ASSERT_EQ(m.boxen.size(), 1u);
    // The row that started the check is the one to be emptied, and in that case the focus moves to
    // row 4 and not back into row 3.
    EXPECT_EQ(Fokus(), Zeile(4));
}

TEST_F(Koerper, AClearingRefusalEmptiesThePageAndFocusesByTheRule)
{
    FakeMeldungen m;
    Starten("ToolButt_Prisma");
    // The base 3 x 4 already has a diagonal of 5, so a body diagonal of 5 would leave a height of
    // 0.
    Eingeben({{1, "3"}, {2, "4"}, {4, "5"}});
    EXPECT_EQ(Boxen(m, "Die Diagonale ist zu klein - Programm beginnt von vorne !"), 1);
    EXPECT_EQ(m.boxen.back().flags, 16);
    for (int z = 1; z <= 5; ++z)
        EXPECT_EQ(ZText(z), "") << z;
    // A clearing refusal must empty the stored values together with the rows, otherwise the next
    // check would still count the old length.
    EXPECT_EQ(G.Wert1, 0);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Zeile(1)->isReadOnly());
    EXPECT_EQ(Fokus(), Zeile(1)) << "the check came from row 5, so row 1";
}

TEST_F(Koerper, TheGuardClearsAFlatPyramid)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramide");
    // Side 6 and area 48 make the other side 8 and the base diagonal 10. An edge of 5 is just half
    // of that, so the height is 0 and the guard has to step in.
    Eingeben({{1, "6"}, {5, "48"}, {4, "5"}});
    EXPECT_EQ(Boxen(m, "Eine der eingegebenen Zahlen ist falsch !"), 1);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(ZText(1), "");
    EXPECT_EQ(ZText(3), "");
}

// ---- The square-base question ----------------------------------------------------------

TEST_F(Koerper, PyramidFromHeightAndAreaAsksForASquareBase)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramide");
    // The answer must be queued before the input, since the question comes up while the focus
    // moves.
    m.antworten = {ID_OK};
    // A height of 12 and an area of 64 give the volume 12 * 64 / 3 = 256, so the three values
    // agree. They still leave the base open, as 8 x 8 and 4 x 16 have the same area; hence the
    // question.
    Eingeben({{3, "12"}, {6, "256"}, {5, "64"}});
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(m.boxen[0].flags, 1);
    EXPECT_EQ(m.boxen[0].caption.toStdString(), "Fehlermeldung");
    EXPECT_TRUE(m.boxen[0].text.startsWith(QStringLiteral("ACHTUNG!\n\rMit den Werten lässt sich keine eindeutige")));
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(G.RechenwegFall, 7);
    EXPECT_EQ(ZText(1), "8.000");
    EXPECT_EQ(ZText(2), "8.000");
    EXPECT_EQ(ZText(6), "256.000") << "the typed volume stays through the question and agrees";
}

// A typed edge stays through the question too: agreeing to a square it
// names, it is refused rather than replaced by the square's edge.
TEST_F(Koerper, AnEdgeThatDoesNotFitTheConfirmedSquareIsRefusedNotReplaced)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramide");
    m.antworten = {ID_OK};
    // A square of area 16 has sides of 4 and half its diagonal is Sqrt( 8 ). With h = 3 the edge
    // would be Sqrt( 9 + 8 ) = 4.123 and not the typed 5.
    Eingeben({{3, "3"}, {4, "5"}, {5, "16"}});
    // The first box is the question about the square base, the second the refusal that follows the
    // agreement.
    ASSERT_EQ(m.boxen.size(), 2u);
    EXPECT_TRUE(m.boxen[1].text.contains(
        QStringLiteral("Seitenkante s = 5.000 paßt nicht zu den übrigen Werten,\n\rdiese ergeben 4.123 !")))
        << m.boxen[1].text.toStdString();
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(ZText(3), "3.000");
    EXPECT_EQ(ZText(4), "5.000");
    EXPECT_EQ(ZText(5), "") << "the field typed last";
    EXPECT_EQ(Fokus(), Zeile(5));
}

TEST_F(Koerper, CancellingTheSquareBaseLeavesNoResultAndFocusesTheFirstRow)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramide");
    // Changed after the page was opened: the box takes the language at the moment it is shown.
    G.Sprache = "EN";
    m.antworten = {ID_CANCEL};
    Eingeben({{3, "12"}, {6, "256"}, {5, "64"}});
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(m.boxen[0].caption.toStdString(), "Error message");
    EXPECT_TRUE(m.boxen[0].text.startsWith(QStringLiteral("Sorry!\n\rNo unique pyramid")));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(ZText(3), "12.000");
    EXPECT_EQ(ZText(5), "64.000");
    EXPECT_EQ(ZText(6), "256.000") << "the typed volume stays for the side typed next";
    // Typing a side is what would make the pyramid unique, so the focus goes to the first side.
    EXPECT_EQ(Fokus(), Zeile(1));
    G.Sprache = "DE";
}

// The inner diameter not below the outer one: in English the sentence is the
// annulus's, inside the frame of the language; the values stay.
TEST_F(Koerper, HollowCylinderInnerDiameterTooLargeInEnglish)
{
    FakeMeldungen m;
    G.Sprache = "EN";
    Starten("ToolButt_Hohlzylinder");
    // Two diameters are enough for this check; it does not wait for the length in row 4.
    Eingeben({{2, "4"}, {3, "5"}});
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(m.boxen[0].text.toStdString(), "Sorry!\n\rThe inner diameter is too large.\n\rPlease enter new values!");
    EXPECT_EQ(ZText(2), "4.000");
    EXPECT_EQ(G.ModulBerechnet, 0);
    // Set back to DE, because tests that choose no language of their own compare German texts.
    G.Sprache = "DE";
}

// ---- NEW: Entertaste and focus -----------------------------------------------------------

struct NeuFall {
    const char* name;
    const char* knopf;
    // Index 0 belongs to row 4, which is why the loops below read entertaste[z - 4].
    std::array<bool, 4> entertaste;  // rows 4 to 7
    // The row that passes itself as the sender of the clearing; it can change where the focus
    // ends.
    int senderZeile;                 // 0: the NEW button
    int fokus;
};

class KoerperNeu : public Koerper, public ::testing::WithParamInterface<NeuFall> {};

TEST_P(KoerperNeu, EntertasteAndFocusAfterClearing)
{
    const NeuFall& c = GetParam();
    Starten(c.knopf);
    // Each flag starts as the opposite of what is expected, so a flag that the clearing forgets to
    // write is noticed.
    for (int z = 4; z <= 7; ++z)
        Zeile(z)->SetEntertaste(!c.entertaste[z - 4]);
    // The cast gives both branches of the choice a common pointer type.
    QObject* sender = c.senderZeile ? static_cast<QObject*>(Zeile(c.senderZeile))
                                    : f->Widget(N("ButtonKoerperNeu"));
    // Called directly and not through a click, because the sender has to be chosen freely,
    // including input rows.
    KoerperWerteLoeschen(sender);
    Abarbeiten();
    for (int z = 4; z <= 7; ++z)
        EXPECT_EQ(Zeile(z)->Entertaste(), c.entertaste[z - 4]) << z;
    EXPECT_EQ(Fokus(), Zeile(c.fokus));
}

// The focus depends on the sender: on the prism NEW leads to row 1, but clearing from row 1 leads
// on to row 2. On the hollow cylinder row 2 likewise leads to row 3, while the cylinder keeps row
// 2.
INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperNeu,
    ::testing::Values(NeuFall{"PrismaAusNeu", "ToolButt_Prisma", {true, false, false, false}, 0, 1},
                      NeuFall{"PrismaAusZeile1", "ToolButt_Prisma", {true, false, false, false}, 1, 2},
                      NeuFall{"ZylinderAusZeile2", "ToolButt_Zylinder", {true, false, false, false}, 2, 2},
                      NeuFall{"HohlzylinderAusZeile2", "ToolButt_Hohlzylinder", {true, false, false, false}, 2, 3},
                      NeuFall{"HohlzylinderAusNeu", "ToolButt_Hohlzylinder", {true, false, false, false}, 0, 2},
                      NeuFall{"PyramideAusZeile3", "ToolButt_Pyramide", {true, true, false, false}, 3, 1},
                      NeuFall{"KegelAusZeile1", "ToolButt_Kegel", {true, false, false, false}, 1, 2},
                      NeuFall{"KugelAusNeu", "ToolButt_Kugel", {false, false, false, false}, 0, 2}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Koerper, NewAfterAResultUnlocksAndEmptiesThePage)
{
    Starten("ToolButt_Zylinder");
    Eingeben({{2, "2"}, {3, "3"}});
    ASSERT_EQ(G.ModulBerechnet, 1);
    Klick("ButtonKoerperNeu");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(G.Wert9, 0);
    for (const char* n : {"NumEdit_Koerper2", "NumEdit_Koerper5", "NumEditKoerperplus2"})
        EXPECT_EQ(Text(n), "") << n;
    EXPECT_FALSE(Zeile(2)->isReadOnly());
    // With the result gone there is nothing to carry, so the carry button must be disabled again.
    EXPECT_FALSE(Frei("BitBtnKoerper"));
    EXPECT_EQ(Fokus(), Zeile(2));
}

TEST_F(Koerper, ACaseAfterAnotherLeavesNoneOfItsLines)
{
    Starten("ToolButt_Zylinder");
    // The volume is 3 * Pi. Divided by h = 3 it gives an area of Pi and, through a square root, D
    // = 2; that root is why the legend has an entry.
    Eingeben({{3, "3"}, {5, "9.42477796"}});  // case 4: h and V
    ASSERT_EQ(G.RechenwegFall, 4);
    EXPECT_EQ(G.Rechenweg.Formel[1], "Grundfläche A = Volumen / h");
    EXPECT_EQ(G.Rechenweg.Legende, "Sqrt = Quadratwurzel");
    Klick("ButtonKoerperNeu");
    Eingeben({{2, "2"}, {3, "3"}});  // case 1: D and h, no legend word
    ASSERT_EQ(G.RechenwegFall, 1);
    EXPECT_EQ(G.Rechenweg.Gegeben[1], "Durchmesser D = 2.000");
    EXPECT_EQ(G.Rechenweg.Gegeben[2], "Höhe h = 3.000");
    EXPECT_EQ(G.Rechenweg.Formel[1], "Grundfläche A = ((( D * D ) * Pi ) / 4 )");
    EXPECT_EQ(G.Rechenweg.Eingesetzt[1], "Grundfläche A = ((( 2.000 * 2.000 ) * 3,14159 ) / 4 )");
    EXPECT_EQ(G.Rechenweg.Ergebnis[2], "Volumen = 9.425");
    // Case 1 needs no root and has two given values, so the legend and the third given line must
    // be empty and not left over from case 4.
    EXPECT_EQ(G.Rechenweg.Legende, "");
    EXPECT_EQ(G.Rechenweg.Gegeben[3], "");

    // A refusal solves nothing and leaves the lines of the last result.
    FakeMeldungen m;
    Klick("ButtonKoerperNeu");
    // D = 2 makes the area 3.142, so a typed area of 3 contradicts it and is refused.
    Eingeben({{2, "2"}, {4, "3"}});
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(G.Rechenweg.Formel[1], "Grundfläche A = ((( D * D ) * Pi ) / 4 )");
}

TEST_F(Koerper, TheCarryListsTheBodyWithItsSurfaces)
{
    Starten("ToolButt_Kegel");
    Eingeben({{1, "10"}, {2, "12"}});
    ASSERT_EQ(G.ModulBerechnet, 1);
    Klick("BitBtnKoerper");
    EXPECT_EQ(G.ModulNr, 100);
    // Read through the Qt property of the widget, so the test needs no text edit type here.
    const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
    EXPECT_TRUE(liste.contains(QStringLiteral("Kegel\n"))) << liste.left(200).toStdString();
    EXPECT_TRUE(liste.contains(QStringLiteral(" Seitenkante s = Sqrt(( 12.000 * 12.000 ) + (( 10.000 * 10.000 ) / 4 ))")));
    EXPECT_TRUE(liste.contains(QStringLiteral(" Oberfläche = 282.743")));
}

TEST_F(Koerper, ThePrintReadsTheRowsAsShown)
{
    G.Sprache = "EN";
    Starten("ToolButt_Zylinder");
    Eingeben({{2, "2"}, {3, "3"}});
    ASSERT_EQ(G.ModulBerechnet, 1);
    DruckDaten d;
    // Collects what the print needs from the visible rows. The arrays count from 0: text[3] is row
    // 4, the base area, and plusText[1] is the second result row, 18.850 + 2 * 3.142 = 25.133.
    KoerperDruckSammeln(*f, d);
    EXPECT_EQ(d.koerper.modulNr, ModulZylinder);
    EXPECT_EQ(d.koerper.label[1], "Diameter D");
    EXPECT_EQ(d.koerper.text[3], "3.142");
    EXPECT_EQ(d.koerper.plusLabel[1], "Surface area:");
    EXPECT_EQ(d.koerper.plusText[1], "25.133");
    G.Sprache = "DE";
}

TEST_F(Koerper, CaptionsAndRowsOfEachBody)
{
    G.Sprache = "EN";
    Starten("ToolButt_Kugel");
    // The ball uses rows 2 to 4; the others have to be hidden and not just empty.
    EXPECT_FALSE(Zeile(1)->isVisible());
    EXPECT_FALSE(Zeile(5)->isVisible());
    EXPECT_FALSE(Feld("NumEditKoerperplus1")->isVisible());
    EXPECT_EQ(f->Komp<QLabel>(N("LabelKoerper3"))->text().toStdString(), "Surface area O");
    // Positions are written for an unscaled window, so the expected value is scaled by the same
    // factor before the comparison.
    EXPECT_EQ(f->Widget(N("ButtonKoerperNeu"))->y(), Skaliert(300, G.DpiFaktor));
    // Opened straight after the ball, so rows and copy buttons hidden there have to appear again.
    Starten("ToolButt_Zylinder");
    EXPECT_TRUE(f->Widget(N("BitBtnko10"))->isVisible()) << "the second result row has its copy button";
    EXPECT_EQ(f->Komp<QLabel>(N("LabelKoerperplus2"))->text().toStdString(), "Surface area:");
    EXPECT_EQ(f->Komp<QPushButton>(N("ButtonKoerperNeu"))->text().toStdString(), "NEW");
    G.Sprache = "DE";
}

// ---- Truncated cone and truncated pyramid -------------------------------------------------

struct StumpfEinrichtung {
    const char* name;
    const char* knopf;
    // Numbers of the copy buttons; those from 1 to 10 missing here are expected to be hidden.
    std::vector<int> kopie;        // copy buttons shown
    bool zeile8;                   // row 8 shown
    bool ergebnis2;                // second result row shown
    // Unscaled x position of NEW, the one coordinate that differs between the two bodies; y is 415
    // for both.
    int neuX;
    std::array<bool, 4> entertaste;  // rows 4 to 7
    const char* zeile7;            // caption of row 7 in English
};

class KoerperStumpfEinrichten : public Koerper, public ::testing::WithParamInterface<StumpfEinrichtung> {};

TEST_P(KoerperStumpfEinrichten, RowsButtonsAndNew)
{
    const StumpfEinrichtung& c = GetParam();
    G.Sprache = "EN";
    // Passing through the ball first hides rows that the truncated bodies need, so the setup has
    // to show them itself.
    Starten("ToolButt_Kugel");
    Starten(c.knopf);
    for (int b = 1; b <= 10; ++b) {
        // Pads the number to two digits: 3 becomes BitBtnko03 and 10 stays BitBtnko10.
        const QString n = QStringLiteral("BitBtnko%1").arg(b, 2, 10, QLatin1Char('0'));
        // Checks both directions, so a button left visible from another body fails as well as a
        // missing one.
        const bool soll = std::find(c.kopie.begin(), c.kopie.end(), b) != c.kopie.end();
        EXPECT_EQ(f->Widget(n)->isVisible(), soll) << n.toStdString();
    }
    EXPECT_TRUE(Zeile(7)->isVisible());
    EXPECT_EQ(Zeile(8)->isVisible(), c.zeile8);
    EXPECT_EQ(Feld("NumEditKoerperplus2")->isVisible(), c.ergebnis2);
    EXPECT_EQ(f->Komp<QLabel>(N("LabelKoerper7"))->text().toStdString(), c.zeile7);
    const QWidget* neu = f->Widget(N("ButtonKoerperNeu"));
    EXPECT_EQ(neu->pos(), QPoint(Skaliert(c.neuX, G.DpiFaktor), Skaliert(415, G.DpiFaktor)));
    EXPECT_EQ(f->Komp<QPushButton>(N("ButtonKoerperNeu"))->text().toStdString(), "NEW");
    for (int z = 4; z <= 7; ++z)
        EXPECT_EQ(Zeile(z)->Entertaste(), c.entertaste[z - 4]) << z;
    EXPECT_EQ(Fokus(), Zeile(1));
    G.Sprache = "DE";
}

INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperStumpfEinrichten,
    ::testing::Values(StumpfEinrichtung{"Kegelstumpf", "ToolButt_Kegelstumpf", {1, 2, 3, 4, 5, 6, 7, 9, 10}, false, true,
                                        539, {true, true, true, false}, "Volume"},
                      StumpfEinrichtung{"Pyramidenstumpf", "ToolButt_Pyramidenstumpf", {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                        true, false, 239, {true, true, true, true}, "Height h"}),
    [](const auto& i) { return std::string(i.param.name); });

struct StumpfAblehnung {
    const char* name;
    const char* knopf;
    const char* sprache;
    // Values up to the one that breaks the rule, in typing order.
    std::vector<std::pair<int, const char*>> eingaben;
    const char* text;
};

class KoerperStumpfAblehnung : public Koerper, public ::testing::WithParamInterface<StumpfAblehnung> {};

TEST_P(KoerperStumpfAblehnung, ShowsItsTextAndClearsThePage)
{
    const StumpfAblehnung& c = GetParam();
    FakeMeldungen m;
    G.Sprache = c.sprache;
    Starten(c.knopf);
    Eingeben(c.eingaben);
    EXPECT_EQ(Boxen(m, c.text), 1);
    // Together with the line above this proves that the expected text was the only box, with no
    // second refusal after the clearing.
    EXPECT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(G.ModulBerechnet, 0);
    // Goes through all eight rows, also those that the body does not show.
    for (int z = 1; z <= 8; ++z)
        EXPECT_EQ(ZText(z), "") << z;
    EXPECT_EQ(G.Wert1, 0);
    EXPECT_FALSE(Zeile(1)->isReadOnly());
    G.Sprache = "DE";
}

// Equal values such as D = d = 10 or L1 = L2 = 4 are refused too, so the upper size must be
// strictly smaller. D and A1 describe the same circle, so giving both is refused as a double
// entry. In KegelstumpfFlachEn the side of 2 equals ( 10 - 6 ) / 2 and the height would be 0.
INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperStumpfAblehnung,
    ::testing::Values(
        StumpfAblehnung{"KegelstumpfDurchmesserEn", "ToolButt_Kegelstumpf", "EN", {{1, "10"}, {2, "10"}},
                        "The diameter d must be smaller\n\rthan the diameter D!"},
        StumpfAblehnung{"KegelstumpfDUndA1De", "ToolButt_Kegelstumpf", "DE", {{1, "10"}, {5, "50"}},
                        "Entweder Durchmesser D\n\roder Fläche A1 eingeben !"},
        StumpfAblehnung{"KegelstumpfHoeheDe", "ToolButt_Kegelstumpf", "DE", {{3, "5"}, {4, "4"}},
                        "Die Höhe h muß kleiner\n\rwie die Sehnenlänge S sein !"},
        // A side of half the diameters' difference: no height, the guard.
        StumpfAblehnung{"KegelstumpfFlachEn", "ToolButt_Kegelstumpf", "EN", {{1, "10"}, {2, "6"}, {4, "2"}},
                        "These values give no body that can be calculated: a result would be zero, negative or too large!"},
        StumpfAblehnung{"PyramidenstumpfLaengeDe", "ToolButt_Pyramidenstumpf", "DE", {{1, "4"}, {4, "4"}},
                        "Die Seite L2 muß kleiner\n\rwie die Seite L1 sein !"},
        StumpfAblehnung{"PyramidenstumpfFlaecheEn", "ToolButt_Pyramidenstumpf", "EN", {{3, "4"}, {6, "9"}},
                        "The area A2 must be smaller\n\rthan the area A1!"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Koerper, TruncatedConeWaitsForAThirdValue)
{
    FakeMeldungen m;
    Starten("ToolButt_Kegelstumpf");
    // D and h leave the upper diameter open. That is an unfinished input and no error, so neither
    // a box nor a derived value may appear.
    Eingeben({{1, "10"}, {3, "3"}});
    EXPECT_TRUE(m.boxen.empty());
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(ZText(2), "");
    EXPECT_EQ(ZText(4), "");
}

TEST_F(Koerper, TruncatedPyramidShowsTheSquareOfAnAreaWithoutAResult)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramidenstumpf");
    Eingeben({{3, "16"}});
    EXPECT_TRUE(m.boxen.empty());
    EXPECT_EQ(G.ModulBerechnet, 0);
    // An area alone is taken as a square, and Sqrt( 16 ) = 4 is shown for both sides. This is a
    // preview: the page stays open and no result is counted.
    EXPECT_EQ(ZText(1), "4.000");
    EXPECT_EQ(ZText(2), "4.000");
    EXPECT_EQ(ZText(8), "");
    EXPECT_FALSE(Zeile(1)->isReadOnly());
    EXPECT_EQ(G.Rechenweg.Formel[1], "Länge L1 = Sqrt( A1 )");
    EXPECT_EQ(G.Rechenweg.Legende, "Sqrt = Quadratwurzel");
    // Writing the sides is no change of the user's: the same input is not
    // checked again while the focus moves on.
    EXPECT_EQ(G.BerechnungAktiv, 1);
    // The emptied line serves as a marker. If the next change of focus ran the check again, the
    // formula would be written back.
    G.Rechenweg.Formel[1] = "";
    Zeile(5)->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    EXPECT_EQ(G.Rechenweg.Formel[1], "");
}

TEST_F(Koerper, TruncatedPyramidLocksItsVolumeWithTheResult)
{
    Starten("ToolButt_Pyramidenstumpf");
    // The height is the unknown here: 28 * 3 / ( 16 + 4 + Sqrt( 64 ) ) = 84 / 28 = 3.
    Eingeben({{3, "16"}, {6, "4"}, {8, "28"}});
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(ZText(7), "3.000");
    // Row 8 holds a typed volume in this case, and it must be locked just like the computed height
    // in row 7.
    EXPECT_TRUE(Zeile(8)->isReadOnly());
    EXPECT_TRUE(Zeile(7)->isReadOnly());
    EXPECT_EQ(G.Rechenweg.Formel[5], "Höhe h = ( Volumen * 3 ) / ( A1 + A2 + Sqrt( A1 * A2 ) )");
    Klick("ButtonKoerperNeu");
    EXPECT_FALSE(Zeile(8)->isReadOnly());
    EXPECT_EQ(ZText(8), "");
}

// The areas are shown as soon as each rectangle's second side is typed; the
// block of the run that computes the volume still states how each came about.
TEST_F(Koerper, TruncatedPyramidBlockKeepsTheRectangleLines)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramidenstumpf");
    // Each value goes through its own Eingeben, so a check runs after every one. A1 = 12 is thus
    // written several runs before the height completes the body.
    for (const std::pair<int, const char*>& wert :
         std::vector<std::pair<int, const char*>>{{1, "4"}, {2, "3"}, {4, "2"}, {5, "1.5"}, {7, "6"}})
        Eingeben({wert});
    ASSERT_EQ(G.ModulBerechnet, 1);
    ASSERT_EQ(ZText(8), "42.000");
    Klick("BitBtnKoerper");
    const std::vector<std::string> z = PositionslisteZeilen();
    // Compares whole lines, so a longer line that merely contains the text does not count.
    auto da = [&z](const char* zeile) { return std::find(z.begin(), z.end(), std::string(zeile)) != z.end(); };
    for (const char* zeile :
         {" Länge L1 = 4.000", " Breite B1 = 3.000", " Fläche A1 = L1 * B1", " Fläche A1 = 4.000 * 3.000",
          " Fläche A1 = 12.000", " Länge L2 = 2.000", " Breite B2 = 1.500", " Fläche A2 = L2 * B2",
          " Fläche A2 = 2.000 * 1.500", " Fläche A2 = 3.000", " Höhe h = 6.000", " Volumen = 42.000"})
        EXPECT_TRUE(da(zeile)) << zeile;
    EXPECT_TRUE(m.boxen.empty());
}

// Lines of a rectangle whose values the user changed afterwards do not come back.
TEST_F(Koerper, TruncatedPyramidDropsRectangleLinesOfChangedValues)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramidenstumpf");
    for (const std::pair<int, const char*>& wert : std::vector<std::pair<int, const char*>>{{1, "4"}, {2, "3"}})
        Eingeben({wert});
    ASSERT_EQ(ZText(3), "12.000");
    // Makes sure the line was there before, otherwise the empty text below would prove nothing.
    ASSERT_EQ(G.Rechenweg.Formel[1], "Fläche A1 = L1 * B1");
    Eingeben({{3, "10"}});
    EXPECT_EQ(G.Rechenweg.Formel[1], "") << "A1 typed over: the product of L1 and B1 no longer stands";
}

TEST_F(Koerper, TruncatedBodiesCarryTheirSurfaces)
{
    // Local table of both truncated bodies, each with its inputs and the pieces of text the list
    // must contain.
    struct Fall {
        const char* knopf;
        std::vector<std::pair<int, const char*>> eingaben;
        std::vector<const char*> zeilen;
    };
    const Fall faelle[] = {
        {"ToolButt_Kegelstumpf",
         {{1, "10"}, {2, "6"}, {3, "3"}},
         {"Kegelstumpf\n", " Formel: (( Pi * s ) / 2 ) * ( D + d )", " Mantel = 90.617", " Oberfläche = 197.432"}},
        {"ToolButt_Pyramidenstumpf",
         {{3, "16"}, {6, "4"}, {7, "3"}},
         {"Pyramidenstumpf\n", " Volumen = ( h / 3 ) * ( A1 + A2 + Sqrt( A1 * A2 ) )", " Mantel = 37.947"}},
    };
    for (const Fall& c : faelle) {
        // Names the body in a failure message, since both go through the same lines.
        SCOPED_TRACE(c.knopf);
        Starten(c.knopf);
        // For the pyramid the areas 16 and 4 mean squares with sides 4 and 2. The slant height is
        // Sqrt( 9 + 1 ) = 3.162, and four faces of ( 4 + 2 ) / 2 * 3.162 make 37.947.
        Eingeben(c.eingaben);
        ASSERT_EQ(G.ModulBerechnet, 1);
        Klick("BitBtnKoerper");
        EXPECT_EQ(G.ModulNr, 100);
        const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
        for (const char* z : c.zeilen)
            EXPECT_TRUE(liste.contains(QString::fromUtf8(z))) << z;
    }
}


// ---- Truncated bodies: any typing order ----------------------------------------------

// The rows in 'frei' are typed in every order, then those in 'danach' (a
// part of the set that would already give a body is never typed before the
// rest). The body is computed from what was typed at full precision, never
// from a side or area the page wrote after an earlier value, so every order
// shows the same texts.
struct StumpfReihenfolge {
    const char* name;
    const char* knopf;
    // Values whose order is varied; n of them give n! runs, so five rows mean 120.
    std::vector<std::pair<int, const char*>> frei;
    // Typed last in every run. Two areas and a height already make a body, for example, so the
    // height must wait until the width has been typed too.
    std::vector<std::pair<int, const char*>> danach;
    std::vector<std::pair<const char*, const char*>> erwartet;  // some of the texts every order shows
};

class KoerperStumpfReihenfolge : public Koerper, public ::testing::WithParamInterface<StumpfReihenfolge> {};

TEST_P(KoerperStumpfReihenfolge, EveryOrderGivesTheSameFields)
{
    const StumpfReihenfolge& c = GetParam();
    FakeMeldungen m;
    Starten(c.knopf);
    // Holds positions in c.frei and starts in ascending order, which next_permutation needs to
    // reach every order before it returns false.
    std::vector<size_t> folge(c.frei.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    std::vector<std::string> erstes;
    int reihenfolgen = 0;
    do {
        std::vector<std::pair<int, const char*>> eingaben;
        std::string name;
        for (size_t i : folge)
            eingaben.push_back(c.frei[i]);
        eingaben.insert(eingaben.end(), c.danach.begin(), c.danach.end());
        for (const auto& [zeile, text] : eingaben)
            name += std::to_string(zeile) + " ";
        Eingeben(eingaben);
        EXPECT_TRUE(m.boxen.empty()) << name;
        // Emptied after the check so that one box does not fail all later orders as well.
        m.boxen.clear();
        EXPECT_EQ(G.ModulBerechnet, 1) << name;
        std::vector<std::string> texte;
        for (int z = 1; z <= 8; ++z)
            texte.push_back(ZText(z));
        texte.push_back(Text("NumEditKoerperplus1"));
        texte.push_back(Text("NumEditKoerperplus2"));
        // The first order is compared with the table and becomes the reference; later orders are
        // compared with it over all ten texts, including those the table does not name.
        if (erstes.empty()) {
            erstes = texte;
            for (const auto& [feld, text] : c.erwartet)
                EXPECT_EQ(Text(feld), text) << feld;
        } else {
            EXPECT_EQ(texte, erstes) << "typed as " << name;
        }
        ++reihenfolgen;
        // Unlocks and empties the page; without it the next order would meet read-only rows.
        Klick("ButtonKoerperNeu");
    } while (std::next_permutation(folge.begin(), folge.end()));
    // Catches a table entry with a single free value, for which the comparison of orders would say
    // nothing.
    EXPECT_GT(reihenfolgen, 1);
}

// PyramidenstumpfDrittelLaenge has L1 = 10 / 3, which no decimal text holds exactly. The middle
// section is 2.1667 x 1.95, so the volume is 10 + 4 * 4.225 + 0.9 = 27.8; computing from the shown
// 3.333 would miss it. In PyramidenstumpfFlaecheVorBreite the top area 3 has no typed side and
// becomes a square of 1.732.
INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperStumpfReihenfolge,
    ::testing::Values(
        StumpfReihenfolge{"PyramidenstumpfSeitenUndHoehe",
                          "ToolButt_Pyramidenstumpf",
                          {{1, "4"}, {2, "3"}, {4, "2"}, {5, "1.5"}, {7, "6"}},
                          {},
                          {{"NumEdit_Koerper3", "12.000"}, {"NumEdit_Koerper6", "3.000"},
                           {"NumEdit_Koerper8", "42.000"}, {"NumEditKoerperplus1", "63.653"}}},
        StumpfReihenfolge{"PyramidenstumpfFlaecheVorBreite",
                          "ToolButt_Pyramidenstumpf",
                          {{3, "12"}, {2, "3"}, {6, "3"}},
                          {{7, "6"}},
                          {{"NumEdit_Koerper1", "4.000"}, {"NumEdit_Koerper4", "1.732"},
                           {"NumEdit_Koerper8", "42.124"}}},
        StumpfReihenfolge{"PyramidenstumpfDrittelLaenge",
                          "ToolButt_Pyramidenstumpf",
                          {{2, "3"}, {3, "10"}, {4, "1"}, {5, "0.9"}},
                          {{7, "6"}},
                          {{"NumEdit_Koerper1", "3.333"}, {"NumEdit_Koerper8", "27.800"},
                           {"NumEditKoerperplus1", "50.233"}}},
        StumpfReihenfolge{"PyramidenstumpfHoeheAusVolumen",
                          "ToolButt_Pyramidenstumpf",
                          {{3, "12"}, {6, "3"}, {8, "42"}},
                          {},
                          {{"NumEdit_Koerper1", "3.464"}, {"NumEdit_Koerper7", "6.000"},
                           {"NumEditKoerperplus1", "63.000"}}},
        StumpfReihenfolge{"KegelstumpfDurchmesserHoehe",
                          "ToolButt_Kegelstumpf",
                          {{1, "10"}, {2, "6"}, {3, "3"}},
                          {},
                          {{"NumEdit_Koerper4", "3.606"}, {"NumEdit_Koerper7", "153.938"}}},
        StumpfReihenfolge{"KegelstumpfFlaechenVolumen",
                          "ToolButt_Kegelstumpf",
                          {{5, "78.54"}, {6, "28.274"}, {7, "153.938"}},
                          {},
                          {{"NumEdit_Koerper1", "10.000"}, {"NumEdit_Koerper2", "6.000"},
                           {"NumEdit_Koerper3", "3.000"}}}),
    [](const auto& i) { return std::string(i.param.name); });

// A typed length, width and area that disagree within the shown decimals:
// the message in the page's language, the row typed last emptied and
// focused, every other typed value kept; the page then takes a value that
// fits.
struct RechteckAblehnung {
    const char* name;
    const char* sprache;
    std::vector<std::pair<int, const char*>> eingaben;  // the disagreeing value last
    const char* text;
    int geleert;                                        // the row emptied and focused
    std::vector<std::pair<int, const char*>> danach;    // typed afterwards
};

class KoerperRechteckAblehnung : public Koerper, public ::testing::WithParamInterface<RechteckAblehnung> {};

TEST_P(KoerperRechteckAblehnung, EmptiesTheRowTypedLastAndKeepsTheRest)
{
    const RechteckAblehnung& c = GetParam();
    FakeMeldungen m;
    G.Sprache = c.sprache;
    Starten("ToolButt_Pyramidenstumpf");
    Eingeben(c.eingaben);
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(Boxen(m, c.text), 1) << m.boxen[0].text.toStdString();
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(ZText(c.geleert), "");
    EXPECT_EQ(Fokus(), Zeile(c.geleert));
    for (const auto& [zeile, text] : c.eingaben) {
        if (zeile != c.geleert) {
            // Compares the stored number and not the text, because the row shows 4 as 4.000.
            EXPECT_EQ(Zeile(zeile)->Wert(), std::stold(text)) << zeile;
        }
    }
    // Moving on without a change does not ask again.
    Weiter();
    EXPECT_EQ(m.boxen.size(), 1u);
    // A fitting value and the rest of the body: the volume of L1 = 4,
    // B1 = 3, L2 = 2, B2 = 1.5, h = 6.
    Eingeben(c.danach);
    EXPECT_EQ(m.boxen.size(), 1u);
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(ZText(8), "42.000");
    G.Sprache = "DE";
}

// 4 x 3 is 12 and not 20, 5 x 3 is 15 and not 12, 2 x 1.5 is 3 and not 5, 2 x 2 is 4 and not 3.
// Each value of a rectangle can be the wrong one, so the emptied row follows the typing order and
// not a fixed choice.
INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperRechteckAblehnung,
    ::testing::Values(
        RechteckAblehnung{"UntenFlaecheDe", "DE", {{1, "4"}, {2, "3"}, {7, "6"}, {3, "20"}},
                          "Länge L1 x Breite B1 ergibt nicht die Fläche A1 !", 3,
                          {{3, "12"}, {4, "2"}, {5, "1.5"}}},
        RechteckAblehnung{"UntenFlaecheEn", "EN", {{1, "4"}, {2, "3"}, {7, "6"}, {3, "20"}},
                          "Length L1 x width B1 does not give the area A1!", 3,
                          {{3, "12"}, {4, "2"}, {5, "1.5"}}},
        // L1 typed over the length that A1 and B1 gave.
        RechteckAblehnung{"UntenLaengeDe", "DE", {{3, "12"}, {2, "3"}, {7, "6"}, {1, "5"}},
                          "Länge L1 x Breite B1 ergibt nicht die Fläche A1 !", 1,
                          {{1, "4"}, {4, "2"}, {5, "1.5"}}},
        RechteckAblehnung{"ObenFlaecheEn", "EN", {{4, "2"}, {5, "1.5"}, {7, "6"}, {6, "5"}},
                          "Length L2 x width B2 does not give the area A2!", 6,
                          {{6, "3"}, {1, "4"}, {2, "3"}}},
        RechteckAblehnung{"ObenBreiteDe", "DE", {{4, "2"}, {6, "3"}, {7, "6"}, {5, "2"}},
                          "Länge L2 x Breite B2 ergibt nicht die Fläche A2 !", 5,
                          {{5, "1.5"}, {1, "4"}, {2, "3"}}}),
    [](const auto& i) { return std::string(i.param.name); });

// Values that agree within the shown decimals are taken as typed.
TEST_F(Koerper, ARectangleRoundedToItsDecimalsIsAccepted)
{
    FakeMeldungen m;
    Starten("ToolButt_Pyramidenstumpf");
    // 3.464 * 3.464 is 11.9993. A side shown as 3.464 may be anything from 3.4635 to 3.4645, whose
    // squares run from 11.996 to 12.003, so an area of 12 fits and no box appears.
    Eingeben({{1, "3.464"}, {2, "3.464"}, {3, "12"}, {4, "2"}, {5, "1.5"}, {7, "6"}});
    EXPECT_TRUE(m.boxen.empty());
    EXPECT_EQ(G.ModulBerechnet, 1);
}

}  // namespace
}  // namespace cf::test
