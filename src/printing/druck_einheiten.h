#pragma once
// Print pages of the unit conversion (18): the seven units of a length, area
// or volume list, or the twenty pressure units, each as a framed box with the
// unit's name and its value. The routines take the page's captions and field
// texts as plain values the main window gathers (member names are the
// window's component names).

#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <array>
#include <string>

namespace cf {

struct EinheitenDruck {
    std::array<std::string, 7> LabelEinheit;
    std::array<FeldStand, 7> NumEditEinheit;
    std::array<std::string, 20> LabelD;
    std::array<FeldStand, 20> NumEdi_D;
};

// One column of seven boxes, 20-100 mm, tops 10 to 100 mm.
DruckAusgang EinheitDrucken(const EinheitenDruck& e);
// Two columns of ten boxes, 5-90 and 105-190 mm, tops 10 to 145 mm.
DruckAusgang DruckumrechnungDrucken(const EinheitenDruck& e);

}  // namespace cf
