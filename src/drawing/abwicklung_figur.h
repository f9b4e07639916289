#pragma once
// The cylindrical development: the unrolled cut curve, scaled into its paint
// box or at a fixed size on the print page, and the fixed help sketch that
// explains diameter, height, cut angle and start point.
//
// The routines only draw; the window's handlers gather the inputs and choose
// the surface with ZeichenZiel.

#include "drawing/zeichenrahmen.h"

#include <string>

namespace cf {

// What the development figure reads: the field values of the page and, for
// the print page, the print form's line width.
struct AbwicklungFigurEingabe {
    double teilung = 0;         // NumEdit_Abwik_Teilung.Wert, truncated
    double alpha = 0;           // NumEdit_Abwik_Alpha.Wert in the field's angle unit
    double chi = 0;             // Num_ChiAbwik.Wert in the field's angle unit
    bool vollkreis360 = true;   // Vollkreis360Aktiv
    int druckStiftBreite = 3;   // SpinEdit_Druck; outside 1..10 the printer draws with 3
};

// The cut curve over the unrolled circumference on PaintBoxZeichneAbwicklung
// (101 points at most) or on the print page (a circumference of 80 mm, one
// point per division plus the last). Fewer than two divisions or a cut angle
// outside 0..90 degrees (both excluded) draws nothing, and on screen leaves
// the bare background; a start angle outside -360..360 leaves only the
// baseline.
void ZeichneAbwicklung(const Zeichenflaeche& z, const AbwicklungFigurEingabe& e);

// What the help sketch reads.
struct AbwicklungHilfeEingabe {
    double chi = 0;             // Num_ChiAbwik.Wert in the field's angle unit
    bool vollkreis360 = true;   // Vollkreis360Aktiv
    std::string sprache;        // G.Sprache
};

// The help sketch on PaintBoxZyAbwik: the cut cylinder from the front and
// from above, with the start point at the start angle. Screen only. The start
// angle is worked out here and kept nowhere else.
void ZeichneAbwicklungHilfe(const Zeichenflaeche& z, const AbwicklungHilfeEingabe& e);

}  // namespace cf
