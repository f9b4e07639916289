#pragma once
// Print pages of the plane figures of page "Kreis": circle (5), annulus (6),
// rectangle (7) and parallelogram (8). The four share the window's labels and
// fields, whose captions change with the module, so they share what the
// window gathers for them (member names are the window's component names).

#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>

namespace cf {

struct FlaechenDruck {
    std::string LabelReck_A, LabelKreis_D, LabelKreis_Umfang, LabelKreis_Flaeche, LabelUmfang;
    FeldStand NumEditReck_a, NumEdit_Kreis_D, NumEdit_Kreis_Umfang, NumEdit_Kreis_Flaeche, NumEditUmfang;
};

DruckAusgang KreisDrucken(const FlaechenDruck& e);
DruckAusgang KreisringDrucken(const FlaechenDruck& e);
DruckAusgang RechteckDrucken(const FlaechenDruck& e);
DruckAusgang RauteDrucken(const FlaechenDruck& e);

}  // namespace cf
