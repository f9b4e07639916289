#pragma once
// The rules of the position-list print, free of any window or device: the
// paper data and unprintable margins from the device measures, the check of
// a typed margin, and the page layout of the list's lines.

#include "platform/drucker.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cf {

// ---------------------------------------------------------------- paper
// What the form shows of the selected printer, in millimetres, and its scale.
struct PapierDaten {
    double papierBreiteMm = 0, papierHoeheMm = 0;    // physical sheet
    double bereichBreiteMm = 0, bereichHoeheMm = 0;  // printable area
    double nichtDruckbarLinks = 0, nichtDruckbarRechts = 0, nichtDruckbarOben = 0, nichtDruckbarUnten = 0;
    double pixelMmX = 0, pixelMmY = 0;
};

// The printable size is taken in pixels divided by the scale (never the
// device's whole millimetres), so the margins and the printed positions
// agree. Nothing when the device reports no usable metrics.
std::optional<PapierDaten> PapierDatenAus(const GeraeteMasse& m);

// ---------------------------------------------------------------- margins
struct Raender {
    double links = 0, oben = 0, unten = 0;  // mm from the paper edge
};

// Margins that lie inside the unprintable area are raised to its edge.
Raender RaenderAnheben(Raender r, const PapierDaten& p);

// Room a page must keep for its first line and its sheet number at the
// largest font size (two pitches of 12 points).
constexpr double kMindestTextHoeheMm = 9.6;

enum class RandFeld { Oben, Links, Unten };

struct RandErgebnis {
    Raender raender;               // the margins afterwards
    std::optional<double> anzeige; // what the field must show now (nothing: it keeps its text)
};

// One margin field left with 'eingabe' (nothing: the field is empty, and the
// margin stays). A value inside the unprintable margin is corrected (top and
// left: the stored margin + 10; bottom: the unprintable bottom + 10) and the
// correction is stored as it is shown. A margin that leaves no room for
// text - the left one at or beyond the printable right edge, or top and
// bottom with the unprintable bottom and a text line exceeding the paper -
// is refused: the margin keeps its value and the field gets it back.
RandErgebnis RandPruefen(RandFeld feld, std::optional<double> eingabe, const Raender& raender,
                         const PapierDaten& p);

// ---------------------------------------------------------------- layout
struct PlatzierterText {
    int x = 0, y = 0;  // top-left corner, device pixels from the printable area's corner
    std::string text;
};

struct PosDruckBlatt {
    std::vector<PlatzierterText> zeilen;
    std::optional<PlatzierterText> nummer;
};

struct PosDruckEingabe {
    std::vector<std::string> zeilen;   // the list's lines, line 0 the title
    int punkte = 10;                   // 8, 10 or 12
    Raender raender;
    bool nummern = false;              // sheet numbers printed
    PapierDaten papier;                // scale and unprintable margins
    int breitePx = 0, hoehePx = 0;     // printable area in device pixels
    int zeilenHoehePx = 0;             // cell height of the print font on the device
    std::function<int(const std::string&)> textBreite;  // in device pixels
};

// "- n - ", printed centred.
std::string BlattnummerText(int blatt);

// Top of the sheet number: the unprintable bottom margin above the printable
// bottom, lifted so its text ends at the printable edge at the lowest.
int BlattnummerY(const PosDruckEingabe& e);

// The pages of the print. The title (line 0, when not empty) is centred on the
// printable width at the top margin; line 1 follows it when not blank; the
// body lines follow at a pitch of font size / 2.5 mm from the left margin. A
// page is full when a line lies below the paper height less the bottom
// margin, or its text would cross the printable edge or, with numbers on,
// reach the sheet number. Blank lines never open a page. A line wider than
// the printable width from the left margin continues, indented, on the
// lines below (each taking a line's room), and moves to the next page whole
// when its continuation would not fit on the current one; a title that wide
// continues centred.
std::vector<PosDruckBlatt> PositionslisteSeiten(const PosDruckEingabe& e);

}  // namespace cf
