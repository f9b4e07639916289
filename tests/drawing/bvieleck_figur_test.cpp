// The arbitrary polygon's fitting and drawings, on screen and printer, against
// the recorded drawing operations.

#include "drawing/bvieleck_figur.h"
#include "koordinatenfiguren_hilfe.h"
#include "modules/bvieleck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// ---------------------------------------------------------------- fitting

struct EinpassFall {
    const char* name;
    // Filled by position: width, height, canvas width and height, the size the larger side should
    // grow to on screen, the printer flag, the ratio and the flag for staying inside the frame.
    // Moving a member of the struct would silently give these rows another meaning.
    BVieleckEinpassEingabe e;
    bool zeichnen;
    double sx;
};

constexpr double kPx600 = 23.622;

// Enlarging goes up in steps of 0.1 until a side reaches its goal: 10 wide for 400 gives 40. On
// paper the canvas itself is the goal, so the fifth value is 0 there. Shrinking tries whole
// divisors until the side is smaller than the canvas, then adds one: 5000 / 12 = 416 is still over
// 400, 5000 / 13 = 384 is under, so the result is 1/14.
const EinpassFall kEinpassFaelle[] = {
    {"Rechteck10x5Gross", {10, 5, 500, 400, 400, false, 1}, true, 40},
    {"Rechteck10x5Eingabe", {10, 5, 377, 322, 300, false, 1}, true, 30},
    // 10 and 11 tried, then one more.
    {"FuenftausendInFuenfhundert", {5000, 100, 500, 400, 400, false, 1}, true, 1.0 / 12},
    {"HoeheEntscheidet", {100, 5000, 500, 400, 400, false, 1}, true, 1.0 / 14},
    {"PasstOhneVergroesserung", {450, 100, 500, 400, 400, false, 1}, true, 1},
    {"Flach10x0", {10, 0, 500, 400, 400, false, 1}, true, 40},
    {"NullMalNull", {0, 0, 500, 400, 400, false, 1}, false, 0},
    {"KeineFlaeche", {10, 5, 0, 400, 400, false, 1}, false, 0},
    {"Unendlich", {INFINITY, 5, 500, 400, 400, false, 1}, false, 0},
    // Printer: the 90 mm square and the whole page less 12 mm at 600 dpi.
    {"Druck90mm", {10, 5, 2125, 2125, 0, true, 1}, true, 212.5},
    {"DruckGanzeSeite", {10, 5, 4676, 6731, 0, true, 1}, true, 467.6},
    {"DruckGross", {1000000, 5, 2125, 2125, 0, true, 1}, true, 1.0 / 472},
    // The step that reaches the width passes it by 353 px: the square keeps
    // it, the whole page takes the step before; an exact fit stays.
    {"DruckUeberschiesst", {4100, 100, 4157, 5740, 0, true, 1, false}, true, 1.1},
    {"DruckImRahmenEinSchrittZurueck", {4100, 100, 4157, 5740, 0, true, 1, true}, true, 1},
    {"DruckImRahmenGenau", {10, 5, 4629, 6684, 0, true, 1, true}, true, 462.9},
    {"DruckImRahmenHoch", {5, 10, 4157, 5740, 0, true, 1, true}, true, 574},
};

// The trailing underscore keeps the fixture apart from the result type BVieleckEinpassung used in
// the test body.
class BVieleckEinpassung_ : public ::testing::TestWithParam<EinpassFall> {};

TEST_P(BVieleckEinpassung_, Scale)
{
    const EinpassFall& c = GetParam();
    const BVieleckEinpassung p = BVieleckEinpassen(c.e);
    ASSERT_EQ(p.zeichnen, c.zeichnen);
    // For a refused fit only the flag counts; the 0 in the table is a filler.
    if (!c.zeichnen)
        return;
    EXPECT_DOUBLE_EQ(p.sx, c.sx);
    // The ratio stretches the vertical scale only. It is 1 in each row of this table; a ratio of 2
    // is tested further down.
    EXPECT_DOUBLE_EQ(p.sy, c.sx * c.e.verhaeltnis);
    EXPECT_DOUBLE_EQ(p.sw, c.e.breite * p.sx);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckEinpassung_, ::testing::ValuesIn(kEinpassFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The divisor found next to the answer is the one the step-by-step search
// from the start arrives at.
TEST(BVieleckEinpassungTeiler, AgreesWithTheSearchStepByStep)
{
    // The canvas is 500 wide. A width of 999 gives 499 at divisor 2, which is already smaller, so
    // with the extra step the result is 1/3. A width of 1000 gives exactly 500 at divisor 2, which
    // does not count as smaller, so the search goes on to 3 and ends at 1/4.
    for (bool drucker : {false, true})
        for (double breite : {500.0, 999.0, 1000.0, 1001.5, 4321.7, 25000.0, 123456.0}) {
            const int W = 500;
            // The screen compares whole pixels, the printer the untruncated width.
            const double w = drucker ? breite : std::trunc(breite);
            long long d = 1;
            if (W <= w) {
                // The loop raises d before it tests, so the screen starts one below the quotient.
                // The printer starts at 1 and tries 2 first.
                d = drucker ? 1 : static_cast<long long>(std::trunc(w / W)) - 1;
                do
                    ++d;
                while (W <= std::trunc(breite / d));
                ++d;
            }
            const BVieleckEinpassung p = BVieleckEinpassen({breite, 1, W, 400, 400, drucker, 1});
            EXPECT_DOUBLE_EQ(p.sx, 1.0 / d) << breite << (drucker ? " printer" : " screen");
        }
}

// A polygon 10^-9 across ends at once, with the smallest 1 + k/10 that
// reaches the limit.
TEST(BVieleckEinpassungWinzig, EndsAtOnceAtTheLimit)
{
    // Reaching 300 from 1e-9 takes a factor of 3e11, or about 3e12 steps of 0.1, far too many to
    // try one by one.
    const BVieleckEinpassung p = BVieleckEinpassen({1e-9, 0.5e-9, 377, 322, 300, false, 1});
    ASSERT_TRUE(p.zeichnen);
    EXPECT_GE(1e-9 * p.sx, 300);
    // One step less must fall short, which proves the step found is the smallest.
    EXPECT_LT(1e-9 * (p.sx - 0.1), 300);
    const double k = (p.sx - 1) * 10;
    // Near 3e12 neighbouring doubles are about 0.0005 apart, so k can be told from a whole number
    // only within this tolerance.
    EXPECT_NEAR(k, std::round(k), 1e-3);
    // Printer, with a ratio: the larger side after the ratio decides.
    const BVieleckEinpassung d = BVieleckEinpassen({1e-8, 1e-8, 2125, 2125, 0, true, 2});
    ASSERT_TRUE(d.zeichnen);
    // With a ratio of 2 the height counts as 2e-8 and reaches 2125 first, at half the scale the
    // width alone would need.
    EXPECT_GE(1e-8 * 2 * d.sx, 2125);
    EXPECT_LT(1e-8 * 2 * (d.sx - 0.1), 2125);
    EXPECT_DOUBLE_EQ(d.sy, 2 * d.sx);
}

TEST(BVieleckDruckStift, OutsideOneToTenGivesThree)
{
    EXPECT_EQ(BVieleckDruckStift(0), 3);
    // Too large a width falls back to 3 and is not cut to 10.
    EXPECT_EQ(BVieleckDruckStift(11), 3);
    EXPECT_EQ(BVieleckDruckStift(1), 1);
    EXPECT_EQ(BVieleckDruckStift(10), 10);
}

// ---------------------------------------------------------------- drawings

class BVieleckFigur : public ::testing::Test {
protected:
    void SetUp() override
    {
        testhilfe::Grundzustand();
        f.kommastellen = 3;
    }
    void TearDown() override { ResetGemeinsam(); }

    // Hands the corners to the module one by one, as input would, and does not clear the shared
    // polygon first. A second call in the same test works on what is already in G.
    void Ecken(std::initializer_list<QPointF> punkte)
    {
        for (const QPointF& p : punkte)
            BVieleckEckeNehmen(G, p.x(), p.y(), false, 0, f);
    }
    void Rechteck()
    {
        Ecken({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
        // A failing ASSERT in a helper leaves only the helper; the calling test would carry on
        // with an open polygon.
        ASSERT_TRUE(BVieleckSchliessen(G, true, f).geschlossen);
    }

    ListenFormat f;
};

// Keeps the order of drawing, on which the comparisons by index below rely.
std::vector<CanvasBefehl> Linien(const Aufnahme& a)
{
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : a.rec.befehle)
        if (b.op == CanvasOp::LineTo)
            r.push_back(b);
    return r;
}

// Screen and printer, one table: the lines of the closed 10 x 5 rectangle.
struct ZeichenFall {
    const char* name;
    bool drucker;
    int linie;                   // chosen line (large drawing)
    bool ganzeSeite;             // printer
    int spin;                    // printer: SpinEdit_Druck
    // Five ends for four sides: the fourth line already returns to corner 1, and the fifth ends
    // there again.
    std::vector<QPoint> ecken;   // corners 2.. and back to 1, as drawn
    // Counted from zero, while linie counts from 1 and uses 0 for no choice: linie 2 marks index
    // 1.
    int markierteLinie;          // index into 'ecken' drawn cyan and 2 wide, -1: none
    TPen stift;                  // the pen of the other lines
};

// Large drawing 500 x 400: scale 40, the rectangle (50, 300)-(450, 100).
// Printer 90 mm square about (1299, 1299): scale 212.5, 2125 x 1062.5.
// Whole page less a band of 7 mm each side, 4629 x 6684 about the page's
// centre (2479, 3507): scale 462.9, 164 px (6.9 mm) free left and right.
const ZeichenFall kZeichenFaelle[] = {
    {"GrossLinieNull", false, 0, false, 0, {{450, 300}, {450, 100}, {50, 100}, {50, 300}, {50, 300}}, -1,
     {clRed, 1, psSolid}},
    {"GrossLinieZwei", false, 2, false, 0, {{450, 300}, {450, 100}, {50, 100}, {50, 300}, {50, 300}}, 1,
     {clRed, 1, psSolid}},
    {"GrossLinieVier", false, 4, false, 0, {{450, 300}, {450, 100}, {50, 100}, {50, 300}, {50, 300}}, 3,
     {clRed, 1, psSolid}},
    {"Druck90mmStiftNull", true, 0, false, 0, {{2361, 1830}, {2361, 767}, {236, 767}, {236, 1830}, {236, 1830}},
     -1, {clBlack, 3, psSolid}},
    {"Druck90mmStiftElf", true, 0, false, 11, {{2361, 1830}, {2361, 767}, {236, 767}, {236, 1830}, {236, 1830}},
     -1, {clBlack, 3, psSolid}},
    {"DruckGanzeSeiteStiftFuenf", true, 0, true, 5,
     {{4793, 4664}, {4793, 2349}, {164, 2349}, {164, 4664}, {164, 4664}}, -1, {clBlack, 5, psSolid}},
};

class BVieleckZeichnen : public BVieleckFigur, public ::testing::WithParamInterface<ZeichenFall> {};

TEST_P(BVieleckZeichnen, LinesOfTheClosedRectangle)
{
    const ZeichenFall& c = GetParam();
    Rechteck();
    Aufnahme a(c.drucker, c.drucker ? 4960 : 500, c.drucker ? 7015 : 400);
    if (c.drucker)
        BVieleckDruckZeichnen(a.z, G, c.ganzeSeite, c.spin);
    else
        BVieleckGrossZeichnen(a.z, G, c.linie);

    std::vector<CanvasBefehl> linien = Linien(a);
    if (!c.drucker) {
        // The dash-dot bounding box comes first.
        ASSERT_GE(linien.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(linien[i].pen, (TPen{clBlack, 1, psDashDot})) << i;
        EXPECT_EQ(linien[0].punkte[0], QPoint(50, 100));
        EXPECT_EQ(linien[1].punkte[1], QPoint(450, 300));
        // With the box removed, index i means the same polygon line on screen and on paper.
        linien.erase(linien.begin(), linien.begin() + 4);
    }
    ASSERT_EQ(linien.size(), c.ecken.size());
    const QPoint start = linien[0].punkte[0];
    EXPECT_EQ(start, c.ecken[3]) << "corner 1 lies where the way back ends";
    for (size_t i = 0; i < linien.size(); ++i) {
        // Positions are truncated after centring: on the 90 mm square 1299 + 1062.5 = 2361.5 gives
        // 2361 and 1299 - 1062.5 = 236.5 gives 236. Model y points up, so corner 1 lies at the
        // bottom left.
        EXPECT_EQ(linien[i].punkte[1], c.ecken[i]) << i;
        const TPen soll = static_cast<int>(i) == c.markierteLinie ? TPen{clAqua, 2, psSolid} : c.stift;
        EXPECT_EQ(linien[i].pen, soll) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckZeichnen, ::testing::ValuesIn(kZeichenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckFigur, InputDrawingCirclesCorner1)
{
    Rechteck();
    Aufnahme a = Aufnahme::Bildschirm(377, 322);
    BVieleckEingabeZeichnen(a.z, G);
    // Scale 30 about (188, 161): corner 1 at (38, 236).
    const auto kreise = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(kreise.size(), 1u);
    // The circle has a radius of 2 pixels around (38, 236), which is 188 - 150 and 161 + 75.
    EXPECT_EQ(kreise[0].punkte[0], QPoint(36, 234));
    EXPECT_EQ(kreise[0].punkte[1], QPoint(40, 238));
    EXPECT_EQ(kreise[0].pen.Color, clBlack);
    const auto linien = Linien(a);
    // The five polygon lines alone; unlike the large drawing, this one has no dash-dot box.
    ASSERT_EQ(linien.size(), 5u);
    for (const CanvasBefehl& l : linien)
        EXPECT_EQ(l.pen, (TPen{clRed, 1, psSolid}));
    EXPECT_EQ(linien[0].punkte[1], QPoint(338, 236));
}

TEST_F(BVieleckFigur, PreviewDrawsTheNextLineInBlue)
{
    Ecken({{0, 0}, {10, 0}});
    BVieleckEndpunkt(G, 90, 10, 10, 0);
    Aufnahme a = Aufnahme::Bildschirm(393, 330);
    BVieleckVorschauZeichnen(a.z, G, {true, G.BVieleckEndX, G.BVieleckEndY, 10});
    // Box 0..20 x -10..10 with the line length around corner 2: scale 15.
    const auto linien = Linien(a);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[1].pen, (TPen{clBlue, 1, psSolid}));
    EXPECT_EQ(linien[1].punkte[0], linien[0].punkte[1]);
    // 10 units at scale 15 are 150 pixels, negative because upwards on the canvas is towards
    // smaller y.
    EXPECT_EQ(linien[1].punkte[1] - linien[1].punkte[0], QPoint(0, -150));
    const auto kreise = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(testhilfe::Mitte(kreise[1]), linien[1].punkte[1]);
    // The table counts from 1, so slot 3 would hold the next corner. The end point's X is 10, so a
    // zero here shows that it was not stored.
    EXPECT_EQ(G.BVieleckEcken[3].X, 0) << "the end point is not parked in the table";
}

TEST_F(BVieleckFigur, PreviewNoticesCentred)
{
    Aufnahme eine = Aufnahme::Bildschirm(393, 330);
    Ecken({{0, 0}});
    BVieleckVorschauZeichnen(eine.z, G, {});
    const auto t = testhilfe::Texte(eine.rec, QStringLiteral("Vorschau erst ab zwei Linien"));
    ASSERT_EQ(t.size(), 1u);
    // Half of the canvas height of 330.
    EXPECT_EQ(t[0].punkte[0].y(), 165);
    EXPECT_TRUE(t[0].font.Style & fsBold);

    Rechteck();
    G.Sprache = "EN";
    Aufnahme zu = Aufnahme::Bildschirm(393, 330);
    BVieleckVorschauZeichnen(zu.z, G, {});
    EXPECT_EQ(testhilfe::Texte(zu.rec, QStringLiteral("The polygon is closed")).size(), 1u);
    // For a closed polygon the notice replaces the drawing, so no line may appear.
    EXPECT_TRUE(Linien(zu).empty());
}

TEST_F(BVieleckFigur, FewerThanTwoCornersShowTheHints)
{
    // No corner at all here, a single one below: both counts lead to the hints, each drawing with
    // its own wording and in the language set in G.
    Aufnahme eingabe = Aufnahme::Bildschirm(377, 322);
    BVieleckEingabeZeichnen(eingabe.z, G);
    EXPECT_EQ(testhilfe::Texte(eingabe.rec, QStringLiteral("Dies ist Ihr Startpunkt. Sie müssen")).size(), 1u);
    Ecken({{3, 4}});
    G.Sprache = "EN";
    Aufnahme gross = Aufnahme::Bildschirm(473, 441);
    BVieleckGrossZeichnen(gross.z, G, 0);
    EXPECT_EQ(testhilfe::Texte(gross.rec, QStringLiteral("Lines must not cross each other,")).size(), 1u);
}

TEST_F(BVieleckFigur, AZeroBoxDrawsNothing)
{
    G.BVieleckAnzahl = 3;
    // Three equal corners, written straight into the table. The count is high enough to get past
    // the hints, but the bounding box is 0 x 0, which the fitting refuses.
    for (int i = 1; i <= 3; ++i)
        G.BVieleckEcken[i] = {5, 5, 0, BVieleckWinkelOffen};
    Aufnahme bildschirm = Aufnahme::Bildschirm(500, 400);
    BVieleckGrossZeichnen(bildschirm.z, G, 0);
    EXPECT_TRUE(bildschirm.NurHintergrund());
    Aufnahme drucker = Aufnahme::Drucker();
    BVieleckDruckZeichnen(drucker.z, G, false, 3);
    EXPECT_TRUE(drucker.rec.befehle.empty());
}

TEST_F(BVieleckFigur, AngleSketchRayAtTheAngle)
{
    Aufnahme a = Aufnahme::Bildschirm(153, 161);
    BVieleckPlusZeichnen(a.z, 90);
    const auto linien = Linien(a);
    ASSERT_FALSE(linien.empty());
    // The ray is drawn last, over the dashed lines. It starts at the truncated centre of the 153 x
    // 161 canvas and is 56 pixels long, so 90 degrees points straight up.
    const CanvasBefehl& strahl = linien.back();
    EXPECT_EQ(strahl.pen, (TPen{clRed, 2, psSolid}));
    EXPECT_EQ(strahl.punkte[0], QPoint(76, 80));
    EXPECT_EQ(strahl.punkte[1], QPoint(76, 80 - 56));
    EXPECT_EQ(linien[0].pen, (TPen{clBlue, 1, psDash}));
}

}  // namespace
}  // namespace cf
