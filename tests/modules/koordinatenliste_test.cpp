/*
 * Checks the coordinate lists as finished text: each writer takes a figure's numbers and a format
 * and returns heading lines followed by one line per point, which the tests compare literally or
 * by index. The format carries decimals, decimal separator, numbering, axis letters and language,
 * so the same geometry is run through different formats. An empty list stands for refused input,
 * and the limits are tested from both sides. Only the test of the shared state writes to the
 * global settings, and it resets them before and after itself.
 */
#include "core/gemeinsam.h"
#include "modules/koordinatenliste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using ::testing::ElementsAre;
using cf::ListenFormat;
using cf::ListenZeilen;

// The axis letters default to X and Y, so only tests about other axes have to pass them.
ListenFormat Format(int kommastellen, char trenner, bool nummeriert, const char* sprache, char a1 = 'X',
                    char a2 = 'Y')
{
    ListenFormat f;
    f.kommastellen = kommastellen;
    f.trenner = trenner;
    f.nummeriert = nummeriert;
    f.achse1 = a1;
    f.achse2 = a2;
    f.sprache = sprache;
    return f;
}

// Recognises a negative zero only in lists with three decimals and a point, so callers must use
// that format. The first coordinate is followed by a space and the second ends the line, hence the
// two searches. A value such as -10.000 does not match, because the minus must stand directly
// before the zero. An empty list gives false.
bool ZeigtMinusNull(const ListenZeilen& z)
{
    // The size test comes first because size() - 6 is unsigned and would wrap around on a shorter
    // line.
    for (const auto& zeile : z)
        if (zeile.find("-0.000 ") != std::string::npos ||
            (zeile.size() >= 6 && zeile.compare(zeile.size() - 6, 6, "-0.000") == 0))
            return true;
    return false;
}

// --- Bolt circle -----------------------------------------------------------

TEST(LochkreisListe, FourHolesCommaTwoDecimalsEnglish)
{
    // The third argument is the diameter: 100 puts the holes 50 from the centre, 90 degrees apart.
    // The comma is the decimal separator; the two coordinates are always parted by a space.
    const auto z = cf::LochkreisListenZeilen(4, 0, 100, 0, 0, Format(2, ',', true, "EN"));
    EXPECT_THAT(z, ElementsAre("A regular bolt circle with 4 holes", "N1 X50,00 Y0,00", "N2 X0,00 Y50,00",
                               "N3 X-50,00 Y0,00", "N4 X0,00 Y-50,00"));
}

TEST(LochkreisListe, FourHolesPointEightDecimalsGerman)
{
    // Eight decimals leave less room for rounding to hide a remainder, and the zeros at 90, 180
    // and 270 degrees must still appear without a minus sign.
    const auto z = cf::LochkreisListenZeilen(4, 0, 100, 0, 0, Format(8, '.', true, "DE"));
    EXPECT_THAT(z, ElementsAre("Ein Regelmäßiger Lochkreis mit 4 Bohrungen", "N1 X50.00000000 Y0.00000000",
                               "N2 X0.00000000 Y50.00000000", "N3 X-50.00000000 Y0.00000000",
                               "N4 X0.00000000 Y-50.00000000"));
}

TEST(LochkreisListe, OneHoleAtMinus300LiesAt60DegreesSingular)
{
    // -300 + 360 = 60 degrees, so X = 50 · cos 60 = 25 and Y = 50 · sin 60 = 43.301. A count of
    // one also switches the heading to the singular.
    EXPECT_THAT(cf::LochkreisListenZeilen(1, -300, 100, 0, 0, Format(3, '.', true, "EN")),
                ElementsAre("A regular bolt circle with 1 hole", "N1 X25.000 Y43.301"));
    // Without numbering the line starts directly with the axis letter; the N1 and its space both
    // disappear.
    EXPECT_THAT(cf::LochkreisListenZeilen(1, -300, 100, 0, 0, Format(3, ',', false, "DE")),
                ElementsAre("Ein Regelmäßiger Lochkreis mit 1 Bohrung", "X25,000 Y43,301"));
}

TEST(LochkreisListe, EveryQuadrantRuleAroundAnOffsetCentre)
{
    // Start 90: angles 90, 150, 210, 270, 330 and 390 (past the full circle).
    const auto z = cf::LochkreisListenZeilen(6, 90, 80, 10, -5, Format(3, '.', false, "EN"));
    // The radius is 40 and the step 60 degrees. At 150 degrees X = 10 - 34.641 = -24.641 and Y =
    // -5 + 20 = 15. The last hole, at 390, has to land where 30 degrees does: X = 10 + 34.641 =
    // 44.641.
    EXPECT_THAT(z, ElementsAre("A regular bolt circle with 6 holes", "X10.000 Y35.000", "X-24.641 Y15.000",
                               "X-24.641 Y-25.000", "X10.000 Y-45.000", "X44.641 Y-25.000", "X44.641 Y15.000"));
}

TEST(LochkreisListe, SingleHoleAtTheFullCircleEnds)
{
    // Both ends, 360 and -360, are accepted start angles and give the same hole as 0 degrees.
    EXPECT_THAT(cf::LochkreisListenZeilen(1, 360, 100, 0, 0, Format(3, '.', false, "EN")),
                ElementsAre("A regular bolt circle with 1 hole", "X50.000 Y0.000"));
    EXPECT_THAT(cf::LochkreisListenZeilen(1, -360, 100, 0, 0, Format(3, '.', false, "EN")),
                ElementsAre("A regular bolt circle with 1 hole", "X50.000 Y0.000"));
    // -200 + 360 = 160: second quadrant.
    EXPECT_THAT(cf::LochkreisListenZeilen(1, -200, 100, 0, 0, Format(3, '.', false, "EN")),
                ElementsAre("A regular bolt circle with 1 hole", "X-46.985 Y17.101"));
}

// --- Regular polygon --------------------------------------------------------

TEST(N_EckListe, ClockwiseSquareFromNinetyIsExact)
{
    // Angles 90, 0, -90 (kept) and -180 + 360 = 180.
    const auto z = cf::N_EckListenZeilen(0, 4, 90, 100, 0, 0, Format(3, '.', true, "EN"));
    // Direction 0 subtracts the 90-degree step instead of adding it. The polygon has two heading
    // lines and does not repeat its first corner at the end.
    EXPECT_THAT(z, ElementsAre("Regular polygon with 4 sides", "Clockwise ( G2 )", "N1 X0.000 Y50.000",
                               "N2 X50.000 Y0.000", "N3 X0.000 Y-50.000", "N4 X-50.000 Y0.000"));
}

TEST(N_EckListe, CounterclockwiseHexagonGerman)
{
    const auto z = cf::N_EckListenZeilen(1, 6, 0, 10, 0, 0, Format(2, ',', true, "DE"));
    // Direction 1 adds the step of 60 degrees on a radius of 5: the second corner is 5 · cos 60 =
    // 2.50 and 5 · sin 60 = 4.33.
    EXPECT_THAT(z, ElementsAre("Regelmäßiges Vieleck mit 6 Ecken", "Gegen Uhrzeigersinn ( G3 )", "N1 X5,00 Y0,00",
                               "N2 X2,50 Y4,33", "N3 X-2,50 Y4,33", "N4 X-5,00 Y0,00", "N5 X-2,50 Y-4,33",
                               "N6 X2,50 Y-4,33"));
    // Index 1 is the direction line; its wording depends on both the direction argument and the
    // language.
    EXPECT_EQ(cf::N_EckListenZeilen(0, 6, 0, 10, 0, 0, Format(2, ',', true, "DE"))[1], "Im Uhrzeigersinn ( G2 )");
    EXPECT_EQ(cf::N_EckListenZeilen(1, 6, 0, 10, 0, 0, Format(2, ',', true, "EN"))[1], "Counterclockwise ( G3 )");
}

TEST(N_EckListe, PlaneCombosBothZ)
{
    // The second argument is the fallback letter, not used here because "Z+" names an axis itself.
    // Both coordinates then carry the same letter, and the list is written all the same.
    const char a1 = cf::AchsBuchstabe("Z+", 'X');
    const char a2 = cf::AchsBuchstabe("Z+", 'Y');
    const auto z = cf::N_EckListenZeilen(1, 4, 0, 100, 0, 0, Format(3, '.', true, "EN", a1, a2));
    // Two headings plus four corners. The assertion stops the test before the indexing below could
    // run past a shorter list.
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[2], "N1 Z50.000 Z0.000");
    EXPECT_EQ(z[3], "N2 Z0.000 Z50.000");
}

TEST(N_EckListe, CountTruncatesTowardZero)
{
    // 5.9 counts as 5. In the next check 2.99 becomes 2 and is refused, whereas rounding to the
    // nearest number would have let it through as 3.
    EXPECT_EQ(cf::N_EckListenZeilen(1, 5.9, 0, 10, 0, 0, Format(3, '.', true, "EN"))[0],
              "Regular polygon with 5 sides");
    EXPECT_TRUE(cf::N_EckListenZeilen(1, 2.99, 0, 10, 0, 0, Format(3, '.', true, "EN")).empty());
}

// --- Ellipse ----------------------------------------------------------------

TEST(EllipseListe, TwentyPointsUnnumberedRepeatFirstWithoutEnd)
{
    const auto z = cf::EllipseListenZeilen(1, 20, 0, 100, 50, 0, 0, Format(3, '.', false, "EN"));
    // One heading, 20 points and the first point again, which closes the curve. Unlike the
    // polygon, the ellipse puts its direction into the single heading line.
    ASSERT_EQ(z.size(), 22u);
    EXPECT_EQ(z[0], "An ellipse through 20 points, Counterclockwise ( G3 )");
    EXPECT_EQ(z[1], "X50.000 Y0.000");
    EXPECT_EQ(z[21], z[1]);
    // The step is 360 / 20 = 18 degrees and the points start at index 1, so index 6 is 5 · 18 = 90
    // degrees. Y is 25, half of the second axis of 50.
    EXPECT_EQ(z[6], "X0.000 Y25.000");     // 90 degrees
    EXPECT_EQ(z[11], "X-50.000 Y0.000");   // 180
    EXPECT_EQ(z[16], "X0.000 Y-25.000");   // 270
    EXPECT_FALSE(ZeigtMinusNull(z));
}

TEST(EllipseListe, NumberedClosesWithEndAndGermanHeading)
{
    const auto z = cf::EllipseListenZeilen(0, 20, 0, 100, 50, 1, 2, Format(2, ',', true, "DE", 'Z', 'A'));
    ASSERT_EQ(z.size(), 22u);
    EXPECT_EQ(z[0], "Eine Ellipse mit 20 Ecken, Im Uhrzeigersinn ( G2 )");
    // The centre 1, 2 is added to the half axis: 1 + 50 = 51 on the first letter, 2 on the second.
    EXPECT_EQ(z[1], "N1 Z51,00 A2,00");
    // Clockwise without wrap-around: the second point lies at -18 degrees.
    EXPECT_EQ(z[2], "N2 Z48,55 A-5,73");
    // With numbering the closing point is labelled END, not N21; in the unnumbered list it has no
    // label.
    EXPECT_EQ(z[21], "END Z51,00 A2,00");
}

// --- Axis points of every writer --------------------------------------------

TEST(Achspunkte, NeverMinusZero)
{
    // Three decimals and a point are what ZeigtMinusNull looks for; another format would make
    // these checks pass without testing anything.
    const auto f = Format(3, '.', false, "EN");
    // Starts at multiples of 90 put points on the axes, where a coordinate is zero and its sign
    // can go wrong; 45 is the start away from them.
    for (double chi : {0.0, 90.0, -90.0, 45.0}) {
        EXPECT_FALSE(ZeigtMinusNull(cf::LochkreisListenZeilen(4, chi, 100, 0, 0, f))) << chi;
        EXPECT_FALSE(ZeigtMinusNull(cf::N_EckListenZeilen(0, 4, chi, 100, 0, 0, f))) << chi;
        EXPECT_FALSE(ZeigtMinusNull(cf::N_EckListenZeilen(1, 4, chi, 100, 0, 0, f))) << chi;
        EXPECT_FALSE(ZeigtMinusNull(cf::EllipseListenZeilen(0, 20, chi, 100, 40, 0, 0, f))) << chi;
        EXPECT_FALSE(ZeigtMinusNull(cf::EllipseListenZeilen(1, 20, chi, 100, 40, 0, 0, f))) << chi;
    }
    EXPECT_FALSE(ZeigtMinusNull(cf::AbwicklungListenZeilen(8, 50, 45, 0, f)));
}

struct KreisFall {
    const char* name;
    double a;
    long double x, y;
};
class PunktAufKreisTest : public ::testing::TestWithParam<KreisFall> {};
TEST_P(PunktAufKreisTest, AxisAnglesAreExact)
{
    const auto& c = GetParam();
    // Centre 10, 20 and diameter 8, so the radius is 4 and 90 degrees must give 10, 24.
    const auto p = cf::PunktAufKreis(10, 20, 8, c.a);
    // The comparison has no tolerance on purpose: on an axis, even a tiny remainder from the sine
    // or cosine counts as a failure.
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
}
INSTANTIATE_TEST_SUITE_P(Winkel, PunktAufKreisTest,
                         ::testing::Values(KreisFall{"Null", 0, 14, 20}, KreisFall{"Neunzig", 90, 10, 24},
                                           KreisFall{"Hundertachtzig", 180, 6, 20},
                                           KreisFall{"Zweihundertsiebzig", 270, 10, 16},
                                           KreisFall{"MinusNeunzig", -90, 10, 16},
                                           KreisFall{"Dreihundertsechzig", 360, 14, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PunktAufKreis, BetweenTheAxesFollowsTheCircle)
{
    // -89, 359 and 449 lie one degree from an axis, where an exact axis rule applied too widely
    // would show. 400 and 449 are past the full circle.
    for (double a : {-89.0, -30.0, 30.0, 100.0, 200.0, 300.0, 359.0, 400.0, 449.0}) {
        const auto p = cf::PunktAufKreis(1, 2, 10, a);
        EXPECT_NEAR(static_cast<double>(p.x), 1 + 5 * std::cos(a * M_PI / 180), 1e-12) << a;
        EXPECT_NEAR(static_cast<double>(p.y), 2 + 5 * std::sin(a * M_PI / 180), 1e-12) << a;
    }
}

// --- Development ------------------------------------------------------------

TEST(AbwicklungListe, EightDivisionsAtFortyFiveDegrees)
{
    const auto z = cf::AbwicklungListenZeilen(8, 50, 45, 0, Format(2, '.', true, "EN"));
    // X runs along the circumference, 2π · 50 / 8 = 39.27 per division. Y is 50 - 50 · cos of the
    // angle: at 45 degrees 50 - 35.36 = 14.64, at 180 degrees 100.
    EXPECT_THAT(z, ElementsAre("A cylindrical development with 8 divisions", "N1 X0.00 Y0.00", "N2 X39.27 Y14.64",
                               "N3 X78.54 Y50.00", "N4 X117.81 Y85.36", "N5 X157.08 Y100.00", "N6 X196.35 Y85.36",
                               "N7 X235.62 Y50.00", "N8 X274.89 Y14.64", "END X314.16 Y0.00"));
}

TEST(AbwicklungListe, UnnumberedStillEndsWithEndGerman)
{
    const auto z = cf::AbwicklungListenZeilen(8, 50, 45, 0, Format(2, ',', false, "DE"));
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0], "Eine Abwicklung mit einer 8 Teilung");
    EXPECT_EQ(z[2], "X39,27 Y14,64");
    // The development keeps END even without numbering, which the ellipse does not.
    EXPECT_EQ(z[9], "END X314,16 Y0,00");
}

TEST(AbwicklungListe, MinusNinetyStartsAtHalfHeight)
{
    const auto z = cf::AbwicklungListenZeilen(8, 50, 45, -90, Format(2, '.', true, "EN"));
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[1], "N1 X0.00 Y50.00");
    // Two divisions on the start lies the lowest point, exactly.
    EXPECT_EQ(z[3], "N3 X78.54 Y0.00");
    // Division 7 lies at -90 + 6 · 45 = 180 degrees, the highest point: 50 + 50 = 100.
    EXPECT_EQ(z[7], "N7 X235.62 Y100.00");
    EXPECT_EQ(z[9], "END X314.16 Y50.00");
}

// --- Counts and angles out of range: no lines ------------------------------

struct LeerFall {
    const char* name;
    // A plain function pointer accepts only lambdas without captures. The writer is called when
    // the test runs, not when the case is registered.
    ListenZeilen (*liste)();
};
class LeereListeTest : public ::testing::TestWithParam<LeerFall> {};
TEST_P(LeereListeTest, NoLines) { EXPECT_TRUE(GetParam().liste().empty()); }

// Stands at namespace scope so that the lambdas below can use it without capturing it.
const ListenFormat kF = Format(3, '.', true, "EN");
// The counts sit just outside what is accepted: 601 against 600, 19 against 20. Direction 2 is
// refused because only 0 and 1 name a direction. NaN compares false with everything, so a check
// written only as "too small or too large" would let it pass. 1e300 does not fit an int, and
// converting it is undefined in C++, so its range has to be judged on the floating-point value.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, LeereListeTest,
    ::testing::Values(
        LeerFall{"N_Eck601", [] { return cf::N_EckListenZeilen(1, 601, 0, 10, 0, 0, kF); }},
        LeerFall{"N_Eck2", [] { return cf::N_EckListenZeilen(1, 2, 0, 10, 0, 0, kF); }},
        LeerFall{"N_EckG3Zwei", [] { return cf::N_EckListenZeilen(2, 6, 0, 10, 0, 0, kF); }},
        LeerFall{"Ellipse601", [] { return cf::EllipseListenZeilen(1, 601, 0, 10, 5, 0, 0, kF); }},
        LeerFall{"Ellipse19", [] { return cf::EllipseListenZeilen(1, 19, 0, 10, 5, 0, 0, kF); }},
        LeerFall{"EllipseG3Zwei", [] { return cf::EllipseListenZeilen(2, 20, 0, 10, 5, 0, 0, kF); }},
        LeerFall{"Lochkreis601", [] { return cf::LochkreisListenZeilen(601, 0, 10, 0, 0, kF); }},
        LeerFall{"Lochkreis0", [] { return cf::LochkreisListenZeilen(0, 0, 10, 0, 0, kF); }},
        LeerFall{"LochkreisNaN",
                 [] { return cf::LochkreisListenZeilen(4, std::numeric_limits<double>::quiet_NaN(), 10, 0, 0, kF); }},
        LeerFall{"LochkreisRiesig", [] { return cf::LochkreisListenZeilen(1e300, 0, 10, 0, 0, kF); }},
        LeerFall{"N_EckUnendlich",
                 [] { return cf::N_EckListenZeilen(1, 6, 0, std::numeric_limits<double>::infinity(), 0, 0, kF); }},
        LeerFall{"Abwicklung0", [] { return cf::AbwicklungListenZeilen(0, 50, 45, 0, kF); }},
        LeerFall{"AbwicklungChi361", [] { return cf::AbwicklungListenZeilen(8, 50, 45, 361, kF); }},
        LeerFall{"AbwicklungChiMinus361", [] { return cf::AbwicklungListenZeilen(8, 50, 45, -361, kF); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Listen, SixHundredPointsAreTheLimit)
{
    // The sizes differ by list: two headings for the polygon, one heading plus the closing point
    // for the ellipse, one heading alone for the bolt circle.
    EXPECT_EQ(cf::N_EckListenZeilen(1, 600, 0, 10, 0, 0, kF).size(), 602u);
    EXPECT_EQ(cf::EllipseListenZeilen(1, 600, 0, 10, 5, 0, 0, kF).size(), 602u);
    EXPECT_EQ(cf::LochkreisListenZeilen(600, 0, 10, 0, 0, kF).size(), 601u);
    // 360 is still an accepted start angle here, while 361 is refused above. 402 lines are the
    // heading, 400 divisions and END.
    EXPECT_EQ(cf::AbwicklungListenZeilen(400, 50, 45, 360, kF).size(), 402u);
}

// --- Axis boxes --------------------------------------------------------------

TEST(Achsen, LettersOfTheComboTexts)
{
    // The fallback differs from the expected letter, which shows that the letter comes from the
    // text.
    EXPECT_EQ(cf::AchsBuchstabe("X+", 'Y'), 'X');
    EXPECT_EQ(cf::AchsBuchstabe("Y+", 'X'), 'Y');
    EXPECT_EQ(cf::AchsBuchstabe("Z+", 'X'), 'Z');
    EXPECT_EQ(cf::AchsBuchstabe("B+", 'X'), 'B');
    EXPECT_EQ(cf::AchsBuchstabe("A+", 'X'), 'A');
    EXPECT_EQ(cf::AchsBuchstabe("", 'X'), 'X');
    // Only capital letters count as axes, so a small z yields the fallback.
    EXPECT_EQ(cf::AchsBuchstabe("z+", 'Y'), 'Y');
}

TEST(Achsen, SameTextMovesTheOtherBox)
{
    // "Y+" chosen in the X box while the Y box shows "Y+": the Y box turns to "X+".
    EXPECT_EQ(cf::AchsenboxAusgleich("Y+", "Y+"), "X+");
    EXPECT_EQ(cf::AchsenboxAusgleich("Z+", "Z+"), "X+");
    EXPECT_EQ(cf::AchsenboxAusgleich("A+", "A+"), "X+");
    EXPECT_EQ(cf::AchsenboxAusgleich("B+", "B+"), "X+");
    // X+ is the usual way out of a clash, so it needs a substitute of its own when X+ is itself
    // the doubled text.
    EXPECT_EQ(cf::AchsenboxAusgleich("X+", "X+"), "Y+");
    // Different texts need no change: the result is the second argument, the text of the box that
    // would have to move.
    EXPECT_EQ(cf::AchsenboxAusgleich("Z+", "Y+"), "Y+");
    EXPECT_EQ(cf::MittelpunktBeschriftung(cf::AchsBuchstabe("Y+", 'X'), false), "Mittelpunkt Y-Achse");
    EXPECT_EQ(cf::MittelpunktBeschriftung(cf::AchsBuchstabe("X+", 'Y'), false), "Mittelpunkt X-Achse");
    // The last argument selects the language: true gives English, false German.
    EXPECT_EQ(cf::MittelpunktBeschriftung(cf::AchsBuchstabe("Z+", 'X'), true), "Center Z-axis");
}

TEST(Listen, FormatFromTheSharedState)
{
    // The settings are global to the test program, so values left by another test must not reach
    // this one.
    cf::ResetGemeinsam();
    cf::G.Sprache = "EN";
    cf::G.DezimalTrenner = ",";
    // Decimals, numbering and letters come from the arguments, separator and language from the
    // shared state, which therefore has to be set before this call.
    const auto f = cf::ListenFormatAktuell(4, false, 'Z', 'B');
    EXPECT_EQ(f.trenner, ',');
    EXPECT_EQ(f.kommastellen, 4);
    // Diameter 3 gives 1.5 at four decimals. The bolt circle writes X and Y although the format
    // carries Z and B.
    EXPECT_EQ(cf::LochkreisListenZeilen(1, 0, 3, 0, 0, f)[1], "X1,5000 Y0,0000");
    cf::G.DezimalTrenner = ".";
    cf::G.Sprache = "en";   // only exactly "EN" is English
    const auto g = cf::ListenFormatAktuell(2, true);
    EXPECT_EQ(g.trenner, '.');
    EXPECT_EQ(cf::LochkreisListenZeilen(2, 0, 4, 0, 0, g)[0], "Ein Regelmäßiger Lochkreis mit 2 Bohrungen");
    // Puts the settings back so that tests running later do not inherit the point and the language
    // set here.
    cf::ResetGemeinsam();
}

}  // namespace
