#pragma once
// Page "Kreisabschnitt": the circle segment (module 11). The handlers move the
// five values between the fields and the pure computation
// (modules/kreisabschnitt.h), draw through drawing/kreisabschnitt_figur.h,
// lock, focus and report. KreisabschnittNeu and the builder are declared in
// dienste.h.

#include <QString>

class QObject;
class TForm1;

namespace cf {

// Binds every handler of the page to its component (called once from
// TForm1::SeitenVerbinden).
void KreisabschnittSeiteVerbinden(TForm1* f);

// Change handler of the five fields: reads, counts, refuses an angle beyond
// the half circle, greys what may not be combined, arms with two values.
void KreisabschnittBerechnen();

// Queued by the enter handlers of the five fields: checks the armed pair and
// computes. 'Sender' is the field entered.
void KreisabschnittPruefen(QObject* Sender);

// The worked formulas of the solved case into the shared store.
void KreisabschnittRechenweg(int Fall);

// The small figures' views and the input view.
void ButtonInputKreisabClick();
void Button_KreisabschnittClick();
void Button_KreisausschnittClick();
void Button_OhneKreisabClick();
void Button_OhneKreisausClick();

// NEW: the page cleared, the view buttons locked.
void ButtonKrNeuClick();

}  // namespace cf
