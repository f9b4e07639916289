#pragma once
// Ellipse from any two of its large diameter D, small diameter d and area A;
// its circumference and its outline as a coordinate list.

#include "modules/meldung_id.h"

#include <optional>

namespace cf {

// Field values of page N_Eck in module 24; a value not above 0 counts as not
// entered.
struct EllipseEingabe {
    double dGross = 0;    // Num_nInnkreis
    double dKlein = 0;    // Num_nAlpha
    double flaeche = 0;   // Num_nFlaeche
};

struct EllipseErgebnis {
    // Berechnet; Nichts (fewer than two values); Meldung (d larger than D:
    // show the message, write the exchanged diameters back, focus
    // Num_nInnkreis, compute nothing); Rechenfehler (beep, clear the page).
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    double dGross = 0;
    double dKlein = 0;
    double umfang = 0;
    double flaeche = 0;
};

EllipseErgebnis EllipseBerechnen(const EllipseEingabe& e);

// The true circumference of the ellipse with the two diameters, by the
// arithmetic-geometric mean (the complete elliptic integral of the second
// kind); the order of the diameters does not matter. No value for negative
// or non-finite diameters.
std::optional<long double> EllipsenUmfang(long double d1, long double d2);

}  // namespace cf
