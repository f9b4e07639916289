#pragma once
// A typed set that holds more values than the solving case uses: the values
// the case computed over a typed one must agree with it, or the set
// contradicts itself. Agreement allows for what values shown with the
// field's decimals can be off: half a unit of the last decimal in the typed
// value, and as much as that rounding in each value the case used moves the
// computed one.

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

}  // namespace cf
