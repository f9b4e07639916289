/*
 * Checks the bolt circle calculation: the pitch angle from the number of holes, the limits of the
 * start angle Chi and of the hole count, and the captions that name those limits. The calculation
 * receives the previously stored diameter as an argument and returns the one to keep, so most
 * tests need no shared state. Only the last test touches the global cf::G, which it resets first.
 */
#include "core/gemeinsam.h"
#include "modules/lochkreis.h"

#include <gtest/gtest.h>

namespace {

using cf::Ausgang;

TEST(Lochkreis, PitchInBothUnits)
{
    // The values are diameter, number of holes, stored diameter and unit, with true for degrees
    // and false for gon.
    const auto grad = cf::LochkreisBerechnen({80, 6, 0, true});
    ASSERT_EQ(grad.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(grad.lochkreisD, 80);
    EXPECT_TRUE(grad.alphaFreigeben);
    EXPECT_DOUBLE_EQ(grad.alphaGrad, 60);
    EXPECT_DOUBLE_EQ(grad.alphaAnzeige, 60);

    const auto gon = cf::LochkreisBerechnen({80, 6, 0, false});
    ASSERT_EQ(gon.ausgang, Ausgang::Berechnet);
    EXPECT_DOUBLE_EQ(gon.alphaGrad, 60);   // stored in degrees
    // The display follows the field's unit: 400 / 6 = 66.67 gon is the same pitch as the 60
    // degrees stored above.
    EXPECT_NEAR(gon.alphaAnzeige, 400.0 / 6, 1e-12);
}

TEST(Lochkreis, KeepsTheLastAcceptedDiameter)
{
    // The field was emptied after a result: the stored diameter still serves.
    const auto r = cf::LochkreisBerechnen({0, 4, 50, true});
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.lochkreisD, 50);
    // The pitch 360 / 4 = 90 is still calculated, but alpha is released only by a diameter from
    // the field, not by the stored one.
    EXPECT_FALSE(r.alphaFreigeben);
    EXPECT_DOUBLE_EQ(r.alphaGrad, 90);
}

TEST(Lochkreis, TinyDiameterIsIgnored)
{
    const auto r = cf::LochkreisBerechnen({0.0001, 4, 0, true});
    EXPECT_EQ(r.ausgang, Ausgang::Nichts);
    // 0.0001 is treated like an empty field and must not become the stored diameter. With nothing
    // stored before, 0 comes back.
    EXPECT_EQ(r.lochkreisD, 0);
    EXPECT_FALSE(r.alphaFreigeben);
}

TEST(Lochkreis, NoHolesIsTheBeepPathButTheDiameterStays)
{
    const auto r = cf::LochkreisBerechnen({80, 0, 0, true});
    EXPECT_EQ(r.ausgang, Ausgang::Rechenfehler);
    EXPECT_EQ(r.lochkreisD, 80);
    // Division by zero holes must not leave an infinite angle behind; the pitch is 0 while the
    // accepted diameter survives the failure.
    EXPECT_EQ(r.alphaGrad, 0);
}

struct ChiFall {
    const char* name;
    bool grad;
    double anzahl;
    // Lower and upper limit in the unit selected by grad, not always in degrees.
    double unten, oben;
};
class LochkreisChiTest : public ::testing::TestWithParam<ChiFall> {};
TEST_P(LochkreisChiTest, Limits)
{
    const auto& c = GetParam();
    const auto g = cf::LochkreisChiGrenzen(c.grad, c.anzahl);
    EXPECT_EQ(g.unten, c.unten);
    EXPECT_EQ(g.oben, c.oben);
    // Both ends are held, in the field's own unit.
    EXPECT_EQ(cf::Begrenzen(c.unten - 50, g), c.unten);
    EXPECT_EQ(cf::Begrenzen(c.oben + 50, g), c.oben);
    // A spin step at the limit stays there: it neither overshoots nor wraps round to the other
    // end.
    EXPECT_EQ(cf::SpinSchritt(c.oben, true, g), c.oben);
    EXPECT_EQ(cf::SpinSchritt(c.unten, false, g), c.unten);
}
// One hole allows a full turn either way, 360 degrees or 400 gon; the other counts here allow a
// quarter turn. A count of 0, an empty field, gets the narrow range and not that of one hole.
INSTANTIATE_TEST_SUITE_P(Faelle, LochkreisChiTest,
                         ::testing::Values(ChiFall{"OneHoleDegrees", true, 1, -360, 360},
                                           ChiFall{"OneHoleGon", false, 1, -400, 400},
                                           ChiFall{"SixHolesDegrees", true, 6, -90, 90},
                                           ChiFall{"SixHolesGon", false, 6, -100, 100},
                                           ChiFall{"EmptyCountDegrees", true, 0, -90, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lochkreis, GonLowerLimitIsNotComparedInDegrees)
{
    // -95 gon with two holes lies inside -100..100 and stays.
    EXPECT_EQ(cf::Begrenzen(-95, cf::LochkreisChiGrenzen(false, 2)), -95);
}

TEST(Lochkreis, CountLimits)
{
    EXPECT_EQ(cf::Begrenzen(700, cf::LochkreisAnzahlGrenzen()), 600);
    EXPECT_EQ(cf::Begrenzen(0, cf::LochkreisAnzahlGrenzen()), 1);
    EXPECT_EQ(cf::SpinSchritt(2, false, cf::LochkreisAnzahlGrenzen()), 1);
    EXPECT_EQ(cf::SpinSchritt(1, false, cf::LochkreisAnzahlGrenzen()), 1);
    // The pitch is the angle between neighbouring holes, so it is shown from two holes on.
    EXPECT_FALSE(cf::LochkreisTeilungSichtbar(1));
    EXPECT_TRUE(cf::LochkreisTeilungSichtbar(2));
}

TEST(Lochkreis, ChiCaptions)
{
    // The numbers follow the same rule as the limits, and only degrees carry a sign. The captions
    // for one hole leave out "from" and "von", so both wordings must be kept.
    EXPECT_EQ(cf::LochkreisChiBeschriftung(true, 6, "EN"), "Chi angle from -90° to 90°");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(true, 6, "DE"), "Winkel Chi von -90° bis 90°");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(false, 6, "EN"), "Chi angle from -100 to 100");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(false, 6, "DE"), "Winkel Chi von -100 bis 100");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(true, 1, "EN"), "Chi angle -360° to 360°");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(true, 1, "DE"), "Winkel Chi -360° bis 360°");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(false, 1, "EN"), "Chi angle -400 to 400");
    EXPECT_EQ(cf::LochkreisChiBeschriftung(false, 1, "DE"), "Winkel Chi -400 bis 400");
}

TEST(Lochkreis, NewClearsTheStoredResult)
{
    // cf::G is shared by the whole program; the reset removes what earlier tests left. Both fields
    // then get nonzero values, since otherwise the clearing could not be seen.
    cf::ResetGemeinsam();
    cf::G.LochkreisD = 80;
    cf::G.LochkreisAlpha = 60;
    cf::LochkreisSpeicherLeeren();
    EXPECT_EQ(cf::G.LochkreisD, 0);
    EXPECT_EQ(cf::G.LochkreisAlpha, 0);
}

}  // namespace
