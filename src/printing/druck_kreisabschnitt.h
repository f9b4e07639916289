#pragma once
// Print page of the circle segment (11): the sketch without a marked
// dimension and the five values in boxes. The window gathers the captions and
// field texts (member names are the window's component names).

#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>

namespace cf {

// Module 11, KreisabschnittDrucken.
struct KreisabschnittDruck {
    std::string Label20, Label19, Label18, Label17, Label16;
    FeldStand NumEditKA_Radius, NumEditKR_Alpha, NumEditKR_Sehne, NumEditKR_Bogen, NumEditKR_Hoehe;
};

DruckAusgang KreisabschnittDrucken(const KreisabschnittDruck& e);

}  // namespace cf
