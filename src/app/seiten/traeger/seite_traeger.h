#pragma once
// Page "Traeger": steel profiles (module 4). The handlers move values between
// the lists, the fields and the pure computation (modules/traeger.h), ask
// PaintBoxKg to redraw (drawing/traeger_figur.h) and focus; the module's state
// (chosen rows, length, weight, total) lives in G.
//
// StahlprofilNamen, which start-up calls, is declared in dienste.h; Button_GewichtNeuClick is the window's run-time button
// handler. This header holds the page's own handlers, for the page's file and
// the tests.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void TraegerSeiteVerbinden(TForm1* f);

// After a change of language: the family list in the new language, the
// chosen family and size kept.
void TraegerSpracheGewechselt();
// A family chosen: its sizes listed, its sketch drawn, the label emptied.
void ListBox1Click();
// A size chosen: the label shows its weight per metre, then NEW (by a key in
// the list: NEW's emptying only, the focus stays in the list).
void ListBox2Click();
// NEW without the focus: the length and weight emptied, no weight standing.
void NeuesStueck();
// Leaving the length field: the weight of the piece.
void NumEditGewichtMeterExit();
// M+ adds the weight of the piece to the total; MC clears the total.
void SpeedButtonMplusClick();
void SpeedButtonMclearClick();
// The paint routine of PaintBoxKg: the prompt and the chosen family's sketch.
void PaintBoxKgPaint();

}  // namespace cf
