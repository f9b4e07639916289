#pragma once
// The block of circles and lines in the position list (module 21): the
// inputs, the two points of contact as the page shows them, the centre of D1
// and the setting in force. No worked formulas.

#include "texts/positionsliste.h"

#include <string>

namespace cf {

struct PosKreisGeradeEingaben {
    std::string Label_Riemen2;  FeldStand Num_Riem_D1;
    std::string Label_Riemen3;  FeldStand Num_Riem_D2;
    std::string Label_Riemen1;  FeldStand Num_Riem_L;
    std::string Label_P1;       std::string Edi_P1;
    std::string Label_P2;       std::string Edi_P2;
    std::string Label_Riemen_X; long double x0 = 0;  // values of Num_Riemen_X, Num_Riemen_Y
    std::string Label_Riemen_Y; long double y0 = 0;
    bool p1Oben = true;  // Button_P1oben is disabled
};

// The centre lines carry their values in cf::G.RundungsMaske with the
// system's decimal separator.
PosBlock PosListeKreisGerade(const PosKreisGeradeEingaben& e);

}  // namespace cf
