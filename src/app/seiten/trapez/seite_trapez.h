#pragma once
// Page "Trapez" (module 23). The handlers move the field values into the pure
// computation (modules/trapez.h) and back, lock, focus and report.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void TrapezSeiteVerbinden(TForm1* f);

// Sets the twelve shared values of the trapeze (with U) to 0.
void TrapezWerteLoeschen();

}  // namespace cf
