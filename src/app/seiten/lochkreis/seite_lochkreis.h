#pragma once
// Page "Lochkreis": the regular bolt circle (module 2). The handlers only
// move values between the fields and the pure computation
// (modules/lochkreis.h, modules/koordinatenliste.h), draw through the figure
// routines (drawing/lochkreis_figur.h), lock, focus and report.
//
// The text view, the hole-count change and the list writer, which other parts
// of the window call, are declared in dienste.h; this header holds the page's
// own handlers, for the page's file and the tests.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void LochkreisSeiteVerbinden(TForm1* f);

// The compute check: with a diameter above 0 and at least one hole, the pitch
// is computed, and the list rewritten when the text page shows.
void Check_GLochkreis();

// NEW: a refused count or start angle goes back to the value a fresh page
// shows.
void LochkreisVorgabenStattAbweisung();

// The other two views (the run-time buttons' handlers call them).
void LochkreisGrafikZeigen();
void LochkreisKoordinatenZeigen();

// Rewrites Memo_GL from the fields when the text page shows and a diameter is
// given; moves no focus and turns no page. Every handler that changes what
// the list shows calls it, so the list on screen is never stale.
void LochkreisListeAuffrischen();

// The paint routines of PaintBox_Lochkreis and PaintBox_GL_XY: they draw from
// the fields and nothing else.
void Paint_Lochkreis();
void Paint_GL_Koordinaten();

}  // namespace cf
