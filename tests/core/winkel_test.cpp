/*
 * Checks the trigonometric helpers that work in degrees and the conversion between degrees and
 * gon. Most results are compared within a small tolerance, while exact comparison is kept for
 * values that must come out without any rounding error. The inverse sine and cosine return an
 * optional, which is empty for arguments outside their range.
 */
#include "core/gemeinsam.h"
#include "core/winkel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Trig, Sines)
{
    EXPECT_NEAR(cf::SinGrad(30), 0.5, 1e-15);
    EXPECT_EQ(cf::SinGrad(90), 1.0);
    EXPECT_EQ(cf::SinGrad(-90), -1.0);
    EXPECT_NEAR(cf::CosGrad(60), 0.5, 1e-15);
    // The cosine of the rounded right angle is tiny but not zero.
    EXPECT_NE(cf::CosGrad(90), 0.0);
    EXPECT_LT(std::fabs(cf::CosGrad(90)), 1e-15);
}

TEST(Trig, TangentStaysFiniteAtRightAngle)
{
    EXPECT_NEAR(cf::TanGrad(45), 1.0, 1e-15);
    // The right angle in radians is rounded, so the tangent is huge instead of infinite and later
    // arithmetic stays finite.
    EXPECT_TRUE(std::isfinite(cf::TanGrad(90)));
    EXPECT_GT(std::fabs(cf::TanGrad(90)), 1e15);
    EXPECT_TRUE(std::isfinite(cf::TanGrad(-90)));
    // The length comes first.
    EXPECT_NEAR(cf::TanGradMalWert(10, 45), 10.0, 1e-13);
    EXPECT_NEAR(cf::TanGradMalWert(2, 60), 2 * std::sqrt(3.0), 1e-13);
}

// Shared by the sine and cosine tables; grad is compared only where gueltig is true, so its 0 in
// the other rows means nothing.
struct ArcFall {
    const char* name;
    double x;
    bool gueltig;
    double grad;
};

class ArcSinTest : public ::testing::TestWithParam<ArcFall> {};
TEST_P(ArcSinTest, Degrees)
{
    const auto& f = GetParam();
    const auto r = cf::ArcSinGrad(f.x);
    // Has to be an ASSERT: it ends the test before an empty optional is dereferenced below.
    ASSERT_EQ(r.has_value(), f.gueltig);
    if (f.gueltig) {
        EXPECT_NEAR(*r, f.grad, 1e-12);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Args, ArcSinTest,
    ::testing::Values(ArcFall{"One", 1.0, true, 90.0}, ArcFall{"MinusOne", -1.0, true, -90.0},
                      ArcFall{"Zero", 0.0, true, 0.0}, ArcFall{"Half", 0.5, true, 30.0},
                      ArcFall{"RoundingPastOne", 1.0 + 1e-14, true, 90.0},
                      ArcFall{"RoundingPastMinusOne", -1.0 - 1e-14, true, -90.0},
                      ArcFall{"FarPastOne", 1.001, false, 0}, ArcFall{"FarPastMinusOne", -1.5, false, 0},
                      ArcFall{"NaN", std::numeric_limits<double>::quiet_NaN(), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class ArcCosTest : public ::testing::TestWithParam<ArcFall> {};
TEST_P(ArcCosTest, Degrees)
{
    const auto& f = GetParam();
    const auto r = cf::ArcCosGrad(f.x);
    ASSERT_EQ(r.has_value(), f.gueltig);
    if (f.gueltig) {
        EXPECT_NEAR(*r, f.grad, 1e-12);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Args, ArcCosTest,
    ::testing::Values(ArcFall{"One", 1.0, true, 0.0}, ArcFall{"Half", 0.5, true, 60.0},
                      ArcFall{"Zero", 0.0, true, 90.0}, ArcFall{"NegativeHalf", -0.5, true, 120.0},
                      ArcFall{"MinusOne", -1.0, true, 180.0}, ArcFall{"RoundingPastOne", 1.0 + 1e-13, true, 0.0},
                      ArcFall{"FarPastOne", 1.1, false, 0},
                      ArcFall{"Infinite", std::numeric_limits<double>::infinity(), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trig, ArcCosMatchesTheOldFormulaOnItsDomain)
{
    // The old formula divides by x, so the range starts above zero; up to 1 the root stays real.
    // For x = 0.5 it takes the arc tangent of 1.732, which is 60 degrees.
    for (double x = 0.01; x <= 1.0; x += 0.01) {
        const long double alt = std::atan(std::sqrt(1.0L - x * x) / x) * cf::GradFaktor;
        EXPECT_NEAR(*cf::ArcCosGrad(x), static_cast<double>(alt), 1e-12) << x;
    }
}

TEST(Trig, ArcTan)
{
    EXPECT_NEAR(cf::ArcTanGrad(1), 45.0, 1e-13);
    EXPECT_NEAR(cf::ArcTanGrad(-1), -45.0, 1e-13);
    EXPECT_LT(cf::ArcTanGrad(1e300), 90.0 + 1e-12);
}

TEST(AngleUnit, Conversions)
{
    EXPECT_EQ(cf::GonInGrad(100, true), 100.0);
    EXPECT_EQ(cf::GradInGon(90, true), 90.0);
    EXPECT_NEAR(cf::GonInGrad(100, false), 90.0, 1e-13);
    EXPECT_NEAR(cf::GradInGon(90, false), 100.0, 1e-13);
    EXPECT_NEAR(cf::GonInGrad(cf::GradInGon(37.5, false), false), 37.5, 1e-13);

    // Without the second argument the unit comes from Vollkreis360Aktiv: with 0 the input is gon
    // and 400 becomes 360, with 1 it is already degrees and stays 400.
    cf::ResetGemeinsam();
    cf::G.Vollkreis360Aktiv = 0;
    EXPECT_NEAR(cf::GonInGrad(400), 360.0, 1e-12);
    cf::G.Vollkreis360Aktiv = 1;
    EXPECT_EQ(cf::GonInGrad(400), 400.0);
}

TEST(AngleUnit, RightAngleText)
{
    // The text names the right angle in the chosen unit, not the full circle.
    EXPECT_EQ(cf::VollkreisText(true), "90°");
    EXPECT_EQ(cf::VollkreisText(false), "100 gon");
}

}  // namespace
