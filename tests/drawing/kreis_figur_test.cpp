// The four figures of page "Kreis" on the recording target (screen and the
// 600 dpi printer page, every marking) and as pixels where a fill matters.

#include "drawing/kreis_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// PaintBoxKreis at 96 dpi.
constexpr int kBreite = 329, kHoehe = 305;

// Checks circle, annulus, rectangle and parallelogram by drawing each one on a recording surface
// and comparing single strokes, ellipses, labels and fills with tables. The helpers look up a
// stroke by its end points or a label by its text, so the tests mostly do not depend on drawing
// order; the annulus is an exception and expects the outer circle first. Two tests at the end draw
// on an image, since a recorded flood fill gives only its start and border, not the area it
// covers. The shared state is set up before each test and reset afterwards.
class KreisFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// The pen of the stroke from p to q (either direction), if drawn.
std::optional<TPen> Strich(const Aufnahme& a, QPoint p, QPoint q)
{
    // Returns the pen of the first stroke between the two points, so a later stroke over the same
    // points is not seen.
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if ((b.punkte[0] == p && b.punkte[1] == q) || (b.punkte[0] == q && b.punkte[1] == p))
            return b.pen;
    return std::nullopt;
}

// Unlike an ASSERT, this lets the test go on after a missing line, so one run reports all the
// lines of a row that are wrong.
TColor Farbe(const Aufnahme& a, QPoint p, QPoint q)
{
    const auto pen = Strich(a, p, q);
    EXPECT_TRUE(pen.has_value()) << p.x() << "," << p.y() << " - " << q.x() << "," << q.y();
    // The substitute colour matches none of the expected ones, so the caller's comparison fails as
    // well instead of passing by chance.
    return pen ? pen->Color : 0xFFFFFFFF;
}

// Finds the first label with exactly this text, blanks included. The conversion from UTF-8 is
// needed for \"Ø\" and \"ß\".
std::optional<CanvasBefehl> Text(const Aufnahme& a, const char* text)
{
    const auto t = testhilfe::Texte(a.rec, QString::fromUtf8(text));
    if (t.empty())
        return std::nullopt;
    return t.front();
}

// ---- Circle ----------------------------------------------------------------------

struct KreisFall {
    const char* name;
    bool drucker;
    const char* sprache;
    // Built from two corner points. The test builds the recorded box in the same way, so QRect's
    // inclusive right and bottom edges do not disturb the comparison.
    QRect kreis;  // the red circle's box
    int breite;   // its pen width
    const char* label;
    QPoint labelOrt;
};
class KreisFigurTest : public KreisFigur, public ::testing::WithParamInterface<KreisFall> {};
TEST_P(KreisFigurTest, RedCircleAndDiameter)
{
    const KreisFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    // The language goes in as an argument. The shared state stays at \"DE\" even for the English
    // rows, so these also show that the argument decides.
    ZeichneKreis(a.z, c.sprache);
    const auto e = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(QRect(e[0].punkte[0], e[0].punkte[1]), c.kreis);
    EXPECT_EQ(e[0].pen, (TPen{clRed, c.breite, psSolid}));
    const auto t = Text(a, c.label);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->punkte[0], c.labelOrt);
    EXPECT_EQ(t->font.Color, c.drucker ? clBlack : clGray);
}
// On paper the box is 1299 - 944 = 355 to 1299 + 944 = 2243 in both directions. The label's x
// depends on the language on screen, 107 or 114, but is 1299 - 377 = 922 for both on paper. Its y
// there is 1299 + 944 + 212 = 2455.
INSTANTIATE_TEST_SUITE_P(
    Alle, KreisFigurTest,
    ::testing::Values(
        // Screen centre (154, 109), R 100.
        KreisFall{"ScreenGerman", false, "DE", QRect(QPoint(54, 9), QPoint(254, 209)), 2, "Ø  Durchmesser", {107, 232}},
        KreisFall{"ScreenEnglish", false, "EN", QRect(QPoint(54, 9), QPoint(254, 209)), 2, "Ø  Diameter", {114, 232}},
        // Printer: centre 55 mm (1299), R = Trunc(100 x 23.622 x 40 / 100) = 944.
        KreisFall{"PrinterGerman", true, "DE", QRect(QPoint(355, 355), QPoint(2243, 2243)), 3, "Ø  Durchmesser",
                  {1299 - 377, 1299 + 944 + 212}},
        KreisFall{"PrinterEnglish", true, "EN", QRect(QPoint(355, 355), QPoint(2243, 2243)), 3, "Ø  Diameter",
                  {1299 - 377, 1299 + 944 + 212}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Annulus ---------------------------------------------------------------------

struct RingFall {
    const char* name;
    // The two flags together do not mean both diameters are marked. They select the area, which is
    // filled while both circles turn grey.
    bool drucker, aussen, innen;
    TColor aussenKreis, innenKreis, aussenMass, innenMass;
    bool gefuellt;
};
class KreisringFigurTest : public KreisFigur, public ::testing::WithParamInterface<RingFall> {};
TEST_P(KreisringFigurTest, Marking)
{
    const RingFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    ZeichneKreisring(a.z, c.aussen, c.innen, "DE");
    const auto e = a.Nur(CanvasOp::Ellipse);
    // The size must be certain before the indexes below. The first ellipse is the outer circle and
    // the second the inner one.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].pen.Color, c.aussenKreis);
    EXPECT_EQ(e[1].pen.Color, c.innenKreis);
    EXPECT_EQ(e[0].pen.Width, c.drucker ? 3 : 2);
    ASSERT_TRUE(Text(a, "Ø  Außendurchmesser"));
    ASSERT_TRUE(Text(a, "Ø  Innendurchmesser"));
    EXPECT_EQ(Text(a, "Ø  Außendurchmesser")->font.Color, c.aussenMass);
    EXPECT_EQ(Text(a, "Ø  Innendurchmesser")->font.Color, c.innenMass);
    // The fill starts 95 pixels left of the centre, between the radii 80 and 110, and spreads up
    // to grey. That is why the inner circle, otherwise teal, must be grey in this case: in teal it
    // would not stop the fill, and the hole would turn red too.
    const auto f = a.Nur(CanvasOp::FloodFill);
    EXPECT_EQ(f.size(), c.gefuellt ? 1u : 0u);
    if (c.gefuellt) {
        EXPECT_EQ(f[0].punkte[0], QPoint(154 - 95, 117));
        EXPECT_EQ(f[0].brush.Color, clRed);
        EXPECT_EQ(f[0].fuellGrenze, clGray);
    }
    if (c.drucker) {
        // Ro = Trunc(110 x 23.622 x 40 / 110) = 944, Ri = Trunc(80 x 8.5898...) = 687.
        EXPECT_EQ(QRect(e[0].punkte[0], e[0].punkte[1]), QRect(QPoint(355, 355), QPoint(2243, 2243)));
        // The inner radius 80 * 8.5898 = 687.18 is cut to 687, so the box runs from 1299 - 687 =
        // 612 to 1299 + 687 = 1986.
        EXPECT_EQ(QRect(e[1].punkte[0], e[1].punkte[1]), QRect(QPoint(612, 612), QPoint(1986, 1986)));
    }
}
// In the area row the inner dimension keeps its teal although its circle is grey, so circle and
// dimension need separate columns.
INSTANTIATE_TEST_SUITE_P(
    Alle, KreisringFigurTest,
    ::testing::Values(RingFall{"Nothing", false, false, false, clGray, clTeal, clGray, clTeal, false},
                      RingFall{"Outer", false, true, false, clRed, clTeal, clRed, clTeal, false},
                      RingFall{"Inner", false, false, true, clGray, clRed, clGray, clRed, false},
                      RingFall{"Area", false, true, true, clGray, clGray, clGray, clTeal, true},
                      RingFall{"Printer", true, false, false, clBlack, clTeal, clBlack, clTeal, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rectangle and parallelogram ---------------------------------------------------

// Screen centre (154, 117), a 130, b 80.
struct ReckFall {
    const char* name;
    int markierung;
    // The expected pen colour of one line per group: a diagonal, the left side, the top side, and
    // the dimension lines of length, width and diagonal.
    TColor diagonale, senkrecht, waagrecht, massL, massB, massE;
};
class RechteckFigurTest : public KreisFigur, public ::testing::WithParamInterface<ReckFall> {};
TEST_P(RechteckFigurTest, Marking)
{
    const ReckFall& c = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    ZeichneRechteck(a.z, c.markierung);
    // The corners are 154 -+ 130 and 117 -+ 80, so 24 to 284 and 37 to 197. The dimension lines of
    // length and width lie 28 pixels outside, at y 225 and x 312.
    EXPECT_EQ(Farbe(a, {24, 197}, {284, 37}), c.diagonale);
    EXPECT_EQ(Farbe(a, {24, 37}, {24, 197}), c.senkrecht);
    EXPECT_EQ(Farbe(a, {24, 37}, {284, 37}), c.waagrecht);
    EXPECT_EQ(Farbe(a, {24, 225}, {284, 225}), c.massL);
    EXPECT_EQ(Farbe(a, {312, 37}, {312, 197}), c.massB);
    // The diagonal moved by 15 left and 24 up, at right angles to it apart from rounding: (284 -
    // 15, 37 - 24) = (269, 13) and (24 - 15, 197 - 24) = (9, 173).
    EXPECT_EQ(Farbe(a, {269, 13}, {9, 173}), c.massE);
    const auto e = Text(a, "e");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->punkte[0], QPoint(119, 77));
    // The label is drawn with a filled cell behind it. On the red area the cell must be red as
    // well, or it would leave a patch in the background colour.
    EXPECT_EQ(e->brush.Color, c.markierung == 4 ? clRed : clBtnFace);
    // The rectangle's area is a plain FillRect, not a flood fill. The background is a FillRect
    // too, so only red ones are counted.
    int roteFlaechen = 0;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::FillRect))
        roteFlaechen += b.brush.Color == clRed ? 1 : 0;
    EXPECT_EQ(roteFlaechen, c.markierung == 4 ? 1 : 0);
}
constexpr TColor S = clBlack, R = clRed;
// Length and width mark their sides together with the dimension line. The perimeter marks the
// sides but no dimension, and the area changes no pen at all.
INSTANTIATE_TEST_SUITE_P(Alle, RechteckFigurTest,
                         ::testing::Values(ReckFall{"None", 0, S, S, S, S, S, S},
                                           ReckFall{"Length", 1, S, S, R, R, S, S},
                                           ReckFall{"Width", 2, S, R, S, S, R, S},
                                           ReckFall{"Diagonal", 3, R, S, S, S, S, R},
                                           ReckFall{"Area", 4, S, S, S, S, S, S},
                                           ReckFall{"Perimeter", 5, S, R, R, S, S, S}),
                         [](const auto& info) { return std::string(info.param.name); });

// Screen centre (134, 117), a 110, h 70, slant 50.
struct RauteFall {
    const char* name;
    int markierung;
    TColor schraeg, waagrecht, massL, massB, massL1;
};
class RauteFigurTest : public KreisFigur, public ::testing::WithParamInterface<RauteFall> {};
TEST_P(RauteFigurTest, Marking)
{
    const RauteFall& c = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    ZeichneRaute(a.z, c.markierung);
    // The corners come from the centre (134, 117): the left end is 134 - 110 = 24, the right end
    // 134 + 110 = 244, and the slant of 50 moves the upper left corner to 74 and the lower right
    // one to 194.
    EXPECT_EQ(Farbe(a, {24, 187}, {74, 47}), c.schraeg);
    EXPECT_EQ(Farbe(a, {74, 47}, {244, 47}), c.waagrecht);
    EXPECT_EQ(Farbe(a, {24, 213}, {194, 213}), c.massL);
    // Looked up with Strich, not Farbe, because the width is needed too: when marked, this line is
    // also drawn 2 pixels wide instead of 1.
    const auto b = Strich(a, {269, 187}, {269, 47});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Color, c.massB);
    EXPECT_EQ(b->Width, c.markierung == 3 ? 2 : 1);
    EXPECT_EQ(Farbe(a, {55, 38}, {5, 178}), c.massL1);
    const auto f = a.Nur(CanvasOp::FloodFill);
    // The fill starts 30 pixels below the centre and stops at black. This works because the area
    // marker leaves the outline black, as its row in the table shows.
    ASSERT_EQ(f.size(), c.markierung == 4 ? 1u : 0u);
    if (!f.empty()) {
        EXPECT_EQ(f[0].punkte[0], QPoint(134, 147));
        EXPECT_EQ(f[0].fuellGrenze, clBlack);
    }
}
INSTANTIATE_TEST_SUITE_P(Alle, RauteFigurTest,
                         ::testing::Values(RauteFall{"None", 0, S, S, S, S, S},
                                           RauteFall{"Length", 1, S, R, R, S, S},
                                           RauteFall{"Side", 2, R, S, S, S, R},
                                           RauteFall{"Width", 3, S, S, S, R, S},
                                           RauteFall{"Area", 4, S, S, S, S, S},
                                           RauteFall{"Perimeter", 5, R, R, S, S, S},
                                           RauteFall{"AngleMarksNothing", 6, S, S, S, S, S}),
                         [](const auto& info) { return std::string(info.param.name); });

// The print pages pass no marking: nothing red on the rectangle and parallelogram.
TEST_F(KreisFigur, PrintedRectangleAndParallelogramHaveNoRed)
{
    for (int raute = 0; raute < 2; ++raute) {
        Aufnahme a = Aufnahme::Drucker();
        if (raute)
            ZeichneRaute(a.z, 0);
        else
            ZeichneRechteck(a.z, 0);
        // Without this the loop below would also pass for a figure that drew nothing.
        ASSERT_FALSE(a.rec.befehle.empty());
        for (const CanvasBefehl& b : a.rec.befehle)
            EXPECT_NE(b.pen.Color, clRed);
        EXPECT_TRUE(a.Nur(CanvasOp::FloodFill).empty());
    }
    // The rectangle's corners at 55 mm +- 40 mm and 25 mm.
    Aufnahme a = Aufnahme::Drucker();
    ZeichneRechteck(a.z, 0);
    // One diagonal fixes two opposite corners at once: 944 = Trunc(40 * 23.622) and 590 = Trunc(25
    // * 23.622) give (355, 1889) and (2243, 709).
    EXPECT_TRUE(Strich(a, {1299 - 944, 1299 + 590}, {1299 + 944, 1299 - 590}));
}

// ---- Pixels ---------------------------------------------------------------------------

struct Bild {
    // Starts white on purpose: a pixel in the button face colour later proves that the figure
    // painted its own background. The surface below points into this canvas, so both must live in
    // the same object and a copy would still point to the first one.
    BildCanvas b{kBreite, kHoehe, clWhite, 96};
    Zeichenflaeche z;
    Bild()
    {
        z.canvas = &b.canvas();
        z.breite = kBreite;
        z.hoehe = kHoehe;
    }
    // Counts the pixels of exactly this colour. Both corners belong to the area, so (119, 77) to
    // (127, 92) covers 9 x 16 = 144 pixels.
    int Zaehle(int x0, int y0, int x1, int y1, TColor farbe)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += b.Pixel(x, y) == farbe ? 1 : 0;
        return n;
    }
};

TEST_F(KreisFigur, AnnulusAreaPixels)
{
    Bild p;
    ZeichneKreisring(p.z, true, true, "DE");
    // Centre (154, 117): the ring between radius 80 and 110 is red, the hole is not.
    EXPECT_EQ(p.b.Pixel(154 - 95, 117 - 10), clRed);
    // The distance from the centre is about 90 here and 95.5 for the point before, both between 80
    // and 110. The next point is about 57 away and so lies in the hole.
    EXPECT_EQ(p.b.Pixel(154 + 50, 117 - 75), clRed);
    EXPECT_EQ(p.b.Pixel(154 + 40, 117 - 40), clBtnFace);
    // Both circles grey, on the left edge of each.
    EXPECT_GT(p.Zaehle(154 - 111, 117 - 8, 154 - 108, 117 - 3, clGray), 0);
    EXPECT_GT(p.Zaehle(154 - 81, 117 - 8, 154 - 78, 117 - 3, clGray), 0);
    // The inner dimension line at cy + 80 + 55 in $808000.
    EXPECT_GT(p.Zaehle(154 - 70, 117 + 135, 154 - 60, 117 + 135, 0x808000), 5);
}

TEST_F(KreisFigur, RectangleAreaShowsTheDiagonalsLabelOnRed)
{
    Bild p;
    ZeichneRechteck(p.z, 4);
    // The label cell of "e" at (119, 77) is red around a dark letter.
    EXPECT_GT(p.Zaehle(119, 77, 127, 92, clRed), 20);
    EXPECT_GT(p.Zaehle(119, 77, 127, 92, clBlack), 3);
    EXPECT_EQ(p.b.Pixel(200, 150), clRed) << "the inside is filled";
    EXPECT_EQ(p.b.Pixel(10, 10), clBtnFace) << "outside is not";
}

}  // namespace
}  // namespace cf
