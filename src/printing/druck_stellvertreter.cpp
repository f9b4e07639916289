// The print rows of the modules whose print page is not built yet: the
// dialog shows their title, option and hint, and the print button says there
// is nothing to print. A page that gets built fills its row's routine.

#include "core/textpaar.h"
#include "printing/druck.h"

namespace cf {

// Title, option, hint (a null German text hides the control, "" shows it
// empty); no print routine yet.
const DruckModul DruckKegelstumpf = {{"Kegelstumpf", "Truncated cone"},
                                     {"Mit Mantel + Oberfläche", "Curved surface area + surface area"},
                                     {"Wenn Sie den Kegelstumpf mit Mantel + Oberfläche ausgedruckt haben möchten, so "
                                      "müssen Sie diese Option einschalten.",
                                      ""}};
const DruckModul DruckPyramidenstumpf = {
    {"Pyramidenstumpf", "Truncated pyramid"},
    {"Mit Mantel ausdrucken", "Curved surface area"},
    {"Wenn Sie den Pyramidenstumpf mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.", ""}};

}  // namespace cf
