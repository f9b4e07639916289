#pragma once
// The shape every module print page shares: framed boxes, each with a label
// and a value at whole-millimetre positions from the top-left corner of the
// printable area, and the memo print that runs a coordinate list below the
// boxes in two columns per sheet.

#include "printing/vollformat.h"

#include <string>
#include <vector>

namespace cf {

class Canvas;
class PrintSession;

// One framed box with its label and value. An empty value prints nothing;
// its box and label still print.
struct BoxZeile {
    int x1 = 110;
    int x2 = 190;
    int oben = 0;
    std::string label;
    int labelX = 0;
    std::string wert;
    int wertX = 115;
    int wertAbstand = 7;  // value top below the box top
};

// A row of the standard column: box 110-190, value at X 115.
BoxZeile StandardZeile(int oben, const std::string& label, int labelX, const std::string& wert);
// The two halves of a split row: boxes 110-147 and 153-190, the second
// value at X 169.
BoxZeile LinkeHaelfte(int oben, const std::string& label, int labelX, const std::string& wert);
BoxZeile RechteHaelfte(int oben, const std::string& label, int labelX, const std::string& wert);

// Labels in "MS Serif" 10, then values in "Arial" 12 bold, then the frames
// with a pen of 5 device pixels, on the running print job's canvas.
void BoxZeilenDrucken(Canvas& c, const std::vector<BoxZeile>& zeilen);

// Where each memo line lands: its sheet (1 = the sheet with the figure) and
// its top-left corner in device pixels.
struct MemoPlatz {
    int seite = 1;
    int x = 0;
    int y = 0;
};

// Columns in the order sheet 1 left, sheet 1 right, sheet 2 left, ...; the
// first sheet's columns start 105 mm down (below figure and boxes), later
// ones 10 mm down; left columns at 10 mm, right at 105 mm. A line that would
// start below 20 mm above the end of the printable height opens the next
// column. Unlike a fixed number of sheets, the columns go on for as many
// sheets as the memo needs, so no line falls off the paper.
std::vector<MemoPlatz> MemoLayout(size_t zeilen, int groesse, double pixelMmX, double pixelMmY,
                                  int seitenHoehePx);

// Prints the memo's lines on the session's pages in "Arial" at the given
// size, with "Seite n" at the top of every further sheet. Begins and ends no
// job. False when a new sheet could not be started.
bool Druck_Memofelder(PrintSession& s, const std::vector<std::string>& memo, int groesse);

// The printable area of the running job (or of the printer in the given
// orientation, without changing the user's settings) as page geometry.
SeitenGeometrie SitzungsGeometrie(const PrintSession& s);
SeitenGeometrie DruckerGeometrie(Ausrichtung ausrichtung);

}  // namespace cf
