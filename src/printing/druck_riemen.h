#pragma once
// Print page of the belt drive (27): the sketch in the layout of the
// diameters entered, with the page's marking, and the five values in boxes,
// a row left free before the ratio. The window gathers the captions and
// field texts (member names are the window's component names).

#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>

namespace cf {

struct RiemenDruck {
    std::string Label_R1, Label_R2, Label_R3, Label_R4, Label_R_I;
    FeldStand NumEdi_RiemD1, NumEdi_RiemD2, NumEdi_RiemL, NumEdi_riemlang, NumEdi_D1zu;
    int markierung = 0;  // RiemenEingabeFokus
};

DruckAusgang RiemenDrucken(const RiemenDruck& e);

}  // namespace cf
