#pragma once
// Whether an over-determined body set agrees: one body that fits every typed
// value at once.
//
// The solving case computes the body from some typed values and would
// compute the others again; the agreement routine (modules/ueberbestimmt.h)
// holds each of those against the range the case's values allow. Each can
// agree on its own while no single body fits them all: a kept value may
// agree with the case only somewhere within the rounding of the values the
// case uses, not where another one does. So the set is judged once more: it
// agrees when some body fits every typed value within half a unit of the
// last digit it was typed with, found by moving the case's values within
// their own rounding to the body that fits every typed value best (the
// largest miss of any typed value, counted in its own half units, as small
// as it gets). The body found only judges: the results of a set that agrees
// are computed from the typed values as typed.

#include "modules/ueberbestimmt.h"

#include <cstddef>
#include <vector>

namespace cf {

struct KoerperUrteil {
    bool passt = false;  // some body fits every typed value
    // Not passt: the typed value that misses most at the best body, and the
    // value that body has there.
    int index = -1;
    double berechnet = 0;
};

// 'getippt' the typed values (0: none), 'ersetzt' the indices of those the
// case computes again, each typed value exact to stellen.Halb(i); 'rechnen'
// solves from a set of values as the case does (0: not given).
KoerperUrteil KoerperImRahmen(const std::vector<double>& getippt, const std::vector<size_t>& ersetzt,
                              const TippStellen& stellen, const Nachrechnen& rechnen);

}  // namespace cf
