#pragma once
// Worked formulas of the prism, cylinder, hollow cylinder, pyramid, cone,
// ball and truncated cone, and the extra blocks the bodies' position-list
// entries add (surfaces, lateral area).
//
// The builders read the body page as it stands: the captions of
// LabelKoerper1..8 and the texts of NumEdit_Koerper1..8, nothing re-formatted.
// In the inserted forms pi is always written "3,14159".

#include "texts/rechenweg.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cf {

struct KoerperSeitenStand {
    std::array<std::string, 8> caption;  // LabelKoerper1..8
    std::array<std::string, 8> text;     // NumEdit_Koerper1..8
    std::array<bool, 8> getippt{};       // the rows the user typed
};

// The case 'fall' of body 'modulNr' (12 to 17, 25) in the language; an unknown
// module or case gives an empty case (nothing written). A row the user typed
// that the case would compute is listed among the given values, in the order
// of the rows, and has no searched line: the body kept it as typed.
RechenwegFall KoerperRechenwegFall(int32_t modulNr, int fall, const KoerperSeitenStand& seite, bool englisch);

// The extra block of the body's position-list entry, from the texts of
// NumEditKoerperplus1 and NumEditKoerperplus2; none for the hollow cylinder
// and the ball.
std::vector<std::string> KoerperZusatzZeilen(int32_t modulNr, const std::string& plus1, const std::string& plus2,
                                             bool englisch);

}  // namespace cf
