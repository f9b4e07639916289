/*
 * Checks the conversion between decimal degrees, gon and degrees with minutes and seconds.
 * WinkelZerlegen splits an angle, GradMinuteFeldTexte turns the parts into field texts and
 * GradMinuteAnzeigeText joins them, so the split is judged by its displayed text.
 * GradMinuteRechnen takes whichever fields are filled, and a gon value typed beside an angle is
 * tested for agreement within the rounding of both. The last test repeats that agreement over many
 * reproducible random angles.
 */
#include "modules/gradminute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using cf::Ausgang;
using cf::GradMinuteFeld;
using cf::MeldungId;

struct Zerlegung {
    const char* name;
    long double grad;
    const char* text;  // as the result field shows it
};

// The flag selects prime signs; without it, acute accents are written. The suite below omits the
// argument and expects the accents.
TEST(GradMinuteText, EnglishWritesPrimeAndDoublePrime)
{
    EXPECT_EQ(cf::GradMinuteAnzeigeText({"45", "30", "15"}, true), "45° 30′ 15″");
    EXPECT_EQ(cf::GradMinuteAnzeigeText({"0", "00", "00"}, true), "0° 00′ 00″");
    EXPECT_EQ(cf::GradMinuteAnzeigeText({"45", "30", "15"}, false), "45° 30´ 15´´");
}

// Shares its name with the function under test, which is why that one is called with its cf::
// qualifier.
class WinkelZerlegen : public ::testing::TestWithParam<Zerlegung> {};

// Rounding happens on whole seconds and may carry twice: 10.99999° is 10° 59´ 59.964´´, the
// seconds round to 60, the minutes become 60, and the text reads 11° 00´ 00´´.
TEST_P(WinkelZerlegen, RoundsTheSecondsOnceAndCarries)
{
    const auto w = cf::WinkelZerlegen(GetParam().grad);
    ASSERT_TRUE(w);
    EXPECT_EQ(cf::GradMinuteAnzeigeText(cf::GradMinuteFeldTexte(*w)), GetParam().text);
}

// Zero minutes or seconds appear as two digits, while a single 1 is not padded.
const Zerlegung kZerlegungen[] = {
    {"HalfDegree", 12.5L, "12° 30´ 00´´"},
    {"SecondsCarryIntoDegree", 10.99999L, "11° 00´ 00´´"},
    {"SixTenthsOfASecondRoundUp", 12.00016667L, "12° 00´ 1´´"},
    {"FourTenthsOfASecondVanish", 12 + 0.4L / 3600, "12° 00´ 00´´"},
    {"FiftyNinePointSixSeconds", 12 + 59.6L / 3600, "12° 1´ 00´´"},
    {"SecondsCarryIntoMinute", 45 + 30.0L / 60 + 59.7L / 3600, "45° 31´ 00´´"},
    {"Zero", 0, "0° 00´ 00´´"},
    {"WholeValues", 45 + 30.0L / 60 + 15.0L / 3600, "45° 30´ 15´´"},
    {"LargestDegrees", 999, "999° 00´ 00´´"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, WinkelZerlegen, ::testing::ValuesIn(kZerlegungen),
                         [](const auto& info) { return std::string(info.param.name); });

// Besides NaN and infinity, a negative angle and a finite but enormous one yield no split, so
// callers have to test the result before using it.
TEST(WinkelZerlegenGrenzen, NoSplitWithoutAFiniteAngle)
{
    EXPECT_FALSE(cf::WinkelZerlegen(NAN));
    EXPECT_FALSE(cf::WinkelZerlegen(INFINITY));
    EXPECT_FALSE(cf::WinkelZerlegen(-1));
    EXPECT_FALSE(cf::WinkelZerlegen(1e30L));
}

TEST(GradMinuteRechnen, FromEachForm)
{
    cf::GradMinuteEingabe dezi;
    dezi.dezimal = 12.5;
    auto r = cf::GradMinuteRechnen(dezi);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    // True only when the angle came from the degree, minute and second fields.
    EXPECT_FALSE(r.ausGradMinute);
    // 12.5 · 10 / 9 = 13.888..., which has no exact binary form, hence a tolerance here and plain
    // equality for 90 and 45.5 below.
    EXPECT_NEAR(static_cast<double>(r.gon), 13.888888888888889, 1e-14);
    EXPECT_EQ(r.gms.grad, 12);
    EXPECT_EQ(r.gms.minute, 30);
    EXPECT_EQ(r.gms.sekunde, 0);

    cf::GradMinuteEingabe gon;
    gon.gon = 100;
    r = cf::GradMinuteRechnen(gon);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.dezimal, 90);  // exactly
    EXPECT_EQ(cf::GradMinuteAnzeigeText(cf::GradMinuteFeldTexte(r.gms)), "90° 00´ 00´´");

    cf::GradMinuteEingabe gms;
    gms.gms = {45, 30, 0};
    r = cf::GradMinuteRechnen(gms);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.ausGradMinute);
    EXPECT_EQ(r.dezimal, 45.5L);
    EXPECT_NEAR(static_cast<double>(r.gon), 50.555555555555556, 1e-13);
    EXPECT_EQ(r.gms.grad, 45);
    EXPECT_EQ(r.gms.minute, 30);

    // The decimal value wins over typed degrees.
    cf::GradMinuteEingabe beides;
    // Both the decimal value and the split have to follow the 10; the typed 3 degrees are
    // replaced.
    beides.dezimal = 10;
    beides.gms = {3, 0, 0};
    r = cf::GradMinuteRechnen(beides);
    EXPECT_EQ(r.dezimal, 10);
    EXPECT_EQ(r.gms.grad, 10);
}

// A gon value typed beside an angle: accepted, as typed, when some true angle
// rounds to both; else refused, the field typed last named.
struct GonNeben {
    const char* name;
    // Zero here means the angle was typed as degrees, minutes and seconds instead.
    long double dezimal;
    cf::GradMinuteSekunde gms;
    long double gon;
    int stellen;  // of the decimal and gon fields
    // Decides which field a refusal blames.
    bool gonZuletzt;
    bool passt;
};

class GradMinuteGonNeben : public ::testing::TestWithParam<GonNeben> {};

// Two values agree when their rounding ranges overlap. For 45° 30´ 15´´ the range is 50.5600309 to
// 50.5603395 gon; 50.560 at three decimals covers 50.5595 to 50.5605 and fits, while 50.561 starts
// at 50.5605 and does not.
TEST_P(GradMinuteGonNeben, AcceptedWithinTheRoundingOfBothElseRefused)
{
    const GonNeben& c = GetParam();
    cf::GradMinuteEingabe e;
    e.dezimal = c.dezimal;
    e.gms = c.gms;
    e.gon = c.gon;
    e.stellenDezimal = e.stellenGon = c.stellen;
    e.gonZuletzt = c.gonZuletzt;
    const auto r = cf::GradMinuteRechnen(e);
    if (c.passt) {
        ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
        // Exact equality, because the typed number is returned and not one recomputed from the
        // angle.
        EXPECT_EQ(r.gon, c.gon) << "a typed gon value that agrees stands as typed";
        return;
    }
    ASSERT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, cf::MeldungId::GradMinuteGonPasstNicht);
    // The gon field is the one to empty if it was typed last, or if no decimal value stands beside
    // it.
    EXPECT_EQ(r.gonLeeren, c.gonZuletzt || !(c.dezimal > 0));
}

// 45° 30´ 15´´ is 45.5041667° +- half a second: 50.5600309 to 50.5603395 gon.
const GonNeben kGonNeben[] = {
    {"Dms45_30_15_Gon50", 0, {45, 30, 15}, 50, 3, true, false},
    {"Dms45_Gon51", 0, {45, 0, 0}, 51, 3, true, false},
    {"Dms45_Gon50", 0, {45, 0, 0}, 50, 3, true, true},
    {"Dms45_30_15_Gon50_560", 0, {45, 30, 15}, 50.560L, 3, true, true},
    {"Dms45_30_15_Gon50_559", 0, {45, 30, 15}, 50.559L, 3, true, false},
    {"Dms45_30_15_Gon50_561", 0, {45, 30, 15}, 50.561L, 3, true, false},
    {"Dms45_30_15_Gon50_5600_LowEdge", 0, {45, 30, 15}, 50.5600L, 4, true, true},
    {"Dms45_30_15_Gon50_5603_HighEdge", 0, {45, 30, 15}, 50.5603L, 4, true, true},
    {"Dms45_30_15_Gon50_5599", 0, {45, 30, 15}, 50.5599L, 4, true, false},
    {"Dms45_30_15_Gon50_5604", 0, {45, 30, 15}, 50.5604L, 4, true, false},
    // Decimal degrees carry their own rounding: 45.504 is 45.5035 to 45.5045.
    {"Decimal45_504_Gon50_560", 45.504L, {}, 50.560L, 3, true, true},
    {"Decimal45_504_Gon50_561", 45.504L, {}, 50.561L, 3, true, true},
    {"Decimal45_504_Gon50_562", 45.504L, {}, 50.562L, 3, true, false},
    {"Decimal10_Gon50_DecimalLast", 10, {}, 50, 3, false, false},
    {"Decimal10_Gon50_GonLast", 10, {}, 50, 3, true, false},
};
// In the decimal rows, 45.5045° is 50.56056 gon, so 50.561, which reaches down to 50.5605, still
// overlaps, whereas 50.562 begins at 50.5615.
INSTANTIATE_TEST_SUITE_P(Faelle, GradMinuteGonNeben, ::testing::ValuesIn(kGonNeben),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(GradMinuteRechnen, NothingEnteredNothingHappens)
{
    EXPECT_EQ(cf::GradMinuteRechnen({}).ausgang, Ausgang::Nichts);
    cf::GradMinuteEingabe negativ;
    // Negative values count as empty fields, so they produce no message.
    negativ.dezimal = -5;
    negativ.gon = -1;
    EXPECT_EQ(cf::GradMinuteRechnen(negativ).ausgang, Ausgang::Nichts);
}

TEST(GradMinuteRechnen, NonFiniteAngleIsRefused)
{
    cf::GradMinuteEingabe e;
    e.dezimal = INFINITY;
    const auto r = cf::GradMinuteRechnen(e);
    EXPECT_EQ(r.ausgang, Ausgang::Meldung);
    // The same message the unit conversion gives for a number it cannot handle.
    EXPECT_EQ(r.meldung, MeldungId::EinheitZahlFalsch);
}

// Pairs the largest value a field accepts with one that is just too big, and the message expected
// for the latter.
struct Grenze {
    const char* name;
    GradMinuteFeld feld;
    long double erlaubt;
    long double zuGross;
    MeldungId meldung;
};

class GradMinuteGrenzen : public ::testing::TestWithParam<Grenze> {};

TEST_P(GradMinuteGrenzen, LimitAcceptedOneAboveRefused)
{
    const Grenze& g = GetParam();
    EXPECT_EQ(cf::GradMinuteGrenzePruefen(g.feld, g.erlaubt), MeldungId::Keine);
    EXPECT_EQ(cf::GradMinuteGrenzePruefen(g.feld, g.zuGross), g.meldung);
}

// The decimal limit applies to the fraction as well: 999.001 is refused although its whole part is
// 999.
const Grenze kGrenzen[] = {
    {"Decimal", GradMinuteFeld::Dezimal, 999, 999.001L, MeldungId::GradMinuteMax999},
    {"Gon", GradMinuteFeld::Gon, 999, 1000, MeldungId::GradMinuteMax999},
    {"Degrees", GradMinuteFeld::Grad, 999, 1000, MeldungId::GradMinuteMax999},
    {"Minutes", GradMinuteFeld::Minute, 59, 60, MeldungId::GradMinuteMax59},
    {"Seconds", GradMinuteFeld::Sekunde, 59, 60, MeldungId::GradMinuteMax59},
};

INSTANTIATE_TEST_SUITE_P(Felder, GradMinuteGrenzen, ::testing::ValuesIn(kGrenzen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GradMinuteMeldungen, TextsInBothLanguages)
{
    EXPECT_EQ(cf::MeldungText(MeldungId::GradMinuteMax999, "DE"), "Maximal 999 eingeben !");
    EXPECT_EQ(cf::MeldungText(MeldungId::GradMinuteMax999, "EN"), "Enter at most 999!");
    EXPECT_EQ(cf::MeldungText(MeldungId::GradMinuteMax59, "DE"), "Maximal 59 eingeben !");
    EXPECT_EQ(cf::MeldungText(MeldungId::GradMinuteMax59, "EN"), "Enter at most 59!");
    EXPECT_EQ(cf::MeldungText(MeldungId::EinheitZahlFalsch, "DE"), "Eine der eingegebenen Zahlen ist falsch !");
    EXPECT_EQ(cf::MeldungText(MeldungId::EinheitZahlFalsch, "EN"), "The value entered is too large to convert!");
}

}  // namespace

// True angles from fixed seeds with decimal degrees and gon both typed,
// rounded to 2, 3 and 4 decimals: accepted, and the degrees, minutes and
// seconds shown are one angle with both, each typed value recomputed from
// them (within half a second) agreeing within half a unit of its last digit.
TEST(GradMinuteRechnen, DecimalAndGonBothTypedShowOneAngle)
{
    // Half a unit of the last decimal, 0.005 for two decimals; doubled, it is the rounding step
    // used below.
    const auto halb = [](int stellen) { return 0.5L * std::pow(10.0L, -stellen); };
    for (int stellen : {2, 3, 4})
        for (unsigned saat = 1; saat <= 200; ++saat) {
            // The seed differs for each pair of decimals and run. The generator's raw output is
            // used because the standard fixes it, whereas the results of library distributions may
            // vary between platforms.
            std::mt19937 zufall(saat * 7919u + static_cast<unsigned>(stellen));
            // The quotient lies in [0, 1), so angles run from 0.5 to below 350.5: never rounded to
            // zero, which would count as empty, and well under the limit of 999 in gon too.
            const long double grad = 0.5L + 350.0L * zufall() / 4294967296.0L;
            cf::GradMinuteEingabe e;
            // Rounds to the grid of the chosen decimals: 12.3456 at two decimals is 1234.56 steps,
            // rounded to 1235, so 12.35.
            e.dezimal = std::round(grad / (2 * halb(stellen))) * 2 * halb(stellen);
            // Derived from the true angle, not from the rounded decimal, so the two typed values
            // carry independent rounding errors.
            e.gon = std::round(grad * 10 / 9 / (2 * halb(stellen))) * 2 * halb(stellen);
            e.stellenDezimal = e.stellenGon = stellen;
            const auto r = cf::GradMinuteRechnen(e);
            const std::string name = std::to_string(stellen) + " decimals, seed " + std::to_string(saat);
            ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << name;
            // Neither typed value may be adjusted to suit the other.
            EXPECT_EQ(r.dezimal, e.dezimal) << name;
            EXPECT_EQ(r.gon, e.gon) << name;
            const long double gms = r.gms.grad + r.gms.minute / 60.0L + r.gms.sekunde / 3600.0L;
            // The displayed seconds are whole, so they may be off by half a second; rest only
            // absorbs floating-point noise.
            const long double sekunde = 0.5L / 3600, rest = 1e-12L;
            EXPECT_LE(std::fabs(gms - e.dezimal), halb(stellen) + sekunde + rest) << name;
            // The same allowance in gon, so the half second is scaled by 10 / 9 as the angle is.
            EXPECT_LE(std::fabs(gms * 10 / 9 - e.gon), halb(stellen) + sekunde * 10 / 9 + rest) << name;
        }
}
