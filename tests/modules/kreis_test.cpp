// The plane figures of page "Kreis" as hand-checkable cases: circle from each
// field with the minima, the annulus's three rules and refusals, the
// rectangle's seven cases and unsolved pairs, the parallelogram's ten orders.

#include "modules/kreis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace cf;

// Absolute tolerance for the rectangle and the parallelogram, whose expected values are small
// whole numbers up to 14. The annulus uses a wider one of its own.
constexpr long double kGenau = 1e-12L;

// ---- Field check ----------------------------------------------------------------

struct PruefFall {
    const char* name;
    long double wert;
    // Whether the field's text is empty, kept apart from the value because an empty field and a
    // typed 0 both arrive as 0.
    bool textLeer;
    // Smallest value still accepted. The cases mostly take it from KreisMinimum, so they also pin
    // down the limit of each source field.
    long double minimum;
    FeldPruefung erwartet;
};
class FeldPruefenTest : public ::testing::TestWithParam<PruefFall> {};
TEST_P(FeldPruefenTest, MinimumAndEmptyField)
{
    const auto& c = GetParam();
    // The check returns one of three answers: clear the fields, calculate, or report the value as
    // too small.
    EXPECT_EQ(FeldPruefen(c.wert, c.textLeer, c.minimum), c.erwartet);
}
// Zero clears whether or not the text is empty, but a negative value counts as too small. The
// minimum itself is accepted. For the circumference it is not π times the smallest diameter: that
// would be 0.00314 and would refuse both 0.003 and 0.0031, which must calculate. The L suffix
// matters at the limits, since 0.001 as a double is not the same number as 0.001L and could fall
// on the other side of the comparison.
INSTANTIATE_TEST_SUITE_P(
    Kreis, FeldPruefenTest,
    ::testing::Values(PruefFall{"EmptyField", 0, true, 0.001L, FeldPruefung::Leeren},
                      PruefFall{"ZeroTyped", 0, false, 0.001L, FeldPruefung::Leeren},
                      PruefFall{"DAtMinimum", 0.001L, false, KreisMinimum(KreisQuelle::D), FeldPruefung::Rechnen},
                      PruefFall{"DJustBelow", 0.0009L, false, KreisMinimum(KreisQuelle::D), FeldPruefung::ZuKlein},
                      PruefFall{"DHalfThousandth", 0.0005L, false, KreisMinimum(KreisQuelle::D),
                                FeldPruefung::ZuKlein},
                      PruefFall{"UAtMinimum", 0.003L, false, KreisMinimum(KreisQuelle::Umfang),
                                FeldPruefung::Rechnen},
                      PruefFall{"UTwoThousandths", 0.002L, false, KreisMinimum(KreisQuelle::Umfang),
                                FeldPruefung::ZuKlein},
                      PruefFall{"UJustAbove", 0.0031L, false, KreisMinimum(KreisQuelle::Umfang),
                                FeldPruefung::Rechnen},
                      PruefFall{"AreaJustBelow", 0.0009L, false, KreisMinimum(KreisQuelle::Flaeche),
                                FeldPruefung::ZuKlein},
                      PruefFall{"Negative", -5, false, 0.001L, FeldPruefung::ZuKlein}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Circle -----------------------------------------------------------------------

struct KreisFall {
    const char* name;
    // Says which of the three circle fields the value was typed into, and so which formula leads
    // back to the diameter.
    KreisQuelle quelle;
    long double wert;
};
class KreisTest : public ::testing::TestWithParam<KreisFall> {};
TEST_P(KreisTest, DiameterTenFromEachField)
{
    const auto& c = GetParam();
    // All three values are compared, including the one that was given, so the source field must
    // come back consistent with the other two.
    const KreisWerte k = KreisBerechnen(c.quelle, c.wert);
    EXPECT_NEAR(static_cast<double>(k.d), 10.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(k.umfang), 31.41592653589793, 1e-12);
    EXPECT_NEAR(static_cast<double>(k.flaeche), 78.53981633974483, 1e-12);
}
// The same circle from three sides: circumference 10π = 31.4159 and area 25π = 78.5398. From the
// area, the diameter is the root of 4 · 78.5398 / π = 100.
INSTANTIATE_TEST_SUITE_P(Kreis, KreisTest,
                         ::testing::Values(KreisFall{"FromD", KreisQuelle::D, 10},
                                           KreisFall{"FromU", KreisQuelle::Umfang, 31.415926535897932385L},
                                           KreisFall{"FromArea", KreisQuelle::Flaeche, 78.539816339744830962L}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Kreis, NoValueNoResult)
{
    // Zero stands for a missing value and must give exact zeros in every field, so no tolerance is
    // used.
    const KreisWerte k = KreisBerechnen(KreisQuelle::Flaeche, 0);
    EXPECT_EQ(k.d, 0);
    EXPECT_EQ(k.umfang, 0);
    EXPECT_EQ(k.flaeche, 0);
}

// ---- Annulus ------------------------------------------------------------------------

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// One annulus case. The input lists outer diameter, inner diameter and area, and 0 means that the
// field is not given.
struct RingFall {
    const char* name;
    KreisringEingabe ein;
    Ausgang ausgang;
    MeldungId meldung;
    // Which of the three rules has to apply. It is checked besides the numbers because two rules
    // can give the same annulus.
    KreisringRegel regel;
    // Also filled in for refusals over the inner diameter and for incomplete input, where they
    // show which fields are kept and which become 0.
    long double aussenD, innenD, flaeche;
};
class KreisringTest : public ::testing::TestWithParam<RingFall> {};
TEST_P(KreisringTest, Rules)
{
    const auto& c = GetParam();
    const KreisringErgebnis r = KreisringBerechnen(c.ein);
    EXPECT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.meldung, c.meldung);
    EXPECT_EQ(r.regel, c.regel);
    // After WerteFalsch the three numbers are not compared, so the zeros in that case are only
    // placeholders. The refusal for too large an inner diameter goes on: there the outer diameter
    // stays and the other two must be 0.
    if (c.ausgang == Ausgang::Meldung && c.meldung == MeldungId::WerteFalsch)
        return;
    EXPECT_NEAR(static_cast<double>(r.aussenD), static_cast<double>(c.aussenD), 1e-9);
    // The tolerance of 1e-9 is far below the smallest hole expected, about 0.0000076, so rounding
    // such a hole down to zero would fail here.
    EXPECT_NEAR(static_cast<double>(r.innenD), static_cast<double>(c.innenD), 1e-9);
    EXPECT_NEAR(static_cast<double>(r.flaeche), static_cast<double>(c.flaeche), 1e-9);
}
// Shared by several cases so that each rule can be run backwards: (100 - 36) · π / 4 = 50.265.
const long double kRing106 = (100 - 36) * kPi / 4;  // D 10, d 6
// The diameters are judged first: 10 and 12 are refused even with an area typed, and 10 and 6
// replace a typed area of 1 by 50.265. With 10 and the area, the inner diameter is the root of 100
// - 64 = 36. A full disc gives 0 there, while 78.6 exceeds the disc's 78.54 and is refused. The
// area 7853.98163397 falls 4.48e-9 short of its disc, and the root turns that into a hole of
// 0.0000756.
INSTANTIATE_TEST_SUITE_P(
    Kreisring, KreisringTest,
    ::testing::Values(
        RingFall{"InnerEqualsOuter", {10, 10, 0}, Ausgang::Meldung, MeldungId::KreisringInnenZuGross,
                 KreisringRegel::Keine, 10, 0, 0},
        RingFall{"InnerAboveOuterClearsArea", {10, 12, 30}, Ausgang::Meldung, MeldungId::KreisringInnenZuGross,
                 KreisringRegel::Keine, 10, 0, 0},
        RingFall{"AreaFromDd", {10, 6, 0}, Ausgang::Berechnet, MeldungId::Keine, KreisringRegel::FlaecheAusDd, 10,
                 6, kRing106},
        RingFall{"DdWinOverTypedArea", {10, 6, 1}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::FlaecheAusDd, 10, 6, kRing106},
        RingFall{"InnerFromDAndArea", {10, 0, kRing106}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::InnenAusDA, 10, 6, kRing106},
        RingFall{"AreaOfFullCircleGivesNoHole", {10, 0, 100 * kPi / 4}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::InnenAusDA, 10, 0, 100 * kPi / 4},
        RingFall{"AreaOfFullCircleAsTyped", {10, 0, 78.539816339744830962L}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::InnenAusDA, 10, 0, 78.539816339744830962L},
        // A few hundred-millionths short of the disc is a real hole, not noise.
        RingFall{"AreaJustShortOfTheDisc", {100, 0, 7853.98163397L}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::InnenAusDA, 100, 0.0000755516731081722L, 7853.98163397L},
        RingFall{"AreaJustShortOfTheSmallDisc", {10, 0, 78.5398163397L}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::InnenAusDA, 10, 0.0000075551673108172L, 78.5398163397L},
        RingFall{"AreaAboveFullCircle", {10, 0, 78.6L}, Ausgang::Meldung, MeldungId::WerteFalsch,
                 KreisringRegel::Keine, 0, 0, 0},
        RingFall{"OuterFromInnerAndArea", {0, 6, kRing106}, Ausgang::Berechnet, MeldungId::Keine,
                 KreisringRegel::AussenAusdA, 10, 6, kRing106},
        RingFall{"OuterAlone", {10, 0, 0}, Ausgang::Nichts, MeldungId::Keine, KreisringRegel::Keine, 10, 0, 0},
        RingFall{"AreaAlone", {0, 0, 5}, Ausgang::Nichts, MeldungId::Keine, KreisringRegel::Keine, 0, 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rectangle ---------------------------------------------------------------------

// L, b, e, A, P; the 3-4-5 rectangle: L 4, b 3, e 5, A 12, P 14.
struct ReckFall {
    const char* name;
    // The struct is shared with the parallelogram, but its second and third fields change meaning:
    // width and diagonal here, second side and width there. 0 marks a field as not given.
    RechteckEingabe ein;
    int fall;  // 0: refused with WerteFalsch, -1: nothing
};
class RechteckTest : public ::testing::TestWithParam<ReckFall> {};
TEST_P(RechteckTest, CasesAndRefusals)
{
    const auto& c = GetParam();
    const RechteckErgebnis r = RechteckBerechnen(c.ein);
    // With too little input only the outcome is checked; the other members of the result are left
    // open.
    if (c.fall == -1) {
        EXPECT_EQ(r.ausgang, Ausgang::Nichts);
        return;
    }
    if (c.fall == 0) {
        EXPECT_EQ(r.ausgang, Ausgang::Meldung);
        EXPECT_EQ(r.meldung, MeldungId::WerteFalsch);
        return;
    }
    // Stops here on any other outcome, so that values from a failed calculation are not compared.
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    // The case number matters because all seven cases lead to the same rectangle; the values alone
    // would not show which pair was used.
    EXPECT_EQ(r.fall, c.fall);
    EXPECT_NEAR(static_cast<double>(r.werte.laenge), 4, kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.feldD), 3, kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.feldU), 5, kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.flaeche), 12, kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.umfang), 14, kGenau);
}
// Each case starts from one side and finds the other: the root of 25 - 16 = 9 gives 3 from the
// diagonal, 12 / 4 = 3 from the area, 14 / 2 - 4 = 3 from the perimeter. Length with area comes
// before the perimeter, so a typed 100 is replaced by 14. A diagonal equal to the side, or a
// perimeter of twice the side, leaves 0 for the other side and is refused. Pairs without any side
// are refused too, while a single value gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Rechteck, RechteckTest,
    ::testing::Values(ReckFall{"Case1LengthWidth", {4, 3, 0, 0, 0}, 1},
                      ReckFall{"Case2LengthDiagonal", {4, 0, 5, 0, 0}, 2},
                      ReckFall{"Case3LengthArea", {4, 0, 0, 12, 0}, 3},
                      ReckFall{"Case3EvenWithPerimeter", {4, 0, 0, 12, 100}, 3},
                      ReckFall{"Case4LengthPerimeter", {4, 0, 0, 0, 14}, 4},
                      ReckFall{"Case5WidthDiagonal", {0, 3, 5, 0, 0}, 5},
                      ReckFall{"Case6WidthArea", {0, 3, 0, 12, 0}, 6},
                      ReckFall{"Case7WidthPerimeter", {0, 3, 0, 0, 14}, 7},
                      ReckFall{"DiagonalEqualsLength", {5, 0, 5, 0, 0}, 0},
                      ReckFall{"DiagonalBelowLength", {5, 0, 4, 0, 0}, 0},
                      ReckFall{"DiagonalEqualsWidth", {0, 5, 5, 0, 0}, 0},
                      ReckFall{"PerimeterTwiceLength", {4, 0, 0, 0, 8}, 0},
                      ReckFall{"PerimeterBelowTwiceLength", {4, 0, 0, 0, 6}, 0},
                      ReckFall{"PerimeterTwiceWidth", {0, 3, 0, 0, 6}, 0},
                      ReckFall{"AreaPerimeterUnsolved", {0, 0, 0, 12, 14}, 0},
                      ReckFall{"AreaDiagonalUnsolved", {0, 0, 5, 12, 0}, 0},
                      ReckFall{"PerimeterDiagonalUnsolved", {0, 0, 5, 0, 14}, 0},
                      ReckFall{"LengthAlone", {4, 0, 0, 0, 0}, -1},
                      ReckFall{"Nothing", {0, 0, 0, 0, 0}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Parallelogram -------------------------------------------------------------------

// L, L1, b, A, P; the expected five values (0: left open).
struct RauteFall {
    const char* name;
    RechteckEingabe ein;
    int fall;  // 0: refused with KeinParallelogramm, -1: nothing
    // Expected message of a successful calculation: unlike the rectangle, the parallelogram
    // reports a notice along with its result. Refused cases leave it at Keine, and the test does
    // not read it for them.
    MeldungId hinweis;
    // Not simply the input completed: an entry of 0 can also mean that a typed value is dropped.
    // Empty braces set all five to zero for cases whose values are not compared.
    RechteckEingabe aus;
};
class RauteTest : public ::testing::TestWithParam<RauteFall> {};
TEST_P(RauteTest, OrdersAndNotices)
{
    const auto& c = GetParam();
    const RechteckErgebnis r = RauteBerechnen(c.ein);
    if (c.fall == -1) {
        EXPECT_EQ(r.ausgang, Ausgang::Nichts);
        return;
    }
    if (c.fall == 0) {
        EXPECT_EQ(r.ausgang, Ausgang::Meldung);
        EXPECT_EQ(r.meldung, MeldungId::KeinParallelogramm);
        return;
    }
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    // Counts only the orders that can be solved, so it differs from the number in the case name:
    // Order7 expects 5 and Order9 expects 6.
    EXPECT_EQ(r.fall, c.fall);
    EXPECT_EQ(r.meldung, c.hinweis);
    // Fields left open are compared as well, so a value that was not determined must come back as
    // 0 and not as the number typed.
    EXPECT_NEAR(static_cast<double>(r.werte.laenge), static_cast<double>(c.aus.laenge), kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.feldD), static_cast<double>(c.aus.feldD), kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.feldU), static_cast<double>(c.aus.feldU), kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.flaeche), static_cast<double>(c.aus.flaeche), kGenau);
    EXPECT_NEAR(static_cast<double>(r.werte.umfang), static_cast<double>(c.aus.umfang), kGenau);
}
// Two pieces of input fix only part of the figure. Sides 4 and 3 give the perimeter 14, and the
// typed width 2 and area 8 are dropped. Length and width give 4 · 2 = 8 but no second side. Going
// back, 14 / 2 - 3 = 4 and 8 / 2 = 4 find the length. Orders 5, 6, 8 and 10 are refused. So is a
// perimeter that leaves nothing for the other side: 8 / 2 - 4 = 0, or 4 / 2 - 3 = -1.
INSTANTIATE_TEST_SUITE_P(
    Raute, RauteTest,
    ::testing::Values(
        RauteFall{"Order1LengthSide", {4, 3, 2, 8, 0}, 1, MeldungId::RauteNurUmfang, {4, 3, 0, 0, 14}},
        RauteFall{"Order2LengthWidth", {4, 0, 2, 0, 0}, 2, MeldungId::RauteNurFlaeche, {4, 0, 2, 8, 0}},
        RauteFall{"Order3LengthArea", {4, 0, 0, 8, 0}, 3, MeldungId::RauteNurBreite, {4, 0, 2, 8, 0}},
        RauteFall{"Order4LengthPerimeter", {4, 0, 0, 0, 14}, 4, MeldungId::RauteNurL1, {4, 3, 0, 0, 14}},
        RauteFall{"Order5SideWidth", {0, 3, 2, 0, 0}, 0, MeldungId::Keine, {}},
        RauteFall{"Order6SideArea", {0, 3, 0, 8, 0}, 0, MeldungId::Keine, {}},
        RauteFall{"Order7SidePerimeter", {0, 3, 0, 0, 14}, 5, MeldungId::RauteNurL, {4, 3, 0, 0, 14}},
        RauteFall{"Order8AreaPerimeter", {0, 0, 0, 8, 14}, 0, MeldungId::Keine, {}},
        RauteFall{"Order9AreaWidth", {0, 0, 2, 8, 0}, 6, MeldungId::RauteNurL, {4, 0, 2, 8, 0}},
        RauteFall{"Order10PerimeterWidth", {0, 0, 2, 0, 14}, 0, MeldungId::Keine, {}},
        RauteFall{"SideThreePerimeterFour", {0, 3, 0, 0, 4}, 0, MeldungId::Keine, {}},
        RauteFall{"PerimeterTwiceLength", {4, 0, 0, 0, 8}, 0, MeldungId::Keine, {}},
        RauteFall{"PerimeterTwiceSide", {0, 3, 0, 0, 6}, 0, MeldungId::Keine, {}},
        RauteFall{"LengthAlone", {4, 0, 0, 0, 0}, -1, MeldungId::Keine, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
