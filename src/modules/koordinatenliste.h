#pragma once
// The coordinate lists of the regular polygon, the ellipse, the bolt circle
// and the cylindrical development: CNC-like text lines built from numbers and
// a format. The handlers put the lines into their memo; an empty result means
// an empty memo (counts or angles out of range are not reported).

#include <cstdint>
#include <string>
#include <vector>

namespace cf {

// How the numbers and words of a list are written.
struct ListenFormat {
    int kommastellen = 3;      // decimals of the ticked rounding item (2, 3, 4, 8)
    char trenner = '.';        // DezimalTrenner: the separator of the list
    bool nummeriert = true;    // "N" words on
    char achse1 = 'X';         // letter of the first coordinate
    char achse2 = 'Y';         // letter of the second coordinate
    std::string sprache;       // exactly "EN" is English
};

// The format from the shared state (Sprache, DezimalTrenner) and the page's
// own controls.
ListenFormat ListenFormatAktuell(int kommastellen, bool nummeriert, char achse1 = 'X', char achse2 = 'Y');

// A point of a list, kept in extended precision until it is formatted.
struct Punkt {
    long double x = 0;
    long double y = 0;
};

// The point at angle a (degrees) on the circle of diameter d around (xc, yc).
// The axis points 0, 90, 180, 270 (or -90) and 360 come out exact, so they
// print "50.000" and "0.000", never "49.999" or "-0.000".
Punkt PunktAufKreis(double xc, double yc, double d, double a);

// The axis letter of a plane combo text: "X+", "Y+", "Z+", "B+" and "A+" give
// their letter; any other text gives the default.
char AchsBuchstabe(const std::string& comboText, char standard);

// When the box just changed shows the same text as the other box, the text
// the other box must change to ("X+" for a common "Y+", "Z+", "A+" or "B+",
// "Y+" for a common "X+"); otherwise the other box's text unchanged.
std::string AchsenboxAusgleich(const std::string& geaendert, const std::string& andere);

// Caption of a centre field: "Mittelpunkt " + letter + "-Achse", in English
// "Centre " + letter + "-axis".
std::string MittelpunktBeschriftung(char achse, bool englisch);

// The number of a count field, truncated toward zero (0 for anything that is
// not a finite number of a sensible size).
int32_t AnzahlAusWert(double anzahl);

// The point lines of one coordinate list, with the lines around them.
using ListenZeilen = std::vector<std::string>;

// Regular polygon: g3 1 counterclockwise, 0 clockwise (any other value: no
// lines); 3 <= n <= 600; d the circumcircle diameter; chi in degrees.
ListenZeilen N_EckListenZeilen(uint8_t g3, double anzahl, double chi, double d, double xMitte, double yMitte,
                               const ListenFormat& f);

// Ellipse: 20 <= n <= 600; dGross along the first axis, dKlein along the second.
ListenZeilen EllipseListenZeilen(uint8_t g3, double anzahl, double chi, double dGross, double dKlein,
                                 double xMitte, double yMitte, const ListenFormat& f);

// Bolt circle: 1 <= n <= 600; always counterclockwise; axis letters X and Y
// whatever the format says.
ListenZeilen LochkreisListenZeilen(double anzahl, double chi, double d, double xMitte, double yMitte,
                                   const ListenFormat& f);

// Cylindrical development: teilung >= 1, chi within -360..360; n + 1 points,
// the last one the "END" line. Axis letters X and Y. The caller tests first
// that the page's diameter and cut-angle fields hold values above 0 and
// leaves the memo alone otherwise. 'umfang' as for AbwicklungPunkte.
ListenZeilen AbwicklungListenZeilen(int32_t teilung, double radius, double alphaGrad, double chiGrad,
                                    const ListenFormat& f, double umfang = 0);

}  // namespace cf
