#pragma once
// Circles and lines with each other (module 21): two circles D1 and D2 on one
// horizontal line, the centre of D2 at the distance L right of the centre of
// D1, and the tangent that crosses between them. The computation gives its
// points of contact P1 on D1 and P2 on D2 relative to a chosen centre of D1,
// with P1 above the centre line (P2 below) or the mirror image. Nothing here
// reads a widget or shows a box.

#include "modules/meldung_id.h"

#include <string>

namespace cf {

struct KreisGeradeEingabe {
    long double d1 = 0;  // Num_Riem_D1 (0: empty)
    long double d2 = 0;  // Num_Riem_D2
    long double l = 0;   // Num_Riem_L: distance of the centres
    long double x0 = 0;  // Num_Riemen_X, Num_Riemen_Y: the centre of D1 (0 when empty)
    long double y0 = 0;
    bool p1Oben = true;  // the setting "P1 above"; false: "P1 below"
};

struct KreisGeradePunkt {
    double x = 0;
    double y = 0;
};

struct KreisGeradeErgebnis {
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;  // RiemenNichtBerechenbar on a refusal
    KreisGeradePunkt p1;
    KreisGeradePunkt p2;
};

// Nichts unless D1, D2 and L are above 0. Touching or overlapping circles
// (L <= (D1 + D2) / 2) are refused, and so is any input or coordinate too
// large to be shown (see Rechenbar).
KreisGeradeErgebnis KreisGeradeRechnen(const KreisGeradeEingabe& e);

// The text of a point in the result fields: "X" + number + " Y" + number,
// the numbers with the given decimals and separator.
std::string KreisGeradePunktText(const KreisGeradePunkt& p, int kommastellen, char trenner);

}  // namespace cf
