#pragma once
// An over-determined body set that agrees: the one body its computed values
// come from.
//
// The solving case computes the body from some typed values and would
// compute the others again; those stay as typed. A value computed from the
// case's values as they stand can still contradict one of the kept values:
// the kept value agrees with the case only somewhere within the rounding of
// the values the case uses, not at their middle. So the body is taken where
// every typed value fits it within half a unit of the last digit it was
// typed with: the case's values as typed when that body fits; else moved
// within their own rounding to the body that fits every typed value best
// (the largest miss of any typed value, counted in its own half units, as
// small as it gets).

#include "modules/ueberbestimmt.h"

#include <cstddef>
#include <vector>

namespace cf {

struct KoerperPunkt {
    // True: 'werte' is the input the body is solved from: the values the case
    // uses, moved where needed, and 0 for every value it computes again.
    bool gefunden = false;
    std::vector<double> werte;
    // Not found (no body fits every typed value): the typed value that
    // misses most at the best body, and the value that body has there.
    int index = -1;
    double berechnet = 0;
};

// 'getippt' the typed values (0: none), 'ersetzt' the indices of those the
// case computes again, each typed value exact to stellen.Halb(i); 'rechnen'
// solves from a set of values as the case does.
KoerperPunkt KoerperImRahmen(const std::vector<double>& getippt, const std::vector<size_t>& ersetzt,
                             const TippStellen& stellen, const Nachrechnen& rechnen);

}  // namespace cf
