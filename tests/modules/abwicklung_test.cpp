#include "core/gemeinsam.h"
#include "modules/abwicklung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cf::AbwicklungRegel;
using cf::Ausgang;
using cf::MeldungId;

struct AbwFall {
    const char* name;
    cf::AbwicklungEingabe ein;
    AbwicklungRegel regel;
    double d = 0, u = 0, alphaGrad = 0, h = 0;
};
class AbwicklungBerechnenTest : public ::testing::TestWithParam<AbwFall> {};
TEST_P(AbwicklungBerechnenTest, Values)
{
    const auto& c = GetParam();
    const auto r = cf::AbwicklungBerechnen(c.ein);
    ASSERT_EQ(r.regel, c.regel);
    ASSERT_EQ(r.ausgang, c.regel == AbwicklungRegel::Keine ? Ausgang::Nichts : Ausgang::Berechnet);
    if (c.regel == AbwicklungRegel::Keine)
        return;
    EXPECT_NEAR(r.d, c.d, 1e-9);
    EXPECT_NEAR(r.umfang, c.u, 1e-9);
    EXPECT_NEAR(r.alphaGrad, c.alphaGrad, 1e-12);
    EXPECT_NEAR(r.hoehe, c.h, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, AbwicklungBerechnenTest,
    ::testing::Values(
        AbwFall{"FromD", {100, 0, 45, 8, true}, AbwicklungRegel::AusDurchmesser, 100, 100 * M_PI, 45, 100},
        AbwFall{"FromDSixDivisions", {100, 0, 45, 6, true}, AbwicklungRegel::AusDurchmesser, 100, 100 * M_PI, 45, 100},
        AbwFall{"FromDFiveDivisions", {100, 0, 45, 5, true}, AbwicklungRegel::Keine},
        AbwFall{"GonFiftyIsFortyFiveDegrees", {100, 0, 50, 8, false}, AbwicklungRegel::AusDurchmesser, 100,
                100 * M_PI, 45, 100},
        AbwFall{"FromUNeedsEightDivisions", {0, 100, 30, 6, true}, AbwicklungRegel::Keine},
        AbwFall{"FromU", {0, 100, 30, 8, true}, AbwicklungRegel::AusUmfang, 100 / M_PI, 100, 30,
                100 / M_PI * std::tan(M_PI / 6)},
        AbwFall{"NoAlpha", {100, 0, 0, 8, true}, AbwicklungRegel::Keine},
        AbwFall{"NegativeAlpha", {100, 0, -10, 8, true}, AbwicklungRegel::Keine},
        // A right angle has no height; the exit check reports it, the computation refuses it.
        AbwFall{"RightAngle", {100, 0, 90, 8, true}, AbwicklungRegel::Keine},
        AbwFall{"RightAngleGon", {100, 0, 100, 8, false}, AbwicklungRegel::Keine},
        AbwFall{"NothingEntered", {0, 0, 45, 8, true}, AbwicklungRegel::Keine}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AbwicklungPunkte, WaveBetweenZeroAndHeight)
{
    const auto p = cf::AbwicklungPunkte(8, 50, 45, 0);
    ASSERT_EQ(p.size(), 9u);
    const double erwartetY[] = {0, 14.6446609, 50, 85.3553391, 100, 85.3553391, 50, 14.6446609, 0};
    for (size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(p[k].x), k * 100 * M_PI / 8, 1e-9) << k;
        EXPECT_NEAR(static_cast<double>(p[k].y), erwartetY[k], 1e-6) << k;
    }
    // The exact heights: lowest, middle and highest.
    EXPECT_EQ(p[4].y, 100);
    EXPECT_EQ(p[8].x, static_cast<long double>(2) * 50 * 3.14159265358979323846264338327950288L);

    // A circumference typed beside the diameter that agrees with it within
    // the rounding (100 * pi = 314.1593): the sheet is as long as it says,
    // the wave the same.
    const auto u = cf::AbwicklungPunkte(8, 50, 45, 0, 314.160);
    ASSERT_EQ(u.size(), 9u);
    for (size_t k = 0; k < u.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(u[k].x), k * 314.160 / 8, 1e-9) << k;
        EXPECT_EQ(u[k].y, p[k].y) << k;
    }
}

TEST(AbwicklungPunkte, StartAngleRange)
{
    EXPECT_EQ(cf::AbwicklungPunkte(8, 50, 45, 360).size(), 9u);
    EXPECT_EQ(cf::AbwicklungPunkte(8, 50, 45, -360).size(), 9u);
    EXPECT_TRUE(cf::AbwicklungPunkte(8, 50, 45, 360.5).empty());
    EXPECT_TRUE(cf::AbwicklungPunkte(0, 50, 45, 0).empty());
    EXPECT_TRUE(cf::AbwicklungPunkte(-3, 50, 45, 0).empty());
    // Chi 90: the first point lies at the middle height (theta 0).
    EXPECT_EQ(cf::AbwicklungPunkte(4, 50, 45, 90)[0].y, 50);
}

struct AlphaFall {
    const char* name;
    double alpha;
    bool leer;
    bool grad;
    MeldungId meldung;
};
class AbwicklungAlphaTest : public ::testing::TestWithParam<AlphaFall> {};
TEST_P(AbwicklungAlphaTest, ExitCheck)
{
    const auto& c = GetParam();
    EXPECT_EQ(cf::AbwicklungAlphaPruefen(c.alpha, c.leer, c.grad), c.meldung);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, AbwicklungAlphaTest,
    ::testing::Values(AlphaFall{"ZeroTyped", 0, false, true, MeldungId::AbwicklungAlphaNichtPositiv},
                      AlphaFall{"Negative", -5, false, true, MeldungId::AbwicklungAlphaNichtPositiv},
                      AlphaFall{"Empty", 0, true, true, MeldungId::Keine},
                      AlphaFall{"JustBelowRightAngle", 89.999, false, true, MeldungId::Keine},
                      AlphaFall{"RightAngle", 90, false, true, MeldungId::AbwicklungAlphaZuGross},
                      AlphaFall{"NinetyFiveGon", 95, false, false, MeldungId::Keine},
                      AlphaFall{"HundredGon", 100, false, false, MeldungId::AbwicklungAlphaZuGross}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Abwicklung, DiameterAndCircumferenceExitChecks)
{
    auto p = cf::AbwicklungDurchmesserPruefen(0.0005, false);
    EXPECT_TRUE(p.leeren);
    EXPECT_EQ(p.meldung, MeldungId::AbwicklungDurchmesserZuKlein);
    p = cf::AbwicklungDurchmesserPruefen(0, false);   // "0" typed: emptied, no box
    EXPECT_TRUE(p.leeren);
    EXPECT_EQ(p.meldung, MeldungId::Keine);
    p = cf::AbwicklungDurchmesserPruefen(0, true);
    EXPECT_EQ(p.meldung, MeldungId::Keine);
    p = cf::AbwicklungDurchmesserPruefen(0.001, false);
    EXPECT_FALSE(p.leeren);
    EXPECT_EQ(p.meldung, MeldungId::Keine);
    p = cf::AbwicklungUmfangPruefen(0.0009, false);
    EXPECT_TRUE(p.leeren);
    EXPECT_EQ(p.meldung, MeldungId::AbwicklungUmfangZuKlein);
}

TEST(Abwicklung, DivisionLimits)
{
    EXPECT_EQ(cf::Begrenzen(5, cf::AbwicklungTeilungGrenzen()), 6);
    EXPECT_EQ(cf::Begrenzen(401, cf::AbwicklungTeilungGrenzen()), 400);
    EXPECT_EQ(cf::SpinSchritt(400, true, cf::AbwicklungTeilungGrenzen()), 400);
    EXPECT_EQ(cf::SpinSchritt(360, true, cf::AbwicklungChiGrenzen(true)), 360);
    EXPECT_EQ(cf::SpinSchritt(-400, false, cf::AbwicklungChiGrenzen(false)), -400);
}

TEST(Abwicklung, StartAngleDefaultAndUnitSwitch)
{
    EXPECT_EQ(cf::AbwicklungChiStandard(true), 90);
    EXPECT_EQ(cf::AbwicklungChiStandard(false), 100);
    // One switch converts once, and back again gives the value it started from.
    const double gon = cf::WinkelEinheitWechseln(90, true, false);
    EXPECT_NEAR(gon, 100, 1e-12);
    EXPECT_NEAR(cf::WinkelEinheitWechseln(gon, false, true), 90, 1e-12);
    // Choosing the unit that is already active changes nothing.
    EXPECT_EQ(cf::WinkelEinheitWechseln(100, false, false), 100);
    EXPECT_EQ(cf::WinkelEinheitWechseln(-45, true, true), -45);
}

TEST(Abwicklung, NewClearsTheStoredResults)
{
    cf::ResetGemeinsam();
    cf::G.AbwicklungD = 100;
    cf::G.AbwicklungAlpha = 45;
    cf::G.AbwicklungUmfang = 314;
    cf::G.AbwicklungHoehe = 100;
    cf::AbwicklungSpeicherLeeren();
    EXPECT_EQ(cf::G.AbwicklungD, 0);
    EXPECT_EQ(cf::G.AbwicklungAlpha, 0);
    EXPECT_EQ(cf::G.AbwicklungUmfang, 0);
    EXPECT_EQ(cf::G.AbwicklungHoehe, 0);
}

}  // namespace

// A typed D and U belong together when some true D and pi * D round to both:
// U may lie up to half a unit plus pi times half a unit of D off pi * D.
TEST(AbwicklungDurchmesserUmfang, AgreeWithinTheRoundingOfBoth)
{
    struct Fall {
        const char* name;
        double d, u;
        int stellen;
        bool passt;
    };
    // D 99.9995 .. 100.0005 gives U 314.1577 .. 314.1609; the typed U at 3
    // decimals stands for +- 0.0005, so 314.158 .. 314.161 agree.
    const Fall faelle[] = {
        {"Exact", 100, 314.159, 3, true},
        {"HighEdge", 100, 314.161, 3, true},
        {"LowEdge", 100, 314.158, 3, true},
        {"JustOver", 100, 314.162, 3, false},
        {"JustUnder", 100, 314.157, 3, false},
        {"ThreeUnitsOver", 100, 314.164, 3, false},
        {"IssueUThreeHundred", 100, 300, 3, false},
        {"TwoDecimals", 31.83, 100, 2, true},
        {"EightDecimals", 31.83098862, 100.00000000, 8, true},
        {"EightDecimalsOff", 31.83098862, 100.00000005, 8, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(cf::AbwicklungDurchmesserUmfangPassen(f.d, f.u, f.stellen), f.passt) << f.name;
}

TEST(AbwicklungDurchmesserUmfang, DisagreeingPairRefusesTheOneTypedLastWithoutTheAngle)
{
    for (bool umfangZuletzt : {false, true}) {
        cf::AbwicklungEingabe e;
        e.d = 100;
        e.umfang = 300;
        e.teilung = 16;
        e.umfangZuletzt = umfangZuletzt;
        const auto r = cf::AbwicklungBerechnen(e);
        ASSERT_EQ(r.ausgang, Ausgang::Meldung);
        EXPECT_EQ(r.meldung, MeldungId::AbwicklungDurchmesserUmfangPassenNicht);
        EXPECT_EQ(r.umfangLeeren, umfangZuletzt);
    }
    // An agreeing pair computes from the typed D and keeps U as typed.
    cf::AbwicklungEingabe e;
    e.d = 100;
    e.umfang = 314.16;
    e.alpha = 45;
    e.teilung = 16;
    const auto r = cf::AbwicklungBerechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.regel, AbwicklungRegel::AusDurchmesser);
    EXPECT_EQ(r.umfang, 314.16);
    EXPECT_NEAR(r.hoehe, 100, 1e-9);
}

// D and U both typed and agreeing, also where pi times the typed D rounds
// past the typed U: the cut, its height and the sheet are reckoned from the
// typed D, and U stays as typed.
TEST(AbwicklungDurchmesserUmfang, TheCutIsReckonedFromTheTypedDiameter)
{
    struct Fall {
        const char* name;
        double d, u;
        int kommastellen, stellenD, stellenU;
    };
    const Fall faelle[] = {
        {"UOffPiTimesD", 10.00, 31.43, 2, -1, -1},
        {"DTypedAtTwoUAtFour", 100, 314.165, 4, 2, 4},
        {"AlreadyFitting", 100, 314.16, 3, -1, -1},
    };
    for (const Fall& f : faelle) {
        cf::AbwicklungEingabe e;
        e.d = f.d;
        e.umfang = f.u;
        e.alpha = 45;
        e.teilung = 16;
        e.kommastellen = f.kommastellen;
        e.stellenD = f.stellenD;
        e.stellenU = f.stellenU;
        const auto r = cf::AbwicklungBerechnen(e);
        ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << f.name;
        EXPECT_EQ(r.d, f.d) << f.name;
        EXPECT_EQ(r.umfang, f.u) << f.name;
        EXPECT_NEAR(r.hoehe, f.d, 1e-9) << f.name;
    }
}
