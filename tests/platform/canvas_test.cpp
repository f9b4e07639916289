// The canvas's drawing rules on 40 x 40 images: where lines, boxes, arcs and
// texts land to the pixel, what a flood fill covers, and colour byte order.

#include "platform/canvas_ziele.h"
#include "platform/schriften.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cf {
namespace {

// Draws small figures and compares them with expected pixels or, where the drawing state matters,
// with the command a recording target keeps. Each row of kFaelle pairs a drawing function with
// single-pixel probes and an optional painted extent, and CanvasBild runs it on a fresh white
// image after Grundzustand. The later tests cover the pen position, text cells, colour bytes, font
// sizes at several resolutions and the state stored with a recorded command.
struct Probe {
    int x, y;
    TColor farbe;
};

// The smallest box (inclusive) holding every pixel that is not white.
struct Ausdehnung {
    int l, t, r, b;
};

// The probes check chosen points; ausdehnung catches stray pixels anywhere else. Without a value
// the extent is not compared, as in rows where the probes say enough.
struct BildFall {
    const char* name;
    std::function<void(Canvas&)> zeichnen;
    std::vector<Probe> proben;
    std::optional<Ausdehnung> ausdehnung;
};

// Returns nothing for an image that is entirely white. Pixels painted white do not count, so a
// figure filled with the white brush is measured by its outline.
std::optional<Ausdehnung> GemalteAusdehnung(BildCanvas& bc)
{
    const QImage& bild = bc.Bild();
    std::optional<Ausdehnung> a;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                // The first painted pixel starts a box one pixel in size; each later one can only
                // widen it.
                if (!a)
                    a = Ausdehnung{x, y, x, y};
                a->l = std::min(a->l, x);
                a->t = std::min(a->t, y);
                a->r = std::max(a->r, x);
                a->b = std::max(a->b, y);
            }
    return a;
}

class CanvasBild : public ::testing::TestWithParam<BildFall> {};

TEST_P(CanvasBild, Pixel)
{
    const BildFall& f = GetParam();
    BildCanvas bc(40, 40);
    // Gives every row the same start: a solid black pen of width 1 and a solid white brush. Rows
    // set only what differs from that.
    bc.canvas().Grundzustand("Arial", 10);
    f.zeichnen(bc.canvas());
    for (const Probe& p : f.proben)
        EXPECT_EQ(bc.Pixel(p.x, p.y), p.farbe) << "pixel (" << p.x << ", " << p.y << ")";
    if (f.ausdehnung) {
        const auto a = GemalteAusdehnung(bc);
        // Without this stop, the lines below would dereference an empty optional when nothing was
        // painted.
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->l, f.ausdehnung->l);
        EXPECT_EQ(a->t, f.ausdehnung->t);
        EXPECT_EQ(a->r, f.ausdehnung->r);
        EXPECT_EQ(a->b, f.ausdehnung->b);
    }
}

const BildFall kFaelle[] = {
    {"LineToPaintsBothEnds",
     [](Canvas& c) {
         // Both ends belong to the line, so 5 to 30 paints 26 columns.
         c.MoveTo(5, 10);
         c.LineTo(30, 10);
     },
     {{5, 10, clBlack}, {30, 10, clBlack}, {4, 10, clWhite}, {31, 10, clWhite}},
     Ausdehnung{5, 10, 30, 10}},
    {"RectangleExcludesRightAndBottom",
     [](Canvas& c) {
         c.Brush.Color = clRed;
         // The right and bottom edges are exclusive: 5 to 15 covers columns 5 to 14, and 5 to 12
         // covers rows 5 to 11. The black outline lies inside that area.
         c.Rectangle(5, 5, 15, 12);
     },
     {{5, 5, clBlack}, {14, 11, clBlack}, {10, 8, clRed}, {15, 8, clWhite}, {10, 12, clWhite}},
     Ausdehnung{5, 5, 14, 11}},
    {"EllipseExcludesRightAndBottom",
     [](Canvas& c) {
         // With a clear brush the middle stays white, so only the outline is drawn.
         c.Brush.Style = bsClear;
         c.Ellipse(5, 5, 25, 15);
     },
     {{15, 10, clWhite}},
     Ausdehnung{5, 5, 24, 14}},
    {"FillRectNoOutline",
     [](Canvas& c) {
         c.Brush.Color = clBlue;
         // The corner (2, 3) must be blue; an outline would have made it black with the pen.
         c.FillRect(2, 3, 6, 8);
     },
     {{2, 3, clBlue}, {5, 7, clBlue}},
     Ausdehnung{2, 3, 5, 7}},
    // Flat ellipse in the box 0..40 x 10..30 (centre (20.5, 20.5), half-axes
    // 20 and 10): the start ray through (30, 10) meets it at x 28.7, left of
    // x 34.6 where the parameter angle of that ray would start; the arc runs
    // counter-clockwise over the top to the west end and nothing below.
    {"ArcCounterClockwiseFromRadialStart",
     [](Canvas& c) { c.Arc(0, 10, 41, 31, 30, 10, 0, 20); },
     {{20, 10, clBlack}, {20, 30, clWhite}},
     Ausdehnung{0, 10, 28, 20}},
    {"ArcWithCoincidingRaysIsFullEllipse",
     [](Canvas& c) { c.Arc(5, 5, 35, 25, 35, 15, 38, 15); },
     {},
     Ausdehnung{5, 5, 34, 24}},
    {"ArcNearlyFullWhenEndRayJustBeforeStart",
     [](Canvas& c) { c.Arc(5, 5, 35, 25, 35, 15, 35, 16); },
     {{5, 15, clBlack}, {20, 5, clBlack}, {20, 24, clBlack}},
     std::nullopt},
    {"WideStyledPenDrawsSolid",
     [](Canvas& c) {
         // A pen wider than 1 ignores its style. Columns 8 to 10 are probed because the thin
         // dotted pen in the next row leaves its first gap exactly there.
         c.Pen.Width = 3;
         c.Pen.Style = psDot;
         c.MoveTo(5, 20);
         c.LineTo(34, 20);
     },
     {{8, 20, clBlack}, {9, 20, clBlack}, {10, 20, clBlack}, {20, 20, clBlack}, {21, 19, clBlack},
      {21, 21, clBlack}},
     std::nullopt},
    {"ThinDottedPenHasGaps",
     [](Canvas& c) {
         // The pattern starts with the line: columns 5 to 7 are painted, 8 to 10 stay free, and 11
         // is painted again.
         c.Pen.Style = psDot;
         c.MoveTo(5, 20);
         c.LineTo(34, 20);
     },
     {{5, 20, clBlack}, {7, 20, clBlack}, {8, 20, clWhite}, {10, 20, clWhite}, {11, 20, clBlack}},
     std::nullopt},
    {"FloodFillStopsAtExactBorderColour",
     [](Canvas& c) {
         c.Pen.Color = clRed;
         c.Brush.Style = bsClear;
         c.Rectangle(5, 5, 35, 35);
         // This line crosses the whole interior from 6 to 33. The fill reaches (20, 30) only if it
         // treats the near-red as ordinary ground and paints over it.
         c.Pen.Color = RGBFarbe(254, 0, 0);  // one step off the border colour
         c.MoveTo(6, 20);
         c.LineTo(33, 20);
         c.Brush = TBrush{clBlue, bsSolid};
         c.FloodFill(20, 10, clRed);
     },
     {{20, 10, clBlue}, {20, 20, clBlue}, {20, 30, clBlue}, {5, 20, clRed}, {2, 2, clWhite}, {36, 36, clWhite}},
     Ausdehnung{5, 5, 34, 34}},
    {"FloodFillHoldsAtDiagonalLine",
     [](Canvas& c) {
         // (20, 19) and (19, 20) touch only at a corner between two black pixels. A fill that
         // stepped diagonally would leak through there, so it may move only sideways, up and down.
         c.MoveTo(0, 0);
         c.LineTo(39, 39);
         c.Brush.Color = clRed;
         c.FloodFill(30, 5, clBlack);
     },
     {{30, 5, clRed}, {39, 0, clRed}, {20, 19, clRed}, {19, 20, clWhite}, {5, 30, clWhite}, {20, 20, clBlack}},
     std::nullopt},
    {"FloodFillSurfaceClippedToImage",
     [](Canvas& c) {
         // fsSurface turns the colour's meaning round: the fill covers connected pixels that have
         // it, here the whole image up to its edges.
         c.Brush.Color = clGreen;
         c.FloodFill(0, 0, clWhite, fsSurface);
     },
     {{0, 0, clGreen}, {39, 39, clGreen}},
     std::nullopt},
    {"FloodFillOnBorderColourDoesNothing",
     [](Canvas& c) {
         // The image is white and white is the border, so the start pixel is already border and
         // nothing is filled.
         c.Brush.Color = clGreen;
         c.FloodFill(10, 10, clWhite);
     },
     {{10, 10, clWhite}},
     std::nullopt},
    {"HatchedFloodFillLeavesGaps",
     [](Canvas& c) {
         // The hatch is anchored at the image corner and not at the start point (10, 10): (0, 0)
         // and (8, 8) are both on a line, one period of 8 apart.
         c.Brush = TBrush{clRed, bsDiagCross};
         c.FloodFill(10, 10, clBlack);
     },
     {{0, 0, clRed}, {8, 8, clRed}, {7, 0, clRed}, {1, 0, clWhite}, {3, 1, clWhite}},
     std::nullopt},
};

// GoogleTest builds test names from these strings, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Regeln, CanvasBild, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasLinie, CurrentPositionFollowsEveryLine)
{
    BildCanvas bc(40, 40);
    Canvas& c = bc.canvas();
    c.MoveTo(3, 4);
    EXPECT_EQ(c.PenPos(), QPoint(3, 4));
    c.LineTo(20, 4);
    c.LineTo(20, 30);
    EXPECT_EQ(c.PenPos(), QPoint(20, 30));
    // The corner pixel is painted by both strokes: the outline is closed.
    EXPECT_EQ(bc.Pixel(20, 4), clBlack);
    EXPECT_EQ(bc.Pixel(20, 30), clBlack);
}

TEST(CanvasText, TopAtYWithCellInBrushColour)
{
    BildCanvas bc(40, 40);
    Canvas& c = bc.canvas();
    c.Grundzustand("Arial", 10);
    c.Brush.Color = clYellow;
    // Measured and not fixed, since the size depends on the font in use; it must follow
    // Grundzustand, which selects that font.
    const int h = c.TextHeight("Hg"), w = c.TextWidth("Hg");
    ASSERT_GT(h, 10);
    ASSERT_GT(w, 10);
    c.TextOut(2, 10, "Hg");
    EXPECT_EQ(c.PenPos(), QPoint(2 + w, 10));
    // The cell: rows 10 .. 10 + h - 1, columns 2 .. 2 + w - 1.
    EXPECT_EQ(bc.Pixel(2, 10), clYellow);
    EXPECT_EQ(bc.Pixel(2 + w - 1, 10 + h - 1), clYellow);
    EXPECT_EQ(bc.Pixel(2, 9), clWhite);
    EXPECT_EQ(bc.Pixel(2, 10 + h), clWhite);
    EXPECT_EQ(bc.Pixel(2 + w, 10), clWhite);
    // The ink starts near the top of the cell, not a baseline's height above it.
    int ersteTinte = -1;
    // The limit of 100 separates dark ink from the yellow cell, whose gray value is 215. Without
    // ink, ersteTinte stays -1 and the check for at least 10 fails.
    for (int y = 0; y < 40 && ersteTinte < 0; ++y)
        for (int x = 0; x < 40; ++x)
            if (qGray(bc.Bild().pixel(x, y)) < 100) {
                ersteTinte = y;
                break;
            }
    EXPECT_GE(ersteTinte, 10);
    EXPECT_LE(ersteTinte, 13);
}

TEST(CanvasText, ClearBrushLeavesBackground)
{
    // The ground differs from the white default brush, so a cell filled by mistake would show.
    BildCanvas bc(40, 40, clBtnFace);
    Canvas& c = bc.canvas();
    c.Grundzustand("Arial", 10);
    c.Brush.Style = bsClear;
    c.Font.Color = clRed;
    c.TextOut(2, 10, "Hg");
    EXPECT_EQ(bc.Pixel(2, 10), clBtnFace);
    bool rot = false;
    for (int y = 10; y < 30; ++y)
        for (int x = 2; x < 30; ++x)
            rot = rot || bc.Pixel(x, y) == clRed;
    EXPECT_TRUE(rot);
}

TEST(CanvasFarbe, ByteOrderIsBlueGreenRed)
{
    BildCanvas bc(40, 40);
    Canvas& c = bc.canvas();
    // The highest of the three bytes is blue. Read the other way round, this value would give red
    // 128, green 128, blue 0.
    c.Brush.Color = 0x808000;  // blue 128, green 128, red 0
    c.FillRect(0, 0, 10, 10);
    c.Brush.Color = clRed;
    c.FillRect(10, 0, 20, 10);
    c.Brush.Color = clNavy;
    c.FillRect(20, 0, 30, 10);
    const QImage& bild = bc.Bild();
    EXPECT_EQ(bild.pixel(5, 5) & 0xFFFFFF, qRgb(0, 128, 128) & 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(15, 5) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(25, 5) & 0xFFFFFF, qRgb(0, 0, 128) & 0xFFFFFFu);
    EXPECT_EQ(clTeal, 0x808000u);
    EXPECT_EQ(BlauAnteil(clTeal), 128);
    EXPECT_EQ(RotAnteil(clTeal), 0);
}

struct SchriftFall {
    const char* name;
    int pixelProZoll;
    int punkte;      // 0: use hoehe
    int hoehe;
    int erwartetPixel;
};

class SchriftGroesse : public ::testing::TestWithParam<SchriftFall> {};

TEST_P(SchriftGroesse, EmHeightInDevicePixels)
{
    const SchriftFall& f = GetParam();
    // A tiny image is enough, because only the font size is asked for and nothing is drawn.
    QImage bild(4, 4, QImage::Format_RGB32);
    BildZiel ziel(bild, f.pixelProZoll);
    Canvas c(ziel);
    c.Grundzustand("Arial", 10);
    if (f.punkte)
        c.Font.SetSize(f.punkte);
    else
        c.Font.SetHeight(f.hoehe);
    EXPECT_EQ(c.SchriftPixel(), f.erwartetPixel);
}

// Points become pixels as points * dpi / 72, rounded: 10 at 600 gives 83.3, so 83, and 10 at 120
// gives 16.7, so 17. A negative height is the em itself. A positive one is the whole cell, which
// is taller than the em, so 37 leaves 33.
INSTANTIATE_TEST_SUITE_P(
    Aufloesungen, SchriftGroesse,
    ::testing::Values(SchriftFall{"Pt12At96", 96, 12, 0, 16}, SchriftFall{"Pt12At600", 600, 12, 0, 100},
                      SchriftFall{"Pt10At600", 600, 10, 0, 83}, SchriftFall{"Pt10At120", 120, 10, 0, 17},
                      SchriftFall{"Pt8At96", 96, 8, 0, 11},
                      SchriftFall{"NegativeHeightIsEm", 96, 0, -48, 48},
                      SchriftFall{"PositiveHeightIsCell", 96, 0, 37, 33}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasSchrift, TextScalesWithResolution)
{
    QImage a(4, 4, QImage::Format_RGB32), b(4, 4, QImage::Format_RGB32);
    BildZiel za(a, 96), zb(b, 600);
    Canvas ca(za), cb(zb);
    ca.Grundzustand("Arial", 12);
    cb.Grundzustand("Arial", 12);
    const double verhaeltnis = double(cb.TextWidth("Durchmesser")) / ca.TextWidth("Durchmesser");
    // The em grows from 16 to 100 pixels, a factor of 6.25. The tolerance allows for text widths
    // measured in whole pixels.
    EXPECT_NEAR(verhaeltnis, 600.0 / 96.0, 0.15);
}

TEST(CanvasAufzeichnung, FloodFillIsRecordedWithState)
{
    AufzeichnungsZiel rec(600);
    Canvas c(rec);
    c.Grundzustand("Times New Roman", 12);
    c.Brush = TBrush{clRed, bsDiagCross};
    c.FloodFill(7, 8, clBlack);
    // Setting the font and brush records nothing by itself; the state travels with the drawing
    // command.
    ASSERT_EQ(rec.befehle.size(), 1u);
    const CanvasBefehl& b = rec.befehle[0];
    EXPECT_EQ(b.op, CanvasOp::FloodFill);
    EXPECT_EQ(b.punkte[0], QPoint(7, 8));
    EXPECT_EQ(b.fuellGrenze, clBlack);
    EXPECT_EQ(b.brush.Style, bsDiagCross);
    EXPECT_EQ(b.schriftPixel, 100);
}

TEST(CanvasGrundzustand, ResetsWhatTheLastFigureLeft)
{
    AufzeichnungsZiel rec(96);
    Canvas c(rec);
    c.Pen = TPen{clRed, 4, psDot};
    c.Brush = TBrush{clRed, bsDiagCross};
    c.Font.Style = fsBold;
    c.Font.Color = clBlue;
    c.Grundzustand("Arial", 12);
    // The reset state becomes visible only in a command, so a line is drawn and the last record is
    // read.
    c.MoveTo(0, 0);
    c.LineTo(1, 1);
    const CanvasBefehl& b = rec.befehle.back();
    EXPECT_EQ(b.pen, (TPen{clBlack, 1, psSolid}));
    EXPECT_EQ(b.brush, (TBrush{clWhite, bsSolid}));
    EXPECT_EQ(b.font.Name, "Arial");
    EXPECT_EQ(b.font.Style, 0);
    EXPECT_EQ(b.font.Color, clBlack);
    EXPECT_EQ(b.schriftPixel, 16);
}

}  // namespace
}  // namespace cf
