#pragma once
// Page "Dreieck": the handlers of the right and the any triangle.

class TForm1;

namespace cf {

void DreieckSeiteVerbinden(TForm1* f);

// After a rounding change: the circle view's radius and centre are written
// again in the new rounding.
void DreieckAnsichtAuffrischen();

}  // namespace cf
