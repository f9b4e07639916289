#pragma once
// Print pages of the prism, cylinder, hollow cylinder, pyramid, cone, ball,
// truncated cone and truncated pyramid: the sketch with nothing marked, the body's rows in boxes and,
// with the print form's option, its surfaces below the sketch. The routine
// takes what it prints as the window shows it, computes and tests nothing.

#include "printing/druck_seite.h"

#include <array>
#include <cstdint>
#include <string>

namespace cf {

struct KoerperDruck {
    int32_t modulNr = 0;
    std::array<std::string, 8> label;  // captions of LabelKoerper1..8
    std::array<std::string, 8> text;   // texts of NumEdit_Koerper1..8
    std::array<std::string, 2> plusLabel;  // LabelKoerperplus1, 2
    std::array<std::string, 2> plusText;   // NumEditKoerperplus1, 2
};

// mitOberflaeche: CheckBoxDrucker1 is checked (ignored by the bodies without
// the option).
DruckAusgang KoerperDrucken(const KoerperDruck& e, bool mitOberflaeche);

}  // namespace cf
