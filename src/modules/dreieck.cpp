#include "modules/dreieck.h"

#include "core/winkel.h"
#include "core/zahlen.h"

#include <cmath>

namespace cf {

namespace {

using F = DreieckFeld;
using L = long double;

double Eingegeben(double v) { return v > 0 && std::isfinite(v) ? v : 0.0; }

DreieckErgebnis Abweisen(DreieckBox box, MeldungId id, std::initializer_list<F> leeren, F fokus)
{
    DreieckErgebnis r;
    r.ausgang = Ausgang::Meldung;
    r.box = box;
    r.meldung = id;
    for (F f : leeren)
        r.leeren[static_cast<int>(f)] = true;
    r.fokus = fokus;
    return r;
}

DreieckErgebnis Text(MeldungId id, std::initializer_list<F> leeren, F fokus)
{
    return Abweisen(DreieckBox::Text, id, leeren, fokus);
}

// Values that leave the valid range: the caller clears the whole module.
DreieckErgebnis Ausserhalb() { return Abweisen(DreieckBox::Ausserhalb, MeldungId::Keine, {}, F::Keins); }

bool Positiv(L v) { return v > 0 && Rechenbar(v); }

// The area from what was given. Three typed sides: Heron's formula. Any
// other input: half the product of the two sides enclosing the largest
// angle and its sine; a side derived from an angle carries rounding that
// Heron's differences would magnify in a flat triangle, and the largest
// angle's sine is the largest of the three (for an obtuse angle it is that
// of the other two together).
std::optional<double> Flaeche(double a, double b, double c, L alpha, L beta, L gamma, bool dreiSeiten)
{
    if (dreiSeiten)
        return DreieckFlaecheHeron(c, b, a);
    L sinus = SinGrad(static_cast<double>(alpha + beta)), s1 = a, s2 = b;
    if (alpha >= beta && alpha >= gamma)
        sinus = SinGrad(static_cast<double>(alpha)), s1 = b, s2 = c;
    else if (beta >= alpha && beta >= gamma)
        sinus = SinGrad(static_cast<double>(beta)), s1 = a, s2 = c;
    const L f = s1 * s2 * sinus / 2;
    if (!Rechenbar(f) || !(f > 0))
        return std::nullopt;
    return static_cast<double>(f);
}

// Fills in height and area and takes the result; any value that cannot be
// shown (not finite, not positive, a flat triangle whose area root fails)
// turns the result into the out-of-range refusal, so no NaN reaches a field.
DreieckErgebnis Abschliessen(L a, L b, L c, L alpha, L beta, L gamma, int fall, bool alphaAusBeta, bool dreiSeiten)
{
    for (L v : {a, b, c, alpha, beta})
        if (!Positiv(v))
            return Ausserhalb();
    if (!std::isfinite(gamma) || gamma < 0)
        return Ausserhalb();
    DreieckErgebnis r;
    r.a = static_cast<double>(a);
    r.b = static_cast<double>(b);
    r.c = static_cast<double>(c);
    r.alpha = static_cast<double>(alpha);
    r.beta = static_cast<double>(beta);
    r.gamma = static_cast<double>(gamma);
    const auto flaeche = Flaeche(r.a, r.b, r.c, alpha, beta, gamma, dreiSeiten);
    if (!flaeche)
        return Ausserhalb();
    r.flaeche = *flaeche;
    r.hoehe = SinGrad(r.beta) * r.a;
    r.fall = fall;
    r.alphaAusBeta = alphaAusBeta;
    r.ausgang = Ausgang::Berechnet;
    return r;
}

// Root of a value that must not be negative; nothing otherwise.
std::optional<L> Wurzel(L v)
{
    if (!std::isfinite(v) || v < 0)
        return std::nullopt;
    return std::sqrt(v);
}

// The angle opposite 'gegen' from three sides by the law of cosines.
std::optional<L> KosinusWinkel(L gegen, L n1, L n2)
{
    const L nenner = 2 * n1 * n2;
    if (!(nenner > 0) || !std::isfinite(nenner))
        return std::nullopt;
    const auto w = ArcCosGrad(static_cast<double>((n1 * n1 + n2 * n2 - gegen * gegen) / nenner));
    if (!w)
        return std::nullopt;
    return static_cast<L>(*w);
}

// The third side opposite the enclosed angle.
std::optional<L> DritteSeite(L s1, L s2, L winkel)
{
    return Wurzel(s1 * s1 + s2 * s2 - static_cast<L>(CosGrad(static_cast<double>(winkel))) * 2 * s1 * s2);
}

L Sin(L grad) { return SinGrad(static_cast<double>(grad)); }

// The two sides enclose the angle so narrowly that the third side, shown to
// seven decimals, is just their difference: the triangle would be a line.
bool ZuKleinerWinkel(double s1, double s2, double winkel)
{
    if (s1 == s2)
        return false;
    const auto dritte = DritteSeite(s1, s2, winkel);
    if (!dritte)
        return true;
    const auto gelesen = TextZuZahl(FormatiereZahl(*dritte, 7, '.'), '.');
    // The difference goes through the same rounding, so a difference that
    // has no exact binary form (0.3 - 0.1) still compares as written.
    const auto differenz = TextZuZahl(FormatiereZahl(std::fabs(static_cast<L>(s1) - s2), 7, '.'), '.');
    return gelesen && differenz && *gelesen == *differenz;
}

struct Gleichung {
    bool a, b, c, alpha, beta, gamma;
};

// Two sides with an angle they do not enclose decide no single triangle.
struct NichtEingeschlossen {
    Gleichung gegeben;
    const char* winkelName;
    F geleert;
    F fokus;
    F alternative;  // when the field to focus is the sender
};
constexpr NichtEingeschlossen kNichtEingeschlossen[] = {
    {{true, true, false, true, false, false}, "Gamma", F::Alpha, F::Gamma, F::Keins},
    {{true, true, false, false, true, false}, "Gamma", F::Beta, F::Gamma, F::C},
    {{true, false, true, true, false, false}, "Beta", F::Alpha, F::Beta, F::B},
    {{true, false, true, false, false, true}, "Beta", F::Gamma, F::Beta, F::Keins},
    {{false, true, true, false, true, false}, "Alpha", F::Beta, F::Alpha, F::Keins},
    {{false, true, true, false, false, true}, "Alpha", F::Gamma, F::Alpha, F::Keins},
};

bool Gleich(const Gleichung& x, const Gleichung& y)
{
    return x.a == y.a && x.b == y.b && x.c == y.c && x.alpha == y.alpha && x.beta == y.beta && x.gamma == y.gamma;
}

// The solver: exactly three values, already checked. Arithmetic that has no
// value (a cosine beyond 1 on a flat triangle, a negative root) refuses the
// whole triangle.
DreieckErgebnis Loesen(L a, L b, L c, L al, L be, L ga)
{
    const bool A = a > 0, B = b > 0, C = c > 0, Al = al > 0, Be = be > 0, Ga = ga > 0;
    int fall = 0;
    std::optional<L> x, y;
    if (A && B && C) {
        // An obtuse or right angle is taken as the remainder, never from the
        // arc cosine, and only one of the three tests can apply.
        if (b * b + c * c - a * a <= 0) {
            fall = 1;
            x = KosinusWinkel(b, a, c);
            y = KosinusWinkel(c, a, b);
            if (x && y)
                be = *x, ga = *y, al = 180 - (ga + be);
        } else if (a * a + c * c - b * b <= 0) {
            fall = 2;
            x = KosinusWinkel(a, b, c);
            y = KosinusWinkel(c, a, b);
            if (x && y)
                al = *x, ga = *y, be = 180 - (ga + al);
        } else if (a * a + b * b - c * c <= 0) {
            fall = 3;
            x = KosinusWinkel(a, b, c);
            y = KosinusWinkel(b, a, c);
            if (x && y)
                al = *x, be = *y, ga = 180 - (be + al);
        } else {
            fall = 4;
            x = KosinusWinkel(a, b, c);
            y = KosinusWinkel(b, a, c);
            const auto z = KosinusWinkel(c, a, b);
            if (x && y && z)
                al = *x, be = *y, ga = *z;
            else
                x.reset();
        }
        if (!x || !y)
            return Ausserhalb();
    } else if (A && B && Ga) {
        x = DritteSeite(a, b, ga);
        if (!x)
            return Ausserhalb();
        c = *x;
        if (b * b + c * c - a * a <= 0) {
            fall = 5;
            y = KosinusWinkel(b, a, c);
            if (y)
                be = *y, al = 180 - (ga + be);
        } else {
            fall = 6;
            y = KosinusWinkel(a, b, c);
            if (y)
                al = *y, be = 180 - (ga + al);
        }
        if (!y)
            return Ausserhalb();
    } else if (A && C && Be) {
        x = DritteSeite(a, c, be);
        if (!x)
            return Ausserhalb();
        b = *x;
        if (b * b + c * c - a * a <= 0) {
            fall = 7;
            y = KosinusWinkel(c, a, b);
            if (y)
                ga = *y, al = 180 - (ga + be);
        } else {
            fall = 8;
            y = KosinusWinkel(a, b, c);
            if (y)
                al = *y, ga = 180 - (be + al);
        }
        if (!y)
            return Ausserhalb();
    } else if (B && C && Al) {
        x = DritteSeite(b, c, al);
        if (!x)
            return Ausserhalb();
        a = *x;
        if (a * a + c * c - b * b <= 0) {
            fall = 12;
            y = KosinusWinkel(c, a, b);
            if (y)
                ga = *y, be = 180 - (ga + al);
        } else {
            fall = 13;
            y = KosinusWinkel(b, a, c);
            if (y)
                be = *y, ga = 180 - (be + al);
        }
        if (!y)
            return Ausserhalb();
    } else {
        // One side and two angles: the third angle is the remainder, the
        // other sides follow by the law of sines.
        const int basis = A ? 9 : B ? 14 : 17;
        if (Al && Be)
            ga = 180 - (al + be), fall = basis;
        else if (Al && Ga)
            be = 180 - (al + ga), fall = basis + 1;
        else
            al = 180 - (be + ga), fall = basis + 2;
        const L sa = Sin(al), sb = Sin(be), sg = Sin(ga);
        if (A) {
            b = sb * a / sa;
            c = sg * a / sa;
        } else if (B) {
            a = sa * b / sb;
            c = sg * a / sa;
        } else {
            a = sa * c / sg;
            b = sb * c / sg;
        }
    }
    for (L v : {a, b, c})
        if (!Positiv(v))
            return Ausserhalb();
    if (!DreieckPruefen(static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)))
        return Ausserhalb();
    if (!(ga > 0))
        return Ausserhalb();
    return Abschliessen(a, b, c, al, be, ga, fall, false, fall <= 4);
}

}  // namespace

DreieckErgebnis RechtwDreieckBerechnen(const DreieckEingabe& e)
{
    const double a = Eingegeben(e.a), b = Eingegeben(e.b), c = Eingegeben(e.c);
    double alpha = Eingegeben(e.alpha);
    const double beta = Eingegeben(e.beta);
    if (c > 0 && (c <= a || c <= b))
        return Text(MeldungId::RDreieckSeiteCZuKlein, {F::C}, F::C);
    if (alpha > 0 && beta > 0)
        return Text(MeldungId::RDreieckZweiWinkel, {F::Beta, F::Alpha}, F::Alpha);
    if (alpha >= 90)
        return Text(MeldungId::RDreieckAlphaZuGross, {F::Alpha}, F::Alpha);
    if (beta >= 90)
        return Text(MeldungId::RDreieckBetaZuGross, {F::Beta}, F::Beta);
    const bool alphaAusBeta = beta > 0;
    if (alphaAusBeta)
        alpha = 90 - beta;

    L A = a, B = b, C = c, al = alpha, be = 0;
    int fall = 0;
    if (a > 0 && b > 0) {
        fall = 1;
        C = std::sqrt(A * A + B * B);
    } else if (b > 0 && c > 0) {
        fall = 2;
        A = std::sqrt(C * C - B * B);
    } else if (a > 0 && c > 0) {
        fall = 3;
        B = std::sqrt(C * C - A * A);
    } else if (a > 0 && alpha > 0) {
        fall = 4;
        B = A / static_cast<L>(TanGrad(alpha));
        C = std::sqrt(A * A + B * B);
    } else if (b > 0 && alpha > 0) {
        fall = 5;
        A = static_cast<L>(TanGrad(alpha)) * B;
        C = std::sqrt(A * A + B * B);
    } else if (c > 0 && alpha > 0) {
        fall = 6;
        A = Sin(alpha) * C;
        B = std::sqrt(C * C - A * A);
    } else {
        return {};
    }
    if (fall <= 3) {
        if (!Positiv(A) || !Positiv(B))
            return Ausserhalb();
        al = ArcTanGrad(static_cast<double>(A / B));
        be = ArcTanGrad(static_cast<double>(B / A));
    } else {
        be = 90 - al;
    }
    return Abschliessen(A, B, C, al, be, 90, fall, alphaAusBeta, false);
}

DreieckErgebnis BelDreieckBerechnen(const DreieckEingabe& e, DreieckFeld sender, bool vollkreis360)
{
    const double a = Eingegeben(e.a), b = Eingegeben(e.b), c = Eingegeben(e.c);
    const double al = Eingegeben(e.alpha), be = Eingegeben(e.beta), ga = Eingegeben(e.gamma);

    const struct {
        double wert;
        MeldungId id;
        F feld;
    } winkel[] = {{al, MeldungId::DreieckAlphaFalsch, F::Alpha}, {be, MeldungId::DreieckBetaFalsch, F::Beta},
        {ga, MeldungId::DreieckGammaFalsch, F::Gamma}};
    for (const auto& w : winkel)
        if (w.wert > 0 && !(w.wert >= 0.0001 && w.wert < 180))
            return Text(w.id, {w.feld}, w.feld);

    const Gleichung g{a > 0, b > 0, c > 0, al > 0, be > 0, ga > 0};
    if (g.a + g.b + g.c + g.alpha + g.beta + g.gamma != 3)
        return {};

    for (const auto& n : kNichtEingeschlossen) {
        if (!Gleich(g, n.gegeben))
            continue;
        F fokus = n.fokus;
        if (fokus == sender)
            fokus = n.alternative;  // none: the sender keeps the focus it has
        DreieckErgebnis r = Abweisen(DreieckBox::KeinEindeutiges, MeldungId::Keine, {n.geleert}, fokus);
        r.winkelName = n.winkelName;
        return r;
    }

    if (g.a && g.b && g.c) {
        if (a + b <= c)
            return Text(MeldungId::DreieckSeiteCZuLang, {F::C}, F::C);
        if (a + c <= b)
            return Text(MeldungId::DreieckSeiteBZuLang, {F::B}, F::B);
        if (b + c <= a)
            return Text(MeldungId::DreieckSeiteAZuLang, {F::A}, F::A);
    }
    if (g.a && g.b && g.gamma && ZuKleinerWinkel(a, b, ga))
        return Text(MeldungId::DreieckGammaZuKlein, {F::Gamma}, F::Gamma);
    if (g.a && g.c && g.beta && ZuKleinerWinkel(a, c, be))
        return Text(MeldungId::DreieckBetaZuKlein, {F::Beta}, F::Beta);
    if (g.b && g.c && g.alpha && ZuKleinerWinkel(b, c, al))
        return Text(MeldungId::DreieckAlphaZuKlein, {F::Alpha}, F::Alpha);

    if (g.alpha && g.beta && g.gamma)
        return Text(MeldungId::DreieckDreiWinkel, {F::Alpha, F::Beta, F::Gamma}, F::Alpha);
    if (al + be >= 180 || al + ga >= 180 || be + ga >= 180)
        return Text(vollkreis360 ? MeldungId::DreieckWinkelsummeGrad : MeldungId::DreieckWinkelsummeGon,
            {F::Alpha, F::Beta, F::Gamma}, F::Alpha);

    return Loesen(a, b, c, al, be, ga);
}

bool DreieckPruefen(double a, double b, double c)
{
    if (!(a + b > c && a + c > b && b + c > a))
        return false;
    if (a < 0.001 && b > 1 && c > 1)
        return false;
    if (b < 0.001 && a > 1 && c > 1)
        return false;
    if (c < 0.001 && a > 1 && b > 1)
        return false;
    return true;
}

std::optional<double> DreieckFlaecheHeron(double c, double b, double a)
{
    const L p = static_cast<L>(a) + b + c;
    const L radikand = (p - 2 * static_cast<L>(a)) * p * (p - 2 * static_cast<L>(b)) * (p - 2 * static_cast<L>(c));
    if (!std::isfinite(radikand) || radikand < 0)
        return std::nullopt;
    return static_cast<double>(std::sqrt(radikand) / 4);
}

double DreieckVariantenHoehe(int variante, double a, double b, double c, double alpha, double beta, double gamma)
{
    switch (variante) {
    case 1: return c * SinGrad(alpha);
    case 2: return b * SinGrad(gamma);
    case 3: return a * SinGrad(beta);
    default: return 0;
    }
}

std::optional<DreieckLage> RechtwDreieckLage(
    int layout, double a, double b, double c, double h, double alpha, double beta)
{
    if (!(a > 0 && b > 0 && c > 0))
        return std::nullopt;
    DreieckLage l;
    switch (layout) {
    case 1:
        l.x2 = b, l.x3 = b, l.y3 = a;
        l.s2 = b, l.s1 = a, l.s3 = c;
        l.winkelLinks = alpha, l.winkelRechts = 90;
        break;
    case 2:
        // The third corner lies over the foot of the height; a height above
        // a (values of an unfinished input) places no triangle.
        if (!(h >= 0 && h <= a))
            return std::nullopt;
        l.x2 = c, l.x3 = static_cast<double>(std::sqrt(static_cast<L>(a) * a - static_cast<L>(h) * h)), l.y3 = h;
        l.s2 = c, l.s1 = b, l.s3 = a;
        l.winkelLinks = beta, l.winkelRechts = alpha;
        break;
    case 3:
        l.x2 = a, l.y3 = b;
        l.s2 = a, l.s1 = c, l.s3 = b;
        l.winkelLinks = 90, l.winkelRechts = beta;
        break;
    default: return std::nullopt;
    }
    return l;
}

std::optional<DreieckLage> BelDreieckLage(double a, double b, double c, double alpha, double beta, double gamma)
{
    if (!(a > 0 && b > 0 && c > 0))
        return std::nullopt;
    DreieckLage l;
    // The third corner from side a and the angle beta at the second corner;
    // an obtuse beta puts it beyond the second corner.
    l.x2 = c;
    l.x3 = static_cast<double>(static_cast<L>(c) - static_cast<L>(a) * CosGrad(beta));
    l.y3 = static_cast<double>(static_cast<L>(a) * SinGrad(beta));
    l.s2 = c, l.s1 = a, l.s3 = b;
    l.winkelLinks = alpha, l.winkelRechts = beta;
    l.stumpf = gamma > 90;
    return l;
}

std::optional<double> DreieckUmkreisRadius(double a, double b, double c, double flaeche)
{
    if (!(a > 0 && b > 0 && c > 0 && flaeche > 0))
        return std::nullopt;
    const L r = static_cast<L>(a) * b * c / (4 * static_cast<L>(flaeche));
    if (!Rechenbar(r) || !(r > 0))
        return std::nullopt;
    return static_cast<double>(r);
}

std::optional<DreieckKreis> DreieckUmkreis(const DreieckLage& l, double flaeche)
{
    const auto r = DreieckUmkreisRadius(l.s1, l.s2, l.s3, flaeche);
    if (!r)
        return std::nullopt;
    // The centre lies R cos(third angle) above the bottom side: below it for
    // an obtuse third angle. Not the root of R² - (S2 / 2)², which has no
    // sign and cancels when the third angle is nearly right. The cosine of
    // 180 - (left + right) is taken without that difference.
    const L kosinus = -static_cast<L>(CosGrad(static_cast<double>(static_cast<L>(l.winkelLinks) + l.winkelRechts)));
    // A right third angle within the angles' own precision puts the centre on
    // the bottom side: exactly there, not a rounding residue that would read
    // "-0.000".
    const L e = std::fabs(kosinus) < 1e-12L ? 0 : *r * kosinus;
    const L m = static_cast<L>(l.s2) / 2;
    if (!Rechenbar(e))
        return std::nullopt;
    return DreieckKreis{*r, static_cast<double>(m), static_cast<double>(e)};
}

std::optional<DreieckKreis> DreieckInnkreis(const DreieckLage& l)
{
    // The angle at the centre over the bottom side is 180 - (left + right) / 2;
    // its sine is that of (left + right) / 2, taken directly so a flat
    // triangle keeps its digits.
    const L halbeSumme = (static_cast<L>(l.winkelLinks) + l.winkelRechts) / 2;
    const L sg = Sin(halbeSumme);
    if (!(sg > 0) || !(halbeSumme < 90))
        return std::nullopt;
    const L d = Sin(static_cast<L>(l.winkelRechts) / 2) * l.s2 / sg;
    const L r = Sin(static_cast<L>(l.winkelLinks) / 2) * d;
    // Along the bottom side: d cos(left / 2), not the root of d² - r², which
    // cancels when the left angle is nearly straight.
    const L t = static_cast<L>(CosGrad(static_cast<double>(static_cast<L>(l.winkelLinks) / 2))) * d;
    if (!Rechenbar(d) || !Rechenbar(r) || !(r > 0) || !Rechenbar(t) || t < 0)
        return std::nullopt;
    return DreieckKreis{static_cast<double>(r), static_cast<double>(t), static_cast<double>(r)};
}

std::optional<DreieckPrisma> DreieckPrismaWerte(double a, double b, double c, double flaeche, double laenge)
{
    if (!(laenge > 0) || !std::isfinite(laenge))
        return std::nullopt;
    DreieckPrisma p;
    p.volumen = flaeche * laenge;
    p.mantel = (a + b + c) * laenge;
    p.oberflaeche = p.mantel + 2 * flaeche;
    return p;
}

}  // namespace cf
