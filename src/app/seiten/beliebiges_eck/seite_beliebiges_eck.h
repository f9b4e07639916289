#pragma once
// Page "Beliebiges_Eck" (module 20): the arbitrary polygon. The handlers move
// the field values into the corner table (modules/bvieleck.h) and back, write
// the corner lines, lock, focus and report.

class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void BVieleckSeiteVerbinden(TForm1* f);

// The operations the page's buttons, fields and tabs run.
void BVieleckPunktUebernehmen();
void BVieleckSchliessenRechnen();
void BVieleckLetztenLoeschen();
void BVieleckEingabePruefen();
void BVieleckSeiteWechseln();
void BVieleckLinienLaenge();
void BVieleckWinkelZeigen();
void BVieleckPlusBerechnen();
void BVieleckPlusUebernehmen();

}  // namespace cf
