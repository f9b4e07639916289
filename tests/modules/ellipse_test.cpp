/*
 * Checks solving an ellipse from two of its three quantities (large diameter, small diameter,
 * area) and the circumference function on its own. The table suite runs EllipseBerechnen through
 * its four outcomes: computed, diameters exchanged with a message, nothing to do, and refused.
 * EllipsenUmfang is compared with a numerical integral that shares no code with it, then tried at
 * its limits.
 */
#include "modules/ellipse.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cf::Ausgang;

struct EllFall {
    const char* name;
    // Large diameter, small diameter, area; a zero stands for an empty field.
    cf::EllipseEingabe ein;
    Ausgang ausgang;
    // Left at zero for refused cases, which still run through the comparisons below: a
    // Rechenfehler result therefore has to carry zeros.
    double D = 0, d = 0, U = 0, A = 0;
};
class EllipseBerechnenTest : public ::testing::TestWithParam<EllFall> {};
TEST_P(EllipseBerechnenTest, Values)
{
    const auto& c = GetParam();
    const auto r = cf::EllipseBerechnen(c.ein);
    ASSERT_EQ(r.ausgang, c.ausgang);
    if (c.ausgang == Ausgang::Nichts)
        return;
    EXPECT_NEAR(r.dGross, c.D, 1e-4);
    EXPECT_NEAR(r.dKlein, c.d, 1e-4);
    // After an exchange only the swapped diameters and the message are checked, not circumference
    // or area.
    if (c.ausgang == Ausgang::Meldung) {
        EXPECT_EQ(r.meldung, cf::MeldungId::EllipseDurchmesserTausch);
        return;
    }
    EXPECT_NEAR(r.umfang, c.U, 5e-4);
    EXPECT_NEAR(r.flaeche, c.A, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, EllipseBerechnenTest,
    ::testing::Values(EllFall{"FromBothDiameters", {40, 20, 0}, Ausgang::Berechnet, 40, 20, 96.8845, 628.3185},
                      EllFall{"FromDAndArea", {40, 0, 628.3185307}, Ausgang::Berechnet, 40, 20, 96.8845, 628.3185},
                      EllFall{"FromSmallDAndArea", {0, 20, 628.3185307}, Ausgang::Berechnet, 40, 20, 96.8845,
                              628.3185},
                      EllFall{"Circle", {30, 30, 0}, Ausgang::Berechnet, 30, 30, 94.2478, 706.8583},
                      EllFall{"SmallLargerThanLargeIsExchanged", {20, 40, 0}, Ausgang::Meldung, 40, 20},
                      EllFall{"OnlyOneValue", {40, 0, 0}, Ausgang::Nichts},
                      EllFall{"OnlyArea", {0, 0, 100}, Ausgang::Nichts},
                      EllFall{"NegativeCountsAsEmpty", {40, -20, 0}, Ausgang::Nichts},
                      // Too large to compute with: refused, in any of the three fields,
                      // before the exchange of the diameters could write it back.
                      EllFall{"D1e150IsRefused", {1e150, 20, 0}, Ausgang::Rechenfehler},
                      EllFall{"D1e200IsRefused", {1e200, 20, 0}, Ausgang::Rechenfehler},
                      EllFall{"D1e308IsRefused", {1e308, 0, 100}, Ausgang::Rechenfehler},
                      EllFall{"InfiniteDIsRefused", {HUGE_VAL, 20, 0}, Ausgang::Rechenfehler},
                      EllFall{"SmallD1e200IsRefusedNotExchanged", {40, 1e200, 0}, Ausgang::Rechenfehler},
                      EllFall{"Area1e150IsRefused", {40, 0, 1e150}, Ausgang::Rechenfehler},
                      EllFall{"AreaBeyondTheFieldsIsRefused", {2e9, 1e9, 0}, Ausgang::Rechenfehler}),
    [](const auto& info) { return std::string(info.param.name); });

// Independent check: Simpson's rule on the arc length integral.
double UmfangNumerisch(double a, double b)
{
    // Simpson's rule needs an even number of intervals.
    const int n = 20000;
    const double h = (M_PI / 2) / n;
    double s = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = i * h;
        // Speed along the curve (a cos t, b sin t), integrated over a quarter turn.
        const double f = std::sqrt(a * a * std::sin(t) * std::sin(t) + b * b * std::cos(t) * std::cos(t));
        // Weights run 1, 4, 2, 4, ..., 4, 1 and add up to 3n. For a circle f is a throughout, so
        // the return value is 4 · 3n · a · h / 3 = 2 pi a.
        s += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return 4 * s * h / 3;
}

TEST(EllipsenUmfang, MatchesTheArcLengthIntegral)
{
    for (double verhaeltnis : {1.0, 0.9, 0.5, 0.2, 0.05, 0.001}) {
        const double a = 50, b = 50 * verhaeltnis;
        // EllipsenUmfang takes whole diameters, the integral half axes, hence the doubling.
        const auto u = cf::EllipsenUmfang(2 * a, 2 * b);
        ASSERT_TRUE(u.has_value());
        EXPECT_NEAR(static_cast<double>(*u), UmfangNumerisch(a, b), 1e-6) << verhaeltnis;
    }
}

TEST(EllipsenUmfang, EndsAndOrder)
{
    // Exact equality: the order of the arguments may not change even the last bit.
    EXPECT_EQ(*cf::EllipsenUmfang(40, 20), *cf::EllipsenUmfang(20, 40));
    EXPECT_EQ(*cf::EllipsenUmfang(100, 0), 200);   // flat: there and back
    EXPECT_EQ(*cf::EllipsenUmfang(0, 0), 0);
    // An almost flat ellipse has to approach the flat value without a jump.
    EXPECT_NEAR(static_cast<double>(*cf::EllipsenUmfang(100, 1e-12)), 200, 1e-9);
    EXPECT_FALSE(cf::EllipsenUmfang(-1, 20).has_value());
    EXPECT_FALSE(cf::EllipsenUmfang(INFINITY, 20).has_value());
    EXPECT_FALSE(cf::EllipsenUmfang(NAN, 20).has_value());
}

TEST(Ellipse, HugeValuesTakeTheFaultPathNotInfinity)
{
    // The area would need 1e600, far beyond a double.
    const auto r = cf::EllipseBerechnen({1e300, 1e300, 0});
    EXPECT_EQ(r.ausgang, Ausgang::Rechenfehler);
}

}  // namespace
