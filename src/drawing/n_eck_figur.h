#pragma once
// The regular polygon's figure and its coordinate sketch, and the placing
// rule of corners and holes on a circle that the bolt circle and the
// development's help sketch share.
//
// The routines only draw. The window's handlers gather the inputs (field
// values, language, axis texts, the page showing), choose the surface with
// ZeichenZiel and call them; the same call draws on a paint box, a test image,
// a recording or the printer page.

#include "drawing/zeichenrahmen.h"

#include <QPoint>

#include <string>

namespace cf {

// ------------------------------------------------ shared by the round figures

// The frame of a round figure laid out around a nominal screen radius r0: on
// screen the centre is given and the radius is r0; on the printer the centre
// lies 55 mm right and down and r0 prints as 40 mm, the vertical radius scaled
// by the aspect so the circle stays round.
struct KreisRahmen {
    int cx = 0, cy = 0;
    int R = 0;      // radius across, device pixels
    int Rv = 0;     // radius down: Trunc(R x aspect)
    double sX = 1.0, sY = 1.0, aspect = 1.0;
    bool gueltig = true;  // false on a printer without a scale: nothing to draw
};
KreisRahmen KreisRahmenFuer(const Zeichenflaeche& z, int r0, int bildschirmCx, int bildschirmCy);

// The point at theta degrees (counterclockwise from +X, Y up on the drawing)
// on the circle of the frame. The axis angles 0, 90, 180, 270, 360 and -90 are
// placed exactly, without trigonometry; other angles above 360 are taken
// minus 360, and x and y are truncated each by itself.
QPoint FigurPunkt(const KreisRahmen& k, double theta);

// True for the exact axis angles of FigurPunkt.
bool AufAchse(double theta);

// Writes a label in the current pen's colour, so a marked dimension's label is
// red together with its line.
void Beschriften(Canvas& c, int x, int y, const char* text);

// True when the language code selects English (exactly "EN").
inline bool SpracheEnglisch(const std::string& sprache) { return sprache == "EN"; }

// ------------------------------------------------ regular polygon

// What the polygon's figure reads of page N_Eck.
struct N_EckFigurEingabe {
    double anzahl = 0;          // Num_nAnzahl.Wert; not above 0: a hexagon
    double chi = 0;             // Num_nChi.Wert in the field's angle unit
    bool chiLeer = true;        // the text of Num_nChi is empty: 30 degrees
    bool vollkreis360 = true;   // Vollkreis360Aktiv
    bool seiteSichtbar = true;  // NotebookHaupt shows "N_Eck" (screen only)
};

// The regular polygon on its paint box PaintBox_nGrafik or on the print
// page. A count outside 3..600 or a start angle outside -90..90 degrees draws
// nothing; on screen the box is then cleared to its background.
void ZeichneNEck(const Zeichenflaeche& z, const N_EckFigurEingabe& e);

// What the fixed coordinate sketches of the polygon and the ellipse read.
struct KoordinatenSkizzeEingabe {
    std::string sprache;            // G.Sprache
    std::string achseX = "X+";      // text of ComboBox_X_achse
    std::string achseY = "Y+";      // text of ComboBox_Y_achse
    bool seiteSichtbar = true;      // NotebookHaupt shows "N_Eck"
};

// The polygon's coordinate sketch on PaintBox_nKoordi: a hexagon at 40
// degrees with its circumcircle, width across flats, start and pitch angles.
// Screen only: on the printer it draws nothing.
void ZeichneNEckKoordinaten(const Zeichenflaeche& z, const KoordinatenSkizzeEingabe& e);

}  // namespace cf
