#pragma once
// The schematic figure of circles and lines: two circles side by side with
// their diameter dimensions below, the centre distance L above, dashed centre
// lines and the tangent crossing between them with its points of contact P1
// and P2. Not to scale: the circles have fixed sizes, and only which
// diameter is the larger changes them. The dimension whose field has the
// focus is drawn in red on screen.

#include "drawing/zeichenrahmen.h"

#include <string>

namespace cf {

// What the sketch reads of the page.
struct KreisGeradeSkizze {
    bool p1Oben = true;          // P1 above the centre line (P2 below), else the mirror image
    double d1 = 0;               // values of the diameter fields (0 when empty)
    double d2 = 0;
    int markierung = 0;          // RiemenEingabeFokus: 1 D1, 2 D2, 3 L
    bool punkteDrucken = false;  // on paper: the points of contact as small circles with their labels
};

// On screen the sketch works in pixels of the paint box and stores 2.0 as the
// printer scale; on the printer it places itself in millimetres with the
// scale the print job set.
void KreisGeradeZeichnen(const Zeichenflaeche& z, const KreisGeradeSkizze& s, const std::string& sprache);

// The coordinate-axis arrows "X+" and "Y+" of the X/Y entry view (screen only).
void KreisGeradeAchsenZeichnen(const Zeichenflaeche& z);

}  // namespace cf
