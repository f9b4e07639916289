#include "core/zahlen.h"
#include "core/zahlen_im_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

namespace {

// The value as 18 significant digits: |v| = ziffern x 10^(exponent - 17) with
// 10^17 <= ziffern < 10^18, rounded to nearest, ties to even; zero gives 0 and 0.
struct Dezimal {
    uint64_t ziffern = 0;
    int exponent = 0;
};

constexpr uint64_t kZehnHoch[20] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};

// The range the exact integer path covers: 10^-20 <= |v| < 10^18. Within it
// the scale 10^p of the 18 digits stays at p <= 38, so 5^p fits 128 bits and
// the significand times 5^p fits 192.
constexpr long double kSchnellUnten = 1e-20L;
constexpr long double kSchnellOben = 1e18L;
constexpr int kMaxSchnellKommastellen = 20;

using u128 = unsigned __int128;

constexpr u128 FuenfHoch(int p)
{
    u128 r = 1;
    for (int i = 0; i < p; ++i)
        r *= 5;
    return r;
}

struct FuenferTabelle {
    u128 w[40];
    constexpr FuenferTabelle() : w{}
    {
        for (int i = 0; i < 40; ++i)
            w[i] = FuenfHoch(i);
    }
};
constexpr FuenferTabelle kFuenf;

// Bit i of the 192-bit number w[0] + w[1] 2^64 + w[2] 2^128.
inline bool Bit(const uint64_t* w, int i) { return (w[i >> 6] >> (i & 63)) & 1U; }

// Whether any bit below i is set.
inline bool BitsUnter(const uint64_t* w, int i)
{
    const int wort = i >> 6;
    for (int j = 0; j < wort; ++j)
        if (w[j] != 0)
            return true;
    const int rest = i & 63;
    return rest != 0 && (w[wort] & ((uint64_t{1} << rest) - 1)) != 0;
}

// floor(m 5^p / 2^t), with the half bit and the bits below it; the quotient
// must fit 64 bits.
uint64_t Skaliert(uint64_t m, int p, int t, bool& halb, bool& rest)
{
    const u128 f = kFuenf.w[p];
    const u128 a = static_cast<u128>(m) * static_cast<uint64_t>(f >> 64);
    const u128 b = static_cast<u128>(m) * static_cast<uint64_t>(f);
    uint64_t w[4];
    w[0] = static_cast<uint64_t>(b);
    const u128 mitte = (b >> 64) + static_cast<uint64_t>(a);
    w[1] = static_cast<uint64_t>(mitte);
    w[2] = static_cast<uint64_t>((a >> 64) + (mitte >> 64));
    w[3] = 0;
    const int wort = t >> 6, bit = t & 63;
    uint64_t q = w[wort] >> bit;
    if (bit != 0)
        q |= w[wort + 1] << (64 - bit);
    halb = Bit(w, t - 1);
    rest = BitsUnter(w, t - 1);
    return q;
}

// The 18 digits of a finite, non-zero |v| within the fast range, exactly as
// a correctly rounded conversion gives them.
Dezimal DezimalSchnell(long double v)
{
    unsigned char roh[sizeof(long double)];
    std::memcpy(roh, &v, sizeof roh);
    uint64_t m;
    std::memcpy(&m, roh, sizeof m);
    uint16_t se;
    std::memcpy(&se, roh + 8, sizeof se);
    // |v| = m 2^e2 with the top bit of m set (the range holds no subnormals).
    const int e2 = static_cast<int>(se & 0x7fff) - 16383 - 63;
    // log10 |v| lies in [(e2 + 63) lg 2, (e2 + 64) lg 2): the estimate is the
    // decimal exponent or one below it.
    // floor(x lg 2) as 78913 x / 2^18, exact for |x| < 2600.
    int e10 = ((e2 + 63) * 78913) >> 18;
    for (;;) {
        const int p = 17 - e10;
        const int t = -(p + e2);
        bool halb, rest;
        uint64_t q = Skaliert(m, p, t, halb, rest);
        if (q >= kZehnHoch[18]) {
            ++e10;
            continue;
        }
        if (halb && (rest || (q & 1U)))
            ++q;
        if (q == kZehnHoch[18]) {
            q = kZehnHoch[17];
            ++e10;
        }
        return {q, e10};
    }
}

// The same through the generic conversion, for any finite value.
Dezimal DezimalGenerisch(long double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, kStellen - 1);
    // buf looks like "-d.ddddddddddddddddde+XX"
    const char* c = buf;
    if (*c == '-')
        ++c;
    Dezimal d;
    for (; c < res.ptr && *c != 'e'; ++c)
        if (*c != '.')
            d.ziffern = d.ziffern * 10 + static_cast<uint64_t>(*c - '0');
    ++c;
    const bool minus = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    int e = 0;
    for (; c < res.ptr; ++c)
        e = e * 10 + (*c - '0');
    d.exponent = minus ? -e : e;
    return d;
}

// Writes n (< 10^20) in decimal to the end of buf; returns the first digit.
char* Ziffern(uint64_t n, char* ende)
{
    do {
        *--ende = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return ende;
}

// Appends the 18 digits rounded half away from zero at k decimals, with sign
// and separator.
void Ausgeben(std::string& ziel, const Dezimal& d, bool negativ, int k, char trenner)
{
    // The digits stand for 0.ddd... x 10^(exponent + 1); keep them down to the
    // last shown decimal and round on the first one dropped. ganz is the
    // value x 10^k as a decimal integer: 'vorn' significant digits followed by
    // 'nullen' zeros.
    const int behalten = d.exponent + 1 + k;
    uint64_t vorn = 0;
    int nullen = 0;
    if (d.ziffern == 0 || behalten < 0) {
        vorn = 0;
    } else if (behalten >= kStellen) {
        vorn = d.ziffern;
        nullen = behalten - kStellen;
    } else {
        const uint64_t teiler = kZehnHoch[kStellen - behalten];
        vorn = d.ziffern / teiler;
        if (d.ziffern % teiler >= teiler / 2)
            ++vorn;
    }
    const bool null = vorn == 0;
    if (null)
        nullen = 0;

    char buf[24];
    char* const ende = buf + sizeof buf;
    const char* anfang = Ziffern(vorn, ende);
    const int stellen = static_cast<int>(ende - anfang);
    const int laenge = stellen + nullen;
    // Leading zeros up to k + 1 digits, so there is one before the separator.
    const int auffuellen = laenge < k + 1 ? k + 1 - laenge : 0;
    const bool minus = negativ && !null;

    // The digit sequence (auffuellen zeros, the digits of vorn, nullen zeros)
    // is written in one piece; the last k digits then move up one place for
    // the separator.
    const size_t alt = ziel.size();
    const int ziffernGesamt = auffuellen + laenge;
    ziel.resize(alt + static_cast<size_t>(minus) + static_cast<size_t>(ziffernGesamt) + (k > 0 ? 1 : 0));
    char* p = &ziel[alt];
    if (minus)
        *p++ = '-';
    std::memset(p, '0', static_cast<size_t>(auffuellen));
    std::memcpy(p + auffuellen, anfang, static_cast<size_t>(stellen));
    std::memset(p + auffuellen + stellen, '0', static_cast<size_t>(nullen));
    if (k > 0) {
        char* komma = p + ziffernGesamt - k;
        std::memmove(komma + 1, komma, static_cast<size_t>(k));
        *komma = trenner;
    }
}

}  // namespace

void FormatiereZahlAn(std::string& ziel, long double v, int kommastellen, char trenner)
{
    if (!std::isfinite(v))
        return;
    const int k = kommastellen > 0 ? kommastellen : 0;
    const bool negativ = std::signbit(v);
    const long double betrag = std::fabs(v);
    Dezimal d;
    if (betrag == 0)
        d = {};
    else if (betrag >= kSchnellUnten && betrag < kSchnellOben && k <= kMaxSchnellKommastellen)
        d = DezimalSchnell(betrag);
    else
        d = DezimalGenerisch(betrag);
    Ausgeben(ziel, d, negativ, k, trenner);
}

std::string FormatiereZahl(long double v, int kommastellen, char trenner)
{
    std::string out;
    FormatiereZahlAn(out, v, kommastellen, trenner);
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

std::string ZahlenMitTrenner(std::string text, char trenner)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == ',' || text[i] == '.') && ziffer(text[i - 1]) && ziffer(text[i + 1]))
            text[i] = trenner;
    return text;
}

}  // namespace cf
