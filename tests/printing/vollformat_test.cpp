#include "printing/vollformat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cf::SeitenGeometrie;

// A 200 x 280 mm printable area at 10 pixels per millimetre: usable
// 1860 x 2660 pixels in portrait, 2660 x 1860 in landscape.
const SeitenGeometrie kHoch{200, 280, 10, 10};
const SeitenGeometrie kQuer = kHoch.gedreht();

TEST(PageGeometry, UsableAreaLeavesSevenMillimetres)
{
    EXPECT_EQ(cf::NutzBreite(kHoch), 1860);
    EXPECT_EQ(cf::NutzHoehe(kHoch), 2660);
    EXPECT_EQ(cf::NutzBreite(kQuer), 2660);
    EXPECT_EQ(cf::RandX(kHoch), 70);
    // 600 dpi: the band is truncated, never rounded up.
    const SeitenGeometrie a4{203.2, 289.4, 600 / 25.4, 600 / 25.4};
    EXPECT_EQ(cf::RandX(a4), 165);
    EXPECT_EQ(cf::NutzBreite(a4), 4469);  // 189.2 mm x 23.622
}

struct EllipseFall {
    const char* name;
    double D, d;
    int blaetter;
    double ersterStart;
};

class EllipseSheets : public ::testing::TestWithParam<EllipseFall> {};

TEST_P(EllipseSheets, CountAndLayoutAgree)
{
    const auto& f = GetParam();
    EXPECT_EQ(cf::EllipseBlattzahl(f.D, f.d, kQuer), f.blaetter);
    const auto blaetter = cf::EllipseBlaetter(f.D, f.d, kQuer);
    ASSERT_EQ(static_cast<int>(blaetter.size()), f.blaetter == 5 ? 0 : f.blaetter);
    if (blaetter.empty())
        return;
    EXPECT_EQ(blaetter[0].startWinkel, f.ersterStart);

    // Each sheet's arc of 360 / n degrees stays inside the usable area.
    const int W = cf::NutzBreite(kQuer), H = cf::NutzHoehe(kQuer);
    const double a = f.D * kQuer.pixelMmX, b = f.d * kQuer.pixelMmY;
    const double span = 360.0 / blaetter.size();
    for (const auto& s : blaetter) {
        for (double w = s.startWinkel; w <= s.startWinkel + span; w += 0.05) {
            const double x = std::trunc(std::cos(w * M_PI / 180) * a / 2) + s.mitteX;
            const double y = s.mitteY - std::trunc(std::sin(w * M_PI / 180) * b / 2);
            ASSERT_GE(x, 70 - 1) << f.name;
            ASSERT_LE(x, W + 70 + 1) << f.name;
            ASSERT_GE(y, 70 - 1) << f.name;
            ASSERT_LE(y, H + 70 + 1) << f.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, EllipseSheets,
    ::testing::Values(EllipseFall{"ExactlyUsableWidthOneSheet", 266, 186, 1, 0},
                      EllipseFall{"WiderRightAndLeftHalves", 266.1, 186, 2, 270},
                      EllipseFall{"HigherUpperAndLowerHalves", 266, 186.1, 2, 0},
                      EllipseFall{"TwiceBothWaysFourQuarters", 532, 372, 4, 0},
                      EllipseFall{"WiderThanTwoSheets", 532.1, 100, 5, 0},
                      EllipseFall{"HigherThanTwoSheets", 100, 372.1, 5, 0},
                      EllipseFall{"MissingDiameter", 0, 100, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EllipseSheets, HalvesHaveTheirCentreOnTheInnerEdge)
{
    const auto b = cf::EllipseBlaetter(300, 100, kQuer);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].mitteX, 70);            // right half: centre on the left edge
    EXPECT_EQ(b[1].mitteX, 2660 + 70);     // left half: centre on the right edge
    EXPECT_EQ(b[0].mitteY, b[1].mitteY);
}

// The development's length pi * D against the usable width.
double DurchmesserFuerBreiten(double breiten, const SeitenGeometrie& g)
{
    return breiten * cf::NutzBreite(g) / (M_PI * g.pixelMmX);
}

TEST(DevelopmentSheets, EightWidthsFitAndALittleMoreDoesNot)
{
    EXPECT_EQ(cf::AbwicklungSeitenzahl(DurchmesserFuerBreiten(8, kHoch) - 1e-9, 10, kHoch), 8);
    EXPECT_EQ(cf::AbwicklungSeitenzahl(DurchmesserFuerBreiten(8, kHoch) + 1e-6, 10, kHoch), 9);
    EXPECT_EQ(cf::AbwicklungSeitenzahl(DurchmesserFuerBreiten(1, kHoch) - 1e-9, 10, kHoch), 1);
    EXPECT_EQ(cf::AbwicklungSeitenzahl(DurchmesserFuerBreiten(1, kHoch) + 1e-6, 10, kHoch), 2);
}

TEST(DevelopmentSheets, StripAsHighAsTheSheetIsNotPrintedRotated)
{
    // D * tan(45) equal to the usable portrait height: the strip does not fit
    // across a portrait sheet, so it is not counted there ...
    const double D = cf::NutzHoehe(kQuer) / kQuer.pixelMmY;  // 186 mm
    EXPECT_EQ(cf::AbwicklungSeitenzahl(D, 45, kQuer), 9);
    // ... but portrait holds it, so that is the orientation chosen.
    const auto f = cf::AbwicklungFormatWaehlen(D, 45, kHoch);
    EXPECT_EQ(f.ausrichtung, cf::Ausrichtung::Hochformat);
    EXPECT_EQ(f.blaetter, cf::AbwicklungSeitenzahl(D, 45, kHoch));
    EXPECT_LE(f.blaetter, 8);
}

TEST(DevelopmentSheets, OrientationFollowsTheLength)
{
    // Short: portrait, one sheet.
    auto f = cf::AbwicklungFormatWaehlen(50, 30, kHoch);
    EXPECT_EQ(f.ausrichtung, cf::Ausrichtung::Hochformat);
    EXPECT_EQ(f.blaetter, 1);
    // Longer than a portrait sheet is wide: landscape.
    f = cf::AbwicklungFormatWaehlen(70, 30, kHoch);
    EXPECT_EQ(f.ausrichtung, cf::Ausrichtung::Querformat);
    EXPECT_EQ(f.blaetter, 1);
    // Too high for either orientation: no full-size print.
    EXPECT_EQ(cf::AbwicklungFormatWaehlen(300, 60, kHoch).blaetter, 9);
    // Degenerate input never counts.
    EXPECT_EQ(cf::AbwicklungFormatWaehlen(0, 30, kHoch).blaetter, 9);
    EXPECT_EQ(cf::AbwicklungFormatWaehlen(NAN, 30, kHoch).blaetter, 9);
}

TEST(DevelopmentSheets, JoinNumbersAndBaseLineLength)
{
    for (int n = 1; n <= 8; ++n) {
        const double D = DurchmesserFuerBreiten(n - 0.5, kQuer);
        ASSERT_EQ(cf::AbwicklungSeitenzahl(D, 10, kQuer), n);
        const auto blaetter = cf::AbwicklungBlaetter(n, D, 10, 0, kQuer);
        ASSERT_EQ(static_cast<int>(blaetter.size()), n);
        const int stueck = blaetter[0].xR - blaetter[0].xL;
        // n pieces make the whole length within one pixel per sheet.
        EXPECT_NEAR(n * stueck, M_PI * D * kQuer.pixelMmX, n) << n;
        for (int k = 0; k < n; ++k) {
            const auto& b = blaetter[static_cast<size_t>(k)];
            EXPECT_EQ(b.nummerLinks, k == 0 ? "" : std::to_string(k));
            EXPECT_EQ(b.nummerRechts, k == n - 1 ? "" : std::to_string(k + 1));
            // Outline: up the left edge from the base line, down to it at the right.
            ASSERT_GE(b.umriss.size(), 3u);
            EXPECT_EQ(b.umriss.front().x, b.xL);
            EXPECT_EQ(b.umriss.front().y, b.y0);
            EXPECT_EQ(b.umriss.back().x, b.xR);
            EXPECT_EQ(b.umriss.back().y, b.y0);
            for (const auto& p : b.umriss) {
                ASSERT_GE(p.x, cf::RandX(kQuer));
                ASSERT_LE(p.x, cf::NutzBreite(kQuer) + cf::RandX(kQuer));
                ASSERT_GE(p.y, cf::RandY(kQuer));
                ASSERT_LE(p.y, cf::NutzHoehe(kQuer) + cf::RandY(kQuer));
            }
        }
    }
}

TEST(DevelopmentSheets, CurveReachesFullHeight)
{
    // 45 degrees, start 0: the curve rises from the base line to D * tan(45).
    const auto b = cf::AbwicklungBlaetter(1, 40, 45, 0, kHoch);
    ASSERT_EQ(b.size(), 1u);
    int hoechst = b[0].y0;
    for (const auto& p : b[0].umriss)
        hoechst = std::min(hoechst, p.y);
    EXPECT_NEAR(b[0].y0 - hoechst, 400, 1);
    // Start 0: the curve begins on the base line (rise 0 at 90 degrees).
    EXPECT_EQ(b[0].umriss[1].y, b[0].y0);
}

TEST(DevelopmentSheets, StartAngleMinus90IsStart270)
{
    const auto a = cf::AbwicklungBlaetter(2, 100, 30, -90, kQuer);
    const auto b = cf::AbwicklungBlaetter(2, 100, 30, 270, kQuer);
    ASSERT_EQ(a.size(), b.size());
    for (size_t s = 0; s < a.size(); ++s) {
        ASSERT_EQ(a[s].umriss.size(), b[s].umriss.size());
        for (size_t i = 0; i < a[s].umriss.size(); ++i) {
            EXPECT_EQ(a[s].umriss[i].x, b[s].umriss[i].x);
            EXPECT_EQ(a[s].umriss[i].y, b[s].umriss[i].y);
        }
    }
    EXPECT_TRUE(cf::AbwicklungBlaetter(1, 100, 30, -361, kQuer).empty());
    EXPECT_TRUE(cf::AbwicklungBlaetter(9, 100, 30, 0, kQuer).empty());
}

TEST(PrintPen, LineWidthFromTheDialog)
{
    EXPECT_EQ(cf::KurvenStiftBreite("5"), 5);
    EXPECT_EQ(cf::KurvenStiftBreite("1"), 1);
    EXPECT_EQ(cf::KurvenStiftBreite("10"), 10);
    EXPECT_EQ(cf::KurvenStiftBreite("0"), 3);
    EXPECT_EQ(cf::KurvenStiftBreite("12"), 3);
    EXPECT_EQ(cf::KurvenStiftBreite(""), 3);
}

}  // namespace
