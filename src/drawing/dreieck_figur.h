#pragma once
// The triangle sketches of page "Dreieck" (fixed shapes that name corners,
// sides and angles and mark the field being entered) and the true-shape
// views of a solved triangle (alone, with circumcircle, with incircle).
//
// The routines only draw. The caller chooses the surface with ZeichenZiel
// and says whose box it is: the page's or the print form's angle page.

#include "drawing/zeichenrahmen.h"
#include "modules/dreieck.h"

namespace cf {

// Which paint box a sketch is drawn on (the printer page is z.drucker).
enum class SkizzenBox { Seite, Formular };

struct DreieckSkizzeEingabe {
    SkizzenBox box = SkizzenBox::Seite;
    int skizze = 1;             // layout 1 to 3 of the right triangle
    int markierung = 0;         // 0 none; 1..6 a, b, c, Alpha, Beta, Gamma; 7..9 the any triangle's heights
    bool berechnet = false;     // a result stands: the right triangle shows its height
    bool formSichtbar = false;  // the print form is showing (a print without height): no height line
    bool vollkreis360 = true;   // the right angle reads "90°" or "100"
};

// The right triangle in one of three layouts; another layout fills the
// background only.
void ZeichneRechtwinkligesDreieck(const Zeichenflaeche& z, const DreieckSkizzeEingabe& e);

// The any triangle. On the printer only a height (7 to 9) is marked.
void ZeichneBeliebigesDreieck(const Zeichenflaeche& z, const DreieckSkizzeEingabe& e);

// The true-shape views: the placed triangle scaled to fit the box, centred,
// in red. Circles in black with blue centre lines. A triangle that cannot be
// drawn leaves the background.
void DreieckZeichnen(const Zeichenflaeche& z, const DreieckLage& l);
void UmkreisZeichnen(const Zeichenflaeche& z, const DreieckLage& l, double flaeche);
void InnkreisZeichnen(const Zeichenflaeche& z, const DreieckLage& l);

// The prism sketches of the view "D_prisma": the sketch triangle in front,
// its copy shifted by (tx, ty) back and up, joined by the lateral edges
// (those behind dotted). The right triangle's in layout 1 to 3 (another
// layout fills only), the any triangle's. Nothing is marked.
void DPrismaZeichnen(const Zeichenflaeche& z, int fall, int tx, int ty);
void DPrismaBeschriften(const Zeichenflaeche& z, int tx, int ty);

// The fixed sketch of a triangle in its circumcircle (the print form's page
// "umkreis"): corners on the circle, the radius r in red.
void ZeichneUmkreisSkizze(const Zeichenflaeche& z);

// The scale of the true-shape fit for extents dX, dY (input units) in a box
// of w x h pixels: a whole divisor when the triangle is larger than the box,
// else the first 0.1 step from 1 at which an extent reaches the box less a
// 25-pixel margin each side. `durchmesser` (the circumcircle's 2R, 0 for
// none) also limits the enlargement and shrinks the scale until the circle
// fits the height. Nothing for extents that are not finite or not positive.
std::optional<double> DreieckMassstab(double dX, double dY, int w, int h, bool ganzeAusdehnung,
                                      double durchmesser = 0);

}  // namespace cf
