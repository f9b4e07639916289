#pragma once
// The schematic belt drive: two pulleys with their diameter dimensions
// below, the centre distance L above, dashed centre lines and the open belt
// drawn one unit outside the pulleys. Not to scale: the pulley sizes follow
// only which diameter is the larger. The element whose field has the focus
// is drawn in red.

#include "drawing/zeichenrahmen.h"

#include <string>

namespace cf {

// What the sketch reads of the page: the layout (1 equal pulleys or one
// diameter missing, 2 D1 smaller, 3 D1 larger), the values of the two
// diameter fields (0 when empty) and the marked element (1 D1, 2 D2, 3 L,
// 4 the belt).
struct RiemenSkizze {
    int layout = 1;
    double d1 = 0;
    double d2 = 0;
    int markierung = 0;
};

// The layout from the two diameter fields, as the page and its print choose
// it: 1 when either field is empty or the values are equal, 2 when D1 is
// the smaller, 3 when it is the larger; compared at the fields' precision.
int RiemenLayout(bool d1Leer, long double d1, bool d2Leer, long double d2);

// A diameter field's value as the sketch reads it (below 0 counts as 0).
double RiemenSkizzenDurchmesser(long double wert);

// On screen the sketch works in units of the paint box and stores 2.0 as
// the printer scale; on the printer it places itself in millimetres with the
// scale the print job set.
void RiemenZeichnen(const Zeichenflaeche& z, const RiemenSkizze& s, const std::string& sprache);

}  // namespace cf
