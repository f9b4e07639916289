#include "modules/riemen.h"

#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cf {

namespace {

using Ld = long double;

constexpr Ld kPi = 3.141592653589793238462643383279502884L;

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

// Where an increasing function f reaches 'ziel' between a and b (f(a) below,
// f(b) above it): halving to full precision. The function need not be
// monotone in between, only continuous.
template <class F>
Ld Halbieren(const F& f, Ld a, Ld b, Ld ziel)
{
    for (int n = 0; n < 200; ++n) {
        const Ld mitte = a + (b - a) / 2;
        if (!(mitte != a && mitte != b))
            break;
        (f(mitte) < ziel ? a : b) = mitte;
    }
    return std::fabs(f(a) - ziel) <= std::fabs(f(b) - ziel) ? a : b;
}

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
    // halving the bracket converges to the one answer.
    return Halbieren([d1, d2](Ld l) { return RiemenLaengeAusAbstand(d1, d2, l); }, (d1 + d2) / 2, riemenLaenge / 2,
                     riemenLaenge);
}

namespace {

// A typed value agrees with the values it follows from when some belt whose
// values all round to what was typed gives it: the range it takes while each
// of those values lies anywhere within half a unit of its last shown digit,
// all at once, must reach the typed value's own half unit.
bool Stimmt(Ld getippt, double spielGetippt, const std::vector<double>& werte, const std::vector<double>& spiel,
            const Nachrechnen& rechnen)
{
    const std::vector<Spanne> s = Spannen(werte, spiel, {0}, rechnen);
    return !s.empty() && Passt(static_cast<double>(getippt), spielGetippt, s[0]);
}

// The last bits of the arithmetic never decide a check.
Ld Rest(Ld a) { return 1e-12L * std::max(std::fabs(a), Ld(1)); }

// One diameter typed with the ratio: the other one follows from the ratio,
// but only to the ratio's rounding, and a typed L and belt length narrow it
// further. Everything a belt of these values must satisfy, each typed value
// within half a unit of its last shown digit.
struct AusVerhaeltnis {
    Ld andere = 0, halbAndere = 0;  // the typed diameter
    Ld i = 0, halbI = 0;
    bool d2AusD1 = true;            // D2 = D1 * i, else D1 = D2 / i
    Ld l = 0, halbL = 0;            // a typed centre distance (0: none)
    Ld t = 0, halbT = 0;            // a typed belt length (0: none)
};

// A belt within that rounding: the typed diameter and L as the belt has
// them.
struct Punkt {
    Ld andere = 0, l = 0;
};

// The derived diameter's range at the other diameter 'a' and the centre
// distance 'l' (0: none): what the ratio's rounding allows, below the
// diameter at which the pulleys would touch. Empty when lo > hi.
struct Bereich {
    Ld lo = 0, hi = 0;
    bool Leer() const { return !(lo <= hi); }
};

Bereich DurchmesserBereich(const AusVerhaeltnis& v, Ld a, Ld l)
{
    const Ld iu = std::max(v.i - v.halbI, v.i / 2), io = v.i + v.halbI;
    Bereich b = v.d2AusD1 ? Bereich{a * iu, a * io} : Bereich{a / io, a / iu};
    if (l > 0) {
        // Touching pulleys carry no belt: a hair below the touching diameter.
        const Ld beruehrt = 2 * l - a;
        b.hi = std::min(b.hi, beruehrt - Rest(beruehrt));
    }
    if (!(b.hi > 0))
        b.lo = 1, b.hi = 0;
    return b;
}

Ld Laenge(Ld d, Ld a, Ld l) { return RiemenLaengeAusAbstand(d, a, l); }

enum class Befund { Passt, Beruehren, LaengenPassenNicht, ZuKurz };

// Whether some belt with a typed L rounds to every typed value: first with
// the typed values as they stand, the derived diameter anywhere the ratio
// allows; where that gives no belt, with the typed diameter and L moved
// within their rounding towards the belt the typed length asks for.
Befund MitAbstand(const AusVerhaeltnis& v)
{
    const Ld h = v.halbAndere, hl = v.halbL;
    // The base: the typed values, else the corner with the most room for
    // the pulleys (the smaller typed diameter, the longer L).
    Punkt b{v.andere, v.l};
    Bereich bb = DurchmesserBereich(v, b.andere, b.l);
    if (bb.Leer()) {
        b = {std::max(v.andere - h, v.andere / 2), v.l + hl};
        bb = DurchmesserBereich(v, b.andere, b.l);
        if (bb.Leer())
            return Befund::Beruehren;
    }
    if (!(v.t > 0))
        return Befund::Passt;

    const Ld tLo = v.t - v.halbT, tHi = v.t + v.halbT;
    const Ld tMin = Laenge(bb.lo, b.andere, b.l), tMax = Laenge(bb.hi, b.andere, b.l);
    if (tMax >= tLo - Rest(tLo) && tMin <= tHi + Rest(tHi))
        return Befund::Passt;

    // Too short or too long at the base: the way to the corner where the
    // belt is longest (or shortest), the derived diameter at the end of its
    // range that way. The sections that hold a belt form one piece along it.
    const bool laenger = tMax < tLo;
    const int s = laenger ? 1 : -1;
    const Punkt ende{std::max(v.andere + s * h, v.andere / 2), v.l + s * hl};
    const auto punkt = [&](Ld t) {
        return Punkt{b.andere + t * (ende.andere - b.andere), b.l + t * (ende.l - b.l)};
    };
    Ld weit = 1;
    if (const Punkt e = punkt(1); DurchmesserBereich(v, e.andere, e.l).Leer()) {
        Ld innen = 0, aussen = 1;
        for (int n = 0; n < 60; ++n) {
            const Ld t = (innen + aussen) / 2;
            const Punkt q = punkt(t);
            (DurchmesserBereich(v, q.andere, q.l).Leer() ? aussen : innen) = t;
        }
        weit = innen;
    }
    const auto laenge = [&](Ld t) {
        const Punkt q = punkt(t);
        const Bereich r = DurchmesserBereich(v, q.andere, q.l);
        return Laenge(laenger ? r.hi : r.lo, q.andere, q.l) * s;
    };
    const Ld erreicht = laenge(weit);
    if (laenger ? erreicht < tLo - Rest(tLo) : -erreicht > tHi + Rest(tHi))
        return Befund::LaengenPassenNicht;
    return Befund::Passt;
}

// Whether some belt with a typed belt length and no L rounds to every typed
// value: the pulleys must leave the belt longer than the one around them
// touching, at least at the smallest pulleys the rounding allows.
Befund OhneAbstand(const AusVerhaeltnis& v)
{
    const Ld andere = std::max(v.andere - v.halbAndere, v.andere / 2);
    const Ld d = DurchmesserBereich(v, andere, 0).lo;
    return RiemenKuerzesteLaenge(d, andere) >= v.t + v.halbT ? Befund::ZuKurz : Befund::Passt;
}

// The diameter that, beside the pulley 'a' at the centre distance 'l',
// gives the belt length 't': the belt grows with it, from a vanishing pulley
// to one that touches 'a'. Outside that range the nearer end.
Ld DurchmesserAusLaengen(Ld a, Ld l, Ld t)
{
    const Ld beruehrt = 2 * l - a;
    if (!(beruehrt > 0))
        return 0;
    if (t <= Laenge(0, a, l))
        return 0;
    if (t >= Laenge(beruehrt, a, l))
        return beruehrt;
    return Halbieren([a, l](Ld d) { return Laenge(d, a, l); }, Ld(0), beruehrt, t);
}

// One diameter, the ratio, L and the belt length typed: the missing diameter
// is fixed by the lengths far more closely than by a ratio typed with a few
// decimals. It is the one the typed lengths give, held where needed within
// the diameters that agree with every typed value: the belt length over the
// rounding of the typed diameter and L, the ratio over the rounding of the
// typed diameter and of the diameter as shown, and the pulleys clear of
// each other as shown. 'halbD' is half a unit of the shown diameter. False
// when no diameter agrees with all of them.
bool DurchmesserEinpassen(const AusVerhaeltnis& v, Ld halbD, Ld& d)
{
    const Ld a = v.andere, h = v.halbAndere;
    // Belt length: it grows with both diameters and L.
    Ld lo = DurchmesserAusLaengen(a + h, v.l + v.halbL, v.t - v.halbT);
    Ld hi = DurchmesserAusLaengen(std::max(a - h, a / 2), v.l - v.halbL, v.t + v.halbT);
    // Ratio.
    const Ld iu = v.i - v.halbI, io = v.i + v.halbI;
    if (v.d2AusD1) {
        lo = std::max(lo, (a - h) * iu);
        hi = std::min(hi, (a + h) * io);
    } else {
        lo = std::max(lo, (a - h) / io);
        hi = std::min(hi, (a + h) / iu);
    }
    // Pulleys as shown: the shown diameter may lie half a unit above.
    const Ld frei = 2 * v.l - a - halbD;
    hi = std::min(hi, frei - Rest(frei));
    if (!(lo > 0) || !(lo <= hi))
        return false;
    d = std::clamp(DurchmesserAusLaengen(a, v.l, v.t), lo, hi);
    return std::isfinite(d) && d > 0;
}

RiemenErgebnis Zuletzt(RiemenErgebnis r, MeldungId meldung)
{
    r.ausgang = Ausgang::Meldung;
    r.meldung = meldung;
    r.leeren = RiemenLeeren::Zuletzt;
    return r;
}

}  // namespace

double RiemenEingabe::HalbeEinheitVon(int n) const
{
    const int eigene = getipptStellen[static_cast<size_t>(n)];
    return HalbeEinheit(eigene >= 0 ? eigene : n == 4 ? kommastellen : stellenLaengen);
}

RiemenErgebnis RiemenRechnen(const RiemenEingabe& e)
{
    RiemenErgebnis r;
    RiemenEingabe& w = r.werte;
    w.d1 = Positiv(e.d1);
    w.d2 = Positiv(e.d2);
    w.l = Positiv(e.l);
    w.riemenLaenge = Positiv(e.riemenLaenge);
    w.i = Positiv(e.i);
    // What is typed stays as typed; only the rest is computed.
    const bool lGetippt = w.l > 0, tGetippt = w.riemenLaenge > 0, iGetippt = w.i > 0;

    // Each typed value within half a unit of the last digit it was typed
    // with.
    const double halbD1 = e.HalbeEinheitVon(0), halbD2 = e.HalbeEinheitVon(1), halbL = e.HalbeEinheitVon(2);
    const double halbT = e.HalbeEinheitVon(3), halbI = e.HalbeEinheitVon(4);

    // Two diameters and a ratio over-determine the pulleys: the ratio must be
    // one that some pair of diameters rounding to the typed ones gives.
    if (w.d1 > 0 && w.d2 > 0 && w.i > 0
        && !Stimmt(w.i, halbI, {static_cast<double>(w.d1), static_cast<double>(w.d2)}, {halbD1, halbD2},
                   [](const std::vector<double>& p, std::vector<double>& aus) {
                       aus = {p[1] / p[0]};
                       return true;
                   }))
        return Zuletzt(r, MeldungId::RiemenVerhaeltnisPasstNicht);

    // Typed pulleys that plainly touch at a typed L.
    if (w.d1 > 0 && w.d2 > 0 && w.l > 0 && Ueberlappen(w.d1, w.d2, w.l))
        return Abgelehnt(r, RiemenLeeren::L);

    if (w.d1 > 0 && w.d2 > 0) {
        // L and a belt length typed over the same pulleys are one value too
        // many: the belt length must be one that L and the pulleys give
        // while each lies within its rounding. Else the value typed last
        // goes.
        if (lGetippt && tGetippt) {
            const std::vector<double> werte = {static_cast<double>(w.d1), static_cast<double>(w.d2),
                                               static_cast<double>(w.l)};
            const std::vector<double> spiel = {halbD1, halbD2, halbL};
            const auto laenge = [](const std::vector<double>& p, std::vector<double>& aus) {
                if (Ueberlappen(p[0], p[1], p[2]))
                    return false;
                aus = {static_cast<double>(RiemenLaengeAusAbstand(p[0], p[1], p[2]))};
                return std::isfinite(aus[0]);
            };
            if (!Stimmt(w.riemenLaenge, halbT, werte, spiel, laenge))
                return Zuletzt(r, MeldungId::RiemenAbstandLaengePasstNicht);
        } else if (lGetippt) {
            w.riemenLaenge = RiemenLaengeAusAbstand(w.d1, w.d2, w.l);
        } else if (tGetippt) {
            // A belt not longer than the one around touching pulleys would
            // only fit pulleys that overlap.
            if (w.riemenLaenge <= RiemenKuerzesteLaenge(w.d1, w.d2))
                return Abgelehnt(r, RiemenLeeren::RiemenLaenge);
            w.l = RiemenAbstandAusLaenge(w.d1, w.d2, w.riemenLaenge);
        } else {
            return r;
        }
        if (!iGetippt)
            w.i = w.d2 / w.d1;
    } else if ((w.d1 > 0 || w.d2 > 0) && iGetippt) {
        // The missing diameter as the ratio gives it: shown while no length
        // is typed, and beside a refusal.
        const bool d2AusD1 = w.d1 > 0;
        (d2AusD1 ? w.d2 : w.d1) = d2AusD1 ? w.d1 * w.i : w.d2 / w.i;
        (d2AusD1 ? r.d2Abgeleitet : r.d1Abgeleitet) = true;
        if (!std::isfinite(w.d1) || !std::isfinite(w.d2) || !(w.d1 > 0 && w.d2 > 0))
            return Abgelehnt(r, RiemenLeeren::L);
        if (!lGetippt && !tGetippt)
            return r;

        AusVerhaeltnis v;
        v.andere = d2AusD1 ? w.d1 : w.d2;
        v.halbAndere = d2AusD1 ? halbD1 : halbD2;
        v.halbL = halbL;
        v.halbT = halbT;
        v.i = w.i;
        v.halbI = halbI;
        v.d2AusD1 = d2AusD1;
        v.l = w.l;
        v.t = w.riemenLaenge;
        const Befund befund = lGetippt ? MitAbstand(v) : OhneAbstand(v);
        switch (befund) {
        case Befund::Passt: break;
        case Befund::Beruehren: return Zuletzt(r, MeldungId::RiemenVerhaeltnisBeruehren);
        case Befund::LaengenPassenNicht: return Zuletzt(r, MeldungId::RiemenAbstandLaengePasstNicht);
        case Befund::ZuKurz: return Zuletzt(r, MeldungId::RiemenVerhaeltnisRiemenZuKurz);
        }
        // Some belt rounds to every typed value, so the set agrees. What
        // shows is reckoned from the typed values as typed: with both
        // lengths typed the missing diameter from them and the typed
        // diameter, else as the ratio gives it; the length not typed from
        // the one typed and both diameters.
        if (lGetippt && tGetippt) {
            Ld d = 0;
            if (!DurchmesserEinpassen(v, HalbeEinheit(e.stellenLaengen), d))
                return Zuletzt(r, MeldungId::RiemenAbstandLaengePasstNicht);
            (d2AusD1 ? w.d2 : w.d1) = d;
        }
        if (!lGetippt)
            w.l = RiemenAbstandAusLaenge(w.d1, w.d2, w.riemenLaenge);
        if (!tGetippt)
            w.riemenLaenge = RiemenLaengeAusAbstand(w.d1, w.d2, w.l);
    } else {
        return r;
    }
    if (!std::isfinite(w.d1) || !std::isfinite(w.d2) || !std::isfinite(w.riemenLaenge) || !std::isfinite(w.l)
        || !std::isfinite(w.i))
        return Abgelehnt(r, lGetippt ? RiemenLeeren::L : RiemenLeeren::RiemenLaenge);
    r.ausgang = Ausgang::Berechnet;
    return r;
}

}  // namespace cf
