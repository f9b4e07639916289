#pragma once
// Regular polygon: an n-gon from its circumcircle diameter D or its width
// across flats d (the incircle diameter).

#include "modules/meldung_id.h"

#include <cstdint>
#include <string>

namespace cf {

// Field values of page N_Eck (module 1).
struct N_EckEingabe {
    double durchmesser = 0;   // Num_nDurchmesser
    double innkreis = 0;      // Num_nInnkreis
    double anzahl = 0;        // Num_nAnzahl
};

// What the page's compute check decides.
enum class N_EckStart {
    Keiner,           // not enough input: nothing happens
    VomDurchmesser,   // set N_EckVomDurchmesser := 1, then compute
    VomInnkreis,      // set N_EckVomDurchmesser := 0, then compute
    WieBisher,        // compute with the flag as it is
};

// ergebnisDa: a result stands (Num_nFlaeche is enabled). Both paths need at
// least 3 corners: with fewer the width across flats gives a negative or
// absurdly large diameter.
N_EckStart N_EckEingabePruefen(const N_EckEingabe& e, bool ergebnisDa);

struct N_EckErgebnis {
    Ausgang ausgang = Ausgang::Nichts;   // Berechnet, Nichts or Rechenfehler (beep, clear the page)
    int32_t anzahl = 0;
    // Valid when computed: N_EckDurchmesser, N_EckInnkreis, N_EckAlpha
    // (360 / n in degrees, shown unconverted), N_EckSehne, N_EckFlaeche.
    double durchmesser = 0;
    double innkreis = 0;
    double alphaGrad = 0;
    double sehne = 0;
    double flaeche = 0;
};

// From D when vomDurchmesser and D > 0.0001; from d when not vomDurchmesser
// and d > 0.0001; otherwise nothing. Fewer than 3 corners is a fault.
N_EckErgebnis N_EckBerechnen(const N_EckEingabe& e, bool vomDurchmesser);

// Limits of the start angle Chi: -90..90 degrees or -100..100 gon.
Grenzen N_EckChiGrenzen(bool vollkreis360);
// Limits of the count: 3..600 for the polygon (module 1), 20..600 for the
// ellipse (module 24).
Grenzen N_EckAnzahlGrenzen(int32_t modulNr);

// Caption of the Chi range (Label_Neck1).
std::string N_EckChiBeschriftung(bool vollkreis360, const std::string& sprache);

}  // namespace cf
