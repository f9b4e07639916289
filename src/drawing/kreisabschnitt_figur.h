#pragma once
// The circle segment's figures: the dimension sketch (paint box or print
// page) with the dimension being entered in red, and the four small figures
// of the area views (screen only), each hatching the area its page reports.
//
// The routines only draw; the window's handlers choose the surface with
// ZeichenZiel and pass the marker and the angle.

#include "drawing/zeichenrahmen.h"

namespace cf {

// The sketch of a 90-degree segment; markierung 1 radius, 2 angle, 3 chord,
// 4 arc, 5 height is drawn red, 0 (and the print) none.
void ZeichneKreisabschnitt(const Zeichenflaeche& z, int markierung);

// The four small figures for a centre angle in degrees. An angle not above 0
// leaves only the background.
enum class KreisabschnittKlein {
    Abschnitt,       // KreisabKleinZeichnen: the segment
    Ausschnitt,      // KreisausKleinZeichnen: the sector
    OhneAbschnitt,   // OhneKreisabZeichnen: the circle without the segment
    OhneAusschnitt,  // OhneKreisausschnittZeichnen: the circle without the sector
};
void ZeichneKreisabschnittKlein(const Zeichenflaeche& z, KreisabschnittKlein art, double alphaGrad);

// The print form's page of the two areas: a segment above a sector, each
// filled red, on a paint box of any size.
void ZeichneDoppelKreisabschnitt(const Zeichenflaeche& z);

}  // namespace cf
