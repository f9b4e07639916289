#include "modules/kreis_gerade.h"

#include "core/winkel.h"
#include "core/zahlen.h"

namespace cf {

namespace {

KreisGeradeErgebnis Abgelehnt()
{
    KreisGeradeErgebnis r;
    r.ausgang = Ausgang::Meldung;
    r.meldung = MeldungId::RiemenNichtBerechenbar;
    return r;
}

bool Zeigbar(const KreisGeradePunkt& p) { return Rechenbar(p.x) && Rechenbar(p.y); }

}  // namespace

KreisGeradeErgebnis KreisGeradeRechnen(const KreisGeradeEingabe& e)
{
    if (!(e.d1 > 0 && e.d2 > 0 && e.l > 0))
        return {};
    if (e.l <= (e.d1 + e.d2) / 2)
        return Abgelehnt();
    for (long double v : {e.d1, e.d2, e.l, e.x0, e.y0})
        if (!Rechenbar(v))
            return Abgelehnt();

    const double r1 = static_cast<double>(e.d1) / 2;
    const double r2 = static_cast<double>(e.d2) / 2;
    const double l = static_cast<double>(e.l);
    const double x0 = static_cast<double>(e.x0);
    const double y0 = static_cast<double>(e.y0);
    // sin α = (r1 + r2) / L lies in (0, 1) once the circles are apart. The
    // distance is taken as entered, not as (X0 + L) − X0: far from the origin
    // that difference loses digits and can push the argument past 1.
    const auto alpha = ArcSinGrad((r1 + r2) / l);
    if (!alpha)
        return Abgelehnt();
    const double s = SinGrad(*alpha);
    const double c = CosGrad(*alpha);
    const double x2 = x0 + l;

    KreisGeradeErgebnis r;
    if (e.p1Oben) {
        r.p1 = {x0 + s * r1, y0 + c * r1};
        r.p2 = {x2 - s * r2, y0 - c * r2};
    } else {
        r.p1 = {x0 + s * r1, y0 - c * r1};
        r.p2 = {x2 - s * r2, y0 + c * r2};
    }
    if (!Zeigbar(r.p1) || !Zeigbar(r.p2))
        return Abgelehnt();
    r.ausgang = Ausgang::Berechnet;
    return r;
}

std::string KreisGeradePunktText(const KreisGeradePunkt& p, int kommastellen, char trenner)
{
    return "X" + FormatiereZahl(p.x, kommastellen, trenner) + " Y" + FormatiereZahl(p.y, kommastellen, trenner);
}

}  // namespace cf
