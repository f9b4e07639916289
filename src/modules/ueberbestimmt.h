#pragma once
// A typed set that holds more values than the solving case uses: the values
// the case computed over a typed one must agree with it, or the set
// contradicts itself. Agreement allows for what values shown with the
// field's decimals can be off: half a unit of the last decimal in the typed
// value, and as much as that rounding in each value the case used moves the
// computed one.

#include "modules/meldung_id.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace cf {

struct Widerspruch {
    int index = -1;  // the first typed value that disagrees; -1 none
    double getippt = 0;
    double berechnet = 0;
};

// The solver again, from a set of values (0: not given): false when it does
// not compute, else 'ergebnis' holds every value after solving.
using Nachrechnen = std::function<bool(const std::vector<double>& eingabe, std::vector<double>& ergebnis)>;

// 'getippt' the typed values (0: none), 'ergebnis' what the solver made of
// them. A typed value that the solver replaced is compared with the value
// that the others give.
Widerspruch WiderspruchSuchen(const std::vector<double>& getippt, const std::vector<double>& ergebnis,
                              int kommastellen, const Nachrechnen& rechnen);

// The same for a body solver: 'regeln' takes an input whose typed rows
// 'reihe' gives (an array), and gives a result with 'ausgang' and 'wert',
// the rows first; 'r' is what it made of 'e'.
template <class Eingabe, class Ergebnis, class Regeln, class Reihe>
Widerspruch RegelnAbgleichen(const Eingabe& e, const Ergebnis& r, int kommastellen, Regeln regeln, Reihe reihe)
{
    const auto& typ = reihe(e);
    const std::vector<double> getippt(typ.begin(), typ.end());
    const auto zeilen = [n = static_cast<std::ptrdiff_t>(getippt.size())](const auto& w) {
        return std::vector<double>(w.begin(), w.begin() + n);
    };
    return WiderspruchSuchen(getippt, zeilen(r.wert), kommastellen,
                             [&](const std::vector<double>& ein, std::vector<double>& aus) {
                                 Eingabe p = e;
                                 std::copy(ein.begin(), ein.end(), reihe(p).begin());
                                 const Ergebnis x = regeln(p);
                                 if (x.ausgang != Ausgang::Berechnet)
                                     return false;
                                 aus = zeilen(x.wert);
                                 return true;
                             });
}

// A body result names the disagreeing row (counted from 1) and both values.
template <class Ergebnis>
void WiderspruchEintragen(Ergebnis& x, int zeile, const Widerspruch& w)
{
    x.widerspruchZeile = zeile;
    x.widerspruchGetippt = w.getippt;
    x.widerspruchBerechnet = w.berechnet;
}

}  // namespace cf
