#pragma once
// Truncated cone and truncated pyramid: from a sufficient set of a frustum's
// dimensions, the rest.
//
// Every root, division and result is checked before it is used: a value that
// cannot be computed (negative radicand, zero divisor, overflow, a solved
// dimension not above 0) refuses the input with StumpfZahlFalsch, so no NaN
// or infinity ever leaves here. A value counts as given when above 0.

#include "core/gemeinsam.h"
#include "modules/meldung_id.h"
#include "modules/ueberbestimmt.h"

#include <array>
#include <string>

namespace cf {

// ---- Truncated cone: D 1, d 2, h 3, s 4, A1 5, A2 6, V 7 ----------------------------

struct KegelstumpfErgebnis {
    // Berechnet: wert holds the body; Nichts: the combination matches no
    // rule (the page waits); Meldung: refused, the page is cleared.
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    int fall = 0;  // the solving case 1 to 5, which selects the worked formulas
    // The rows given beside the case's own values: the case would have
    // computed them, and kept them as given since they agree.
    std::array<bool, 10> gehalten{};
    // KoerperWiderspruch: the row whose typed value disagrees with what the
    // other typed values give, the value typed there and the one they give.
    // Only this refusal leaves the page as it is.
    int widerspruchZeile = 0;
    double widerspruchGetippt = 0;
    double widerspruchBerechnet = 0;
    // Wert1 to Wert10 after solving; 9 the curved surface, 10 the surface.
    std::array<double, 10> wert{};
};

// Diameters to areas and areas to diameters, in that order: a diameter gives
// its area, an area alone gives its diameter. The slots are Wert1 to Wert7.
// False when a value cannot be computed.
bool KegelstumpfFlaechen(std::array<long double, 7>& w);

// The checks in their order, then the first case whose values are given.
// A typed value that the case computes again must agree with it within the
// rounding each value was typed at ('stellen'; its fields' decimals below 0:
// not checked, and such a value is overwritten by what the case computes).
// A set that no body fits within that rounding is refused
// (modules/koerper_abgleich.h). A set that agrees keeps every typed value,
// and the rows left empty are computed from the typed values as typed: the
// volume from the typed D, d and h, the curved surface from a typed s.
KegelstumpfErgebnis KegelstumpfLoesen(const std::array<double, 7>& wert, const TippStellen& stellen = TippStellen(-1));

// ---- Truncated pyramid: L1 1, B1 2, A1 3, L2 4, B2 5, A2 6, h 7, V 8 ------------------

struct PyramidenstumpfEingabe {
    // Wert1 to Wert8: the values the user typed, 0 where a row holds none.
    std::array<double, 8> wert{};
    std::array<std::string, 8> text;      // the texts of rows 1 to 8 as typed ("" when empty)
    std::array<std::string, 8> caption;   // the captions of rows 1 to 8
    // How a field shows a written value (its decimals and the separator).
    int kommastellen = 3;
    char trenner = '.';
    // The decimals each row was typed at (below 0: kommastellen): a typed
    // value is exact to half a unit of its last digit there.
    std::array<int, 8> stellen{-1, -1, -1, -1, -1, -1, -1, -1};
};

struct PyramidenstumpfErgebnis {
    // Berechnet: a volume or height stands; Nichts: no volume yet (the
    // derived sides and areas are in wert all the same); Meldung: refused,
    // the page is cleared, except for PyramidenstumpfRechteckUnten and
    // -Oben (a typed length, width and area that disagree) and
    // KoerperWiderspruch, which refuse only the row typed last.
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    // Wert1 to Wert10 after the run; 9 the lateral area.
    std::array<double, 10> wert{};

    // As with the cone: a volume given beside the height.
    std::array<bool, 10> gehalten{};
    // KoerperWiderspruch (a typed volume or height that the other typed
    // values contradict): as with the cone, and refused like the rectangles.
    int widerspruchZeile = 0;
    double widerspruchGetippt = 0;
    double widerspruchBerechnet = 0;
    // The worked-formula lines the run wrote, on a cleared store; the legend
    // is the page's (it depends on the language).
    RechenwegZeilen zeilen;
};

// A typed length, width and area of one rectangle must agree within the
// rounding each was typed at; then the rectangles (a square from an area
// alone, else the third value from two), the size checks, then the volume
// from the height or the height from the volume, and the lateral area. A
// volume typed beside the height must agree with the one computed, within
// the rounding too; then it stays as typed, as every typed value does, and
// is listed among the given lines with no line computing it. A set that no
// body fits within that rounding is refused; else the rows left empty, the
// lateral area and the lines are computed from the typed values as typed.
PyramidenstumpfErgebnis PyramidenstumpfRechnen(const PyramidenstumpfEingabe& e);

}  // namespace cf
