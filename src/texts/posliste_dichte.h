#pragma once
// The density page's position-list block, built from the page's captions,
// the chosen list line and the field texts (the module writes no worked
// formulas).

#include "texts/positionsliste.h"

#include <array>
#include <string>

namespace cf {

struct DichteListeZeile {
    std::string caption;
    FeldStand feld;
};

struct DichteListeEinheit {
    bool gewaehlt = false;
    std::string caption;  // as the button shows it: length or volume set
};

struct DichteListeEingaben {
    std::string stoff;       // the selected line of the material list ("" with none)
    std::string dichteText;  // the density label as it stands
    std::string vorschlag;   // the text of the density field
    std::array<DichteListeEinheit, 4> einheiten;  // Radio_M, Radio_dm, Radio_cm, Radio_mm
    DichteListeZeile a, h, v;                     // area, height, volume
    DichteListeZeile tonnen, kilogramm, gramm;
};

PosBlock PosListeDichteBlock(const DichteListeEingaben& e);

}  // namespace cf
