#pragma once
// Page "N_Eck": the regular polygon (module 1) and the ellipse (module 24)
// share its fields, its inner notebook (figure, list, coordinate sketch), its
// memo and its run-time buttons. The handlers only move values between the
// fields and the pure computations (modules/n_eck.h, modules/ellipse.h,
// modules/koordinatenliste.h), lock, focus and report; which module's routine
// runs is decided by ModulNr.
//
// The two list writers and the routines the rest of the window calls are
// declared in dienste.h; this header holds the page's own handlers, for the
// page's files and the tests.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden) and gives the axis boxes their items.
void N_EckSeiteVerbinden(TForm1* f);

// ---- Compute checks and requests --------------------------------------------
// OnExit of the five measure fields: unless a result stands (ModulBerechnet 1),
// the polygon's input check or the ellipse's computation.
void Check_nBerechnen();
// The compute request of the spin buttons and the polygon's input check.
void n_Berechnen();
void N_EckEingabePruefen();
void N_EckBerechnen();
void N_EckChiPruefen();
void EllipseBerechnen();
// A count (anzahl) or start angle beyond its limits: nothing to carry, no
// list, and the polygon's results that follow the count emptied.
void N_EckVerweigert(bool anzahl);
// NEW: a refused count or start angle goes back to its default.
void N_EckVorgabenStattAbweisung();

// ---- Figures ----------------------------------------------------------------
// The paint routines of PaintBox_nGrafik and PaintBox_nKoordi: they draw the
// active module's figure from the fields and nothing else.
void Paint_nEcke();
void Paint_nKoordinaten();
// What handlers call when the figure's inputs changed: the box redraws now.
void N_EckGrafikNeuzeichnen();
void N_EckKoordinatenNeuzeichnen();

// ---- The list ----------------------------------------------------------------
// Rewrites Memo1 from the fields when the text page shows (and a list is
// due: the polygon with a diameter, the ellipse with a result); moves no
// focus and turns no page. Every handler that changes what the list shows
// calls it, so the list on screen is never stale.
void N_EckListeAuffrischen();

// ---- Page state ----------------------------------------------------------------
// True when the computation starts from the diameter D (else from the width
// across flats d); kept between the input check and later compute requests.
bool N_EckVomDurchmesser();
// The body length row (NumEdi_Lang_Neck and its label): open for typing
// while a result of the polygon or the ellipse stands, shut and empty after
// either module's NEW, so it looks the same whichever module used the page
// before.
void KoerperLaengeFreigeben(bool frei);

}  // namespace cf
