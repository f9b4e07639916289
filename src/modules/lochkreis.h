#pragma once
// Regular bolt circle: the pitch angle of n holes equally spaced on a circle.

#include "modules/meldung_id.h"

#include <string>

namespace cf {

struct LochkreisEingabe {
    double d = 0;              // Num_GL_D
    double anzahl = 0;         // Num_GL_Anzahl
    double gespeichertD = 0;   // LochkreisD: the diameter last accepted
    bool vollkreis360 = true;
};

struct LochkreisErgebnis {
    // Berechnet; Nichts when no diameter above 0.0001 was ever accepted;
    // Rechenfehler (beep, nothing shown) for a count below 1.
    Ausgang ausgang = Ausgang::Nichts;
    double lochkreisD = 0;        // the new LochkreisD, also kept on Nichts and Rechenfehler
    bool alphaFreigeben = false;  // Num_GL_Alpha enabled: a diameter above 0.0001 was typed
    double alphaGrad = 0;         // LochkreisAlpha = 360 / n
    double alphaAnzeige = 0;      // the pitch in the current unit, for Num_GL_Alpha
};

LochkreisErgebnis LochkreisBerechnen(const LochkreisEingabe& e);

// Limits of the hole count (spin button and exit): 1..600.
Grenzen LochkreisAnzahlGrenzen();

// Limits of the start angle: -90..90 (-100..100 gon); with exactly one hole
// -360..360 (-400..400 gon). The field's own unit, as the spin buttons use.
Grenzen LochkreisChiGrenzen(bool vollkreis360, double anzahl);

// True when the pitch field and its label, frame and copy button are shown
// (the count is not exactly 1).
bool LochkreisTeilungSichtbar(double anzahl);

// Caption of the Chi range (Label_GL_14).
std::string LochkreisChiBeschriftung(bool vollkreis360, double anzahl, const std::string& sprache);

// NEW: the stored diameter and pitch go with the fields, so a later rounding
// change cannot write them back into the emptied inputs.
void LochkreisSpeicherLeeren();

}  // namespace cf
