// The one paste rule, as a pure check on texts.

#include "widgets/einfuegen.h"

#include <gtest/gtest.h>

namespace {

// One row of the rule table: a whole text, the settings of the field it should go into, and the
// expected verdict.
struct HaltenFall {
    const char* name;
    const char* text;
    bool minus;
    // Above zero it admits a separator but sets no limit on the digits after it: with 2, "1.23456"
    // still passes, while with 0 "2.5" is refused.
    int kommastellen;
    char trenner;
    bool erwartet;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HaltenFall; without it a failing row prints as raw bytes.
void PrintTo(const HaltenFall& f, std::ostream* os) { *os << f.name; }

class KannHalten : public ::testing::TestWithParam<HaltenFall> {};

TEST_P(KannHalten, WieTippenEsErlaubt)
{
    const HaltenFall& f = GetParam();
    EXPECT_EQ(cf::FeldKannHalten(QString::fromUtf8(f.text), f.minus, f.kommastellen, f.trenner), f.erwartet);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and made of
// ASCII letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Regel, KannHalten,
    ::testing::Values(HaltenFall{"Ganzzahl", "42", false, 2, '.', true},
                      HaltenFall{"Dezimal", "3.5", false, 2, '.', true},
                      HaltenFall{"DezimalKomma", "3,5", false, 2, ',', true},
                      HaltenFall{"FalscherTrenner", "3,5", false, 2, '.', false},
                      HaltenFall{"MehrStellenErlaubt", "1.23456", false, 2, '.', true},
                      HaltenFall{"TrennerOhneStellen", "2.5", false, 0, '.', false},
                      HaltenFall{"MinusOhneMinus", "-3", false, 2, '.', false},
                      HaltenFall{"MinusMitMinus", "-3", true, 2, '.', true},
                      HaltenFall{"MinusNullOhneMinus", "-0", false, 2, '.', false},
                      HaltenFall{"MinusInDerMitte", "1-3", true, 2, '.', false},
                      HaltenFall{"MinusAllein", "-", true, 2, '.', false},
                      HaltenFall{"TrennerAllein", ".", false, 2, '.', false},
                      HaltenFall{"ZweiTrenner", "1.2.3", false, 2, '.', false},
                      HaltenFall{"Leer", "", false, 2, '.', false},
                      HaltenFall{"Buchstaben", "abc", false, 2, '.', false},
                      HaltenFall{"Exponent", "1e5", false, 2, '.', false},
                      HaltenFall{"Leerzeichen", "1 2", false, 2, '.', false},
                      HaltenFall{"Unendlich", "inf", true, 2, '.', false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EinfuegeText, TrennerUndRaenderAngepasst)
{
    EXPECT_EQ(cf::EinfuegeTextVorbereiten(QStringLiteral(" 2.5\r\n"), ','), QStringLiteral("2,5"));
    EXPECT_EQ(cf::EinfuegeTextVorbereiten(QStringLiteral("2,5"), '.'), QStringLiteral("2.5"));
    // Comma and point both become the field's separator, with no guess at thousands grouping; the
    // two separators left here are what the ZweiTrenner row refuses.
    EXPECT_EQ(cf::EinfuegeTextVorbereiten(QStringLiteral("1,234.5"), '.'), QStringLiteral("1.234.5"));
}

TEST(EinfuegeText, ErsetztDieMarkierung)
{
    using cf::TextNachEinfuegen;
    // Position 0 and length 2 mark "12", which "7" replaces; ".34" stays.
    EXPECT_EQ(TextNachEinfuegen(QStringLiteral("12.34"), 0, 2, QStringLiteral("7"), false, 2, '.'),
              QStringLiteral("7.34"));
    // Length 0 marks nothing, so the text goes in at position 1: "1" + ".5" + "2".
    EXPECT_EQ(TextNachEinfuegen(QStringLiteral("12"), 1, 0, QStringLiteral(".5"), false, 2, '.'),
              QStringLiteral("1.52"));
    // The verdict falls on the resulting text: "-3" alone would pass with minus allowed, but
    // "1-32" has it in the middle.
    EXPECT_EQ(TextNachEinfuegen(QStringLiteral("12"), 1, 0, QStringLiteral("-3"), true, 2, '.'), std::nullopt);
    // The result would be "1.5.5", with a second separator.
    EXPECT_EQ(TextNachEinfuegen(QStringLiteral("1.5"), 3, 0, QStringLiteral(".5"), false, 2, '.'), std::nullopt);
    // The last argument caps the length of the result: "12345" has five characters against 4 and
    // is refused whole, not cut to fit.
    EXPECT_EQ(TextNachEinfuegen(QStringLiteral("12"), 2, 0, QStringLiteral("345"), false, 2, '.', 4), std::nullopt);
    // Exactly four characters still fit, so the cap is inclusive.
    EXPECT_EQ(TextNachEinfuegen(QStringLiteral("12"), 2, 0, QStringLiteral("34"), false, 2, '.', 4),
              QStringLiteral("1234"));
}

}  // namespace
