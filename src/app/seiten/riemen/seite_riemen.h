#pragma once
// Page "Riem": belt drive (module 27). The handlers move the five field
// values into the pure computation (modules/riemen.h) and back, lock, focus
// and report; the sketch is drawn by drawing/riemen_figur.h.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void RiemenSeiteVerbinden(TForm1* f);

// False when the inputs were refused (a field emptied and focused).
bool RiemenBerechnen();
void RiemenWerteZeigen();
void RiemenFehlermeldung();

// Focus after the last field of the two-circle pages: the first target when
// both diameters stand and L is open, else the missing diameter, else the
// NEW button once L stands.
void RiemenFokusRegel(const char* d1, const char* d2, const char* l, const char* erstesZiel, const char* knopf);

// The sketch's layout from the diameter fields: 1 (equal, or one empty),
// 2 (D2 larger), 3 (D2 smaller).
int RiemenSkizzenLayout();

// OnEnter of either page's NEW button: no dimension is marked.
void Btn_NeuRiemenEnter();

// The paint routine of PaintBoxRiem.
void PaintBoxRiemPaint();

}  // namespace cf
