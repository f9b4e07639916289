#pragma once
// Page "Riemen": circles and lines (module 21). The handlers move the field
// values into the pure computation (modules/kreis_gerade.h) and the points
// back into the result texts, lock, focus and report; the setting lives in
// the enabled state of the two P1 buttons, the sketch is drawn by
// drawing/kreis_gerade_figur.h.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void KreisGeradeSeiteVerbinden(TForm1* f);

// The setting in force: "P1 above" exactly while Button_P1oben is disabled.
// Page, position list and print all read it here.
bool KreisGeradeP1ObenGilt(const TForm1& f);

// The three button states: the setting "P1 above", "P1 below" (each shows
// the inputs again and computes at once), and the X/Y view of the centre of
// D1, which computes nothing.
void KreisGeradeP1Oben();
void KreisGeradeP1Unten();
void KreisGeradeXYEinstellen();
// From the X/Y view back to the inputs (nothing while the inputs show).
void KreisGeradeEingabeZeigen();

// The computation with the page's values: the two point texts and a result
// standing, or the refusal with L cleared and focused.
void KreisGeradeBerechnen();

// Rewrites the point texts of a standing result in the rounding and
// separator of the moment.
void KreisGeradeErgebnisAuffrischen();

}  // namespace cf
