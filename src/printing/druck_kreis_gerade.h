#pragma once
// Print page of circles and lines (module 21): the sketch in the setting in
// force, the three inputs in boxes and, with the print form's option, the
// two points of contact as the page shows them. The routine takes what it
// prints as plain values the main window gathers (member names are the
// window's component names) and computes nothing.

#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>

namespace cf {

struct KreisGeradeDruck {
    std::string Label_Riemen1, Label_Riemen2, Label_Riemen3, Label_P1, Label_P2;
    FeldStand Num_Riem_D1, Num_Riem_D2, Num_Riem_L;
    std::string Edi_P1, Edi_P2;
    bool p1Oben = true;  // Button_P1oben is disabled
};

// mitPunkten: CheckBoxDrucker1 is checked.
DruckAusgang GeradKreisDrucken(const KreisGeradeDruck& e, bool mitPunkten);

}  // namespace cf
