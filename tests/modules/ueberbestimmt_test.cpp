// The range a computed value takes while every value it is computed from
// lies anywhere within its rounding, all at the same time.

#include "modules/ueberbestimmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using cf::Spanne;

// f(x, y) = (x - 1)^2 + y with x 1 +- 0.5 and y 1 +- 0.5.
bool Mulde(const std::vector<double>& ein, std::vector<double>& aus)
{
    aus = {(ein[0] - 1) * (ein[0] - 1) + ein[1]};
    return true;
}

// f(x, y) = sqrt(x - y); nothing where x < y.
bool Wurzel(const std::vector<double>& ein, std::vector<double>& aus)
{
    if (ein[0] < ein[1])
        return false;
    aus = {std::sqrt(ein[0] - ein[1])};
    return true;
}

TEST(Spannen, AValueThatTurnsInsideItsIntervalStillReachesItsLargestAtAnEnd)
{
    // x moves the result up at both of its ends: the largest value takes x
    // at an end and y at the top together, 0.25 + 1.5.
    const Spanne s = cf::Spannen({1, 1}, {0.5, 0.5}, {0}, &Mulde)[0];
    ASSERT_TRUE(s.gueltig);
    EXPECT_DOUBLE_EQ(s.max, 1.75);
    EXPECT_DOUBLE_EQ(s.min, 0.5);
    EXPECT_DOUBLE_EQ(s.mitte, 1);
}

TEST(Spannen, ACornerTheSolverDoesNotTakeIsApproachedFromTheMiddle)
{
    // x 1 +- 0.5, y 0.9 +- 0.5: at the lowest corner x < y. Every x - y down
    // to 0 belongs to the box, so the range reaches down near 0 rather than
    // stopping at what one value moved alone gives.
    const Spanne s = cf::Spannen({1, 0.9}, {0.5, 0.5}, {0}, &Wurzel)[0];
    ASSERT_TRUE(s.gueltig);
    EXPECT_LT(s.min, 0.01);
    EXPECT_DOUBLE_EQ(s.max, std::sqrt(1.1));
    EXPECT_TRUE(cf::Passt(0.005, 0.005, s));
}

TEST(Spannen, AValueNearZeroIsNeverMovedToZeroOrBelow)
{
    std::vector<double> gesehen;
    const auto rechnen = [&gesehen](const std::vector<double>& ein, std::vector<double>& aus) {
        gesehen.push_back(ein[0]);
        aus = {1 / ein[0]};
        return true;
    };
    const Spanne s = cf::Spannen({0.004}, {0.005}, {0}, rechnen)[0];
    ASSERT_TRUE(s.gueltig);
    for (double x : gesehen)
        EXPECT_GT(x, 0);
    EXPECT_TRUE(std::isfinite(s.max));
}

TEST(Passt, ATypedValueAgreesWhenItsOwnRoundingReachesTheRange)
{
    const Spanne s{10, 11, 10.5, true};
    EXPECT_TRUE(cf::Passt(11.0005, 0.0005, s));
    EXPECT_FALSE(cf::Passt(11.002, 0.0005, s));
    EXPECT_TRUE(cf::Passt(9.9995, 0.0005, s));
    EXPECT_FALSE(cf::Passt(9.998, 0.0005, s));
    EXPECT_FALSE(cf::Passt(10.5, 0.0005, Spanne{})) << "a range computed nowhere fits nothing";
}

}  // namespace
