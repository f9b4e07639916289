#include "core/zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "values of the fields are 80-bit extended floats: long double must carry a 64-bit mantissa");

namespace cf {

namespace {
char gSystemTrenner = '.';
// Significant digits of the extended format; also what a typed value keeps.
constexpr int kStellen = 18;
}  // namespace

char SystemDezimalTrenner() { return gSystemTrenner; }
void SetzeSystemDezimalTrenner(char trenner) { gSystemTrenner = trenner; }

int MaskenKommastellen(const std::string& maske)
{
    const auto punkt = maske.find('.');
    if (punkt == std::string::npos)
        return 0;
    int n = 0;
    for (auto i = punkt + 1; i < maske.size() && maske[i] == '0'; ++i)
        ++n;
    return n;
}

std::string MaskeFuer(int kommastellen)
{
    return "0." + std::string(kommastellen > 0 ? static_cast<size_t>(kommastellen) : 0, '0');
}

std::string FormatiereZahl(long double v, int kommastellen, char trenner)
{
    if (!std::isfinite(v))
        return {};
    const int k = kommastellen > 0 ? kommastellen : 0;

    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, kStellen - 1);
    const std::string s(buf, res.ptr);

    // s looks like "-d.ddddddddddddddddde+XX"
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

    // The digit string stands for 0.ddd... x 10^(exponent + 1); keep the digits
    // down to the last shown decimal and round on the first one dropped.
    const int behalten = exponent + 1 + k;
    std::string ganz;  // value x 10^k as a decimal integer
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

std::string FormatFloat(const std::string& maske, long double v, char trenner)
{
    return FormatiereZahl(v, MaskenKommastellen(maske), trenner);
}

namespace {

std::optional<long double> Lesen(const std::string& text, char trenner, bool ueberlaufAlsUnendlich)
{
    size_t a = 0, e = text.size();
    while (a < e && text[a] == ' ')
        ++a;
    while (e > a && text[e - 1] == ' ')
        --e;

    std::string norm;
    size_t i = a;
    if (i < e && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            norm.push_back('-');
        ++i;
    }
    int ziffern = 0;
    bool trennerGesehen = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            norm.push_back(c);
            ++ziffern;
        } else if (c == trenner && !trennerGesehen) {
            norm.push_back('.');
            trennerGesehen = true;
        } else {
            break;
        }
    }
    if (ziffern == 0)
        return std::nullopt;
    bool negativerExponent = false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        norm.push_back('e');
        ++i;
        if (i < e && (text[i] == '-' || text[i] == '+')) {
            negativerExponent = text[i] == '-';
            norm.push_back(text[i]);
            ++i;
        }
        int expZiffern = 0;
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i) {
            norm.push_back(text[i]);
            ++expZiffern;
        }
        if (expZiffern == 0)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;

    long double wert = 0;
    const auto res = std::from_chars(norm.data(), norm.data() + norm.size(), wert, std::chars_format::general);
    if (res.ptr != norm.data() + norm.size())
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is not a number a field can hold.
        if (negativerExponent)
            return 0.0L;
        if (ueberlaufAlsUnendlich)
            return norm[0] == '-' ? -HUGE_VALL : HUGE_VALL;
        return std::nullopt;
    }
    if (res.ec != std::errc() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

}  // namespace

std::optional<long double> TextZuZahl(const std::string& text, char trenner) { return Lesen(text, trenner, false); }

std::optional<long double> TextZuZahlMitUeberlauf(const std::string& text, char trenner)
{
    return Lesen(text, trenner, true);
}

bool Rechenbar(long double v) { return std::isfinite(v) && std::fabs(v) < GroessterRechenwert; }

std::string TrennerTauschen(std::string text, char von, char nach)
{
    for (auto& c : text)
        if (c == von)
            c = nach;
    return text;
}

}  // namespace cf
