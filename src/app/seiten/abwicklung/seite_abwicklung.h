#pragma once
// Page "Zylinderabwicklung": the cylindrical development (module 3). The
// handlers only move values between the fields and the pure computation
// (modules/abwicklung.h, modules/koordinatenliste.h), draw through the figure
// routines (drawing/abwicklung_figur.h), lock, focus and report.
//
// The list view and the list writer, which other parts of the window call,
// are declared in dienste.h; this header holds the page's own handlers, for
// the page's file and the tests.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void AbwicklungSeiteVerbinden(TForm1* f);

// The compute check of the exits: computes when the inputs allow, refreshes
// the view that shows and, with the sketch showing, hands the focus to NEW.
void Check_Abwicklung();
// NEW: a refused division count or start angle goes back to the value a
// fresh page shows.
void AbwicklungVorgabenStattAbweisung();

// NEW: nothing typed, nothing derived any more.
void AbwicklungGetipptVergessen();

// The other two views (the run-time buttons' handlers call them).
void AbwicklungZeigen();
void AbwicklungGrafikZeigen();

// The view that shows follows the inputs: the large development is drawn
// again, the list (with a diameter and a circumference) written again; moves
// no focus and turns no page. Every handler that changes what they show calls
// it, so neither is ever stale.
void AbwicklungAnsichtAuffrischen();

// The paint routines of PaintBoxZeichneAbwicklung (the large development) and
// PaintBoxZyAbwik (the help sketch): they draw from the fields and nothing
// else; the development itself is computed by the exits.
void Paint_Abwicklung();
void Paint_HelpAbwiklung();

// After an angle-unit change, whichever module is active: the start angle
// stays in its field from module to module, so it is converted once here and
// keeps meaning the same direction.
void AbwicklungVollkreisGewechselt(bool alt360, bool neu360);

}  // namespace cf
