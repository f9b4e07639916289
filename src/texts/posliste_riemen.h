#pragma once
// The belt drive's block of the position list (module 27): the page's labels
// and fields, the ratio set apart by an empty line. No worked formulas.

#include "texts/positionsliste.h"

#include <string>

namespace cf {

struct PosRiemenEingaben {
    std::string Label_R1;   FeldStand NumEdi_RiemD1;
    std::string Label_R2;   FeldStand NumEdi_RiemD2;
    std::string Label_R3;   FeldStand NumEdi_RiemL;
    std::string Label_R4;   FeldStand NumEdi_riemlang;  // belt length
    std::string Label_R_I;  FeldStand NumEdi_D1zu;      // ratio
};

PosBlock PosListeRiemen(const PosRiemenEingaben& e);

}  // namespace cf
