#pragma once
// Page "Dichte" (module 22). The handlers move the field values into the
// pure computations (modules/dichte.h) and back, lock, focus and report.

class QObject;
class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void DichteSeiteVerbinden(TForm1* f);

// Fills the material list in the current language.
void DichteListeFuellen();
// The table row of the material chosen in the list; -1 when none is.
int DichteGewaehlteZeile();

// After a change of language: the material list in the new language, the
// chosen row kept.
void DichteSpracheGewechselt();

// The selected row: its density into the label and the density field; while
// a result stands, recomputed in the same direction.
void DichteAuswahl(QObject* Sender);

// Weight from A x h or V; volume from a weight; the weight fields from the
// stored volume (the rounding change calls it while no weight was typed).
void DichteVolumenBerechnen(QObject* Sender);
void DichteRueckrechnen(QObject* Sender);
void DichteGewichtBerechnen();

// After a rounding change: while density is active and no weight was typed,
// the weights follow the volume in the new rounding.
void DichteGerundet();

// The captions of the four unit buttons: the volume set ("Volume in m³")
// or the length set ("m² and m"), in the current language.
void DichteEinheitenBeschriften(bool volumen);

// The area-or-volume message.
void DichteFehlermeldung();

}  // namespace cf
