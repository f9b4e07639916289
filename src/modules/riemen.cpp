#include "modules/riemen.h"

#include "core/zahlen.h"

#include <cmath>

namespace cf {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double Positiv(long double x) { return (std::isfinite(x) && x > 0) ? x : 0; }

RiemenErgebnis Abgelehnt(RiemenErgebnis r, RiemenLeeren leeren)
{
    r.ausgang = Ausgang::Meldung;
    r.meldung = MeldungId::RiemenNichtBerechenbar;
    r.leeren = leeren;
    if (leeren == RiemenLeeren::L)
        r.werte.l = 0;
    else
        r.werte.riemenLaenge = 0;
    return r;
}

// Pulleys that touch or overlap carry no open belt.
bool Ueberlappen(long double d1, long double d2, long double l) { return d1 / 2 + d2 / 2 >= l; }

}  // namespace

long double RiemenLaengeAusAbstand(long double d1, long double d2, long double l)
{
    const long double e = std::fabs(d2 - d1) / 2;  // R − r
    const long double gerade = std::sqrt(l * l - e * e);
    return 2 * gerade + kPi * (d1 + d2) / 2 + 2 * e * std::asin(e / l);
}

long double RiemenKuerzesteLaenge(long double d1, long double d2)
{
    return RiemenLaengeAusAbstand(d1, d2, (d1 + d2) / 2);
}

long double RiemenAbstandAusLaenge(long double d1, long double d2, long double riemenLaenge)
{
    // The length grows strictly with L (its derivative is 2 cos β > 0), it is
    // below the belt at touching pulleys and above it at half the belt, so
    // halving the bracket converges to the one answer; it stops when the
    // midpoint no longer lies strictly inside.
    long double unten = (d1 + d2) / 2;
    long double oben = riemenLaenge / 2;
    for (int n = 0; n < 200; ++n) {
        const long double mitte = unten + (oben - unten) / 2;
        if (!(mitte > unten && mitte < oben))
            break;
        if (RiemenLaengeAusAbstand(d1, d2, mitte) < riemenLaenge)
            unten = mitte;
        else
            oben = mitte;
    }
    const long double fehlerUnten = std::fabs(RiemenLaengeAusAbstand(d1, d2, unten) - riemenLaenge);
    const long double fehlerOben = std::fabs(RiemenLaengeAusAbstand(d1, d2, oben) - riemenLaenge);
    return fehlerUnten <= fehlerOben ? unten : oben;
}

namespace {

bool AbstandUndLaengePassen(long double d1, long double d2, long double l, long double laenge, int stellen)
{
    auto gleich = [stellen](long double a, long double b) {
        return std::isfinite(a) && FormatiereZahl(a, stellen, '.') == FormatiereZahl(b, stellen, '.');
    };
    if (gleich(RiemenLaengeAusAbstand(d1, d2, l), laenge))
        return true;
    // The other way round: a belt length typed to the shown decimals can give
    // back the typed L even where L does not give back its last digit.
    return laenge > RiemenKuerzesteLaenge(d1, d2) && gleich(RiemenAbstandAusLaenge(d1, d2, laenge), l);
}

}  // namespace

RiemenErgebnis RiemenRechnen(const RiemenEingabe& e)
{
    RiemenErgebnis r;
    RiemenEingabe& w = r.werte;
    w.d1 = Positiv(e.d1);
    w.d2 = Positiv(e.d2);
    w.l = Positiv(e.l);
    w.riemenLaenge = Positiv(e.riemenLaenge);
    w.i = Positiv(e.i);

    // Two diameters and a ratio over-determine the pulleys: a ratio that does
    // not show what the diameters give was mistyped in one of the three.
    if (w.d1 > 0 && w.d2 > 0 && w.i > 0
        && FormatiereZahl(w.d2 / w.d1, e.kommastellen, '.') != FormatiereZahl(w.i, e.kommastellen, '.')) {
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::RiemenVerhaeltnisPasstNicht;
        r.leeren = RiemenLeeren::Zuletzt;
        return r;
    }

    if (w.d1 > 0 && w.d2 > 0 && w.l > 0 && Ueberlappen(w.d1, w.d2, w.l))
        return Abgelehnt(r, RiemenLeeren::L);

    if (w.d1 > 0 && w.i > 0 && w.d2 <= 0) {
        w.d2 = w.d1 * w.i;
        r.d2Abgeleitet = true;
    }
    if (w.d2 > 0 && w.i > 0 && w.d1 <= 0) {
        w.d1 = w.d2 / w.i;
        r.d1Abgeleitet = true;
    }
    if (!std::isfinite(w.d1) || !std::isfinite(w.d2))
        return Abgelehnt(r, RiemenLeeren::L);
    // A derived diameter must leave the pulleys as clear of each other as an
    // entered one, before any length is computed over them.
    if ((r.d1Abgeleitet || r.d2Abgeleitet) && w.d1 > 0 && w.d2 > 0 && w.l > 0 && Ueberlappen(w.d1, w.d2, w.l))
        return Abgelehnt(r, RiemenLeeren::L);

    if (!(w.d1 > 0 && w.d2 > 0))
        return r;

    // L and a belt length typed over the same pulleys are one value too
    // many: they must show what each gives the other, else the value typed
    // last goes.
    if (w.l > 0 && w.riemenLaenge > 0 && !AbstandUndLaengePassen(w.d1, w.d2, w.l, w.riemenLaenge, e.stellenLaengen)) {
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::RiemenAbstandLaengePasstNicht;
        r.leeren = RiemenLeeren::Zuletzt;
        return r;
    }

    if (w.l > 0) {
        w.riemenLaenge = RiemenLaengeAusAbstand(w.d1, w.d2, w.l);
    } else if (w.riemenLaenge > 0) {
        // A belt not longer than the one around touching pulleys would only
        // fit pulleys that overlap.
        if (w.riemenLaenge <= RiemenKuerzesteLaenge(w.d1, w.d2))
            return Abgelehnt(r, RiemenLeeren::RiemenLaenge);
        w.l = RiemenAbstandAusLaenge(w.d1, w.d2, w.riemenLaenge);
    } else {
        return r;
    }
    w.i = w.d2 / w.d1;
    if (!std::isfinite(w.riemenLaenge) || !std::isfinite(w.l) || !std::isfinite(w.i))
        return Abgelehnt(r, w.l > 0 && e.l > 0 ? RiemenLeeren::L : RiemenLeeren::RiemenLaenge);
    r.ausgang = Ausgang::Berechnet;
    return r;
}

}  // namespace cf
