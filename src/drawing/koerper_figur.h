#pragma once
// The sketches of the prism, cylinder, hollow cylinder, pyramid, cone, ball,
// truncated cone and truncated pyramid on PaintBoxkoerper and on their print
// pages.
//
// The sketches are fixed: no entered value changes them. The marker names the
// dimension whose field has the focus; it is drawn red (an area hatched red,
// the volume by red body edges); 0, or a number the body does not use, draws
// everything black with blue axes. On the printer the sizes come from
// millimetres at DruckerPixelMmX / DruckerPixelMmY. The routines only draw;
// the caller chooses the surface with ZeichenZiel.

#include "drawing/zeichenrahmen.h"

namespace cf {

void ZeichnePyramide(const Zeichenflaeche& z, int markierung);
void ZeichnePrisma(const Zeichenflaeche& z, int markierung);
void ZeichneZylinder(const Zeichenflaeche& z, int markierung);
void ZeichneHohlzylinder(const Zeichenflaeche& z, int markierung);
void KugelZeichnen(const Zeichenflaeche& z, int markierung);
void KegelZeichnen(const Zeichenflaeche& z, int markierung);
// The truncated bodies are drawn as the whole cone or pyramid cut at the
// height h, the cut-off tip in a broken line.
void KegelstumpfZeichnen(const Zeichenflaeche& z, int markierung);
void PyramidenstumpfZeichnen(const Zeichenflaeche& z, int markierung);

}  // namespace cf
