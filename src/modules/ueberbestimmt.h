#pragma once
// A typed set that holds more values than the solving case uses: the values
// the case computed over a typed one must agree with it, or the set
// contradicts itself.
//
// A typed set agrees when some true figure rounds to every typed value at the
// shown decimals. Each value used may lie anywhere within half a unit of its
// last shown digit, all of them at the same time; the value computed from
// them then spans a range, and the typed value agrees when its own half unit
// reaches into that range. The range is taken at the corners of that box
// where the computed value is largest and smallest, not as a sum of
// one-at-a-time effects: what the values do together counts, and so does a
// value that reacts more strongly at one end of its interval than at the
// other (the height of a flat body from its side). A value whose result
// turns inside its interval is taken at its middle for that extreme; a
// corner the solver does not take (a root below 0) is approached from the
// middle of the box, so the range reaches the edge of what it computes.

#include "modules/meldung_id.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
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

// Half a unit of the last digit a field shows with this many decimals.
double HalbeEinheit(int kommastellen);

// The range one computed value takes.
struct Spanne {
    double min = 0;
    double max = 0;
    double mitte = 0;      // the value from the values as they stand
    bool gueltig = false;  // false: the solver computed it nowhere in the box
};

// Each value j lies anywhere within werte[j] +- spiel[j] (spiel 0: held as
// it is; a value not above 0 is not given and stays 0). For each index k of
// 'ausgaenge', the range that result k of 'rechnen' spans over that box. A
// value is never moved to 0 or below: a rounded value near 0 only narrows its
// interval.
std::vector<Spanne> Spannen(const std::vector<double>& werte, const std::vector<double>& spiel,
                            const std::vector<size_t>& ausgaenge, const Nachrechnen& rechnen);

// A typed value, itself off by up to 'spiel', agrees with a range when its
// interval reaches into it. The last bits of the arithmetic never count as a
// disagreement.
bool Passt(double getippt, double spiel, const Spanne& s);

// The decimals each value was typed at: a value is exact to half a unit of
// its own last digit, whatever the rounding shows now. A value with no entry
// (or one below 0) takes 'sonst'.
struct TippStellen {
    int sonst = 3;
    std::vector<int> je;

    TippStellen() = default;
    TippStellen(int alle) : sonst(alle) {}  // NOLINT: one rounding for every value
    TippStellen(int alle, std::vector<int> einzeln) : sonst(alle), je(std::move(einzeln)) {}
    template <size_t N>
    TippStellen(int alle, const std::array<int, N>& einzeln) : sonst(alle), je(einzeln.begin(), einzeln.end())
    {
    }

    int Von(size_t i) const { return i < je.size() && je[i] >= 0 ? je[i] : sonst; }
    double Halb(size_t i) const { return HalbeEinheit(Von(i)); }
};

// 'getippt' the typed values (0: none), 'ergebnis' what the solver made of
// them. A typed value that the solver replaced is compared with the value
// that the others give, each value within its own rounding.
Widerspruch WiderspruchSuchen(const std::vector<double>& getippt, const std::vector<double>& ergebnis,
                              const TippStellen& stellen, const Nachrechnen& rechnen);

// The same for a body solver: 'regeln' takes an input whose typed rows
// 'reihe' gives (an array), and gives a result with 'ausgang' and 'wert',
// the rows first; 'r' is what it made of 'e'.
template <class Eingabe, class Ergebnis, class Regeln, class Reihe>
Widerspruch RegelnAbgleichen(const Eingabe& e, const Ergebnis& r, const TippStellen& stellen, Regeln regeln,
                             Reihe reihe)
{
    const auto& typ = reihe(e);
    const std::vector<double> getippt(typ.begin(), typ.end());
    const auto zeilen = [n = static_cast<std::ptrdiff_t>(getippt.size())](const auto& w) {
        return std::vector<double>(w.begin(), w.begin() + n);
    };
    return WiderspruchSuchen(getippt, zeilen(r.wert), stellen,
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

// The typed rows that a solver's first run replaced ('vorher' its values):
// the set agreed, so they stay as typed.
template <class Getippt, class Werte, size_t N>
void GehaltenEintragen(std::array<bool, N>& gehalten, const Getippt& getippt, const Werte& vorher)
{
    for (size_t i = 0; i < getippt.size(); ++i)
        gehalten[i] = getippt[i] > 0 && vorher[i] != getippt[i];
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
