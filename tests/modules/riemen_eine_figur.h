#pragma once
// Whether the five values a belt page shows are one belt: each value may lie
// anywhere within half a unit of the last digit it shows, and then the belt
// length must be one that the diameters and L give, the ratio one that the
// diameters give, and the pulleys as shown must be clear of each other. Both
// relations grow with each of their inputs, so their ranges over that box
// lie between its lowest and its highest corner.

#include "modules/riemen.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace cf::test {

struct RiemenGezeigt {
    long double d1 = 0, d2 = 0, l = 0, t = 0, i = 0;
    // Half a unit of each one's last digit.
    long double h1 = 0, h2 = 0, hl = 0, ht = 0, hi = 0;
};

// Empty when the values are one belt, else what does not agree.
inline std::string RiemenWiderspruch(const RiemenGezeigt& g)
{
    const auto rest = [](long double a) { return 1e-12L * std::max(std::fabs(a), 1.0L); };
    std::ostringstream aus;
    aus.precision(10);
    const long double tMin = RiemenLaengeAusAbstand(g.d1 - g.h1, g.d2 - g.h2, g.l - g.hl);
    const long double tMax = RiemenLaengeAusAbstand(g.d1 + g.h1, g.d2 + g.h2, g.l + g.hl);
    if (!(tMax >= g.t - g.ht - rest(g.t)) || !(tMin <= g.t + g.ht + rest(g.t)))
        aus << "the belt length " << g.t << " is not one that D1, D2 and L give (" << tMin << " to " << tMax
            << "); ";
    const long double iMin = (g.d2 - g.h2) / (g.d1 + g.h1), iMax = (g.d2 + g.h2) / (g.d1 - g.h1);
    if (!(iMax >= g.i - g.hi - rest(g.i)) || !(iMin <= g.i + g.hi + rest(g.i)))
        aus << "the ratio " << g.i << " is not one that D1 and D2 give (" << iMin << " to " << iMax << "); ";
    if (!(g.d1 / 2 + g.d2 / 2 < g.l))
        aus << "the pulleys " << g.d1 << " and " << g.d2 << " overlap at L " << g.l << "; ";
    return aus.str();
}

}  // namespace cf::test
