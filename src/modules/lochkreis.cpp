#include "modules/lochkreis.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"

#include <cmath>

namespace cf {

LochkreisErgebnis LochkreisBerechnen(const LochkreisEingabe& e)
{
    LochkreisErgebnis r;
    r.lochkreisD = e.gespeichertD;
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
    const double grenze = anzahl == 1.0 ? voll : voll / 4.0;
    return {-grenze, grenze};
}

bool LochkreisTeilungSichtbar(double anzahl) { return anzahl != 1.0; }

std::string LochkreisChiBeschriftung(bool vollkreis360, double anzahl, const std::string& sprache)
{
    const bool en = sprache == "EN";
    if (anzahl == 1.0) {
        if (vollkreis360)
            return en ? "Chi angle -360 ° to 360 °" : "Winkel Chi -360° bis 360°";
        return en ? "Chi angle -400 to 400" : "Winkel Chi -400 bis 400";
    }
    if (vollkreis360)
        return en ? "Chi angle -90 ° to 90 °" : "Winkel Chi von -90° bis 90°";
    return en ? "Chi angle -100 to 100" : "Winkel Chi von -100 bis 100";
}

void LochkreisSpeicherLeeren()
{
    G.LochkreisD = 0;
    G.LochkreisAlpha = 0;
}

}  // namespace cf
