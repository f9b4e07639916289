#pragma once
// Page "Dreieck": the handlers of the right and the any triangle.

class TForm1;

namespace cf {

void DreieckSeiteVerbinden(TForm1* f);

// The height the field NumEditRDhoehe shows: the height onto c in the right
// triangle; in the any triangle the height of the active sketch variant, once
// a variant has written it (0 while the field is empty).
double DreieckHoeheGezeigt();

// After a rounding change: the circle view's radius and centre are written
// again in the new rounding.
void DreieckAnsichtAuffrischen();

}  // namespace cf
