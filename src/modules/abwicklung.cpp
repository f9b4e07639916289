/*
 * Reckons the flat sheet of a cylinder cut at an angle. AbwicklungBerechnen holds the typed values
 * against each other, picks whether D or U leads, and yields both with the cut angle in degrees
 * and the height of the cut. AbwicklungPunkte turns a radius, an angle and a division count into
 * the points of the unrolled edge. The exit checks and limits serve single fields and keep no
 * state; only AbwicklungSpeicherLeeren touches the shared G.
 */
#include "modules/abwicklung.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr double kMindestLaenge = 0.001;

LaengenPruefung LaengePruefen(double wert, bool leer, MeldungId meldung)
{
    LaengenPruefung p;
    // 0 is handled before the limit, so it empties the field without a message, while 0.0005, a
    // negative value or NaN empties it with one. The negated comparison below is what catches NaN.
    if (wert == 0.0) {
        // An explicit 0 simply empties the field; it is not an error.
        p.leeren = true;
        return p;
    }
    if (!leer && !(wert >= kMindestLaenge)) {
        p.leeren = true;
        p.meldung = meldung;
    }
    return p;
}
}  // namespace

bool AbwicklungDurchmesserUmfangPassen(double d, double u, const TippStellen& stellen)
{
    // U from D when D is there, else D from U: the agreement routine then
    // holds the typed U against the range the rounding of D allows.
    const Nachrechnen rechnen = [](const std::vector<double>& ein, std::vector<double>& aus) {
        if (ein[0] > 0)
            aus = {ein[0], static_cast<double>(kPi * ein[0])};
        else if (ein[1] > 0)
            aus = {static_cast<double>(ein[1] / kPi), ein[1]};
        else
            return false;
        // pi * D can overflow for a huge D. The pair then counts as not computable, and the
        // function returns true because there is nothing to compare.
        return std::isfinite(aus[0]) && std::isfinite(aus[1]);
    };
    const std::vector<double> getippt{d, u};
    std::vector<double> ergebnis;
    if (!rechnen(getippt, ergebnis))
        return true;
    return WiderspruchSuchen(getippt, ergebnis, stellen, rechnen).index < 0;
}

AbwicklungErgebnis AbwicklungBerechnen(const AbwicklungEingabe& e)
{
    AbwicklungErgebnis r;
    const TippStellen stellen(e.kommastellen, {e.stellenD, e.stellenU});
    // Both typed contradict each other without the angle: refused at once,
    // before a result could show one of them replaced.
    if (e.d > 0 && e.umfang > 0 && std::isfinite(e.d) && std::isfinite(e.umfang) &&
        !AbwicklungDurchmesserUmfangPassen(e.d, e.umfang, stellen)) {
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::AbwicklungDurchmesserUmfangPassenNicht;
        r.umfangLeeren = e.umfangZuletzt;
        return r;
    }
    const double alphaGrad = GonInGrad(e.alpha, e.vollkreis360);
    // The comparisons are negated so that NaN fails them too. The upper limit is tested in
    // degrees, whatever unit alpha was typed in.
    if (!std::isfinite(alphaGrad) || !(e.alpha > 0) || !(alphaGrad < 90.0) || !std::isfinite(e.d) ||
        !std::isfinite(e.umfang) || !std::isfinite(e.teilung))
        return r;

    long double d;
    long double u;
    // D leads whenever it is usable. With D typed and fewer than 6 divisions the second case
    // cannot take over, since it asks for 8; U alone with 7 divisions gives Nichts as well.
    if (e.d > 0 && e.teilung >= 6) {
        r.regel = AbwicklungRegel::AusDurchmesser;
        d = e.d;
        // A typed U that agrees stands as typed; the cut, its height and the
        // sheet are reckoned from the typed D.
        u = e.umfang > 0 ? static_cast<long double>(e.umfang) : kPi * d;
    } else if (e.umfang > 0 && e.teilung >= 8 && !(e.d < 0)) {
        r.regel = AbwicklungRegel::AusUmfang;
        u = e.umfang;
        d = u / kPi;
    } else {
        return r;
    }
    const double dd = static_cast<double>(d);
    const double hoehe = TanGradMalWert(dd, alphaGrad);
    const double uu = static_cast<double>(u);
    if (!std::isfinite(dd) || !std::isfinite(uu) || !std::isfinite(hoehe)) {
        r.regel = AbwicklungRegel::Keine;
        return r;
    }
    r.ausgang = Ausgang::Berechnet;
    r.d = dd;
    r.umfang = uu;
    r.alphaGrad = alphaGrad;
    r.hoehe = hoehe;
    return r;
}

std::vector<Punkt> AbwicklungPunkte(int32_t teilung, double radius, double alphaGrad, double chiGrad,
                                    double umfang)
{
    if (teilung < 1 || !std::isfinite(radius) || !std::isfinite(alphaGrad) || !std::isfinite(chiGrad) ||
        chiGrad < -360.0 || chiGrad > 360.0)
        return {};
    double chi = chiGrad;
    // -90 becomes 270, the same direction, so chi now lies between 0 and 360.
    if (chi < 0)
        chi += 360.0;
    const double teilungWinkel = 360.0 / teilung;
    const long double r = radius;
    const long double schritt = (umfang > 0 ? static_cast<long double>(umfang) : 2.0L * r * kPi) / teilung;
    const long double tanAlpha = TanGrad(alphaGrad);
    std::vector<Punkt> punkte;
    punkte.reserve(static_cast<size_t>(teilung) + 1);
    for (int32_t k = 0; k <= teilung; ++k) {
        // With chi 90 and 4 divisions theta runs 0, 90, 180, 270, 360, and the heights before the
        // tangent are r, 2r, r, 0, r: the last point closes the edge at the height of the first.
        const double theta = (chi - 90.0) + k * teilungWinkel;
        long double h;
        // The lowest, highest and middle heights come out exact.
        if (theta == 0.0 || theta == 360.0)
            h = r;
        else if (theta == 90.0)
            h = 2.0L * r;
        else if (theta == 270.0)
            h = 0.0L;
        else
            h = r + r * SinGrad(theta);
        // Each x is a product, not a running sum, so rounding does not build up along the sheet.
        const Punkt p{k * schritt, tanAlpha * h};
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return {};
        punkte.push_back(p);
    }
    return punkte;
}

MeldungId AbwicklungAlphaPruefen(double alpha, bool leer, bool vollkreis360)
{
    // An empty field skips this test, so with the value 0 it gives Keine; the upper limit, a right
    // angle in the field's unit, is tested even then.
    if (!(alpha > 0) && !leer)
        return MeldungId::AbwicklungAlphaNichtPositiv;
    const double grenze = vollkreis360 ? 90.0 : 100.0;
    if (!(alpha < grenze))
        return MeldungId::AbwicklungAlphaZuGross;
    return MeldungId::Keine;
}

LaengenPruefung AbwicklungDurchmesserPruefen(double wert, bool leer)
{
    return LaengePruefen(wert, leer, MeldungId::AbwicklungDurchmesserZuKlein);
}

LaengenPruefung AbwicklungUmfangPruefen(double wert, bool leer)
{
    return LaengePruefen(wert, leer, MeldungId::AbwicklungUmfangZuKlein);
}

Grenzen AbwicklungTeilungGrenzen() { return {6, 400}; }

Grenzen AbwicklungChiGrenzen(bool vollkreis360)
{
    return vollkreis360 ? Grenzen{-360, 360} : Grenzen{-400, 400};
}

double AbwicklungChiStandard(bool vollkreis360) { return vollkreis360 ? 90.0 : 100.0; }

double WinkelEinheitWechseln(double wert, bool alt360, bool neu360)
{
    if (alt360 == neu360)
        return wert;
    // Degrees to gon, or gon to degrees: exactly one conversion.
    return neu360 ? GonInGrad(wert, false) : GradInGon(wert, false);
}

void AbwicklungSpeicherLeeren()
{
    G.AbwicklungD = 0;
    G.AbwicklungAlpha = 0;
    G.AbwicklungUmfang = 0;
    G.AbwicklungHoehe = 0;
}

}  // namespace cf
