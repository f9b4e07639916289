#pragma once
// The fixed schematic figures of page "Kreis": circle, annulus, rectangle and
// parallelogram. Their size does not follow the inputs; the dimension whose
// field has the focus is drawn in red. The same routines draw the print
// pages' figures, which pass no marking.

#include "drawing/zeichenrahmen.h"

#include <string>

namespace cf {

// The circle: the whole circle always red, its diameter dimension grey.
void ZeichneKreis(const Zeichenflaeche& z, const std::string& sprache);

// The annulus: outer, inner diameter marked; both marks the area (the ring filled red).
void ZeichneKreisring(const Zeichenflaeche& z, bool aussen, bool innen, const std::string& sprache);

// The rectangle: 1 length L, 2 width b, 3 diagonal e, 4 area, 5 perimeter.
void ZeichneRechteck(const Zeichenflaeche& z, int markierung);

// The parallelogram: 1 length L, 2 side L1, 3 width b, 4 area, 5 perimeter;
// 6 (the angle field) marks nothing.
void ZeichneRaute(const Zeichenflaeche& z, int markierung);

}  // namespace cf
