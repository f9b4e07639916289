/*
 * Runs the regular-polygon module through its computation, the choice of the measure to start
 * from, and the limits and captions of its input fields. Two table-driven suites do most of this:
 * a row holds an input and the expected answer, and one short test body compares them. The
 * computation rows tell three outcomes apart, a result, nothing to compute and a refusal, and
 * numbers are compared for the first alone. The plain tests check a polygon close to its circle,
 * then clamp and step values against limits that depend on the Chi mode or the module number.
 */
#include "modules/n_eck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cf::Ausgang;
using cf::N_EckEingabe;
using cf::N_EckStart;

// One row of the computation table. The input is written as diameter, width across the inscribed
// circle and corner count, with 0 for an empty field.
struct PolygonFall {
    const char* name;
    N_EckEingabe ein;
    bool vomDurchmesser;
    Ausgang ausgang;
    // Zero defaults let rows without a result leave these out. For a hexagon with D = 10: d =
    // 10·cos 30° = 8.660254, s = 10·sin 30° = 5, A = 6·s·d/4 = 64.951905, alpha = 360/6 = 60.
    double D = 0, d = 0, s = 0, A = 0, alpha = 0;
};

class N_EckBerechnenTest : public ::testing::TestWithParam<PolygonFall> {};
TEST_P(N_EckBerechnenTest, Values)
{
    const auto& c = GetParam();
    const auto r = cf::N_EckBerechnen(c.ein, c.vomDurchmesser);
    // Fatal on a mismatch, because the numbers below mean something only under the expected
    // outcome.
    ASSERT_EQ(r.ausgang, c.ausgang);
    if (c.ausgang != Ausgang::Berechnet)
        return;
    EXPECT_NEAR(r.durchmesser, c.D, 1e-4);
    EXPECT_NEAR(r.innkreis, c.d, 1e-4);
    EXPECT_NEAR(r.sehne, c.s, 1e-4);
    // For the row with D = 1e9 neighbouring doubles near 6.5e17 lie 128 apart, so this tolerance
    // then demands exactly the expected double.
    EXPECT_NEAR(r.flaeche, c.A, 1e-3);
    EXPECT_DOUBLE_EQ(r.alphaGrad, c.alpha);
}
// The width 86.6025 is a shortened 86.60254, so the diameter comes back as 86.6025 / cos 30° =
// 99.999953 and not as 100. A measure of 0.0001 counts as no input, while a usable measure with
// fewer than three corners is a fault.
INSTANTIATE_TEST_SUITE_P(
    Faelle, N_EckBerechnenTest,
    ::testing::Values(
        PolygonFall{"HexagonFromD", {10, 0, 6}, true, Ausgang::Berechnet, 10, 8.660254, 5, 64.951905, 60},
        PolygonFall{"HexagonFromWidthAcrossFlats", {0, 86.6025, 6}, false, Ausgang::Berechnet, 99.999953, 86.6025,
                    49.999977, 6495.184472, 60},
        PolygonFall{"TriangleFromD", {10, 0, 3}, true, Ausgang::Berechnet, 10, 5, 8.660254, 32.475953, 120},
        PolygonFall{"SquareFromWidth", {0, 10, 4}, false, Ausgang::Berechnet, 14.142136, 10, 10, 100, 90},
        // The flag decides which field is the input.
        PolygonFall{"FlagPicksDiameter", {10, 3, 6}, true, Ausgang::Berechnet, 10, 8.660254, 5, 64.951905, 60},
        PolygonFall{"DiameterTooSmall", {0.0001, 0, 6}, true, Ausgang::Nichts},
        PolygonFall{"WidthTooSmall", {0, 0.0001, 6}, false, Ausgang::Nichts},
        PolygonFall{"FlagWithoutItsField", {10, 0, 6}, false, Ausgang::Nichts},
        PolygonFall{"NoCornersIsAFault", {10, 0, 0}, true, Ausgang::Rechenfehler},
        // From the width two corners would give an absurd diameter, one a negative one.
        PolygonFall{"TwoCornersFromWidthIsAFault", {0, 10, 2}, false, Ausgang::Rechenfehler},
        PolygonFall{"OneCornerFromWidthIsAFault", {0, 10, 1}, false, Ausgang::Rechenfehler},
        PolygonFall{"TwoCornersFromDIsAFault", {10, 0, 2}, true, Ausgang::Rechenfehler},
        // Too large to compute with: refused, whichever measure is given.
        // 1e9 still computes; its area of 6.5e17 is the last that shows.
        PolygonFall{"LargestComputableD", {1e9, 0, 6}, true, Ausgang::Berechnet, 1e9, 866025403.784439,
                    5e8, 649519052838328960.0, 60},
        PolygonFall{"AreaBeyondTheFieldsIsRefused", {2e9, 0, 6}, true, Ausgang::Rechenfehler},
        PolygonFall{"D1e150IsRefused", {1e150, 0, 6}, true, Ausgang::Rechenfehler},
        PolygonFall{"D1e200IsRefused", {1e200, 0, 6}, true, Ausgang::Rechenfehler},
        PolygonFall{"D1e308IsRefused", {1e308, 0, 6}, true, Ausgang::Rechenfehler},
        PolygonFall{"InfiniteDIsRefused", {HUGE_VAL, 0, 6}, true, Ausgang::Rechenfehler},
        PolygonFall{"Width1e150IsRefused", {0, 1e150, 6}, false, Ausgang::Rechenfehler},
        PolygonFall{"InfiniteWidthIsRefused", {0, HUGE_VAL, 6}, false, Ausgang::Rechenfehler}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(N_Eck, ManyCornersApproachTheCircle)
{
    const auto r = cf::N_EckBerechnen({100, 0, 600}, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.anzahl, 600);
    EXPECT_NEAR(r.flaeche, 7853.98, 0.2);
    // An inscribed polygon stays below its circle: 600 corners give 750000·sin 0.6° = 7853.838,
    // about 0.14 less than 2500π.
    EXPECT_LT(r.flaeche, 7853.9816);
}

struct PruefFall {
    const char* name;
    N_EckEingabe ein;
    // Once a result is there both measures are filled, so the fields alone no longer tell which
    // one was the input.
    bool ergebnisDa;
    N_EckStart start;
};
class N_EckPruefenTest : public ::testing::TestWithParam<PruefFall> {};
TEST_P(N_EckPruefenTest, Decision)
{
    EXPECT_EQ(cf::N_EckEingabePruefen(GetParam().ein, GetParam().ergebnisDa), GetParam().start);
}
// AfterResultKeepsFlag holds 10 and 8.66, a hexagon's pair, beside a count of 7: the earlier
// choice must stand. Without a result the diameter wins over the width, and fewer than three
// corners start nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, N_EckPruefenTest,
    ::testing::Values(PruefFall{"DiameterFresh", {10, 0, 6}, false, N_EckStart::VomDurchmesser},
                      PruefFall{"WidthFresh", {0, 8, 6}, false, N_EckStart::VomInnkreis},
                      PruefFall{"BothFreshPrefersDiameter", {10, 8, 6}, false, N_EckStart::VomDurchmesser},
                      PruefFall{"AfterResultKeepsFlag", {10, 8.66, 7}, true, N_EckStart::WieBisher},
                      PruefFall{"NothingEntered", {0, 0, 6}, false, N_EckStart::Keiner},
                      PruefFall{"DiameterWithTwoCorners", {10, 0, 2}, false, N_EckStart::Keiner},
                      PruefFall{"WidthWithTwoCorners", {0, 8, 2}, false, N_EckStart::Keiner},
                      PruefFall{"WidthWithEmptyCount", {0, 8, 0}, false, N_EckStart::Keiner}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(N_Eck, ChiLimitsAndCaptions)
{
    EXPECT_EQ(cf::Begrenzen(120, cf::N_EckChiGrenzen(true)), 90);
    EXPECT_EQ(cf::Begrenzen(-120, cf::N_EckChiGrenzen(true)), -90);
    EXPECT_EQ(cf::Begrenzen(120, cf::N_EckChiGrenzen(false)), 100);
    // Inside ±100 and therefore unchanged; under the ±90 limits of the other mode it would become
    // -90.
    EXPECT_EQ(cf::Begrenzen(-95, cf::N_EckChiGrenzen(false)), -95);
    EXPECT_EQ(cf::N_EckChiBeschriftung(true, "EN"), "Chi angle from -90° to 90°");
    EXPECT_EQ(cf::N_EckChiBeschriftung(true, "DE"), "Winkel Chi von -90° bis 90°");
    EXPECT_EQ(cf::N_EckChiBeschriftung(false, "EN"), "Chi angle from -100 to 100");
    // The language code is matched by case: lower-case "en" gets the German caption.
    EXPECT_EQ(cf::N_EckChiBeschriftung(false, "en"), "Winkel Chi von -100 bis 100");
}

TEST(N_Eck, CountLimitsPerModule)
{
    // Polygon: down on 3 stays 3, up on 600 stays 600; an empty field (0) becomes 3.
    EXPECT_EQ(cf::SpinSchritt(3, false, cf::N_EckAnzahlGrenzen(1)), 3);
    EXPECT_EQ(cf::SpinSchritt(600, true, cf::N_EckAnzahlGrenzen(1)), 600);
    EXPECT_EQ(cf::SpinSchritt(7, true, cf::N_EckAnzahlGrenzen(1)), 8);
    EXPECT_EQ(cf::Begrenzen(0, cf::N_EckAnzahlGrenzen(1)), 3);
    EXPECT_EQ(cf::Begrenzen(999, cf::N_EckAnzahlGrenzen(1)), 600);
    // Ellipse: at least 20 points.
    EXPECT_EQ(cf::SpinSchritt(20, false, cf::N_EckAnzahlGrenzen(24)), 20);
    // A count of 12 would do for a polygon, but the ellipse raises it to its own minimum.
    EXPECT_EQ(cf::Begrenzen(12, cf::N_EckAnzahlGrenzen(24)), 20);
    EXPECT_EQ(cf::SpinSchritt(600, true, cf::N_EckAnzahlGrenzen(24)), 600);
}

}  // namespace
