/*
 * Computes the pitch angle of holes spaced evenly on a circle, and the limits and caption of their
 * start angle. LochkreisBerechnen takes the stored diameter through its input and returns the new
 * one in the result, so writing it to G is left to the caller. LochkreisSpeicherLeeren is the one
 * function here that writes to G itself.
 */
#include "modules/lochkreis.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"

#include <cmath>

namespace cf {

namespace {

// Captions of the start-angle range: a single hole may start anywhere on the
// full circle, several holes only within a quarter.
const TextPaar kChiEinLochGrad{"Winkel Chi -360° bis 360°", "Chi angle -360° to 360°"};
const TextPaar kChiEinLochGon{"Winkel Chi -400 bis 400", "Chi angle -400 to 400"};
const TextPaar kChiGrad{"Winkel Chi von -90° bis 90°", "Chi angle from -90° to 90°"};
const TextPaar kChiGon{"Winkel Chi von -100 bis 100", "Chi angle from -100 to 100"};

}  // namespace

LochkreisErgebnis LochkreisBerechnen(const LochkreisEingabe& e)
{
    LochkreisErgebnis r;
    r.lochkreisD = e.gespeichertD;
    // NaN already fails the comparison, but infinity passes it and needs the second test. A
    // refused input leaves the stored diameter in force.
    if (e.d > 0.0001 && std::isfinite(e.d)) {
        r.lochkreisD = e.d;
        r.alphaFreigeben = true;
    }
    if (r.lochkreisD == 0)
        return r;
    const int32_t n = AnzahlAusWert(e.anzahl);
    if (n < 1) {
        // The count field is empty while it is being retyped: no pitch.
        r.ausgang = Ausgang::Rechenfehler;
        return r;
    }
    r.ausgang = Ausgang::Berechnet;
    r.alphaGrad = 360.0 / n;
    r.alphaAnzeige = GradInGon(r.alphaGrad, e.vollkreis360);
    return r;
}

Grenzen LochkreisAnzahlGrenzen() { return {1, 600}; }

Grenzen LochkreisChiGrenzen(bool vollkreis360, double anzahl)
{
    const double voll = vollkreis360 ? 360.0 : 400.0;
    // The comparison is exact: 1 gives -360 to 360, while 0, 1.5 or 2 gives -90 to 90.
    const double grenze = anzahl == 1.0 ? voll : voll / 4.0;
    return {-grenze, grenze};
}

bool LochkreisTeilungSichtbar(double anzahl) { return anzahl != 1.0; }

std::string LochkreisChiBeschriftung(bool vollkreis360, double anzahl, const std::string& sprache)
{
    const bool en = sprache == "EN";
    if (anzahl == 1.0)
        return (vollkreis360 ? kChiEinLochGrad : kChiEinLochGon).Text(en);
    return (vollkreis360 ? kChiGrad : kChiGon).Text(en);
}

void LochkreisSpeicherLeeren()
{
    G.LochkreisD = 0;
    G.LochkreisAlpha = 0;
}

}  // namespace cf
