#include "modules/riemen.h"

#include "modules/ueberbestimmt.h"

#include <cmath>
#include <vector>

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

// The pulleys of a set of values (0: not given): a diameter that is not
// given follows from the other one and the ratio, so that it carries the
// rounding of the ratio, not its own.
void Durchmesser(long double& d1, long double& d2, long double i)
{
    if (d1 > 0 && i > 0 && !(d2 > 0))
        d2 = d1 * i;
    if (d2 > 0 && i > 0 && !(d1 > 0))
        d1 = d2 / i;
}

// A typed value agrees with the values it follows from when some belt whose
// values all round to what was typed gives it: the range it takes while each
// of those values lies anywhere within half a unit of its last shown digit,
// all at once, must reach the typed value's own half unit.
bool Stimmt(long double getippt, double spielGetippt, const std::vector<double>& werte,
            const std::vector<double>& spiel, const Nachrechnen& rechnen)
{
    const std::vector<Spanne> s = Spannen(werte, spiel, {0}, rechnen);
    return !s.empty() && Passt(static_cast<double>(getippt), spielGetippt, s[0]);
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

    const double halbLaenge = HalbeEinheit(e.stellenLaengen);
    const double halbI = HalbeEinheit(e.kommastellen);

    // Two diameters and a ratio over-determine the pulleys: the ratio must be
    // one that some pair of diameters rounding to the typed ones gives.
    if (w.d1 > 0 && w.d2 > 0 && w.i > 0
        && !Stimmt(w.i, halbI, {static_cast<double>(w.d1), static_cast<double>(w.d2)}, {halbLaenge, halbLaenge},
                   [](const std::vector<double>& p, std::vector<double>& aus) {
                       aus = {p[1] / p[0]};
                       return true;
                   })) {
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::RiemenVerhaeltnisPasstNicht;
        r.leeren = RiemenLeeren::Zuletzt;
        return r;
    }

    if (w.d1 > 0 && w.d2 > 0 && w.l > 0 && Ueberlappen(w.d1, w.d2, w.l))
        return Abgelehnt(r, RiemenLeeren::L);

    const long double d1Getippt = w.d1, d2Getippt = w.d2;
    Durchmesser(w.d1, w.d2, w.i);
    r.d1Abgeleitet = !(d1Getippt > 0) && w.d1 > 0;
    r.d2Abgeleitet = !(d2Getippt > 0) && w.d2 > 0;
    if (!std::isfinite(w.d1) || !std::isfinite(w.d2))
        return Abgelehnt(r, RiemenLeeren::L);
    // A derived diameter must leave the pulleys as clear of each other as an
    // entered one, before any length is computed over them.
    if ((r.d1Abgeleitet || r.d2Abgeleitet) && w.d1 > 0 && w.d2 > 0 && w.l > 0 && Ueberlappen(w.d1, w.d2, w.l))
        return Abgelehnt(r, RiemenLeeren::L);

    if (!(w.d1 > 0 && w.d2 > 0))
        return r;

    // L and a belt length typed over the same pulleys are one value too
    // many: the belt length must be one that L and the pulleys give while
    // each lies within its rounding, a derived diameter through the ratio it
    // came from. Else the value typed last goes.
    if (w.l > 0 && w.riemenLaenge > 0) {
        const std::vector<double> werte = {static_cast<double>(d1Getippt), static_cast<double>(d2Getippt),
                                           static_cast<double>(w.l), static_cast<double>(w.i)};
        const std::vector<double> spiel = {halbLaenge, halbLaenge, halbLaenge, halbI};
        const auto laenge = [](const std::vector<double>& p, std::vector<double>& aus) {
            long double d1 = p[0], d2 = p[1];
            const long double l = p[2];
            Durchmesser(d1, d2, p[3]);
            if (!(d1 > 0 && d2 > 0) || Ueberlappen(d1, d2, l))
                return false;
            aus = {static_cast<double>(RiemenLaengeAusAbstand(d1, d2, l))};
            return std::isfinite(aus[0]);
        };
        if (!Stimmt(w.riemenLaenge, halbLaenge, werte, spiel, laenge)) {
            r.ausgang = Ausgang::Meldung;
            r.meldung = MeldungId::RiemenAbstandLaengePasstNicht;
            r.leeren = RiemenLeeren::Zuletzt;
            return r;
        }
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
