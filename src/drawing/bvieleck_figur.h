#pragma once
// The arbitrary polygon's drawings: the live drawing of the input tab, the
// large drawing with the chosen line marked, the preview of the next line,
// the angle sketch, the hint picture, the axis background and the printer
// figure. All read the corner table of the shared state they are given and
// fit its bounding box into the target with one uniform scale, Y up.

#include "core/gemeinsam.h"
#include "drawing/zeichenrahmen.h"

#include <cstdint>

namespace cf {

// ---------------------------------------------------------------- fitting
struct BVieleckEinpassEingabe {
    double breite = 0;       // the polygon's bounding box in units
    double hoehe = 0;
    int W = 0;               // the target area in pixels
    int H = 0;
    double grenze = 400;     // screen: the enlargement limit L (400 large, 300 input and preview)
    bool drucker = false;    // printer rules: enlarge up to W and H, Y scaled by the ratio
    double verhaeltnis = 1;  // printer: pixels per mm down / across
    bool imRahmen = false;   // printer: enlarge only as far as both sides stay within W and H
};

struct BVieleckEinpassung {
    bool zeichnen = false;  // false: an empty or unusable box, nothing is drawn
    double sx = 0;          // pixels per unit across
    double sy = 0;          // pixels per unit down
    double sw = 0;          // the drawn box: breite * sx, hoehe * sy
    double sh = 0;
};

// The scale: an integer divisor while the box is larger than the target,
// else, at scale 1 with room to spare, the smallest 1 + k/10 (k >= 0) that
// brings the larger side up to the limit. Always ends at once.
BVieleckEinpassung BVieleckEinpassen(const BVieleckEinpassEingabe& e);

// The printer figure's pen: SpinEdit_Druck when 1..10, else 3.
int BVieleckDruckStift(int spinEditDruck);

// ---------------------------------------------------------------- drawings
// What the PLUS preview adds to the table.
struct BVieleckVorschau {
    bool endeDa = false;  // Num_Actuell_X and Num_Actuell_Y hold text
    double endX = 0;      // BVieleckEndX, BVieleckEndY
    double endY = 0;
    double laenge = 0;    // Num_Radius_BL
};

// The input tab's drawing (PaintBox_BL_Eingabe); with fewer than 2 rows the
// hint picture of the input tab.
void BVieleckEingabeZeichnen(const Zeichenflaeche& z, const SharedState& g);

// The graphic tab's drawing (PaintBox_Gross_BL_Eck) with line 'linie'
// (SpinEdit_Lang; 0: none) in cyan; with fewer than 2 rows the hint picture
// of the graphic tab.
void BVieleckGrossZeichnen(const Zeichenflaeche& z, const SharedState& g, int32_t linie);

// The PLUS preview (PaintBox_vorschau): the polygon and the next line in blue.
void BVieleckVorschauZeichnen(const Zeichenflaeche& z, const SharedState& g, const BVieleckVorschau& v);

// The angle sketch: a circle with the axes and a red ray at the angle
// (degrees).
void BVieleckPlusZeichnen(const Zeichenflaeche& z, double winkelGrad);

// The hint picture: on the input tab (eingabeTab) the start-point hint for
// 0 or 1 corners, elsewhere the warning about crossing lines.
void BVieleckHinweiseZeichnen(const Zeichenflaeche& z, bool eingabeTab, int32_t ecken, bool englisch);

// The axis cross behind the input tab's drawing (PaintBox_Hintergrund).
void BVieleckBeschriften(const Zeichenflaeche& z);

// The printer figure: centred on the printable area within a band of 7 mm
// on every side (ganzeSeite), as the ellipse's scaled print, else in a 90 mm
// square centred 55 mm from the left and the top; pen width from
// SpinEdit_Druck.
void BVieleckDruckZeichnen(const Zeichenflaeche& z, const SharedState& g, bool ganzeSeite, int spinEditDruck);

}  // namespace cf
