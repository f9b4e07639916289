#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace cf {

Widerspruch WiderspruchSuchen(const std::vector<double>& getippt, const std::vector<double>& ergebnis,
                              int kommastellen, const Nachrechnen& rechnen)
{
    const size_t n = std::min(getippt.size(), ergebnis.size());
    std::vector<size_t> ersetzt;
    for (size_t i = 0; i < n; ++i)
        if (getippt[i] > 0 && ergebnis[i] != getippt[i])
            ersetzt.push_back(i);
    if (ersetzt.empty())
        return {};

    // The values the case used, and what they give on their own.
    std::vector<double> basis(getippt.begin(), getippt.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i : ersetzt)
        basis[i] = 0;
    std::vector<double> bezug;
    if (!rechnen(basis, bezug) || bezug.size() < n)
        bezug = ergebnis;

    const double halb = 0.5 * std::pow(10.0, -std::max(0, kommastellen));
    std::vector<double> toleranz(n, halb);
    for (size_t j = 0; j < n; ++j) {
        if (!(basis[j] > 0))
            continue;
        std::vector<double> abweichung(n, 0.0);
        for (double schritt : {halb, -halb}) {
            std::vector<double> p = basis;
            p[j] += schritt;
            std::vector<double> r;
            // A value at the edge of what the solver takes only narrows the
            // range it can be off by.
            if (!(p[j] > 0) || !rechnen(p, r) || r.size() < n)
                continue;
            for (size_t i : ersetzt)
                if (std::isfinite(r[i]))
                    abweichung[i] = std::max(abweichung[i], std::fabs(r[i] - bezug[i]));
        }
        for (size_t i : ersetzt)
            toleranz[i] += abweichung[i];
    }
    for (size_t i : ersetzt) {
        // The last bits of the arithmetic never count as a disagreement.
        const double spiel = toleranz[i] + 1e-12 * std::max(std::fabs(bezug[i]), 1.0);
        if (!(std::fabs(getippt[i] - bezug[i]) <= spiel))
            return {static_cast<int>(i), getippt[i], bezug[i]};
    }
    return {};
}

}  // namespace cf
