#pragma once
// The regular bolt circle's figure and its coordinate sketch.
//
// The routines only draw; the window's handlers gather the inputs and choose
// the surface (paint box or printer page) with ZeichenZiel.

#include "drawing/zeichenrahmen.h"

#include <string>

namespace cf {

// What the bolt circle's figure reads of page Lochkreis.
struct LochkreisFigurEingabe {
    double anzahl = 0;          // Num_GL_Anzahl.Wert; not above 0: six holes
    double chi = 0;             // Num_GL_Chi.Wert in the field's angle unit (empty: 0)
    bool vollkreis360 = true;   // Vollkreis360Aktiv
    bool seiteSichtbar = true;  // NotebookHaupt shows "Lochkreis" (screen only)
};

// The bolt circle on PaintBox_Lochkreis or on the print page. Counts outside
// 1..600 draw nothing; one hole may start anywhere in -360..360 degrees (below
// -90 taken plus 360), more holes only in -90..90. On screen an input that
// cannot be drawn leaves the bare background.
void ZeichneLochkreis(const Zeichenflaeche& z, const LochkreisFigurEingabe& e);

// What the bolt circle's coordinate sketch reads.
struct LochkreisSkizzeEingabe {
    std::string sprache;  // G.Sprache
};

// The fixed sketch on PaintBox_GL_XY: six holes from 40 degrees with the
// pitch circle diameter, start and pitch angles. Screen only.
void ZeichneLochkreisKoordinaten(const Zeichenflaeche& z, const LochkreisSkizzeEingabe& e);

}  // namespace cf
