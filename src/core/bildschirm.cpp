#include "core/bildschirm.h"

#include <algorithm>
#include <climits>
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

int Trunc(double wert)
{
    if (!std::isfinite(wert) || wert >= static_cast<double>(INT_MAX) || wert <= static_cast<double>(INT_MIN))
        return 0;
    return static_cast<int>(std::trunc(wert));
}

int Skaliert(double designWert, double dpiFaktor) { return Trunc(designWert * dpiFaktor); }

}  // namespace cf
