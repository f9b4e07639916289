#pragma once
// The ellipse module's two screen figures on the polygon's page: the
// schematic ellipse with its two generating circles and the dimension being
// entered in red, and the fixed sketch of the start angle and of how a point
// is constructed from the two circles. The ellipse's print pages draw their
// own figures.
//
// The routines only draw; the window's handlers gather the inputs and choose
// the surface with ZeichenZiel.

#include "drawing/n_eck_figur.h"

#include <cstdint>
#include <string>

namespace cf {

// What the ellipse figure reads of page N_Eck.
struct EllipseFigurEingabe {
    int32_t markierung = 0;         // MarkierungNr: 1 large circle, 2 small circle, 3 and up the ellipse
    double anzahl = 0;              // Num_nAnzahl.Wert; not above 0: 6
    double chi = 0;                 // Num_nChi.Wert in the field's angle unit
    bool chiLeer = true;            // the text of Num_nChi is empty: 30 degrees
    bool vollkreis360 = true;       // Vollkreis360Aktiv
    bool seiteSichtbar = true;      // NotebookHaupt shows "N_Eck"
    bool textSeiteSichtbar = false; // NotebookN_Eck shows its page "Text"
    std::string achseX = "X+";      // text of ComboBox_X_achse
    std::string achseY = "Y+";      // text of ComboBox_Y_achse
};

// The ellipse on PaintBox_nGrafik. While the text page shows it draws
// nothing. A point count outside 3..600 or a start angle outside -90..90
// degrees leaves the bare background. Screen only.
void EllipseGrafikZeichnen(const Zeichenflaeche& z, const EllipseFigurEingabe& e);

// The fixed sketch on PaintBox_nKoordi (start angle 45 degrees). Screen only.
void EllipseKoordinatenSkizze(const Zeichenflaeche& z, const KoordinatenSkizzeEingabe& e);

}  // namespace cf
