#pragma once
// Whether the values a trapeze shows can belong to one trapeze: each value
// lies anywhere within its half unit (a typed value within that of the
// decimals it was typed at, a shown value within that of the decimals it is
// shown with, 0 for a value taken at full precision), and every relation the
// trapeze keeps must hold somewhere within those ranges. The relations are
// judged one by one over interval bounds: a shown value that contradicts a
// typed one beyond its rounding breaks at least one of them.

#include "modules/trapez.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cf::test {

struct TrapezBereich {
    long double lo = 0, hi = 0;
};

inline TrapezBereich TrapezUm(long double wert, long double halb) { return {wert - halb, wert + halb}; }

// The cotangent of an angle of a leg at L1 (degrees, at most 90) over a
// range of it: falling, 0 at the right angle.
inline TrapezBereich TrapezKotangens(TrapezBereich grad)
{
    const long double rad = 57.295779513082320876798154814105170332L;
    const auto kot = [&](long double g) { return g >= 90 ? 0.0L : 1 / std::tan(g / rad); };
    return {kot(std::min(grad.hi, 90.0L)), kot(std::min(grad.lo, 90.0L))};
}

// The relations of w (angles in degrees) that no values within `halb` of
// them meet, by name; empty when every one holds.
inline std::string TrapezWidersprueche(const TrapezWerte& w, const TrapezWerte& halb)
{
    using F = TrapezFeld;
    const auto b = [&](F f) { return TrapezUm(w[f], halb[f]); };
    const auto plus = [](TrapezBereich x, TrapezBereich y) { return TrapezBereich{x.lo + y.lo, x.hi + y.hi}; };
    const auto mal = [](TrapezBereich x, TrapezBereich y) {
        const long double p[] = {x.lo * y.lo, x.lo * y.hi, x.hi * y.lo, x.hi * y.hi};
        return TrapezBereich{*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
    };
    const auto skal = [](TrapezBereich x, long double k) { return TrapezBereich{x.lo * k, x.hi * k}; };
    std::string fehler;
    // The last bits of the arithmetic never count.
    const auto pruefe = [&](const char* name, TrapezBereich links, TrapezBereich rechts) {
        const long double mass = std::max({std::fabs(links.hi), std::fabs(rechts.hi), 1.0L});
        const long double rest = 1e-11L * mass;
        if (!(links.lo <= rechts.hi + rest && rechts.lo <= links.hi + rest))
            fehler += std::string(fehler.empty() ? "" : ", ") + name;
    };
    const TrapezBereich seitenMitte = skal(plus(b(F::L1), b(F::L2)), 0.5L);
    pruefe("Lm = (L1 + L2) / 2", b(F::Lm), seitenMitte);
    pruefe("A = Lm b", b(F::A), mal(b(F::Lm), b(F::B)));
    pruefe("A = (L1 + L2) / 2 b", b(F::A), mal(seitenMitte, b(F::B)));
    pruefe("L1 = L2 + X1 + X2", b(F::L1), plus(b(F::L2), plus(b(F::X1), b(F::X2))));
    pruefe("X1 = b cot Alpha", b(F::X1), mal(b(F::B), TrapezKotangens(b(F::Alpha))));
    pruefe("X2 = b cot Beta", b(F::X2), mal(b(F::B), TrapezKotangens(b(F::Beta))));
    pruefe("Alpha + Delta = 180", plus(b(F::Alpha), b(F::Delta)), {180, 180});
    pruefe("Beta + Gamma = 180", plus(b(F::Beta), b(F::Gamma)), {180, 180});
    return fehler;
}

}  // namespace cf::test
