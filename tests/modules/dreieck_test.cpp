/*
 * Tests the triangle calculations in cf: solving right-angled and arbitrary triangles from partly
 * filled inputs, refusing inputs that do not determine a triangle, and deriving layouts, circles,
 * heights, areas and prism values. Inputs list three sides, then three angles in degrees, with 0
 * for a value not given. Most groups are tables of cases run by a parameterised test, which solves
 * the input and compares the outcome, the case number and the numbers or the refusal. Expected
 * values come from hand-known triangles or from a law-of-cosines reference worked out here, apart
 * from the solver. The circle tests chain solver, layout and circle, so an error in an early step
 * shows up in the later ones.
 */
#include "core/winkel.h"
#include "core/zahlen.h"
#include "modules/dreieck.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using cf::Ausgang;
using cf::DreieckBox;
using cf::DreieckEingabe;
using cf::DreieckErgebnis;
using cf::MeldungId;
using F = cf::DreieckFeld;

// Spelled out because standard C++ does not guarantee a pi macro in cmath.
constexpr double kPi = 3.14159265358979323846;

// Every value the result carries is a number: no NaN may reach a field.
void AllesEndlich(const DreieckErgebnis& r)
{
    // The list is kept by hand, so a new numeric result field is only covered once it is added
    // here. isfinite also rejects infinity, and EXPECT lets the loop go on to report further bad
    // fields.
    for (double v : {r.a, r.b, r.c, r.alpha, r.beta, r.gamma, r.hoehe, r.flaeche})
        EXPECT_TRUE(std::isfinite(v));
}

// ---- Right triangle
// ----------------------------------------------------------------

TEST(RechtwDreieck, ThreeFour)
{
    // Two legs given: c = sqrt(9 + 16) = 5, the height on the hypotenuse is 3 * 4 / 5 = 2.4, and
    // the area is 3 * 4 / 2 = 6.
    const auto r = cf::RechtwDreieckBerechnen({3, 4, 0, 0, 0, 0});
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.fall, 1);
    EXPECT_NEAR(r.c, 5, 1e-12);
    EXPECT_NEAR(r.alpha, 36.8698976458, 1e-9);
    EXPECT_NEAR(r.beta, 53.1301023542, 1e-9);
    EXPECT_NEAR(r.hoehe, 2.4, 1e-12);
    EXPECT_NEAR(r.flaeche, 6, 1e-12);
    EXPECT_FALSE(r.alphaAusBeta);
}

// One way of giving the 3-4-5 triangle. The name becomes part of the test's name, so it must be
// unique within the table and hold only letters, digits and underscores.
struct RechtwFall {
    const char* name;
    DreieckEingabe e;
    int fall;
    bool alphaAusBeta;
};

class RechtwDreieckFaelle : public ::testing::TestWithParam<RechtwFall> {};

// Each row describes the same triangle, so the expected sides and angles are fixed here and only
// the case number and the beta flag come from the row.
TEST_P(RechtwDreieckFaelle, SolvesThreeFourFive)
{
    const auto& p = GetParam();
    const auto r = cf::RechtwDreieckBerechnen(p.e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.fall, p.fall);
    EXPECT_EQ(r.alphaAusBeta, p.alphaAusBeta);
    EXPECT_NEAR(r.a, 3, 1e-9);
    EXPECT_NEAR(r.b, 4, 1e-9);
    EXPECT_NEAR(r.c, 5, 1e-9);
    EXPECT_NEAR(r.alpha + r.beta, 90, 1e-9);
    EXPECT_NEAR(r.alpha, std::atan(0.75) * 180 / kPi, 1e-9);
    EXPECT_NEAR(r.flaeche, 6, 1e-9);
    EXPECT_NEAR(r.hoehe, 2.4, 1e-9);
}

// About 36.87 and 53.13 degrees. The second is computed from the first and must stay below it,
// since initialisers that run at start-up do so in order of definition within a file.
const double kAlpha345 = std::atan(0.75) * 180 / kPi;
const double kBeta345 = 90 - kAlpha345;

// Cases 1 to 3 give two sides, cases 4 to 6 one side and alpha. A given beta is first turned into
// alpha, so the beta rows expect the number of their alpha twin, 4 or 6, and only alphaAusBeta
// tells the two apart.
INSTANTIATE_TEST_SUITE_P(Faelle, RechtwDreieckFaelle,
    ::testing::Values(RechtwFall{"Fall1_a_b", {3, 4, 0, 0, 0, 0}, 1, false},
        RechtwFall{"Fall2_b_c", {0, 4, 5, 0, 0, 0}, 2, false}, RechtwFall{"Fall3_a_c", {3, 0, 5, 0, 0, 0}, 3, false},
        RechtwFall{"Fall4_a_alpha", {3, 0, 0, kAlpha345, 0, 0}, 4, false},
        RechtwFall{"Fall5_b_alpha", {0, 4, 0, kAlpha345, 0, 0}, 5, false},
        RechtwFall{"Fall6_c_alpha", {0, 0, 5, kAlpha345, 0, 0}, 6, false},
        RechtwFall{"Fall4_a_beta", {3, 0, 0, 0, kBeta345, 0}, 4, true},
        RechtwFall{"Fall6_c_beta", {0, 0, 5, 0, kBeta345, 0}, 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

// 50 gon is 45 degrees, which makes alpha 45 degrees as well and both legs equal, so a = 1 must
// give b = 1.
TEST(RechtwDreieck, FiftyGonBetaWithSideOne)
{
    // The page converts the typed 50 gon to degrees before computing.
    const auto r = cf::RechtwDreieckBerechnen({1, 0, 0, 0, cf::GonInGrad(50, false), 0});
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.alphaAusBeta);
    EXPECT_NEAR(cf::GradInGon(r.alpha, false), 50, 1e-9);
    EXPECT_NEAR(r.b, 1, 1e-12);
}

TEST(RechtwDreieck, OneValueOnlyComputesNothing)
{
    // Beta alone: alpha is not taken from it unless a rule follows.
    const auto r = cf::RechtwDreieckBerechnen({0, 0, 0, 0, 30, 0});
    // Too few values is not an error: the outcome is Nichts rather than Meldung, so an unfinished
    // input raises no message.
    EXPECT_EQ(r.ausgang, Ausgang::Nichts);
    EXPECT_EQ(r.alpha, 0);
}

// One refused input with the full reaction expected to it: which box, which message, which fields
// are emptied and where the focus goes. Both refusal suites share it. The right-triangle solver
// takes no sender, so those rows set Keins. Where the box is not Text, the message id is Keine.
struct Abweisung {
    const char* name;
    DreieckEingabe e;
    F sender;
    DreieckBox box;
    MeldungId id;
    const char* geleert;  // letters a b c and A B G
    F fokus;
};

// Must return void, because ASSERT_EQ leaves a function with a plain return. It ends only this
// helper, which is enough as long as the callers do nothing after it.
void PruefeAbweisung(const DreieckErgebnis& r, const Abweisung& p)
{
    ASSERT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.box, p.box);
    EXPECT_EQ(r.meldung, p.id);
    EXPECT_EQ(r.fokus, p.fokus);
    const std::string geleert = p.geleert;
    // All six fields are checked in both directions. With "AB", alpha and beta must be cleared and
    // the other four must not, so a field emptied without need fails as well. The letter is
    // printed to show which one was wrong.
    const std::pair<F, char> felder[]
        = {{F::A, 'a'}, {F::B, 'b'}, {F::C, 'c'}, {F::Alpha, 'A'}, {F::Beta, 'B'}, {F::Gamma, 'G'}};
    for (const auto& [feld, buchstabe] : felder)
        EXPECT_EQ(r.Leert(feld), geleert.find(buchstabe) != std::string::npos) << buchstabe;
}

// Shares its parameter type with the suite for arbitrary triangles but needs a class of its own,
// since googletest ties the tables to the fixture name.
class RechtwDreieckAbweisung : public ::testing::TestWithParam<Abweisung> {};

TEST_P(RechtwDreieckAbweisung, ClearsAndFocuses)
{
    PruefeAbweisung(cf::RechtwDreieckBerechnen(GetParam().e), GetParam());
}

// The limits themselves are refused: c equal to a leg is already too small, and an angle of
// exactly 90 is already too large. Two angles are refused even when they fit, as 30 + 60 = 90
// does, because they leave the size open; both are cleared and alpha gets the focus.
INSTANTIATE_TEST_SUITE_P(Checks, RechtwDreieckAbweisung,
    ::testing::Values(Abweisung{"CEqualsA", {5, 0, 5, 0, 0, 0}, F::Keins, DreieckBox::Text,
                          MeldungId::RDreieckSeiteCZuKlein, "c", F::C},
        Abweisung {
            "CBelowB", {0, 6, 5, 0, 0, 0}, F::Keins, DreieckBox::Text, MeldungId::RDreieckSeiteCZuKlein, "c", F::C},
        Abweisung{"TwoAngles", {0, 0, 0, 30, 60, 0}, F::Keins, DreieckBox::Text, MeldungId::RDreieckZweiWinkel, "AB",
            F::Alpha},
        Abweisung{"AlphaNinety", {3, 0, 0, 90, 0, 0}, F::Keins, DreieckBox::Text, MeldungId::RDreieckAlphaZuGross, "A",
            F::Alpha},
        Abweisung{"BetaNinety", {3, 0, 0, 0, 90, 0}, F::Keins, DreieckBox::Text, MeldungId::RDreieckBetaZuGross, "B",
            F::Beta}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RechtwDreieck, TinyAngleGivesNoInfinity)
{
    // The legs would overflow: refused as out of range, never shown as inf.
    const auto r = cf::RechtwDreieckBerechnen({1e300, 0, 0, 1e-300, 0, 0});
    // The other leg would be 1e300 / tan(1e-300 degrees), around 1e601, far beyond the largest
    // double of about 1.8e308.
    EXPECT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.box, DreieckBox::Ausserhalb);
}

// ---- Any triangle: checks
// ------------------------------------------------------------

class BelDreieckAbweisung : public ::testing::TestWithParam<Abweisung> {};

// The sender is the field the user last acted on; it can change where the focus goes. The final
// true says that the angles were typed in degrees.
TEST_P(BelDreieckAbweisung, InOrder)
{
    const auto& p = GetParam();
    PruefeAbweisung(cf::BelDreieckBerechnen(p.e, p.sender, true), p);
}

// Two sides with an angle not between them are ambiguous, so that angle is cleared and the focus
// goes to the enclosed angle, or to the third side if the enclosed angle is the sender. Sides that
// just meet, as 1 + 2 = 3, count as too long. Three angles are refused even at a sum of 180, since
// they fix no size. In SizeCheck, a comes out near 0.0002 beside sides of about 10; that refusal
// clears nothing and sets no focus.
INSTANTIATE_TEST_SUITE_P(Checks, BelDreieckAbweisung,
    ::testing::Values(
        // Angles are checked first, alpha before gamma,
        // even with too few values.
        Abweisung{"AlphaOf180", {0, 0, 0, 180, 0, 200}, F::Alpha, DreieckBox::Text, MeldungId::DreieckAlphaFalsch, "A",
            F::Alpha},
        Abweisung{"BetaBelowTenThousandth", {1, 1, 0, 0, 0.00005, 0}, F::Beta, DreieckBox::Text,
            MeldungId::DreieckBetaFalsch, "B", F::Beta},
        Abweisung{"GammaOf200", {1, 1, 0, 0, 0, 200}, F::Gamma, DreieckBox::Text, MeldungId::DreieckGammaFalsch, "G",
            F::Gamma},
        // Not enclosed: the sender never takes the focus
        // where there is an alternative.
        Abweisung {
            "ABAlpha", {5, 7, 0, 30, 0, 0}, F::Alpha, DreieckBox::KeinEindeutiges, MeldungId::Keine, "A", F::Gamma},
        Abweisung{"ABBeta", {5, 7, 0, 0, 30, 0}, F::B, DreieckBox::KeinEindeutiges, MeldungId::Keine, "B", F::Gamma},
        Abweisung {
            "ABBetaFromGamma", {5, 7, 0, 0, 30, 0}, F::Gamma, DreieckBox::KeinEindeutiges, MeldungId::Keine, "B", F::C},
        Abweisung{"ACAlpha", {5, 0, 7, 30, 0, 0}, F::C, DreieckBox::KeinEindeutiges, MeldungId::Keine, "A", F::Beta},
        Abweisung {
            "ACAlphaFromBeta", {5, 0, 7, 30, 0, 0}, F::Beta, DreieckBox::KeinEindeutiges, MeldungId::Keine, "A", F::B},
        Abweisung {
            "ACGamma", {5, 0, 7, 0, 0, 30}, F::Gamma, DreieckBox::KeinEindeutiges, MeldungId::Keine, "G", F::Beta},
        Abweisung {
            "BCBeta", {0, 5, 7, 0, 30, 0}, F::Beta, DreieckBox::KeinEindeutiges, MeldungId::Keine, "B", F::Alpha},
        Abweisung {
            "BCGamma", {0, 5, 7, 0, 0, 30}, F::Gamma, DreieckBox::KeinEindeutiges, MeldungId::Keine, "G", F::Alpha},
        Abweisung {
            "SideCTooLong", {1, 2, 3, 0, 0, 0}, F::C, DreieckBox::Text, MeldungId::DreieckSeiteCZuLang, "c", F::C},
        Abweisung {
            "SideBTooLong", {1, 3, 2, 0, 0, 0}, F::C, DreieckBox::Text, MeldungId::DreieckSeiteBZuLang, "b", F::B},
        Abweisung {
            "SideATooLong", {3, 1, 2, 0, 0, 0}, F::C, DreieckBox::Text, MeldungId::DreieckSeiteAZuLang, "a", F::A},
        Abweisung{"GammaTooSmall", {5, 3, 0, 0, 0, 0.0001}, F::Gamma, DreieckBox::Text, MeldungId::DreieckGammaZuKlein,
            "G", F::Gamma},
        Abweisung{"BetaTooSmall", {0.3, 0, 0.1, 0, 0.0001, 0}, F::Beta, DreieckBox::Text,
            MeldungId::DreieckBetaZuKlein, "B", F::Beta},
        Abweisung{"AlphaTooSmall", {0, 5, 3, 0.0001, 0, 0}, F::Alpha, DreieckBox::Text, MeldungId::DreieckAlphaZuKlein,
            "A", F::Alpha},
        Abweisung{"ThreeAngles", {0, 0, 0, 60, 60, 60}, F::Gamma, DreieckBox::Text, MeldungId::DreieckDreiWinkel,
            "ABG", F::Alpha},
        Abweisung{"AngleSum", {1, 0, 0, 100, 90, 0}, F::Beta, DreieckBox::Text, MeldungId::DreieckWinkelsummeGrad,
            "ABG", F::Alpha},
        Abweisung {
            "SizeCheck", {0, 0, 10, 0.001, 60, 0}, F::Beta, DreieckBox::Ausserhalb, MeldungId::Keine, "", F::Keins}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BelDreieck, NotEnclosedNamesTheEnclosedAngle)
{
    // The enclosed angle is the one opposite the missing side: a and b give gamma, a and c give
    // beta, b and c give alpha. winkelName is a C string, so STREQ compares the text and not the
    // pointers.
    EXPECT_STREQ(cf::BelDreieckBerechnen({5, 7, 0, 30, 0, 0}, F::Alpha, true).winkelName, "Gamma");
    EXPECT_STREQ(cf::BelDreieckBerechnen({5, 0, 7, 0, 0, 30}, F::Gamma, true).winkelName, "Beta");
    EXPECT_STREQ(cf::BelDreieckBerechnen({0, 5, 7, 0, 30, 0}, F::Beta, true).winkelName, "Alpha");
}

TEST(BelDreieck, AngleSumNamesTheUnit)
{
    // 100 + 90 gon is 171 degrees: only in degrees is the pair too large,
    // and the message follows the unit the angles were typed in.
    EXPECT_EQ(cf::BelDreieckBerechnen({1, 0, 0, 100, 90, 0}, F::Beta, true).meldung, MeldungId::DreieckWinkelsummeGrad);
    // The flag selects the wording only. The numbers are still taken as degrees, or 190 would stay
    // below the 200 gon limit and pass.
    EXPECT_EQ(cf::BelDreieckBerechnen({1, 0, 0, 100, 90, 0}, F::Beta, false).meldung, MeldungId::DreieckWinkelsummeGon);
    EXPECT_EQ(
        cf::MeldungText(MeldungId::DreieckWinkelsummeGon, "EN"), "The sum of all angles in a triangle is 200 gon.");
    EXPECT_EQ(cf::MeldungText(MeldungId::DreieckGammaFalsch, "EN"), "The angle gamma was entered incorrectly.");
}

TEST(BelDreieck, OnlyExactlyThreeValuesCompute)
{
    EXPECT_EQ(cf::BelDreieckBerechnen({3, 4, 0, 0, 0, 0}, F::B, true).ausgang, Ausgang::Nichts);
    // A fourth value is not checked against the others: 30 contradicts the 3-4-5 sides, yet the
    // outcome is Nichts and not a message.
    EXPECT_EQ(cf::BelDreieckBerechnen({3, 4, 5, 30, 0, 0}, F::Alpha, true).ausgang, Ausgang::Nichts);
}

// ---- Any triangle: the nineteen cases
// -------------------------------------------------

struct Bekannt {
    double a, b, c, alpha, beta, gamma;
};

// Builds the reference from three sides by the law of cosines, taking gamma from the angle sum.
// The sides must form a real triangle, or acos yields NaN. For 3, 5, 7: alpha = acos(65 / 70) =
// 21.79, beta = acos(33 / 42) = 38.21, leaving gamma = 120.
Bekannt Aus(double a, double b, double c)
{
    const double al = std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / kPi;
    const double be = std::acos((a * a + c * c - b * b) / (2 * a * c)) * 180 / kPi;
    return {a, b, c, al, be, 180 - al - be};
}

// Holds the whole triangle plus the choice of three values to pass on, so one reference can serve
// many cases.
struct BelFall {
    const char* name;
    double a, b, c;  // the reference triangle
    const char* geben;  // which values are given: letters a b c and A B G
    int fall;
};

class BelDreieckFaelle : public ::testing::TestWithParam<BelFall> {};

TEST_P(BelDreieckFaelle, SolvesTheReference)
{
    const auto& p = GetParam();
    const Bekannt k = Aus(p.a, p.b, p.c);
    const std::string g = p.geben;
    auto hat = [&g](char x) { return g.find(x) != std::string::npos; };
    // Values not listed go in as 0, meaning not given: "abG" on 5, 6, 7 becomes a = 5, b = 6 and
    // gamma, with c, alpha and beta at 0.
    const DreieckEingabe e{hat('a') ? k.a : 0, hat('b') ? k.b : 0, hat('c') ? k.c : 0, hat('A') ? k.alpha : 0,
        hat('B') ? k.beta : 0, hat('G') ? k.gamma : 0};
    const auto r = cf::BelDreieckBerechnen(e, F::Keins, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.fall, p.fall);
    EXPECT_NEAR(r.a, k.a, 1e-9);
    EXPECT_NEAR(r.b, k.b, 1e-9);
    EXPECT_NEAR(r.c, k.c, 1e-9);
    EXPECT_NEAR(r.alpha, k.alpha, 1e-9);
    EXPECT_NEAR(r.beta, k.beta, 1e-9);
    EXPECT_NEAR(r.gamma, k.gamma, 1e-9);
    // hoehe is the height on side c, which equals a * sin(beta).
    EXPECT_NEAR(r.hoehe, k.a * std::sin(k.beta * kPi / 180), 1e-9);
    EXPECT_NEAR(r.flaeche, 0.5 * k.a * k.b * std::sin(k.gamma * kPi / 180), 1e-9);
}

// With three sides, cases 1 to 3 mean an obtuse alpha, beta or gamma and case 4 an acute triangle.
// With two sides and their angle, cases 5, 7 and 12 have an obtuse angle that must be derived. An
// obtuse angle that is given does not count, so the last row, with gamma = 120 given, is case 6
// and not 5.
INSTANTIATE_TEST_SUITE_P(Faelle, BelDreieckFaelle,
    ::testing::Values(BelFall{"F01_ObtuseAlpha", 7, 3, 5, "abc", 1}, BelFall{"F02_ObtuseBeta", 3, 7, 5, "abc", 2},
        BelFall{"F03_ObtuseGamma", 3, 5, 7, "abc", 3}, BelFall{"F04_Acute", 5, 6, 7, "abc", 4},
        BelFall{"F05_abGamma_ObtuseAlpha", 7, 3, 5, "abG", 5}, BelFall{"F06_abGamma", 5, 6, 7, "abG", 6},
        BelFall{"F07_acBeta_ObtuseAlpha", 7, 3, 5, "acB", 7}, BelFall{"F08_acBeta", 5, 6, 7, "acB", 8},
        BelFall{"F09_aAlphaBeta", 5, 6, 7, "aAB", 9}, BelFall{"F10_aAlphaGamma", 5, 6, 7, "aAG", 10},
        BelFall{"F11_aBetaGamma", 5, 6, 7, "aBG", 11}, BelFall{"F12_bcAlpha_ObtuseBeta", 3, 7, 5, "bcA", 12},
        BelFall{"F13_bcAlpha", 5, 6, 7, "bcA", 13}, BelFall{"F14_bAlphaBeta", 5, 6, 7, "bAB", 14},
        BelFall{"F15_bAlphaGamma", 5, 6, 7, "bAG", 15}, BelFall{"F16_bBetaGamma", 5, 6, 7, "bBG", 16},
        BelFall{"F17_cAlphaBeta", 5, 6, 7, "cAB", 17}, BelFall{"F18_cAlphaGamma", 5, 6, 7, "cAG", 18},
        BelFall{"F19_cBetaGamma", 5, 6, 7, "cBG", 19}, BelFall{"F05_ObtuseGammaGiven", 3, 5, 7, "abG", 6}),
    [](const auto& info) { return std::string(info.param.name); });

// A right angle at gamma shares case 3 with the obtuse ones. gamma is compared with EQ on purpose:
// it must be exactly 90, not merely close.
TEST(BelDreieck, ThreeFourFiveIsCaseThreeWithAnExactRightAngle)
{
    const auto r = cf::BelDreieckBerechnen({3, 4, 5, 0, 0, 0}, F::C, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.fall, 3);
    EXPECT_EQ(r.gamma, 90);
    EXPECT_NEAR(r.flaeche, 6, 1e-12);
}

struct Flach {
    const char* name;
    double a, b, c;
};
class BelDreieckFlach : public ::testing::TestWithParam<Flach> {};

TEST_P(BelDreieckFlach, SolvesOrRefusesButNeverNaN)
{
    // Just inside the triangle inequality the cosines pass 1 by rounding: the
    // result is a finite triangle or the out-of-range refusal.
    const auto& p = GetParam();
    const auto r = cf::BelDreieckBerechnen({p.a, p.b, p.c, 0, 0, 0}, F::C, true);
    // Either outcome is accepted, because rounding decides on which side such a triangle falls.
    // What is ruled out is a computed result with a zero angle or a value that is not finite.
    if (r.ausgang == Ausgang::Berechnet) {
        AllesEndlich(r);
        EXPECT_GT(r.alpha, 0);
        EXPECT_GT(r.beta, 0);
        EXPECT_GT(r.gamma, 0);
        EXPECT_NEAR(r.alpha + r.beta + r.gamma, 180, 1e-9);
    } else {
        ASSERT_EQ(r.ausgang, Ausgang::Meldung);
        EXPECT_EQ(r.box, DreieckBox::Ausserhalb);
        // A refusal must leave the case number at 0, so no caller can take it for a solved case.
        EXPECT_EQ(r.fall, 0);
    }
}

// ObtuseUlp uses the largest double below 2. In NeedleA, a * a = 1e-24 vanishes beside 2, so the
// plain cosine of alpha is exactly 1 and acos alone would return an angle of 0.
INSTANTIATE_TEST_SUITE_P(Flach, BelDreieckFlach,
    ::testing::Values(Flach{"Obtuse1e7", 1, 1, 1.9999999}, Flach{"ObtuseUlp", 1, 1, 1.9999999999999998},
        Flach{"NeedleA", 1e-12, 1, 1}, Flach{"BigFlat", 1e6, 1e6, 1999999.9999999},
        Flach{"LongSide", 0.5, 0.5000000000000002, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the table above, this input has to be solved. alpha and beta are about 0.018 degrees
// each, which leaves gamma near 179.96, and the area is about 0.0003.
TEST(BelDreieck, FlatTriangleJustInsideIsSolved)
{
    const auto r = cf::BelDreieckBerechnen({1, 1, 1.9999999, 0, 0, 0}, F::C, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.fall, 3);
    EXPECT_GT(r.gamma, 179.9);
    EXPECT_GT(r.flaeche, 0);
}

// ---- Shared values
// -------------------------------------------------------------------

TEST(DreieckPruefen, SizeCheck)
{
    EXPECT_TRUE(cf::DreieckPruefen(3, 4, 5));
    EXPECT_FALSE(cf::DreieckPruefen(1, 2, 3));
    // The limit is relative to the other sides: 0.0009 beside 10 is refused wherever it stands,
    // while the same length beside 1 passes.
    EXPECT_FALSE(cf::DreieckPruefen(0.0009, 10, 10));
    EXPECT_FALSE(cf::DreieckPruefen(10, 10, 0.0009));
    // Small beside small is a small triangle, not a needle.
    EXPECT_TRUE(cf::DreieckPruefen(0.0009, 1, 1));
}

TEST(DreieckFlaecheHeron, AreaOrNothing)
{
    // Half the perimeter is 6, and sqrt(6 * 1 * 2 * 3) = 6. The calls in these tests pass the
    // longest side first. For 3, 1, 1 the product under the root is negative, so the result is
    // empty instead of NaN.
    EXPECT_DOUBLE_EQ(*cf::DreieckFlaecheHeron(5, 4, 3), 6);
    EXPECT_FALSE(cf::DreieckFlaecheHeron(3, 1, 1).has_value());
}

TEST(DreieckVariantenHoehe, ThreeHeights)
{
    const Bekannt k = Aus(5, 6, 7);
    const double h1 = cf::DreieckVariantenHoehe(1, k.a, k.b, k.c, k.alpha, k.beta, k.gamma);
    const double h2 = cf::DreieckVariantenHoehe(2, k.a, k.b, k.c, k.alpha, k.beta, k.gamma);
    const double h3 = cf::DreieckVariantenHoehe(3, k.a, k.b, k.c, k.alpha, k.beta, k.gamma);
    // Each height is twice the area over its side. The numbering does not follow the side letters:
    // 1 stands on b, 2 on a and 3 on c. The area is sqrt(216), about 14.70, giving heights of
    // about 4.90, 5.88 and 4.20. An unknown number gives 0.
    const double f = *cf::DreieckFlaecheHeron(7, 6, 5);
    EXPECT_NEAR(h1, 2 * f / k.b, 1e-9);
    EXPECT_NEAR(h2, 2 * f / k.a, 1e-9);
    EXPECT_NEAR(h3, 2 * f / k.c, 1e-9);
    EXPECT_EQ(cf::DreieckVariantenHoehe(4, k.a, k.b, k.c, k.alpha, k.beta, k.gamma), 0);
}

TEST(DreieckUmkreis, ThreeFourFiveOnItsHypotenuse)
{
    // The radius is 3 * 4 * 5 / (4 * 6) = 2.5, and the centre is the middle of the hypotenuse,
    // which lies on the base. The angles are rounded to two decimals, yet y must still be exactly
    // 0.
    const auto l = cf::BelDreieckLage(3, 4, 5, 36.87, 53.13, 90);
    ASSERT_TRUE(l);
    const auto k = cf::DreieckUmkreis(*l, 6);
    ASSERT_TRUE(k);
    EXPECT_DOUBLE_EQ(k->radius, 2.5);
    EXPECT_DOUBLE_EQ(k->x, 2.5);
    EXPECT_EQ(k->y, 0);  // the rounding below zero falls back to the bottom side
    // The right triangle in layout 2 lies the same way.
    const auto l2 = cf::RechtwDreieckLage(2, 3, 4, 5, 2.4, 36.87, 53.13);
    ASSERT_TRUE(l2);
    EXPECT_EQ(cf::DreieckUmkreis(*l2, 6)->y, 0);
}

TEST(DreieckUmkreis, ObtuseCentreBelowTheBase)
{
    const Bekannt k = Aus(3, 5, 7);  // gamma 120
    const auto l = cf::BelDreieckLage(k.a, k.b, k.c, k.alpha, k.beta, k.gamma);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->stumpf);
    const auto u = cf::DreieckUmkreis(*l, *cf::DreieckFlaecheHeron(7, 5, 3));
    ASSERT_TRUE(u);
    // By the law of sines, the radius is c / (2 * sin(gamma)), about 4.04, which puts the centre
    // about 2.02 below the base.
    EXPECT_NEAR(u->radius, 7 / (2 * std::sin(120 * kPi / 180)), 1e-9);
    EXPECT_NEAR(u->y, -u->radius / 2, 1e-9);  // R cos 120: below the base
    // Beta above 90 puts the third corner beyond the second.
    const Bekannt s = Aus(3, 7, 5);
    // With beta = 120, the third corner lies at 5 + 3 * cos(60) = 6.5, past the end of side c at
    // 5.
    EXPECT_GT(cf::BelDreieckLage(s.a, s.b, s.c, s.alpha, s.beta, s.gamma)->x3, 5);
    // The radius divides by the area, so an area of 0 must give an empty result.
    EXPECT_FALSE(cf::DreieckUmkreis(*l, 0));
}

// The circles of a solved any triangle as its views show them, against
// values worked out to 40 digits; shown at 8 decimals they must agree.
struct KreisFall {
    const char* name;
    DreieckEingabe e;
    F sender;
    const char* radius;  // at 8 decimals
    const char* x;
    const char* y;
};

// Comparing text checks sign and rounding as displayed. For a radius near 57295.8, eight decimals
// mean 13 correct digits.
std::string Acht(double v) { return cf::FormatiereZahl(v, 8, '.'); }

class DreieckUmkreisFaelle : public ::testing::TestWithParam<KreisFall> {};

TEST_P(DreieckUmkreisFaelle, RadiusAndSignedCentre)
{
    const KreisFall& c = GetParam();
    const DreieckErgebnis r = cf::BelDreieckBerechnen(c.e, c.sender, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    const auto l = cf::BelDreieckLage(r.a, r.b, r.c, r.alpha, r.beta, r.gamma);
    ASSERT_TRUE(l);
    // The solver's own area is passed on here; recomputing it from the derived sides would lose
    // digits in the flat case.
    const auto k = cf::DreieckUmkreis(*l, r.flaeche);
    ASSERT_TRUE(k);
    EXPECT_EQ(Acht(k->radius), c.radius);
    EXPECT_EQ(Acht(k->x), c.x);
    EXPECT_EQ(Acht(k->y), c.y);
    // A second route to the radius, from sides and area without a layout. It must show the same
    // digits as the drawn circle.
    const auto radius = cf::DreieckUmkreisRadius(r.a, r.b, r.c, r.flaeche);
    ASSERT_TRUE(radius);
    EXPECT_EQ(Acht(*radius), c.radius) << "the print form's circumcircle";
}

// The centre sits at x = c / 2 and y = R * cos(gamma), so y is negative only when gamma is obtuse.
// The first and last rows are mirror cases: both have a longest side of sqrt(19) and the same
// radius, but the last has its 120 degrees at alpha and keeps a positive y.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DreieckUmkreisFaelle,
    ::testing::Values(
        // Obtuse at gamma: the centre lies 1.258 below side c.
        KreisFall{"ObtuseGamma120", {2, 3, 0, 0, 0, 120}, F::Gamma, "2.51661148", "2.17944947", "-1.25830574"},
        // A nearly straight gamma: Heron's area would lose the last digits.
        KreisFall{"FlatGamma179_9", {100, 100, 0, 0, 0, 179.9}, F::Gamma, "57295.78678529", "99.99996192",
                  "-57295.69951884"},
        KreisFall{"AcuteFiveSixSeven", {5, 6, 7, 0, 0, 0}, F::C, "3.57217254", "3.50000000", "0.71443451"},
        // Obtuse at alpha: the centre stays above side c.
        KreisFall{"ObtuseAlphaGiven", {0, 3, 2, 120, 0, 0}, F::Alpha, "2.51661148", "1.00000000", "2.30940108"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DreieckInnkreis, FlatTriangleKeepsItsDigits)
{
    const DreieckErgebnis r = cf::BelDreieckBerechnen({100, 100, 0, 0, 0, 179.9}, F::Gamma, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    const auto k = cf::DreieckInnkreis(*cf::BelDreieckLage(r.a, r.b, r.c, r.alpha, r.beta, r.gamma));
    ASSERT_TRUE(k);
    EXPECT_EQ(Acht(k->radius), "0.04363322");
    EXPECT_EQ(Acht(k->x), "99.99996192");
    // The incircle touches the base, so its centre height is the radius itself, and the two must
    // be identical rather than close.
    EXPECT_EQ(k->y, k->radius);
}

TEST(DreieckFlaeche, FlatTriangleFromTheGivenAngle)
{
    // Two sides and the angle between them: half their product and its sine,
    // to the last of ten decimals (Heron on the derived third side is not).
    const DreieckErgebnis r = cf::BelDreieckBerechnen({100, 100, 0, 0, 0, 179.9}, F::Gamma, true);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    // 100 * 100 / 2 * sin(179.9 degrees) = 8.7266...
    EXPECT_EQ(cf::FormatiereZahl(r.flaeche, 10, '.'), "8.7266418295");
    // One side and two angles: the sides follow by the law of sines.
    const DreieckErgebnis s = cf::BelDreieckBerechnen({0, 0, 199.99992385, 0.05, 0.05, 0}, F::Beta, true);
    ASSERT_EQ(s.ausgang, Ausgang::Berechnet);
    // Equal base angles make the triangle isosceles: the height is c / 2 * tan(0.05 degrees), so
    // the area is c * c / 4 times that tangent. It is nearly the same flat triangle as above,
    // entered from its long side.
    EXPECT_NEAR(s.flaeche, 199.99992385 * 199.99992385 / 4 * std::tan(0.05 * kPi / 180), 1e-12);
}

TEST(DreieckInnkreis, LayoutThreeHasEqualDistances)
{
    const auto l = cf::RechtwDreieckLage(3, 3, 4, 5, 2.4, kAlpha345, kBeta345);
    ASSERT_TRUE(l);
    const auto k = cf::DreieckInnkreis(*l);
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->radius, 1, 1e-9);  // (a + b - c) / 2
    // The circle touches both legs, so equal coordinates mean that layout 3 places the legs along
    // the axes.
    EXPECT_NEAR(k->x, k->y, 1e-9);
}

TEST(RechtwDreieckLage, LayoutTwoWithHeightAboveADrawsNothing)
{
    // The height on the hypotenuse cannot exceed a leg, so 3.5 beside a = 3 has no foot point to
    // draw. A layout number of 4 and a side of 0 give an empty result as well.
    EXPECT_FALSE(cf::RechtwDreieckLage(2, 3, 4, 5, 3.5, kAlpha345, kBeta345));
    EXPECT_FALSE(cf::RechtwDreieckLage(4, 3, 4, 5, 2.4, kAlpha345, kBeta345));
    EXPECT_FALSE(cf::RechtwDreieckLage(1, 0, 4, 5, 2.4, kAlpha345, kBeta345));
}

TEST(DreieckPrisma, ValuesFromTheLength)
{
    // Volume is 6 * 10 = 60, the lateral surface is (3 + 4 + 5) * 10 = 120, and the full surface
    // adds both end faces: 120 + 2 * 6 = 132. A length of 0 yields no prism.
    const auto p = cf::DreieckPrismaWerte(3, 4, 5, 6, 10);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->volumen, 60);
    EXPECT_DOUBLE_EQ(p->mantel, 120);
    EXPECT_DOUBLE_EQ(p->oberflaeche, 132);
    EXPECT_FALSE(cf::DreieckPrismaWerte(3, 4, 5, 6, 0));
}

}  // namespace
