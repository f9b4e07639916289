#pragma once
// Page "Kreis": circle (module 5), annulus (6), rectangle (7) and
// parallelogram (8). The handlers move the field values into the pure
// computations (modules/kreis.h) and back, write the worked formulas
// (texts/rechenweg_flaechen.h), lock, focus and report; the figures are drawn
// by drawing/kreis_figur.h.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void KreisSeiteVerbinden(TForm1* f);

// The paint routine of PaintBoxKreis: the active module's figure with the
// marked dimension, drawn from the shared state and nothing else.
void PaintBoxKreisPaint();

}  // namespace cf
