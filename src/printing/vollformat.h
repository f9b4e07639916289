#pragma once
// Full-size prints of the ellipse and the cylindrical development: sheet
// counts and sheet layout as plain geometry over a page, so they can be
// checked without printing. All positions are printer pixels.

#include "platform/drucker.h"  // Ausrichtung

#include <string>
#include <vector>

namespace cf {

// A printer page in one orientation: the printable area in millimetres
// (as the device reports it, not rounded) and the pixels per millimetre.
struct SeitenGeometrie {
    double breiteMm = 0;
    double hoeheMm = 0;
    double pixelMmX = 0;
    double pixelMmY = 0;

    // The same page turned by 90 degrees.
    SeitenGeometrie gedreht() const { return {hoeheMm, breiteMm, pixelMmY, pixelMmX}; }
};

// Usable area: the printable area less a 7 mm band on every side.
int NutzBreite(const SeitenGeometrie& g);
int NutzHoehe(const SeitenGeometrie& g);
int RandX(const SeitenGeometrie& g);  // Trunc(7 mm) across
int RandY(const SeitenGeometrie& g);  // Trunc(7 mm) down

// Line width of curves from the print dialog's text: 1..10, else 3.
int KurvenStiftBreite(const std::string& text);

// ---- Ellipse ---------------------------------------------------------------

// Sheets for an ellipse of D across and d down, in the orientation the print
// runs in: 1, 2 or 4; 5 when it does not fit.
int EllipseBlattzahl(double D, double d, const SeitenGeometrie& g);

struct EllipsenBlatt {
    double startWinkel = 0;  // degrees; the sheet draws 360 / n from here
    int mitteX = 0;
    int mitteY = 0;
};

// The sheets of a full-size ellipse (empty when it does not fit).
std::vector<EllipsenBlatt> EllipseBlaetter(double D, double d, const SeitenGeometrie& g);

// ---- Development -----------------------------------------------------------

struct AbwicklungFormat {
    Ausrichtung ausrichtung = Ausrichtung::Hochformat;
    int blaetter = 9;  // 1..8; 9: no full-size print
};

// Chooses the orientation and counts the sheets. The print lays the length
// across the sheet, so the strip's height D * tan(alpha) must fit the usable
// height of the orientation it runs in: portrait unless the length is wider
// than a portrait sheet, the other orientation when the height only fits
// there, and no full-size print (9) when it fits in neither or needs more
// than 8 sheets. 'hoch' is the page in portrait.
AbwicklungFormat AbwicklungFormatWaehlen(double D, double alphaGrad, const SeitenGeometrie& hoch);

// Sheet count in one given orientation (9 when the strip is too high for it
// or needs more than 8 sheets).
int AbwicklungSeitenzahl(double D, double alphaGrad, const SeitenGeometrie& g);

// A point on the printer page, in device pixels.
struct DruckPunkt {
    int x = 0;
    int y = 0;
};

struct AbwicklungsBlatt {
    std::vector<DruckPunkt> grundlinie;   // two points, right to left
    std::vector<DruckPunkt> umriss;       // left edge, cut curve, right edge
    std::string nummerLinks;         // join number at the left end ("" for sheet 1)
    std::string nummerRechts;        // join number at the right end ("" for the last)
    int xL = 0, xR = 0, y0 = 0;
};

// The sheets of a full-size development: n sheets of one n-th of the length
// each, the strip centred on the usable area. Empty when n is not 1..8, the
// start angle lies outside -360..360 or the sizes are not finite.
std::vector<AbwicklungsBlatt> AbwicklungBlaetter(int n, double D, double alphaGrad, double startGrad,
                                                  const SeitenGeometrie& g);

}  // namespace cf
