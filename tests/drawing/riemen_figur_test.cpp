// The belt sketch on the recording target: the pulley sizes, centres and
// belt of each layout on screen and on the 600 dpi printer page, the
// marked element's colour and the belt's width.

#include "drawing/riemen_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

using testhilfe::Aufnahme;
using testhilfe::Mitte;

// PaintBoxRiem at 96 dpi.
constexpr int kBreite = 471, kHoehe = 361;

// Base of the belt tests. SetUp puts the shared state G into a known start before a test draws,
// and TearDown resets it, because drawing on screen itself writes a scale into G that would
// otherwise leak into the next test.
class RiemenFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// Half the width of the bounding box, taken from its left and right x. For the pulley at x 117
// with radius 70 the box runs from 47 to 187, so 140 / 2 = 70. The division is in integers, so an
// odd width loses half a pixel.
int Radius(const CanvasBefehl& e) { return (e.punkte[1].x() - e.punkte[0].x()) / 2; }

// The straight belt parts: strokes in the belt's pen.
std::vector<CanvasBefehl> Riemen(const Aufnahme& a, const TPen& pen)
{
    std::vector<CanvasBefehl> r;
    // The whole pen is compared, so a stroke in the right colour but the wrong width or style is
    // left out. The drawing order is kept, and PulleysAndBelt relies on it: index 0 is the upper
    // part, index 1 the lower.
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen == pen)
            r.push_back(b);
    return r;
}

struct FigurFall {
    const char* name;
    bool drucker;
    RiemenSkizze skizze;
    int x1, x2, yc;
    // Radii as drawn, not in proportion to the entered diameters: 100 and 200 give 15 and 60 on
    // screen.
    int r1, r2;
    int oben, unten;  // y of the straight parts at the left end, or -1: not checked
};

class RiemenFigurTest : public RiemenFigur, public ::testing::WithParamInterface<FigurFall> {};

TEST_P(RiemenFigurTest, PulleysAndBelt)
{
    // Draws one row in German without a marking and reads the recorded commands back by kind.
    const FigurFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    RiemenZeichnen(a.z, c.skizze, "DE");
    const auto e = a.Nur(CanvasOp::Ellipse);
    // Fatal on purpose, since the checks below index both entries. The order matters too: D1's
    // pulley has to be drawn before D2's.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(Mitte(e[0]), QPoint(c.x1, c.yc));
    EXPECT_EQ(Mitte(e[1]), QPoint(c.x2, c.yc));
    EXPECT_EQ(Radius(e[0]), c.r1);
    EXPECT_EQ(Radius(e[1]), c.r2);
    EXPECT_EQ(e[0].pen, (TPen{clTeal, 1, psSolid}));

    // Without a marking the belt is black, one pixel wide on screen and two on the printer.
    const TPen riemen{clBlack, c.drucker ? 2 : 1, psSolid};
    const auto gerade = Riemen(a, riemen);
    ASSERT_EQ(gerade.size(), 2u);
    // The belt runs just outside the pulley: radius 70 about y 180 gives 180 - 71 = 109 above and
    // 251 below. Rows with sloping parts hold -1 here and are checked by direction further down.
    if (c.oben >= 0) {
        EXPECT_EQ(gerade[0].punkte[0].y(), c.oben);
        EXPECT_EQ(gerade[1].punkte[0].y(), c.unten);
    }
    const auto boegen = a.Nur(CanvasOp::Arc);
    ASSERT_EQ(boegen.size(), 2u);
    for (const auto& b : boegen)
        EXPECT_EQ(b.pen, riemen);
    // Layout 1 is skipped because no slope is expected there, even with unequal radii as in
    // ScreenOnlyD2.
    if (c.skizze.layout != 1) {
        // The straight parts slope towards the larger pulley.
        const bool rechtsGroesser = c.skizze.layout == 2;
        // y grows downwards, so in layout 2 the upper part must end at a smaller y than it starts.
        // In layout 3 the same comparison has to be false.
        EXPECT_EQ(gerade[0].punkte[1].y() < gerade[0].punkte[0].y(), rechtsGroesser);
        EXPECT_EQ(gerade[1].punkte[1].y() > gerade[1].punkte[0].y(), rechtsGroesser);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Riemen, RiemenFigurTest,
    ::testing::Values(
        FigurFall{"ScreenEqual", false, {1, 100, 100, 0}, 117, 351, 180, 70, 70, 180 - 71, 180 + 71},
        FigurFall{"ScreenD1Smaller", false, {2, 100, 200, 0}, 117, 351, 180, 15, 60, -1, -1},
        FigurFall{"ScreenD1Larger", false, {3, 200, 100, 0}, 117, 351, 180, 60, 25, -1, -1},
        FigurFall{"ScreenOnlyD2", false, {1, 0, 200, 0}, 117, 351, 180, 30, 50, 180 - 31, 180 + 51},
        FigurFall{"ScreenNothingEntered", false, {1, 0, 0, 0}, 117, 351, 180, 70, 70, 180 - 71, 180 + 71},
        FigurFall{"PrintEqual", true, {1, 100, 100, 0}, 708, 1535, 1181, 354, 354, 1181 - 389, 1181 + 389},
        FigurFall{"PrintD1Smaller", true, {2, 100, 200, 0}, 708, 1535, 1181, 224, 537, -1, -1},
        FigurFall{"PrintD1Larger", true, {3, 200, 100, 0}, 708, 1535, 1181, 424, 177, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiemenFigur, ScreenStoresItsOwnScale)
{
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    RiemenZeichnen(a.z, {1, 100, 100, 0}, "DE");
    // Exact comparison works here because 2.0 has an exact binary form.
    EXPECT_EQ(G.DruckerPixelMmX, 2.0);
    EXPECT_EQ(G.DruckerPixelMmY, 2.0);
}

struct MarkeFall {
    const char* name;
    bool drucker;
    // 0 marks nothing, 1 is D1, 2 is D2, 3 the centre distance and 4 the belt.
    int markierung;
};

class RiemenMarke : public RiemenFigur, public ::testing::WithParamInterface<MarkeFall> {};

TEST_P(RiemenMarke, MarkedElementIsRed)
{
    const MarkeFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    // Drawn in English because the labels are looked up below by their English wording.
    RiemenZeichnen(a.z, {2, 100, 200, c.markierung}, "EN");
    const auto e = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].pen.Color, c.markierung == 1 ? clRed : clTeal);
    EXPECT_EQ(e[1].pen.Color, c.markierung == 2 ? clRed : clTeal);
    const auto l = testhilfe::Texte(a.rec, QStringLiteral("Center distance L"));
    ASSERT_EQ(l.size(), 1u);
    // The centre distance falls back to gray when unmarked, while the pulleys and the D1 label
    // fall back to teal.
    EXPECT_EQ(l[0].font.Color, c.markierung == 3 ? clRed : clGray);
    const auto d1 = testhilfe::Texte(a.rec, QStringLiteral("Ø  D1"));
    ASSERT_EQ(d1.size(), 1u);
    EXPECT_EQ(d1[0].font.Color, c.markierung == 1 ? clRed : clTeal);
    const bool rot = c.markierung == 4;
    // The condition groups as (rot || c.drucker) ? 2 : 1. A marked belt is therefore two pixels
    // wide on screen as well, and red on the printer too.
    const TPen riemen{rot ? clRed : clBlack, rot || c.drucker ? 2 : 1, psSolid};
    // The count also checks the colour: a belt drawn in another pen would not be found, and
    // another stroke in this pen would raise the count above 2.
    EXPECT_EQ(Riemen(a, riemen).size(), 2u);
    for (const auto& b : a.Nur(CanvasOp::Arc))
        EXPECT_EQ(b.pen, riemen);
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenMarke,
                         ::testing::Values(MarkeFall{"ScreenNone", false, 0}, MarkeFall{"ScreenD1", false, 1},
                                           MarkeFall{"ScreenD2", false, 2}, MarkeFall{"ScreenL", false, 3},
                                           MarkeFall{"ScreenBelt", false, 4}, MarkeFall{"PrintNone", true, 0},
                                           MarkeFall{"PrintBelt", true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiemenFigur, PrintWithoutScaleDrawsNothing)
{
    // Overwrites the scale left by SetUp. The sketch is the same as in the PrintEqual row, so the
    // missing scale is the reason that nothing is recorded.
    G.DruckerPixelMmX = G.DruckerPixelMmY = 0;
    Aufnahme a = Aufnahme::Drucker();
    RiemenZeichnen(a.z, {1, 100, 100, 0}, "DE");
    EXPECT_TRUE(a.rec.befehle.empty());
}

}  // namespace
}  // namespace cf
