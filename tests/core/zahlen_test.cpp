/*
 * Pins down how numbers become text and text becomes numbers, for both '.' and ',' as decimal
 * separator. One table feeds masks and values to the formatter, another feeds texts to the strict
 * parser, and single tests cover the edges the tables leave out. The last parser tests tie the two
 * directions together: formatted text must parse again, and a text too large for long double is
 * refused by one reader but becomes an infinity in the other. No state is shared, so the tests can
 * run in any order.
 */
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The name becomes part of the test's name, so it must be unique within the table and consist of
// letters, digits or underscores.
struct FormatFall {
    const char* name;
    long double wert;
    const char* maske;
    char trenner;
    const char* erwartet;
};

class FormatTest : public ::testing::TestWithParam<FormatFall> {};

TEST_P(FormatTest, FormatsLikeTheMask)
{
    const auto& f = GetParam();
    EXPECT_EQ(cf::FormatFloat(f.maske, f.wert, f.trenner), f.erwartet);
}

// 0.125 is exact in binary and therefore a true tie, while 1.005 has no exact binary form and must
// still give 1.01. A result that rounds to zero loses its minus sign, and 9.9996 gains a digit
// through the carry. Masks "0." and "0" both print no separator.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatTest,
    ::testing::Values(
        FormatFall{"TwoDecimalsPads", 1.5L, "0.00", '.', "1.50"},
        FormatFall{"HalfAwayFromZero", 0.125L, "0.00", '.', "0.13"},
        FormatFall{"NegativeHalfAwayFromZero", -0.125L, "0.00", '.', "-0.13"},
        FormatFall{"TypedValueRoundsUp", 1.005L, "0.00", '.', "1.01"},
        FormatFall{"NoDecimalsNoSeparator", 2.5L, "0.", '.', "3"},
        FormatFall{"NoDecimalsNegative", -2.5L, "0.", ',', "-3"},
        FormatFall{"CommaSeparator", 1234.5678L, "0.000", ',', "1234,568"},
        FormatFall{"CarryThroughNines", 9.9996L, "0.000", '.', "10.000"},
        FormatFall{"TinyNegativeIsPlainZero", -1e-12L, "0.000", '.', "0.000"},
        FormatFall{"NegativeZeroIsPlainZero", -0.0L, "0.00", '.', "0.00"},
        FormatFall{"RoundsToZeroWithoutSign", -0.0004L, "0.000", '.', "0.000"},
        FormatFall{"SmallBelowHalf", 0.0049L, "0.00", '.', "0.00"},
        FormatFall{"SmallAtHalf", 0.005L, "0.00", '.', "0.01"},
        FormatFall{"TenDecimals", 1.0L / 3.0L, "0.0000000000", '.', "0.3333333333"},
        FormatFall{"EightDecimalsOfPi", 3.14159265358979323846L, "0.00000000", '.', "3.14159265"},
        FormatFall{"LargeValue", 123456789012.345L, "0.00", '.', "123456789012.35"},
        FormatFall{"CosineOfRightAngleIsZero", 6.123e-17L, "0.000", '.', "0.000"},
        FormatFall{"MaskWithoutPoint", 7.6L, "0", '.', "8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Format, NonFiniteValuesAreNeverShown)
{
    EXPECT_EQ(cf::FormatiereZahl(std::numeric_limits<long double>::quiet_NaN(), 3, '.'), "");
    EXPECT_EQ(cf::FormatiereZahl(std::numeric_limits<long double>::infinity(), 3, '.'), "");
    EXPECT_EQ(cf::FormatiereZahl(-std::numeric_limits<long double>::infinity(), 0, '.'), "");
}

TEST(Format, MaskHelpers)
{
    EXPECT_EQ(cf::MaskeFuer(0), "0.");
    // A negative count is treated as zero decimals.
    EXPECT_EQ(cf::MaskeFuer(-2), "0.");
    EXPECT_EQ(cf::MaskeFuer(3), "0.000");
    EXPECT_EQ(cf::MaskenKommastellen("0."), 0);
    EXPECT_EQ(cf::MaskenKommastellen("0.0000000000"), 10);
}

// In refused rows wert is only a filler, because it is compared only when gueltig is true.
struct ParseFall {
    const char* name;
    const char* text;
    char trenner;
    bool gueltig;
    long double wert;
};

class ParseTest : public ::testing::TestWithParam<ParseFall> {};

TEST_P(ParseTest, ConvertsOrRefuses)
{
    const auto& f = GetParam();
    const auto r = cf::TextZuZahl(f.text, f.trenner);
    // This has to be an ASSERT: after a mismatch the test must stop before *r reads an empty
    // optional.
    ASSERT_EQ(r.has_value(), f.gueltig) << f.text;
    if (f.gueltig) {
        EXPECT_EQ(*r, f.wert);
    }
}

// Only the chosen separator is accepted, at most once, so grouped digits are refused. Overflow is
// refused too, but underflow is a valid zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    ::testing::Values(
        ParseFall{"PointDecimal", "1.5", '.', true, 1.5L},
        ParseFall{"CommaDecimal", "1,5", ',', true, 1.5L},
        ParseFall{"PointRefusedWhenCommaIsSeparator", "1.5", ',', false, 0},
        ParseFall{"CommaRefusedWhenPointIsSeparator", "1,5", '.', false, 0},
        ParseFall{"Negative", "-3", '.', true, -3.0L},
        ParseFall{"PlusSign", "+3", '.', true, 3.0L},
        ParseFall{"TrailingSeparator", "5.", '.', true, 5.0L},
        ParseFall{"LeadingSeparator", ",25", ',', true, 0.25L},
        ParseFall{"Exponent", "1,5e3", ',', true, 1500.0L},
        ParseFall{"NegativeExponent", "25E-1", '.', true, 2.5L},
        ParseFall{"Blanks", " 12 ", '.', true, 12.0L},
        ParseFall{"Empty", "", '.', false, 0},
        ParseFall{"LoneMinus", "-", '.', false, 0},
        ParseFall{"LoneSeparator", ",", ',', false, 0},
        ParseFall{"MinusSeparator", "-.", '.', false, 0},
        ParseFall{"Grouping", "1.234,5", ',', false, 0},
        ParseFall{"TwoSeparators", "1.2.3", '.', false, 0},
        ParseFall{"Hex", "0x1A", '.', false, 0},
        ParseFall{"Inf", "inf", '.', false, 0},
        ParseFall{"Nan", "nan", '.', false, 0},
        ParseFall{"Letters", "abc", '.', false, 0},
        ParseFall{"ExponentWithoutDigits", "1e", '.', false, 0},
        ParseFall{"InnerBlank", "1 2", '.', false, 0},
        ParseFall{"Overflow", "1e99999", '.', false, 0},
        ParseFall{"Underflow", "1e-99999", '.', true, 0.0L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Parse, KeepsExtendedPrecision)
{
    const auto r = cf::TextZuZahl("0.1", '.');
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 0.1L);
    // This holds only where long double is wider than double: 0.1 rounded to double first keeps
    // that coarser error when widened.
    EXPECT_NE(*r, static_cast<long double>(0.1));
}

TEST(Parse, RoundTripsThroughTheFormatter)
{
    for (const char sep : {'.', ','}) {
        for (const long double v : {0.0L, 1.25L, -17.125L, 99999.999L, 1e-3L}) {
            const auto text = cf::FormatiereZahl(v, 3, sep);
            const auto back = cf::TextZuZahl(text, sep);
            ASSERT_TRUE(back) << text;
            // The texts are compared, not the values. Each v has at most three decimals, so
            // nothing is lost to rounding; 1e-3 gives "0.001" both times.
            EXPECT_EQ(cf::FormatiereZahl(*back, 3, sep), text);
        }
    }
}

// The fields' reading: a number beyond the extended range is an infinity of
// its sign, for the module to refuse; everything else reads as TextZuZahl.
TEST(Parse, OverflowReadsAsInfinityForTheFields)
{
    // This is 10 to the power 5000, written without an exponent, above the roughly 1.19e4932 an
    // extended long double can hold.
    const std::string riesig = "1" + std::string(5000, '0');
    EXPECT_EQ(cf::TextZuZahlMitUeberlauf(riesig, '.'), HUGE_VALL);
    EXPECT_EQ(cf::TextZuZahlMitUeberlauf("-" + riesig, '.'), -HUGE_VALL);
    EXPECT_EQ(cf::TextZuZahlMitUeberlauf("1e99999", '.'), HUGE_VALL);
    EXPECT_EQ(cf::TextZuZahlMitUeberlauf("1e-99999", '.'), 0.0L);
    // Spelled-out infinities stay refused, although the function itself can return one.
    for (const char* kein : {"inf", "nan", "-", "", "1e"})
        EXPECT_FALSE(cf::TextZuZahlMitUeberlauf(kein, '.')) << kein;
    EXPECT_FALSE(cf::TextZuZahl(riesig, '.'));
}

TEST(Parse, ComputableValuesStayBelowWhatTheFieldsShow)
{
    // The limit applies to the magnitude and lies above 9.99e17 and at or below 1e18.
    EXPECT_TRUE(cf::Rechenbar(-9.99e17L));
    EXPECT_FALSE(cf::Rechenbar(1e18L));
    EXPECT_FALSE(cf::Rechenbar(-1e150L));
    EXPECT_FALSE(cf::Rechenbar(HUGE_VALL));
    EXPECT_FALSE(cf::Rechenbar(NAN));
}

TEST(Separator, ExchangeForCopies)
{
    EXPECT_EQ(cf::TrennerTauschen("X12.500 Y-3.250", '.', ','), "X12,500 Y-3,250");
    EXPECT_EQ(cf::TrennerTauschen("12,5", ',', '.'), "12.5");
    // Without the character to be replaced the text comes back unchanged.
    EXPECT_EQ(cf::TrennerTauschen("12,5", '.', ','), "12,5");
}

}  // namespace
