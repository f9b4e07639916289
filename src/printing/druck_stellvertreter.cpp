// The print rows of the modules whose print page is not built yet: the
// dialog shows their title, option and hint, and the print button says there
// is nothing to print. A page that gets built fills its row's routine.

#include "core/textpaar.h"
#include "printing/druck.h"

namespace cf {

// Title, option, hint (a null German text hides the control, "" shows it
// empty); no print routine yet.
const DruckModul DruckKreisGerade = {{"Gerade zwischen zwei Kreisen", "Circles and lines with each other"},
                                     {"Koordinaten von \"P1\" + \"P2\"", "Coordinates of \"P1\" + \"P2\""},
                                     {"Wenn Sie zu Ihren Eingaben die Punkte \"P1\" + \"P2\" ausgedrucken möchten, so "
                                      "müssen Sie diese Option einschalten.",
                                      ""}};
const DruckModul DruckTrapez = {
    {"Trapez", "Trapeze"},
    {"Winkel, Umfang, X1 und X2 ", "Angle, scope, X1 and X2 "},
    {"Wenn Sie die Winkel, Umfang und die Längen X1 + X2 ausgedrucken möchten, so müssen Sie diese Option einschalten.",
     "If you want to X1 + X2 Print out the angles, scope and length, so you have to turn on this option."}};
const DruckModul DruckKegelstumpf = {{"Kegelstumpf", "Truncated cone"},
                                     {"Mit Mantel + Oberfläche", "Curved surface area + surface area"},
                                     {"Wenn Sie den Kegelstumpf mit Mantel + Oberfläche ausgedruckt haben möchten, so "
                                      "müssen Sie diese Option einschalten.",
                                      ""}};
const DruckModul DruckPyramidenstumpf = {
    {"Pyramidenstumpf", "Truncated pyramid"},
    {"Mit Mantel ausdrucken", "Curved surface area"},
    {"Wenn Sie den Pyramidenstumpf mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.", ""}};
const DruckModul DruckRiemen = {{"Riemen", "Belt"}, {}, {"", ""}};

}  // namespace cf
