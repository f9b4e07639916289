/*
 * Computes a regular polygon from either its circumcircle diameter or its width across flats, and
 * supplies the limits and caption its input fields need. The input check first decides whether
 * there is enough to compute and which measure leads; the caller turns that into the flag handed
 * to the computation. The computation then derives the other measure, the side and the area in
 * long double. No state is kept between calls.
 */
#include "modules/n_eck.h"

#include "core/textpaar.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "modules/koordinatenliste.h"

#include <cmath>

namespace cf {

namespace {

// A leading measure at or below this leaves the outcome at Nichts, with no message.
constexpr double kMindestMass = 0.0001;

const TextPaar kChiGrad{"Winkel Chi von -90° bis 90°", "Chi angle from -90° to 90°"};
const TextPaar kChiGon{"Winkel Chi von -100 bis 100", "Chi angle from -100 to 100"};

}  // namespace

N_EckStart N_EckEingabePruefen(const N_EckEingabe& e, bool ergebnisDa)
{
    const bool genugEcken = AnzahlAusWert(e.anzahl) >= 3;
    if (!genugEcken || (!(e.innkreis > 0) && !(e.durchmesser > 0)))
        return N_EckStart::Keiner;
    // The diameter wins when both measures are filled and no result stands yet.
    if (e.durchmesser > 0 && !ergebnisDa)
        return N_EckStart::VomDurchmesser;
    if (e.innkreis > 0 && !ergebnisDa)
        return N_EckStart::VomInnkreis;
    return N_EckStart::WieBisher;
}

N_EckErgebnis N_EckBerechnen(const N_EckEingabe& e, bool vomDurchmesser)
{
    N_EckErgebnis r;
    const bool ausD = vomDurchmesser && e.durchmesser > kMindestMass;
    const bool ausInnkreis = !vomDurchmesser && e.innkreis > kMindestMass;
    if (!ausD && !ausInnkreis)
        return r;
    // A measure too large to compute with is refused like any fault: left
    // alone it would either come back with made-up digits or empty the
    // fields without a word.
    if (!Rechenbar(ausD ? e.durchmesser : e.innkreis)) {
        r.ausgang = Ausgang::Rechenfehler;
        return r;
    }

    const int32_t n = AnzahlAusWert(e.anzahl);
    r.anzahl = n;
    if (n < 3) {
        r.ausgang = Ausgang::Rechenfehler;
        return r;
    }
    const double halberWinkel = 180.0 / n;
    long double D, d, s;
    if (ausD) {
        D = e.durchmesser;
        s = SinGrad(halberWinkel) * D;
        // Pythagoras on diameter, side and width across flats: D = 10 with n = 6 gives s = 5, q =
        // 75 and d = 8.66.
        const long double q = D * D - s * s;
        if (q < 0) {
            r.ausgang = Ausgang::Rechenfehler;
            return r;
        }
        d = std::sqrt(q);
    } else {
        d = e.innkreis;
        const long double c = CosGrad(halberWinkel);
        if (!(c > 0)) {
            r.ausgang = Ausgang::Rechenfehler;
            return r;
        }
        D = d / c;
        s = SinGrad(halberWinkel) * D;
    }
    // The polygon is n triangles of base s and height d / 2; a square with d = 10 has s = 10 and A
    // = 100.
    const long double A = n * s * d / 4.0L;
    const double alpha = 360.0 / n;
    // Checked before any measure is stored, so a fault leaves them all at 0.
    if (!Rechenbar(D) || !Rechenbar(d) || !Rechenbar(s) || !Rechenbar(A)) {
        r.ausgang = Ausgang::Rechenfehler;
        return r;
    }
    r.ausgang = Ausgang::Berechnet;
    r.durchmesser = static_cast<double>(D);
    r.innkreis = static_cast<double>(d);
    r.sehne = static_cast<double>(s);
    r.flaeche = static_cast<double>(A);
    r.alphaGrad = alpha;
    return r;
}

Grenzen N_EckChiGrenzen(bool vollkreis360)
{
    return vollkreis360 ? Grenzen{-90, 90} : Grenzen{-100, 100};
}

// Every module number other than 24 gets the polygon's limits.
Grenzen N_EckAnzahlGrenzen(int32_t modulNr) { return modulNr == 24 ? Grenzen{20, 600} : Grenzen{3, 600}; }

std::string N_EckChiBeschriftung(bool vollkreis360, const std::string& sprache)
{
    return (vollkreis360 ? kChiGrad : kChiGon).Text(sprache == "EN");
}

}  // namespace cf
