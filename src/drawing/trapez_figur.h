#pragma once
// The schematic trapeze of page "Trapez": a fixed figure with its eleven
// dimensions labelled, the long side L1 at the bottom. It does not follow the
// values, only the variant: general (top side off centre) or isosceles (top
// side centred). On screen the dimension whose field has the focus is red,
// the area hatched red; on paper nothing is red.

#include "drawing/zeichenrahmen.h"

namespace cf {

// What the sketch reads: SkizzenArt (0 general, any other isosceles),
// MarkierungNr (1 L1, 2 L2, 3 Lm, 4 b, 5 A, 6 Alpha, 7 Beta, 8 Gamma,
// 9 Delta, 10 X1, 11 X2; ignored on paper) and, on paper, the print form's
// option that adds the angle labels and the X1/X2 dimensions.
struct TrapezSkizze {
    int art = 0;
    int markierung = 0;
    bool druckOptionen = false;
};

// On screen about the centre of the paint box; on paper about the point
// 50 mm from the printable area's corner, L1 80 mm long.
void TrapezZeichnen(const Zeichenflaeche& z, const TrapezSkizze& s);

}  // namespace cf
