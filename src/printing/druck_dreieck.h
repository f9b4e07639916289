#pragma once
// Print pages of the right (9) and the any triangle (10). The routines take
// what they print as plain values the main window gathers (member names are
// the window's component names).

#include "drawing/dreieck_figur.h"
#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>

namespace cf {

struct DreieckDruck {
    std::string LabelSeiteA, LabelSeiteB, LabelSeiteC, LabelAlpha, LabelBeta, LabelGamma;
    std::string LabelRDhoehe, LabelFlaeche;
    FeldStand NumEditSeiteA, NumEditSeiteB, NumEditSeiteC, NumEditAlpha, NumEditBeta, NumEditGamma;
    FeldStand NumEditRDhoehe, NumEditFlaeche;
    DreieckSkizzeEingabe figur;  // layout, marker (the any triangle's height), angle unit
};

// Sides and angles at the right; with mitHoeheFlaeche also height and area
// at the left. The right triangle's sketch never shows its height line on
// paper; the any triangle shows its chosen height only with the option.
DruckAusgang RechtwinkligesD_Drucken(const DreieckDruck& e, bool mitHoeheFlaeche);
DruckAusgang BeliebigesD_Drucken(const DreieckDruck& e, bool mitHoeheFlaeche);

}  // namespace cf
