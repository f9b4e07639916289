#include "core/bildschirm.h"

#include <algorithm>
#include <cmath>

namespace cf {

double DpiFaktorFuer(int p)
{
    if (p <= 96)
        return 1.0;
    // 121 is covered by the lower rule, so the scale never drops when the
    // resolution rises by one.
    if (p <= 121)
        return p / 95.0;
    return p / 92.0;
}

int SchriftKorrekturFuer(int p) { return p > 96 ? (p - 96) / 12 : 0; }

int KorrigierteSchrift(int basis, int korrektur) { return std::max(1, basis - korrektur); }

int Skaliert(double designWert, double dpiFaktor)
{
    const double v = std::trunc(designWert * dpiFaktor);
    return std::isfinite(v) ? static_cast<int>(v) : 0;
}

}  // namespace cf
