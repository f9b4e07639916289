// The formatter's integer path against the conversion it replaced: the
// reference below is the former FormatiereZahl, kept here unchanged. Every
// value set is fixed by its seed, so a difference is reproducible.

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kStellen = 18;

std::string Referenz(long double v, int kommastellen, char trenner)
{
    if (!std::isfinite(v))
        return {};
    const int k = kommastellen > 0 ? kommastellen : 0;

    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, kStellen - 1);
    const std::string s(buf, res.ptr);

    size_t pos = 0;
    const bool negativ = s[0] == '-';
    if (negativ)
        ++pos;
    std::string ziffern;
    ziffern.reserve(kStellen);
    for (; pos < s.size() && s[pos] != 'e'; ++pos)
        if (s[pos] != '.')
            ziffern.push_back(s[pos]);
    const int exponent = std::stoi(s.substr(pos + 1));

    const int behalten = exponent + 1 + k;
    std::string ganz;
    if (behalten < 0) {
        ganz = "0";
    } else if (behalten >= kStellen) {
        ganz = ziffern + std::string(static_cast<size_t>(behalten - kStellen), '0');
    } else {
        ganz = ziffern.substr(0, static_cast<size_t>(behalten));
        if (ganz.empty())
            ganz = "0";
        if (ziffern[static_cast<size_t>(behalten)] >= '5') {
            int i = static_cast<int>(ganz.size()) - 1;
            for (; i >= 0; --i) {
                if (ganz[static_cast<size_t>(i)] == '9') {
                    ganz[static_cast<size_t>(i)] = '0';
                } else {
                    ++ganz[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0)
                ganz.insert(ganz.begin(), '1');
        }
    }
    const auto ersteZiffer = ganz.find_first_not_of('0');
    if (ersteZiffer == std::string::npos)
        ganz = "0";
    else
        ganz.erase(0, ersteZiffer);
    const bool null = ganz == "0";
    if (ganz.size() < static_cast<size_t>(k) + 1)
        ganz.insert(0, static_cast<size_t>(k) + 1 - ganz.size(), '0');

    std::string out;
    if (negativ && !null)
        out.push_back('-');
    out.append(ganz, 0, ganz.size() - static_cast<size_t>(k));
    if (k > 0) {
        out.push_back(trenner);
        out.append(ganz, ganz.size() - static_cast<size_t>(k), std::string::npos);
    }
    return out;
}

struct Fall {
    long double wert;
    int kommastellen;
};

// Compares every case, for both separators in turn; reports the first few
// differences with the exact value.
void Vergleichen(const std::vector<Fall>& faelle)
{
    size_t abweichend = 0;
    for (size_t i = 0; i < faelle.size(); ++i) {
        const auto& f = faelle[i];
        const char trenner = (i & 1U) ? ',' : '.';
        const std::string neu = cf::FormatiereZahl(f.wert, f.kommastellen, trenner);
        const std::string alt = Referenz(f.wert, f.kommastellen, trenner);
        if (neu != alt && ++abweichend <= 5) {
            char hex[64];
            std::snprintf(hex, sizeof hex, "%La", f.wert);
            ADD_FAILURE() << hex << " with " << f.kommastellen << " decimals: \"" << neu << "\", was \"" << alt
                          << "\"";
        }
    }
    EXPECT_EQ(abweichend, 0U) << "of " << faelle.size() << " values";
}

constexpr int kMasken = 11;  // 0 to 10 decimals

// A long double with 64 random significand bits between 10^-12 and 10^18,
// of either sign.
long double Zufallswert(std::mt19937_64& zufall)
{
    const uint64_t bits = zufall();
    const int zehner = static_cast<int>(bits % 31) - 12;
    const long double mantisse = 1.0L + static_cast<long double>(zufall() >> 1) / 9223372036854775808.0L * 9.0L;
    const long double v = mantisse * std::pow(10.0L, static_cast<long double>(zehner - 1));
    return (bits >> 63) ? -v : v;
}

TEST(FormatSameness, RandomMagnitudesInEveryMask)
{
    std::mt19937_64 zufall(20261213);
    std::vector<Fall> faelle;
    faelle.reserve(1320000);
    for (int i = 0; i < 120000; ++i) {
        const long double v = Zufallswert(zufall);
        for (int k = 0; k < kMasken; ++k)
            faelle.push_back({v, k});
    }
    Vergleichen(faelle);
}

TEST(FormatSameness, TypedHalfwayValuesAtEachDecimal)
{
    // "d.dd5" typed with 1 to 10 decimals and read as a long double: the value
    // lies a hair above or below the half, and the rounding must see the same
    // 18 digits either way.
    std::mt19937_64 zufall(1005);
    std::vector<Fall> faelle;
    for (int k = 0; k < kMasken; ++k) {
        for (int i = 0; i < 40000; ++i) {
            const int ganzStellen = static_cast<int>(zufall() % 8);
            const uint64_t ganz = zufall() % static_cast<uint64_t>(std::pow(10.0, ganzStellen));
            const uint64_t bruch = k > 0 ? zufall() % static_cast<uint64_t>(std::pow(10.0, k)) : 0;
            std::string text = (i & 1) ? "-" : "";
            text += std::to_string(ganz) + ".";
            if (k > 0) {
                const std::string b = std::to_string(bruch);
                text += std::string(static_cast<size_t>(k) - b.size(), '0') + b;
            }
            text += "5";
            const auto v = cf::TextZuZahl(text, '.');
            ASSERT_TRUE(v.has_value()) << text;
            for (int kk = k > 0 ? k - 1 : 0; kk <= k + 1 && kk < kMasken; ++kk)
                faelle.push_back({*v, kk});
        }
    }
    faelle.push_back({*cf::TextZuZahl("1.005", '.'), 2});
    faelle.push_back({*cf::TextZuZahl("-1.005", '.'), 2});
    Vergleichen(faelle);
}

TEST(FormatSameness, TiesAtTheEighteenthDigit)
{
    // Binary fractions whose exact expansion ends one or two digits past the
    // 18 kept: the 18-digit rounding meets exact halves and quarters.
    std::mt19937_64 zufall(18);
    std::vector<Fall> faelle;
    for (int i = 0; i < 100000; ++i) {
        const uint64_t n = 100000000000000000ULL + zufall() % 900000000000000000ULL;
        static const long double kBrueche[] = {0.5L, 0.25L, 0.75L, 0.125L};
        const long double v = static_cast<long double>(n) + kBrueche[i % 4];
        for (int k = 0; k < 3; ++k)
            faelle.push_back({(i & 8) ? -v : v, k});
        // The same digits moved down by powers of two.
        const long double klein = std::ldexp(v, -static_cast<int>(zufall() % 80));
        faelle.push_back({klein, static_cast<int>(zufall() % kMasken)});
    }
    Vergleichen(faelle);
}

TEST(FormatSameness, IntegersAndPowersOfTenWithNeighbours)
{
    std::mt19937_64 zufall(10);
    std::vector<Fall> faelle;
    for (int i = 0; i < 100000; ++i) {
        const uint64_t grenze = i % 2 ? 1000000ULL : 1000000000000000000ULL;
        const long double v = static_cast<long double>(zufall() % grenze);
        for (int k = 0; k < kMasken; ++k)
            faelle.push_back({(i & 2) ? -v : v, k});
    }
    for (int e = -25; e <= 25; ++e) {
        long double nach = std::pow(10.0L, static_cast<long double>(e));
        long double vor = nach;
        for (int schritt = 0; schritt < 200; ++schritt) {
            for (int k = 0; k < kMasken; ++k) {
                faelle.push_back({nach, k});
                faelle.push_back({-vor, k});
            }
            nach = std::nextafter(nach, HUGE_VALL);
            vor = std::nextafter(vor, 0.0L);
        }
    }
    // Beyond the fast range, many decimals and zero take the general path.
    for (const long double v : {0.0L, -0.0L, 1.005L, -0.1L, 1e-30L, -3e25L, 1.8e19L, 1e300L, 4.9e-4940L})
        for (const int k : {0, 3, 10, 21, 40})
            faelle.push_back({v, k});
    Vergleichen(faelle);
}

}  // namespace
