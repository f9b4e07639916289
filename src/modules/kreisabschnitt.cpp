/*
 * Solves a circular segment from two of its radius, angle, chord, arc and height, and derives the
 * areas around it. KreisabschnittLesen filters the field values, turns the angle into degrees and
 * reports whether exactly two were entered. KreisabschnittRechnen then tests the limits of a
 * segment no larger than the half circle, lets Loesen complete the set in extended precision and
 * narrows it to double. KreisabschnittFlaechenBerechnen expects such a completed set. Throughout,
 * 0 stands for a value that was not given.
 */
#include "modules/kreisabschnitt.h"

#include "core/winkel.h"

#include <cmath>
#include <optional>

namespace cf {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// How far a radicand or an arc sine argument may lie past its limit and still
// count as the limit: the pair sits exactly on it and only rounding moved it.
constexpr long double kRundung = 1e-12L;

// Square root of a - c where a >= c is what the geometry guarantees.
std::optional<long double> WurzelDifferenz(long double a, long double c)
{
    const long double d = a - c;
    if (d >= 0)
        return std::sqrt(d);
    // The tolerance is relative to a: with a = 25 a shortfall of up to 2.5e-11 still counts as a
    // root of 0, a larger one as no solution.
    if (-d <= kRundung * std::fabs(a))
        return 0.0L;
    return std::nullopt;
}

// Twice the arc sine of x in degrees; x may lie a rounding step past 1.
std::optional<long double> ZweiArcSin(long double x)
{
    if (x > 1 && x - 1 <= kRundung)
        x = 1;
    const auto a = ArcSinGrad(static_cast<double>(x));
    if (!a)
        return std::nullopt;
    return 2.0L * *a;
}

long double SinGradL(long double x) { return std::sin(x / GradFaktor); }
long double CosGradL(long double x) { return std::cos(x / GradFaktor); }

long double Bogen(long double r, long double alphaGrad) { return kPi * r * alphaGrad / 180.0L; }

// h = r - sqrt(r² - (s/2)²)
std::optional<long double> HoeheAusSehne(long double r, long double s)
{
    const auto w = WurzelDifferenz(r * r, (s / 2) * (s / 2));
    if (!w)
        return std::nullopt;
    return r - *w;
}

// Working set of one solution. A failed root or arc sine clears gueltig and leaves 0 in its value,
// so the numbers mean nothing until gueltig has been tested.
struct Loesung {
    int fall = 0;
    long double r = 0, alpha = 0, s = 0, b = 0, h = 0;
    bool gueltig = true;
};

// The first case that applies; fall 0 when none does.
Loesung Loesen(const KreisabschnittWerte& w)
{
    const long double r = w.r, alpha = w.alphaGrad, s = w.s, b = w.b, h = w.h;
    Loesung l;
    l.r = r;
    l.alpha = alpha;
    l.s = s;
    l.b = b;
    l.h = h;
    // Both helpers read l.r and l.s, so a case must set these two before calling them.
    auto hoehe = [&l] {
        const auto hh = HoeheAusSehne(l.r, l.s);
        l.gueltig = l.gueltig && hh.has_value();
        l.h = hh.value_or(0);
    };
    auto winkel = [&l] {
        const auto a = ZweiArcSin(l.s / (2 * l.r));
        l.gueltig = l.gueltig && a.has_value();
        l.alpha = a.value_or(0);
    };
    if (alpha > 0 && s > 0) {
        l.fall = 1;
        l.r = (s / 2) / SinGradL(alpha / 2);
        hoehe();
        l.b = Bogen(l.r, alpha);
    } else if (alpha > 0 && r > 0) {
        l.fall = 2;
        l.s = SinGradL(alpha / 2) * 2 * r;
        hoehe();
        l.b = Bogen(r, alpha);
    } else if (alpha > 0 && h > 0) {
        l.fall = 3;
        // For a tiny angle the cosine can round to 1 and the division gives infinity; the
        // finiteness test in KreisabschnittRechnen catches that.
        l.r = h / (1 - CosGradL(alpha / 2));
        l.s = SinGradL(alpha / 2) * 2 * l.r;
        l.b = Bogen(l.r, alpha);
    } else if (h > 0 && s > 0) {
        if (s / 2 == h) {
            // The half circle is set, never asked of the arc sine.
            l.fall = 4;
            l.r = h;
            l.alpha = 180;
        } else {
            l.fall = 5;
            // Chord 8 and height 2 give r = 64 / 16 + 1 = 5, and the angle follows as twice the
            // arc sine of 0.8, about 106.26 degrees.
            l.r = s * s / (8 * h) + h / 2;
            winkel();
        }
        l.b = Bogen(l.r, l.alpha);
    } else if (h > 0 && r > 0) {
        if (h == r) {
            l.fall = 6;
            l.s = 2 * r;
            l.alpha = 180;
        } else {
            l.fall = 7;
            // Half the chord is sqrt(2hr - h²): height 2 and radius 5 give sqrt(20 - 4) = 4, so
            // the chord is 8.
            const auto w2 = WurzelDifferenz(2 * h * r, h * h);
            l.gueltig = w2.has_value();
            l.s = 2 * w2.value_or(0);
            winkel();
        }
        l.b = Bogen(r, l.alpha);
    } else if (r > 0 && s > 0) {
        if (2 * r == s) {
            l.fall = 8;
            l.h = r;
            l.alpha = 180;
        } else {
            l.fall = 9;
            winkel();
            hoehe();
        }
        l.b = Bogen(r, l.alpha);
    } else if (b > 0 && alpha > 0) {
        l.fall = 10;
        l.r = b * 180 / (kPi * alpha);
        l.s = SinGradL(alpha / 2) * 2 * l.r;
        hoehe();
    } else if (b > 0 && r > 0) {
        l.fall = 11;
        l.alpha = b * 180 / (kPi * r);
        l.s = SinGradL(l.alpha / 2) * 2 * r;
        hoehe();
    }
    return l;
}

// Tested after narrowing, because a finite long double can still overflow the double it is
// returned in.
bool Endlich(long double x) { return std::isfinite(static_cast<double>(x)); }

}  // namespace

KreisabschnittLesung KreisabschnittLesen(const KreisabschnittEingabe& e)
{
    KreisabschnittLesung l;
    auto eingegeben = [](double x) { return x > 0 && std::isfinite(x); };
    if (eingegeben(e.r)) {
        l.werte.r = e.r;
        ++l.anzahl;
    }
    if (eingegeben(e.alpha)) {
        // Compared in the field's own unit: 200 gon is the half circle.
        const double halbkreis = e.vollkreis360 ? 180.0 : 200.0;
        if (e.alpha > halbkreis) {
            l.meldung = e.vollkreis360 ? MeldungId::KreisabschnittAlphaGrad : MeldungId::KreisabschnittAlphaGon;
            l.werte.alphaGrad = 0;
            return l;
        }
        l.werte.alphaGrad = GonInGrad(e.alpha, e.vollkreis360);
        ++l.anzahl;
    }
    if (eingegeben(e.s)) {
        l.werte.s = e.s;
        ++l.anzahl;
    }
    if (eingegeben(e.b)) {
        l.werte.b = e.b;
        ++l.anzahl;
    }
    if (eingegeben(e.h)) {
        l.werte.h = e.h;
        ++l.anzahl;
    }
    // With two or more values the release flags stay untouched.
    if (l.anzahl < 2) {
        // The arc may only be combined with the radius or the angle.
        l.freigabeSetzen = true;
        if (l.werte.s > 0)
            l.bogenFrei = false;
        if (l.werte.b > 0) {
            l.bogenEntertasteAus = true;
            l.sehneFrei = false;
            l.hoeheFrei = false;
        }
        if (l.werte.h > 0)
            l.bogenFrei = false;
    }
    l.armiert = l.anzahl == 2;
    return l;
}

KreisabschnittErgebnis KreisabschnittRechnen(const KreisabschnittWerte& w, KreisabschnittFeld sender)
{
    KreisabschnittErgebnis e;
    auto melden = [&e](MeldungId id) {
        e.ausgang = Ausgang::Meldung;
        e.meldung = id;
        return e;
    };
    const long double r = w.r, s = w.s, b = w.b, h = w.h;
    if (b > 0 && r > 0 && b > (r + r) * kPi / 2)
        return melden(MeldungId::KreisabschnittBogenZuGross);
    // Without the test for 0 an empty radius would refuse every chord.
    if (r != 0 && s > 2 * r)
        return melden(MeldungId::KreisabschnittSehneZuGross);
    if (s > 0 && h > 0 && h > s / 2) {
        // Must be set before melden, which returns a copy of e.
        e.fokusSehne = sender != KreisabschnittFeld::Hoehe;
        return melden(MeldungId::KreisabschnittHoeheHalbeSehne);
    }
    if (r != 0 && h > r)
        return melden(MeldungId::KreisabschnittHoeheZuGross);

    const Loesung l = Loesen(w);
    if (l.fall == 0)
        return e;
    if (!l.gueltig || !Endlich(l.r) || !Endlich(l.alpha) || !Endlich(l.s) || !Endlich(l.b) || !Endlich(l.h) ||
        !(l.r > 0)) {
        e.ausgang = Ausgang::Rechenfehler;
        return e;
    }
    e.ausgang = Ausgang::Berechnet;
    e.fall = l.fall;
    e.werte = {static_cast<double>(l.r), static_cast<double>(l.alpha), static_cast<double>(l.s),
               static_cast<double>(l.b), static_cast<double>(l.h)};
    return e;
}

KreisabschnittFlaechen KreisabschnittFlaechenBerechnen(const KreisabschnittWerte& w)
{
    KreisabschnittFlaechen f;
    const long double r = w.r;
    if (!(r > 0) || !std::isfinite(w.r))
        return f;
    f.kreis = true;
    const long double kreis = (r + r) * (r + r) * kPi / 4;
    // Sector minus the triangle between centre and chord: r 5, chord 8, height 2 give about 23.18
    // - 12 = 11.18. At the half circle r - h is 0 and the triangle vanishes.
    f.abschnitt = r * r * w.alphaGrad * kPi / 360 - (r - w.h) * w.s / 2;
    f.ausschnitt = (r + r) * w.b / 4;
    f.ohneAbschnitt = kreis - f.abschnitt;
    f.ohneAusschnitt = kreis - f.ausschnitt;
    return f;
}

}  // namespace cf
