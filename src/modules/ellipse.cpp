#include "modules/ellipse.h"

#include "core/zahlen.h"

#include <cmath>

namespace cf {

namespace {
constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Not above 0 (NaN included) counts as not entered; an infinity is entered
// and refused below.
double Wert(double v) { return v > 0 ? v : 0.0; }
}  // namespace

std::optional<long double> EllipsenUmfang(long double d1, long double d2)
{
    if (!std::isfinite(d1) || !std::isfinite(d2) || d1 < 0 || d2 < 0)
        return std::nullopt;
    long double a = std::fmax(d1, d2) / 2.0L;
    long double b = std::fmin(d1, d2) / 2.0L;
    if (a == 0)
        return 0.0L;
    if (b == 0)
        return 4.0L * a;   // flattened to a line, run there and back
    // C = 2 pi (a0^2 - sum 2^(n-1) c_n^2) / M(a0, b0), c_0^2 = a0^2 - b0^2,
    // c_(n+1) = (a_n - b_n) / 2. Converges quadratically: a handful of steps.
    const long double a0 = a;
    long double summe = (a * a - b * b) / 2.0L;
    long double faktor = 1.0L;
    for (int i = 0; i < 64; ++i) {
        const long double c = (a - b) / 2.0L;
        const long double an = (a + b) / 2.0L;
        b = std::sqrt(a * b);
        a = an;
        summe += faktor * c * c;
        faktor *= 2.0L;
        if (c <= a * 1e-19L)
            break;
    }
    const long double u = 2.0L * kPi * (a0 * a0 - summe) / a;
    if (!std::isfinite(u))
        return std::nullopt;
    return u;
}

EllipseErgebnis EllipseBerechnen(const EllipseEingabe& e)
{
    EllipseErgebnis r;
    long double D = Wert(e.dGross);
    long double d = Wert(e.dKlein);
    long double A = Wert(e.flaeche);

    // A value too large to compute with is refused like any fault, before
    // the exchange of the diameters could write it back.
    if (!Rechenbar(D) || !Rechenbar(d) || !Rechenbar(A)) {
        r.ausgang = Ausgang::Rechenfehler;
        return r;
    }
    if (D > 0 && d > 0 && d > D) {
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::EllipseDurchmesserTausch;
        r.dGross = static_cast<double>(d);
        r.dKlein = static_cast<double>(D);
        return r;
    }
    if (D > 0 && d > 0)
        A = D * d * kPi / 4.0L;
    else if (D > 0 && A > 0)
        d = A * 4.0L / (kPi * D);
    else if (d > 0 && A > 0)
        D = A * 4.0L / (kPi * d);
    else
        return r;

    const auto U = EllipsenUmfang(D, d);
    const double dD = static_cast<double>(D), dd = static_cast<double>(d), dA = static_cast<double>(A);
    if (!U || !Rechenbar(dD) || !Rechenbar(dd) || !Rechenbar(dA) || !Rechenbar(*U) || !(dD > 0) || !(dd > 0)) {
        r.ausgang = Ausgang::Rechenfehler;
        return r;
    }
    r.ausgang = Ausgang::Berechnet;
    r.dGross = dD;
    r.dKlein = dd;
    r.flaeche = dA;
    r.umfang = static_cast<double>(*U);
    return r;
}

}  // namespace cf
