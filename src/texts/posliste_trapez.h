#pragma once
// The trapeze's position-list block, built from the page's captions and
// field texts (the module writes no worked formulas).

#include "texts/positionsliste.h"

#include <array>
#include <string>

namespace cf {

struct TrapezListeZeile {
    std::string caption;
    FeldStand feld;
};

struct TrapezListeEingaben {
    std::array<TrapezListeZeile, 7> seiten;  // L1, L2, Lm, b, A, X1, X2
    std::array<TrapezListeZeile, 4> winkel;  // Alpha, Beta, Gamma, Delta
    TrapezListeZeile umfang;
    TrapezListeZeile laenge;  // the body length; the volume needs it and the area above 0
};

PosBlock PosListeTrapezBlock(const TrapezListeEingaben& e);

}  // namespace cf
