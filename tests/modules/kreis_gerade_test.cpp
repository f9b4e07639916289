// Circles and lines: the crossing tangent's points of contact in both
// settings, their texts in every rounding and separator, the refusals, and a
// check over random circles that the points lie on the circles and the line
// touches both.

#include "modules/kreis_gerade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace cf;

// ---- Points and their texts ---------------------------------------------------------

struct PunktFall {
    const char* name;
    KreisGeradeEingabe ein;
    int stellen;
    char trenner;
    const char* p1;
    const char* p2;
};

const PunktFall kPunkte[] = {
    {"AboveComma", {40, 20, 60, 0, 0, true}, 3, ',', "X10,000 Y17,321", "X55,000 Y-8,660"},
    {"BelowComma", {40, 20, 60, 0, 0, false}, 3, ',', "X10,000 Y-17,321", "X55,000 Y8,660"},
    {"AbovePoint", {40, 20, 60, 0, 0, true}, 3, '.', "X10.000 Y17.321", "X55.000 Y-8.660"},
    {"BelowPoint", {40, 20, 60, 0, 0, false}, 3, '.', "X10.000 Y-17.321", "X55.000 Y8.660"},
    {"CentreShifted", {40, 20, 60, 100, -50, true}, 3, '.', "X110.000 Y-32.679", "X155.000 Y-58.660"},
    {"CentreShiftedBelow", {40, 20, 60, 100, -50, false}, 3, '.', "X110.000 Y-67.321", "X155.000 Y-41.340"},
    // Equal circles: the tangent runs through the midpoint.
    {"EqualCircles", {20, 20, 40, 0, 0, true}, 3, '.', "X5.000 Y8.660", "X35.000 Y-8.660"},
    // P1.y = 17.3205 − 17.321 rounds to zero: no minus sign before it.
    {"RoundsToZero", {40, 20, 60, 0, -17.321L, true}, 3, '.', "X10.000 Y0.000", "X55.000 Y-25.981"},
    {"TwoDecimals", {40, 20, 60, 0, 0, true}, 2, ',', "X10,00 Y17,32", "X55,00 Y-8,66"},
    {"FourDecimals", {40, 20, 60, 0, 0, true}, 4, '.', "X10.0000 Y17.3205", "X55.0000 Y-8.6603"},
    {"EightDecimals", {40, 20, 60, 0, 0, true}, 8, ',', "X10,00000000 Y17,32050808", "X55,00000000 Y-8,66025404"},
};

class KreisGeradePunkte : public ::testing::TestWithParam<PunktFall> {};

TEST_P(KreisGeradePunkte, TextsOfBothPoints)
{
    const PunktFall& c = GetParam();
    const KreisGeradeErgebnis r = KreisGeradeRechnen(c.ein);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.meldung, MeldungId::Keine);
    EXPECT_EQ(KreisGeradePunktText(r.p1, c.stellen, c.trenner), c.p1);
    EXPECT_EQ(KreisGeradePunktText(r.p2, c.stellen, c.trenner), c.p2);
}

INSTANTIATE_TEST_SUITE_P(KreisGerade, KreisGeradePunkte, ::testing::ValuesIn(kPunkte),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Refusals and missing inputs ------------------------------------------------------

struct AblehnFall {
    const char* name;
    KreisGeradeEingabe ein;
    Ausgang ausgang;
};

constexpr long double kUnendlich = std::numeric_limits<long double>::infinity();

const AblehnFall kAblehnungen[] = {
    {"Touching", {40, 20, 30, 0, 0, true}, Ausgang::Meldung},
    {"Overlapping", {40, 20, 25, 0, 0, false}, Ausgang::Meldung},
    {"OneInsideTheOther", {100, 2, 10, 0, 0, true}, Ausgang::Meldung},
    {"DiameterTooLargeToShow", {kUnendlich, 20, 60, 0, 0, true}, Ausgang::Meldung},
    {"DistanceTooLargeToShow", {40, 20, kUnendlich, 0, 0, true}, Ausgang::Meldung},
    {"CentreTooLargeToShow", {40, 20, 60, 1e18L, 0, true}, Ausgang::Meldung},
    {"CentreNotANumber", {40, 20, 60, 0, std::numeric_limits<long double>::quiet_NaN(), true}, Ausgang::Meldung},
    {"NoD1", {0, 20, 60, 0, 0, true}, Ausgang::Nichts},
    {"NoD2", {40, 0, 60, 0, 0, true}, Ausgang::Nichts},
    {"NoL", {40, 20, 0, 0, 0, true}, Ausgang::Nichts},
};

class KreisGeradeAblehnung : public ::testing::TestWithParam<AblehnFall> {};

TEST_P(KreisGeradeAblehnung, NoPoints)
{
    const AblehnFall& c = GetParam();
    const KreisGeradeErgebnis r = KreisGeradeRechnen(c.ein);
    EXPECT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.meldung, c.ausgang == Ausgang::Meldung ? MeldungId::RiemenNichtBerechenbar : MeldungId::Keine);
}

INSTANTIATE_TEST_SUITE_P(KreisGerade, KreisGeradeAblehnung, ::testing::ValuesIn(kAblehnungen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The tangent itself ------------------------------------------------------------------

// P1 on circle 1, P2 on circle 2, and P2 − P1 at right angles to both radii,
// each within 1e-9 of the input scale.
void ErwarteTangente(const KreisGeradeEingabe& e, const KreisGeradeErgebnis& r)
{
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    const double r1 = static_cast<double>(e.d1) / 2, r2 = static_cast<double>(e.d2) / 2;
    const double x0 = static_cast<double>(e.x0), y0 = static_cast<double>(e.y0);
    const double x2 = x0 + static_cast<double>(e.l);
    const double mass = std::fabs(x0) + std::fabs(y0) + static_cast<double>(e.l) + r1 + r2;
    const double tol = 1e-9 * mass;
    const double ax = r.p1.x - x0, ay = r.p1.y - y0;  // radius to P1
    const double bx = r.p2.x - x2, by = r.p2.y - y0;  // radius to P2
    const double tx = r.p2.x - r.p1.x, ty = r.p2.y - r.p1.y;
    EXPECT_NEAR(std::hypot(ax, ay), r1, tol);
    EXPECT_NEAR(std::hypot(bx, by), r2, tol);
    const double t = std::hypot(tx, ty);
    EXPECT_NEAR((ax * tx + ay * ty) / t, 0, tol);
    EXPECT_NEAR((bx * tx + by * ty) / t, 0, tol);
    // The line crosses between the circles: P1 and P2 on opposite sides.
    EXPECT_EQ(ay > 0, e.p1Oben);
    EXPECT_EQ(by < 0, e.p1Oben);
}

TEST(KreisGeradeTangente, RandomCirclesInBothSettings)
{
    std::mt19937_64 zufall(2026);
    std::uniform_real_distribution<double> durchmesser(0.001, 2000), abstand(1.0001, 50), mitte(-1e6, 1e6);
    for (int n = 0; n < 2000; ++n) {
        KreisGeradeEingabe e;
        e.d1 = durchmesser(zufall);
        e.d2 = durchmesser(zufall);
        e.l = (e.d1 + e.d2) / 2 * abstand(zufall);
        e.x0 = mitte(zufall);
        e.y0 = mitte(zufall);
        e.p1Oben = n % 2 == 0;
        SCOPED_TRACE(n);
        ErwarteTangente(e, KreisGeradeRechnen(e));
        if (HasFailure())
            return;
    }
}

TEST(KreisGeradeTangente, CentreFarFromTheOrigin)
{
    // (X0 + L) − X0 is 30 here, not 30.05: divided into r1 + r2 it would
    // exceed 1 and leave the angle without a value.
    const KreisGeradeEingabe e{40.02L, 20, 30.05L, 1e15L, 0, true};
    ErwarteTangente(e, KreisGeradeRechnen(e));
}

TEST(KreisGeradeTangente, CirclesAlmostTouching)
{
    const KreisGeradeEingabe e{40, 20, 30.000000001L, 0, 0, false};
    ErwarteTangente(e, KreisGeradeRechnen(e));
}

}  // namespace
