#pragma once
// The shape every module print page shares: framed boxes, each with a label
// and a value at whole-millimetre positions from the top-left corner of the
// printable area, the memo print that runs a coordinate list below the
// boxes in two columns per sheet, and how a page routine ends its job.

#include "drawing/zeichenrahmen.h"
#include "printing/vollformat.h"

#include <string>
#include <vector>

namespace cf {

class Canvas;
class PrintSession;

// What a print routine did. Refused: nothing printed, and 'hinweis' says why
// (the dialog shows it). Failed: the job could not start or finish (the
// print session has told the user). Only Gedruckt closes the print form.
struct DruckAusgang {
    enum Art { Gedruckt, Abgelehnt, Fehlgeschlagen } art = Abgelehnt;
    std::string hinweis;
};

// The print variants of the development and the ellipse (the dialog's radio
// buttons; 0: none chosen).
enum DruckVariante { KeineVariante = 0, MitKoordinaten = 1, Vollformat = 2, NurGrafik = 3 };

DruckAusgang Gedruckt();
DruckAusgang Abgelehnt(const std::string& hinweis);
DruckAusgang Fehlgeschlagen(const std::string& text = {});

// Ends the job of a page routine: only a completed job counts as printed. A
// page that went wrong on the way ('gutBisher' false) is cancelled and
// reported as failed.
DruckAusgang Abschliessen(PrintSession& s, bool gutBisher);

// The size of the memo lines on every module page.
constexpr int kMemoGroesse = 10;

// The curve pen of a page (width 1 .. 10, else 3) and its dash-dot axes.
void KurvenStift(Canvas& c, int breite);
void AchsenStift(Canvas& c);

// The printer page as a figure's drawing surface.
Zeichenflaeche DruckFlaeche(PrintSession& s);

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
    int hoehe = 12;       // the box's height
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
