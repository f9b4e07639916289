#pragma once
// The drawing frame every figure routine starts from: which canvas it draws
// on (the print job's while DruckAktiv is 1, else its paint box's), the size
// of that surface, the truncating millimetre conversion of the printer, the
// printer scale and the page frame of the print pages.

#include "core/bildschirm.h"  // Trunc
#include "platform/canvas.h"

class TPaintBox;

namespace cf {

// The surface of one drawing call.
struct Zeichenflaeche {
    Canvas* canvas = nullptr;  // never null
    bool drucker = false;      // the printer page (else the paint box)
    int breite = 0;            // paint box, or printable area, in device pixels
    int hoehe = 0;

    Canvas& c() const { return *canvas; }
};

// Chooses the target and puts the canvas into its start state (black solid
// pen of width 1, white solid brush, the given font, plain). The font size is
// taken as given: screen sizes less SchriftKorrektur come from FigurSchrift.
// While DruckAktiv is 1 without a running print job the figure goes nowhere.
Zeichenflaeche ZeichenZiel(TPaintBox& box, const char* schriftName, int punkte);

// A figure font of 'basis' points less SchriftKorrektur (0 while printing).
int FigurSchrift(int basis);

// On screen: the whole paint box in clBtnFace (brush left solid clBtnFace).
// On the printer nothing is filled; the page is white.
void HintergrundFuellen(const Zeichenflaeche& z);

// Millimetres to printer device pixels, each coordinate truncated by itself.
int DruckX(double mm);
int DruckY(double mm);

// Sets DruckerPixelMmX and DruckerPixelMmY from the printer's resolution.
// A printer that reports no size leaves the previous values (a print session
// refuses to run on it).
void DruckerPixelProMm();

// The unfilled frame of a print page's box, corners in whole millimetres from
// the printable area's top-left corner, Breite the pen width in device
// pixels. The pen keeps width, solid style and black afterwards; the current
// position stays at the first corner. Without a print job it draws nothing.
void DruckRahmen(int X1, int Y1, int X2, int Y2, int Breite);

}  // namespace cf
