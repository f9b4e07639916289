#pragma once
// Cross-section sketches of the steel profile families on PaintBoxKg. They
// show the shape of a family, not of the chosen size, in fixed screen pixels
// about the centre of the box, and are never printed.
//
// Every routine starts afresh: the whole box in the button face, then (for
// the symmetric sections) the blue dash-dot axis, then the red outline of
// width 2 with quarter arcs for the rounded edges.

#include "drawing/zeichenrahmen.h"

namespace cf {

// Parallel-flange I sections: half flange width b, half height h, half web
// thickness s, half clear height f (inner flange faces at ±f), fillet radius r.
// The narrow I beam has sloping inner flange faces.
void StahlprofilIZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f, int r);
void StahlprofilIPEZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f, int r);
// Sharp-edged T: flange half width b, half height h, half web thickness s,
// flange's lower face at -f.
void StahlprofilTPSZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f);
// Z section: the I arguments, flanges pointing opposite ways.
void StahlprofilZZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f, int r);
// Angles: outer face of the upright leg at -a, its inner face at -t (the legs
// are a - t thick), the lying leg's tip at c, outer faces at ±h; tip radius
// rSpitze, fillet radius rKehle. The sharp-edged angle has no radii.
void StahlprofilLZeichnen(const Zeichenflaeche& z, int a, int t, int c, int h, int rSpitze, int rKehle);
void StahlprofilLSZeichnen(const Zeichenflaeche& z, int a, int t, int c, int h);
// Round-edged T: flange half width b, half web thickness at the flange sOben
// and at the foot sUnten, flange top at -oben, flange underside at -unterkante,
// web foot at fuss, flange radii rFlansch, foot radius rFuss.
void StahlprofilTZeichnen(const Zeichenflaeche& z, int b, int sOben, int sUnten, int oben, int unterkante, int fuss,
                          int rFlansch, int rFuss);
// Channel: back of the web at -a, flange tips at a, outer faces at ±h, the
// web's inner face at -w, clear height ±f, radius r.
void StahlprofilUZeichnen(const Zeichenflaeche& z, int a, int h, int w, int f, int r);

// The sketch of a family of the family list (0..12) with its fixed
// arguments; any other index draws nothing.
void StahlprofilFamilieZeichnen(const Zeichenflaeche& z, int familie);

// What PaintBoxKg shows: the box in the button face with the German prompt,
// then the sketch of the family chosen (-1: none, the prompt stays).
void ZeichneStahlprofilFeld(const Zeichenflaeche& z, int familie);

}  // namespace cf
