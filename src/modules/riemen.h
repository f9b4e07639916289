#pragma once
// Belt drive (module 27): an open belt over two pulleys D1 and D2 whose
// centres are L apart. From the five values the fields read (0: not entered)
// the computation derives a missing diameter from the ratio, then the belt
// length from L or L from the belt length, and the ratio. A value that was
// entered comes back as it was; only the others are computed. Nothing here
// reads a widget or shows a box.

#include "modules/meldung_id.h"

#include <array>

namespace cf {

struct RiemenEingabe {
    long double d1 = 0;            // Wert1, NumEdi_RiemD1
    long double d2 = 0;            // Wert2, NumEdi_RiemD2
    long double l = 0;             // Wert3, NumEdi_RiemL: centre distance
    long double riemenLaenge = 0;  // Wert4, NumEdi_riemlang
    long double i = 0;             // Wert5, NumEdi_D1zu: D2 / D1
    // The decimals the ratio and the lengths (diameters, L, belt length) are
    // shown with: a typed value stands for every value that rounds to it, so
    // a set one value too many agrees when some belt rounds to all of it.
    int kommastellen = 3;
    int stellenLaengen = 3;
    // The decimals each value was typed at, in the order above (d1, d2, l,
    // riemenLaenge, i); below 0: the ones the fields show. A value typed
    // before a change of the rounding is exact to its own last digit.
    std::array<int, 5> getipptStellen{-1, -1, -1, -1, -1};

    double HalbeEinheitVon(int n) const;
};

// The field a refusal empties (its value set to 0); the focus then goes to
// NumEdi_RiemL, except for Zuletzt: the field the user typed last, which
// completed a set that does not agree, is emptied and focused. L and
// RiemenLaenge are the refusals of typed pulleys that plainly touch at a
// typed L or are too large for a typed belt length; every check that
// reaches into the rounding of the typed values refuses with Zuletzt.
enum class RiemenLeeren { Keins, L, RiemenLaenge, Zuletzt };

struct RiemenErgebnis {
    Ausgang ausgang = Ausgang::Nichts;
    // RiemenNichtBerechenbar, RiemenVerhaeltnisPasstNicht,
    // RiemenAbstandLaengePasstNicht, RiemenVerhaeltnisBeruehren,
    // RiemenVerhaeltnisRiemenZuKurz
    MeldungId meldung = MeldungId::Keine;
    RiemenLeeren leeren = RiemenLeeren::Keins;
    // A diameter derived from the ratio is shown even when the pulleys it
    // gives are then refused; it is the typed diameter times (or over) the
    // typed ratio. A set is accepted when some belt rounds to every typed
    // value (the ratio's rounding, pulleys clear of each other, a typed belt
    // length); what shows is then reckoned from the typed values as typed.
    // With L and the belt length typed beside one diameter and the ratio,
    // the missing diameter comes from the lengths, which fix it far more
    // closely than the ratio: the one they give, held within the diameters
    // with which every typed value agrees (each within half a unit of its
    // last digit) and the pulleys as shown clear of each other.
    bool d1Abgeleitet = false;
    bool d2Abgeleitet = false;
    // Every value after the computation (inputs on Nichts); an entered one
    // as entered.
    RiemenEingabe werte;
};

// Length of the open belt: both straight parts plus the wraps of π + 2β on
// the larger and π − 2β on the smaller pulley, sin β = (R − r) / L.
// Defined for L > |D2 − D1| / 2.
long double RiemenLaengeAusAbstand(long double d1, long double d2, long double l);

// The shortest belt the module accepts: the one around touching pulleys.
long double RiemenKuerzesteLaenge(long double d1, long double d2);

// The centre distance at which the belt has the given length, solved to full
// precision; for belt lengths above RiemenKuerzesteLaenge.
long double RiemenAbstandAusLaenge(long double d1, long double d2, long double riemenLaenge);

RiemenErgebnis RiemenRechnen(const RiemenEingabe& e);

}  // namespace cf
