#include "modules/trapez_abgleich.h"

#include "core/winkel.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

namespace cf {

namespace {

using F = TrapezFeld;

long double ArcTanGradL(long double x) { return std::atan(x) * GradFaktor; }

// a - b in units of the larger of the two: a difference the arithmetic
// leaves in the last bits stays in the last bits, whatever the size.
double Abweichung(long double a, long double b)
{
    const long double mass = std::max({std::fabs(a), std::fabs(b), 1.0L});
    return static_cast<double>((a - b) / mass);
}

// A typed value as a trapeze meets it: in degrees for an angle.
long double InGrad(const TrapezEingabe& e, F f, long double v)
{
    return TrapezIstWinkel(f) ? GonInGrad(static_cast<double>(v), e.vollkreis360) : v;
}

// ---- The search for one trapeze that fits every typed value ------------------------

// A trapeze by four values: the sides, the height and the share of the
// overhang L1 - L2 that the X1 leg runs (0: a right angle at Alpha, 1: at
// Beta). Every other value follows from these, so the values of one Figur
// never contradict each other.
struct Figur {
    long double l1 = 0, l2 = 0, b = 0, anteil = 0.5L;
};

constexpr long double Figur::*kFigurTeile[] = {&Figur::l1, &Figur::l2, &Figur::b, &Figur::anteil};

TrapezWerte FigurWerte(const Figur& p)
{
    TrapezWerte w;
    const long double ueber = p.l1 - p.l2;
    w[F::L1] = p.l1;
    w[F::L2] = p.l2;
    w[F::Lm] = (p.l1 + p.l2) / 2;
    w[F::B] = p.b;
    w[F::A] = w[F::Lm] * p.b;
    w[F::X1] = p.anteil <= 0 ? 0 : p.anteil >= 1 ? ueber : p.anteil * ueber;
    w[F::X2] = ueber - w[F::X1];
    const auto winkel = [&p](long double lauf) { return lauf > 0 ? ArcTanGradL(p.b / lauf) : 90.0L; };
    w[F::Alpha] = winkel(w[F::X1]);
    w[F::Beta] = winkel(w[F::X2]);
    w[F::Delta] = 180 - w[F::Alpha];
    w[F::Gamma] = 180 - w[F::Beta];
    w[F::U] = TrapezUmfang(w);
    return w;
}

// A figure fits the typed values while no value is further than half a unit
// of its last digit from it; the last bits of the arithmetic do not count.
constexpr long double kPasstNoch = 1 + 1e-9L;

// A typed value as the trapeze must meet it: in degrees for an angle, and
// half a unit of the last digit it was typed with.
struct Vorgabe {
    F feld;
    long double ziel;
    long double halb;
};

// How far the figure is from the typed values: the largest distance in
// half units of the value's own last digit (at most 1: it fits them all).
long double Abstand(const Figur& p, const std::vector<Vorgabe>& vorgaben)
{
    const TrapezWerte w = FigurWerte(p);
    long double groesster = 0;
    for (const Vorgabe& v : vorgaben)
        groesster = std::max(groesster, std::fabs(w[v.feld] - v.ziel) / v.halb);
    return std::isfinite(groesster) ? groesster : HUGE_VALL;
}

// The largest c·x with A x <= rhs and x >= 0, where rhs >= 0 (the origin is
// a corner to start from): the simplex method with the smallest-index rule,
// which never cycles.
std::vector<long double> SimplexMax(const std::vector<std::vector<long double>>& a,
                                    const std::vector<long double>& rhs, const std::vector<long double>& c)
{
    // Reduced costs and pivots below these count as 0: a pivot on a
    // rounding remnant would wreck the tableau.
    constexpr long double eps = 1e-12L, epsPivot = 1e-9L;
    const size_t m = a.size(), n = c.size(), spalten = n + m + 1;
    std::vector<std::vector<long double>> t(m, std::vector<long double>(spalten, 0));
    std::vector<size_t> basis(m);
    for (size_t i = 0; i < m; ++i) {
        std::copy(a[i].begin(), a[i].end(), t[i].begin());
        t[i][n + i] = 1;
        t[i][n + m] = rhs[i];
        basis[i] = n + i;
    }
    std::vector<long double> z(spalten, 0);  // reduced costs
    std::copy(c.begin(), c.end(), z.begin());
    for (int schritt = 0; schritt < 10000; ++schritt) {
        size_t e = spalten;
        for (size_t j = 0; j + 1 < spalten && e == spalten; ++j)
            if (z[j] > eps)
                e = j;
        if (e == spalten)
            break;
        size_t l = m;
        long double bester = 0;
        for (size_t i = 0; i < m; ++i) {
            if (!(t[i][e] > epsPivot))
                continue;
            const long double q = t[i][n + m] / t[i][e];
            if (l == m || q < bester || (q == bester && basis[i] < basis[l])) {
                l = i;
                bester = q;
            }
        }
        if (l == m)
            break;  // unbounded: not with the rows below
        const long double pivot = t[l][e];
        for (long double& v : t[l])
            v /= pivot;
        for (size_t i = 0; i < m; ++i)
            if (i != l && t[i][e] != 0) {
                const long double k = t[i][e];
                for (size_t j = 0; j < spalten; ++j)
                    t[i][j] -= k * t[l][j];
            }
        const long double k = z[e];
        for (size_t j = 0; j < spalten; ++j)
            z[j] -= k * t[l][j];
        basis[l] = e;
    }
    std::vector<long double> x(n, 0);
    for (size_t i = 0; i < m; ++i)
        if (basis[i] < n)
            x[basis[i]] = t[i][n + m];
    // What the arithmetic lost shows as a broken row: then no step at all.
    for (size_t i = 0; i < m; ++i) {
        long double links = 0;
        for (size_t j = 0; j < n; ++j)
            links += a[i][j] * x[j];
        if (!(links <= rhs[i] + 1e-9L * (1 + std::fabs(rhs[i]))))
            return std::vector<long double>(n, 0);
    }
    return x;
}

// Weight of the largest distance against the sum of all of them: the
// largest comes first, the sum decides between figures as good in it.
constexpr long double kGewichtGroesster = 1000;

// How far the figure is from the typed values overall: the largest
// distance first, then the sum of them.
long double Guete(const Figur& p, const std::vector<Vorgabe>& vorgaben)
{
    const TrapezWerte w = FigurWerte(p);
    long double groesster = 0, summe = 0;
    for (const Vorgabe& v : vorgaben) {
        const long double d = std::fabs(w[v.feld] - v.ziel) / v.halb;
        groesster = std::max(groesster, d);
        summe += d;
    }
    const long double g = kGewichtGroesster * groesster + summe;
    return std::isfinite(g) ? g : HUGE_VALL;
}

// Close to the values of the typed set, the figure's values are nearly
// linear in its four parts, and a step of the parts is a small linear
// programme over the distances d_i (in half units) of the typed values:
// bring down the largest of them, and then their sum, so that no typed
// value is moved further than the others need. `frei` are the parts that
// may move; the share stays within 0 and 1.
Figur Schritt(const Figur& p, const std::vector<Vorgabe>& vorgaben, const std::vector<size_t>& frei)
{
    const size_t m = vorgaben.size(), k = frei.size();
    const TrapezWerte mitte = FigurWerte(p);
    std::vector<long double> abw(m);
    long double s0 = 0;
    for (size_t i = 0; i < m; ++i) {
        abw[i] = (mitte[vorgaben[i].feld] - vorgaben[i].ziel) / vorgaben[i].halb;
        s0 = std::max(s0, std::fabs(abw[i]));
    }
    // How each distance moves with each part, and each part scaled so that
    // its largest effect is 1.
    std::vector<std::vector<long double>> ab(m, std::vector<long double>(k, 0));
    std::vector<long double> mass(k, 0);
    for (size_t j = 0; j < k; ++j) {
        const auto teil = kFigurTeile[frei[j]];
        const long double v = p.*teil;
        const long double h = 1e-7L * std::max(std::fabs(v), 1e-3L);
        Figur plus = p, minus = p;
        plus.*teil += h;
        minus.*teil -= h;
        if (teil == &Figur::anteil) {  // one-sided at an upright leg
            plus.anteil = std::min(plus.anteil, 1.0L);
            minus.anteil = std::max(minus.anteil, 0.0L);
        }
        const long double weite = plus.*teil - minus.*teil;
        const TrapezWerte wp = FigurWerte(plus), wm = FigurWerte(minus);
        for (size_t i = 0; i < m; ++i) {
            ab[i][j] = (wp[vorgaben[i].feld] - wm[vorgaben[i].feld]) / weite / vorgaben[i].halb;
            mass[j] = std::max(mass[j], std::fabs(ab[i][j]));
        }
    }
    // Unknowns, each at least 0: the step x = x+ - x- of the scaled parts;
    // u0, by which the largest distance s0 comes down; u_i, by which
    // distance i comes down from s0. Rows: +-(abw_i + ab_i x) + u_i <= s0,
    // u0 - u_i <= 0, and the share within 0 and 1. The origin is a corner
    // (every distance is within s0 now).
    const size_t n = 2 * k + 1 + m;
    const size_t u0 = 2 * k;
    std::vector<std::vector<long double>> zeilen;
    std::vector<long double> rechts;
    for (size_t i = 0; i < m; ++i) {
        for (int vz : {1, -1}) {
            std::vector<long double> z(n, 0);
            for (size_t j = 0; j < k; ++j)
                if (mass[j] > 0) {
                    z[j] = vz * ab[i][j] / mass[j];
                    z[k + j] = -z[j];
                }
            z[u0 + 1 + i] = 1;
            zeilen.push_back(z);
            rechts.push_back(std::max(0.0L, s0 - vz * abw[i]));
        }
        std::vector<long double> z(n, 0);
        z[u0] = 1;
        z[u0 + 1 + i] = -1;
        zeilen.push_back(z);
        rechts.push_back(0);
    }
    for (size_t j = 0; j < k; ++j)
        if (kFigurTeile[frei[j]] == &Figur::anteil && mass[j] > 0) {
            std::vector<long double> z(n, 0);
            z[j] = 1;
            zeilen.push_back(z);
            rechts.push_back((1 - p.anteil) * mass[j]);
            z[j] = 0;
            z[k + j] = 1;
            zeilen.push_back(z);
            rechts.push_back(p.anteil * mass[j]);
        }
    std::vector<long double> c(n, 1.0L);
    std::fill(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(2 * k), 0.0L);
    c[u0] = kGewichtGroesster;
    const std::vector<long double> x = SimplexMax(zeilen, rechts, c);
    Figur q = p;
    for (size_t j = 0; j < k; ++j)
        if (mass[j] > 0)
            q.*kFigurTeile[frei[j]] += (x[j] - x[k + j]) / mass[j];
    q.anteil = std::clamp(q.anteil, 0.0L, 1.0L);
    return q;
}

// The figure nearest the middle of every typed value's rounding: the one
// whose largest distance from a typed value, in half units of that value's
// last digit, is smallest; among those, the one that moves the typed values
// least in sum. A figure that already fits every typed value stays as it is.
Figur FigurEinpassen(Figur p, const std::vector<Vorgabe>& vorgaben, bool anteilFrei)
{
    if (vorgaben.empty() || Abstand(p, vorgaben) <= kPasstNoch)
        return p;
    std::vector<size_t> frei = {0, 1, 2};
    if (anteilFrei)
        frei.push_back(3);
    long double guete = Guete(p, vorgaben);
    for (int runde = 0; runde < 30; ++runde) {
        // The linear step is taken as far as it helps the true figure.
        const Figur q = Schritt(p, vorgaben, frei);
        bool besser = false;
        for (long double teil = 1; teil > 1e-4L && !besser; teil /= 2) {
            Figur t = p;
            for (auto m : kFigurTeile)
                t.*m = p.*m + teil * (q.*m - p.*m);
            const long double g = Guete(t, vorgaben);
            if (t.l1 > t.l2 && t.l2 > 0 && t.b > 0 && g < guete) {
                besser = guete - g > 1e-9L * guete;
                p = t;
                guete = g;
                break;
            }
        }
        if (!besser)
            break;
    }
    return p;
}


// The trapeze nearest the middle of every typed value's rounding, from the
// one the cases computed, and whether it fits them all. The way the cases
// completed the figure stays where the typed values allow: a leg they made
// upright stays upright, and with neither angle nor run typed the trapeze
// stays isosceles.
struct Einpassung {
    std::vector<Vorgabe> vorgaben;
    Figur figur;
    bool passt = false;
};

Einpassung FigurSuchen(const TrapezEingabe& e, const TrapezWerte& berechnet)
{
    const long double winkelEinheit = GonInGrad(1.0, e.vollkreis360);
    Einpassung ein;
    bool formGetippt = false;
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        // A run typed as 0 is a typed right angle.
        const bool nullLauf = (f == F::X1 || f == F::X2) && e.hatText[static_cast<size_t>(i)] && e.feld[f] == 0;
        if (!(TrapezGetippt(e, f) > 0) && !nullLauf)
            continue;
        const long double halb = TrapezSpiel(e, f) * (TrapezIstWinkel(f) ? winkelEinheit : 1.0L);
        ein.vorgaben.push_back({f, nullLauf ? 0 : InGrad(e, f, e.feld[f]), halb});
        formGetippt = formGetippt || TrapezIstWinkel(f) || f == F::X1 || f == F::X2;
    }
    const long double x1 = std::max(berechnet[F::X1], 0.0L), x2 = std::max(berechnet[F::X2], 0.0L);
    const Figur start{berechnet[F::L1], berechnet[F::L2], berechnet[F::B], x1 + x2 > 0 ? x1 / (x1 + x2) : 0.5L};
    const bool schraeg = start.anteil > 0 && start.anteil < 1;
    ein.figur = FigurEinpassen(start, ein.vorgaben, formGetippt && schraeg);
    if (Abstand(ein.figur, ein.vorgaben) > kPasstNoch && formGetippt && !schraeg)
        ein.figur = FigurEinpassen(start, ein.vorgaben, true);
    ein.passt = Abstand(ein.figur, ein.vorgaben) <= kPasstNoch;
    return ein;
}

bool LaufGetippt(const TrapezEingabe& e)
{
    return e.hatText[static_cast<size_t>(F::X1)] || e.hatText[static_cast<size_t>(F::X2)];
}

// Runs that do not fit the angles and the height, named by what was typed.
MeldungId LaufMeldung(const TrapezEingabe& e)
{
    return LaufGetippt(e) ? MeldungId::TrapezStreckenPassenNicht : MeldungId::TrapezSeitenPassenNicht;
}

// The relation the typed values break over the box in which each lies
// within half a unit of its last digit, all at once: the trapeze the cases
// compute anywhere in that box must be able to meet it. Keine when each
// relation holds somewhere in the box (the box is taken one relation at a
// time, so that does not yet make one trapeze).
MeldungId GebrocheneBeziehung(const TrapezEingabe& e)
{
    constexpr int n = static_cast<int>(F::U);  // the eleven inputs
    std::vector<double> werte(n), spiel(n);
    std::array<bool, TrapezFeldAnzahl> nullGetippt{};
    for (int i = 0; i < n; ++i) {
        const F f = static_cast<F>(i);
        werte[static_cast<size_t>(i)] = static_cast<double>(TrapezGetippt(e, f));
        spiel[static_cast<size_t>(i)] = TrapezSpiel(e, f);
        // A run typed as 0: a right angle.
        nullGetippt[static_cast<size_t>(i)] = e.hatText[static_cast<size_t>(i)] && !(TrapezGetippt(e, f) > 0);
    }
    enum Beziehung { Summe = n, LaufAlpha, LaufBeta, Flaeche, Mitte, Anzahl };
    const auto rechnen = [&](const std::vector<double>& p, std::vector<double>& aus) {
        TrapezEingabe t = e.Leer();
        for (int i = 0; i < n; ++i)
            if (p[static_cast<size_t>(i)] > 0 || nullGetippt[static_cast<size_t>(i)])
                t.Setzen(static_cast<F>(i), p[static_cast<size_t>(i)] > 0 ? p[static_cast<size_t>(i)] : 0);
        const TrapezErgebnis x = TrapezBerechnen(t);
        if (x.ausgang != Ausgang::Berechnet)
            return false;
        const TrapezWerte& w = x.werte;
        aus.assign(Anzahl, 0);
        for (int i = 0; i < n; ++i) {
            const F f = static_cast<F>(i);
            if (p[static_cast<size_t>(i)] > 0)
                aus[static_cast<size_t>(i)] = Abweichung(w[f], InGrad(e, f, p[static_cast<size_t>(i)]));
        }
        const long double lm = (w[F::L1] + w[F::L2]) / 2;
        aus[Summe] = Abweichung(w[F::L2] + w[F::X1] + w[F::X2], w[F::L1]);
        aus[LaufAlpha] = Abweichung(w[F::B] * TrapezKotangens(w[F::Alpha]), w[F::X1]);
        aus[LaufBeta] = Abweichung(w[F::B] * TrapezKotangens(w[F::Beta]), w[F::X2]);
        aus[Flaeche] = Abweichung(lm * w[F::B], w[F::A]);
        aus[Mitte] = Abweichung(lm, w[F::Lm]);
        return true;
    };
    std::vector<size_t> ausgaenge(Anzahl);
    for (size_t k = 0; k < ausgaenge.size(); ++k)
        ausgaenge[k] = k;
    const std::vector<Spanne> spannen = Spannen(werte, spiel, ausgaenge, rechnen);
    const auto haelt = [&](int k) { return Passt(0, 0, spannen[static_cast<size_t>(k)]); };

    if (!haelt(Summe))
        return TrapezSummenMeldung(e);
    if (!haelt(LaufAlpha) || !haelt(LaufBeta))
        return LaufMeldung(e);
    if (!haelt(Flaeche) || !haelt(static_cast<int>(F::A)))
        return MeldungId::TrapezFlaecheNichtLmMalB;
    if (!haelt(Mitte) || !haelt(static_cast<int>(F::Lm)))
        return MeldungId::TrapezLmNichtHaelfte;
    for (int i = 0; i < n; ++i)
        if (!haelt(i))
            return TrapezIstWinkel(static_cast<F>(i)) || static_cast<F>(i) == F::B ? LaufMeldung(e)
                                                                                  : TrapezSummenMeldung(e);
    return MeldungId::Keine;
}

}  // namespace

long double TrapezGetippt(const TrapezEingabe& e, TrapezFeld f)
{
    const int i = static_cast<int>(f);
    if (i < 0 || i >= TrapezFeldAnzahl)
        return 0;
    const long double v = e.feld[f];
    return e.hatText[static_cast<size_t>(i)] && std::isfinite(v) && v > 0 ? v : 0;
}

double TrapezSpiel(const TrapezEingabe& e, TrapezFeld f)
{
    const int i = static_cast<int>(f);
    int stellen = TrapezIstWinkel(f) ? e.stellenWinkel : e.stellenLaenge;
    if (i >= 0 && i < TrapezFeldAnzahl && e.tippStellen[static_cast<size_t>(i)] >= 0)
        stellen = e.tippStellen[static_cast<size_t>(i)];
    return HalbeEinheit(stellen);
}

Spanne TrapezBereich(const TrapezEingabe& e, std::initializer_list<TrapezFeld> satz, const TrapezRegel& regel)
{
    std::vector<double> werte, spiel;
    for (F f : satz) {
        werte.push_back(static_cast<double>(TrapezGetippt(e, f)));
        spiel.push_back(TrapezSpiel(e, f));
    }
    const std::vector<F> felder(satz);
    return Spannen(werte, spiel, {0}, [&](const std::vector<double>& p, std::vector<double>& aus) {
        TrapezWerte w;
        for (size_t i = 0; i < felder.size(); ++i)
            w[felder[i]] = p[i];
        const long double v = regel(w);
        if (!std::isfinite(v))
            return false;
        aus = {static_cast<double>(v)};
        return true;
    })[0];
}

bool TrapezStimmt(const TrapezEingabe& e, TrapezFeld verglichen, std::initializer_list<TrapezFeld> satz,
                  const TrapezRegel& regel)
{
    return Passt(static_cast<double>(TrapezGetippt(e, verglichen)), TrapezSpiel(e, verglichen),
                 TrapezBereich(e, satz, regel));
}

bool TrapezEineFigur(const TrapezWerte& w)
{
    const long double laenge = std::max({w[F::L1], w[F::L2], 1.0L});
    const auto nah = [](long double a, long double b, long double mass) {
        return std::fabs(a - b) <= 1e-9L * std::max(std::fabs(mass), 1.0L);
    };
    return nah(w[F::L2] + w[F::X1] + w[F::X2], w[F::L1], laenge) && nah((w[F::L1] + w[F::L2]) / 2, w[F::Lm], laenge)
           && nah(w[F::Lm] * w[F::B], w[F::A], w[F::A]) && nah(w[F::B] * TrapezKotangens(w[F::Alpha]), w[F::X1], laenge)
           && nah(w[F::B] * TrapezKotangens(w[F::Beta]), w[F::X2], laenge) && nah(w[F::Alpha] + w[F::Delta], 180, 180)
           && nah(w[F::Beta] + w[F::Gamma], 180, 180);
}

namespace {

// A typed value as the choice of the figure meets it.
struct Eintrag {
    F feld;
    long double eingabe;  // as typed, in the field's unit
    long double ziel;     // in degrees for an angle
    long double halb;     // half a unit of its last digit, in degrees for an angle
};

// The trapeze the cases compute from the typed values of `maske` alone, as
// typed (the one of index `verschoben` moved by `um`), with the right
// angles `rechte` beside them.
bool AusTeilmenge(const TrapezEingabe& e, const std::vector<Eintrag>& getippt, uint32_t maske,
                  const std::vector<F>& rechte, size_t verschoben, long double um, TrapezWerte& aus)
{
    TrapezEingabe t;
    t.vollkreis360 = e.vollkreis360;
    t.stellenLaenge = e.stellenLaenge;
    t.stellenWinkel = e.stellenWinkel;
    t.abgleichen = false;
    for (size_t i = 0; i < getippt.size(); ++i)
        if (maske & (1u << i))
            t.Setzen(getippt[i].feld, getippt[i].eingabe + (i == verschoben ? um : 0),
                     e.tippStellen[static_cast<size_t>(getippt[i].feld)]);
    for (F f : rechte)
        t.Setzen(f, e.vollkreis360 ? 90 : 100);
    const TrapezErgebnis x = TrapezBerechnen(t);
    if (x.ausgang != Ausgang::Berechnet)
        return false;
    aus = x.werte;
    return true;
}

}  // namespace

bool TrapezFigurWaehlen(const TrapezEingabe& e, TrapezWerte& w)
{
    if (!e.abgleichen || TrapezEineFigur(w))
        return false;
    const long double winkelEinheit = GonInGrad(1.0, e.vollkreis360);
    std::vector<Eintrag> getippt;
    bool formGetippt = false;
    std::array<bool, TrapezFeldAnzahl> istGetippt{};
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        const long double v = e.feld[f];
        const bool nullLauf = (f == F::X1 || f == F::X2) && e.hatText[static_cast<size_t>(i)] && v == 0;
        if (!(TrapezGetippt(e, f) > 0) && !nullLauf)
            continue;
        const bool winkel = TrapezIstWinkel(f);
        getippt.push_back({f, v, nullLauf ? 0 : InGrad(e, f, v), TrapezSpiel(e, f) * (winkel ? winkelEinheit : 1.0L)});
        istGetippt[static_cast<size_t>(i)] = true;
        formGetippt = formGetippt || winkel || f == F::X1 || f == F::X2;
    }
    const size_t n = getippt.size();
    if (n < 2 || n > 16)
        return false;
    // A right angle the cases found where nothing was typed at that end of
    // L1 belongs to the figure: the typed values left no room for a leg
    // leaning out there.
    std::vector<F> rechte;
    const auto offen = [&](F a, F b, F c) {
        return !e.hatText[static_cast<size_t>(a)] && !e.hatText[static_cast<size_t>(b)]
               && !e.hatText[static_cast<size_t>(c)];
    };
    if (w[F::Alpha] == 90 && offen(F::Alpha, F::Delta, F::X1))
        rechte.push_back(F::Alpha);
    if (w[F::Beta] == 90 && offen(F::Beta, F::Gamma, F::X2))
        rechte.push_back(F::Beta);

    // Half a unit of the digits the page shows a computed value with.
    const auto anzeigeHalb = [&](F f) {
        return TrapezIstWinkel(f) ? HalbeEinheit(e.stellenWinkel) * winkelEinheit : HalbeEinheit(e.stellenLaenge);
    };
    struct Wahl {
        TrapezWerte werte;
        long double abstand = HUGE_VALL;  // the furthest value left over, in its half units
        long double unschaerfe = HUGE_VALL;
        int winkel = 0;  // typed angles the figure is computed from
    };
    const auto getipptEintragen = [&](TrapezWerte& x) {
        for (const Eintrag& t : getippt)
            x[t.feld] = t.ziel;
    };
    Wahl beste, naechste;
    bool gefunden = false;
    // Leave out as few typed values as possible: one, else two, and so on.
    for (size_t weg = 1; weg < n && !gefunden; ++weg) {
        for (uint32_t maske = 0; maske < (1u << n); ++maske) {
            if (std::bitset<32>(maske).count() != n - weg)
                continue;
            int winkel = 0;
            bool form = !rechte.empty();
            for (size_t i = 0; i < n; ++i)
                if (maske & (1u << i)) {
                    winkel += TrapezIstWinkel(getippt[i].feld) ? 1 : 0;
                    form = form || TrapezIstWinkel(getippt[i].feld) || getippt[i].feld == F::X1
                           || getippt[i].feld == F::X2;
                }
            // With an angle or a run typed, the figure is never the
            // isosceles one nobody asked for.
            if (formGetippt && !form)
                continue;
            TrapezWerte r;
            if (!AusTeilmenge(e, getippt, maske, rechte, n, 0, r) || !TrapezEineFigur(r))
                continue;
            // The values it is computed from come back as typed: none of them
            // was one too many among themselves.
            bool wieGetippt = true;
            long double abstand = 0;
            for (size_t i = 0; i < n; ++i) {
                const long double d = std::fabs(r[getippt[i].feld] - getippt[i].ziel);
                if (maske & (1u << i))
                    wieGetippt = wieGetippt && d <= 1e-9L * std::max({std::fabs(getippt[i].ziel), r[F::L1], 1.0L});
                else
                    abstand = std::max(abstand, d / getippt[i].halb);
            }
            if (!wieGetippt || !std::isfinite(abstand))
                continue;
            gefunden = true;
            if (!(abstand <= kPasstNoch)) {
                // Kept in case no set leaves the rest within its rounding:
                // the nearest one whose shown values still agree.
                TrapezWerte x = r;
                getipptEintragen(x);
                if (abstand < naechste.abstand && TrapezAnzeigeStimmt(e, x))
                    naechste = {x, abstand, 0, winkel};
                continue;
            }
            // How far the values not typed move while each value the figure
            // is computed from moves within its rounding: in half units of the
            // digits they are shown with, over all of them.
            long double unschaerfe = 0;
            for (size_t i = 0; i < n; ++i) {
                if (!(maske & (1u << i)))
                    continue;
                std::array<long double, TrapezFeldAnzahl> weite{};
                const long double einheit = TrapezIstWinkel(getippt[i].feld) ? winkelEinheit : 1;
                for (int vz : {1, -1}) {
                    const long double um = vz * getippt[i].halb / einheit;
                    if (!(getippt[i].eingabe + um > 0))
                        continue;
                    TrapezWerte q;
                    if (!AusTeilmenge(e, getippt, maske, rechte, i, um, q))
                        continue;
                    for (size_t j = 0; j < weite.size(); ++j)
                        weite[j] = std::max(weite[j], std::fabs(q.w[j] - r.w[j]));
                }
                for (size_t j = 0; j < weite.size(); ++j) {
                    const F f = static_cast<F>(j);
                    if (!istGetippt[j] && std::find(rechte.begin(), rechte.end(), f) == rechte.end())
                        unschaerfe += weite[j] / anzeigeHalb(f);
                }
            }
            if (!std::isfinite(unschaerfe))
                continue;
            const bool besser = unschaerfe < beste.unschaerfe * (1 - 1e-9L)
                                || (unschaerfe <= beste.unschaerfe * (1 + 1e-9L) && winkel < beste.winkel);
            if (besser)
                beste = {r, abstand, unschaerfe, winkel};
        }
    }
    if (beste.abstand <= kPasstNoch) {
        w = beste.werte;
        getipptEintragen(w);
        return true;
    }
    // No such set leaves the rest within its rounding: the typed values lie
    // at the edges of it. Then the cases' own values stand where every typed
    // value, recomputed from the values shown, still agrees with its own;
    // else the nearest of those trapezes where that holds; else the trapeze
    // the judge found within the rounding of every typed value.
    if (TrapezAnzeigeStimmt(e, w))
        return false;
    if (naechste.abstand < HUGE_VALL) {
        w = naechste.werte;
        return true;
    }
    const Einpassung ein = FigurSuchen(e, w);
    if (!ein.passt)
        return false;
    TrapezWerte x = FigurWerte(ein.figur);
    getipptEintragen(x);
    if (!TrapezAnzeigeStimmt(e, x))
        return false;
    w = x;
    return true;
}

bool TrapezAnzeigeStimmt(const TrapezEingabe& e, const TrapezWerte& w)
{
    const long double winkelEinheit = GonInGrad(1.0, e.vollkreis360);
    struct Bereich {
        long double lo, hi;
    };
    std::array<Bereich, TrapezFeldAnzahl> b{};
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        const bool winkel = TrapezIstWinkel(f);
        const bool nullLauf = (f == F::X1 || f == F::X2) && e.hatText[static_cast<size_t>(i)] && e.feld[f] == 0;
        // A value not typed as it is: shown at any decimals, it rounds to it.
        const long double halb =
            TrapezGetippt(e, f) > 0 || nullLauf ? TrapezSpiel(e, f) * (winkel ? winkelEinheit : 1.0L) : 0;
        b[static_cast<size_t>(i)] = {w[f] - halb, w[f] + halb};
    }
    const auto von = [&](F f) { return b[static_cast<size_t>(f)]; };
    const auto plus = [](Bereich x, Bereich y) { return Bereich{x.lo + y.lo, x.hi + y.hi}; };
    const auto mal = [](Bereich x, Bereich y) {
        const long double p[] = {x.lo * y.lo, x.lo * y.hi, x.hi * y.lo, x.hi * y.hi};
        return Bereich{*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
    };
    const auto halbe = [](Bereich x) { return Bereich{x.lo / 2, x.hi / 2}; };
    const auto kot = [](Bereich grad) {
        return Bereich{TrapezKotangens(std::min(grad.hi, 90.0L)), TrapezKotangens(std::min(grad.lo, 90.0L))};
    };
    const auto trifft = [](Bereich x, Bereich y) {
        const long double rest = 1e-11L * std::max({std::fabs(x.hi), std::fabs(y.hi), 1.0L});
        return x.lo <= y.hi + rest && y.lo <= x.hi + rest;
    };
    const Bereich seitenMitte = halbe(plus(von(F::L1), von(F::L2)));
    return trifft(von(F::Lm), seitenMitte) && trifft(von(F::A), mal(von(F::Lm), von(F::B)))
           && trifft(von(F::A), mal(seitenMitte, von(F::B)))
           && trifft(von(F::L1), plus(von(F::L2), plus(von(F::X1), von(F::X2))))
           && trifft(von(F::X1), mal(von(F::B), kot(von(F::Alpha))))
           && trifft(von(F::X2), mal(von(F::B), kot(von(F::Beta))))
           && trifft(plus(von(F::Alpha), von(F::Delta)), {180, 180})
           && trifft(plus(von(F::Beta), von(F::Gamma)), {180, 180});
}

MeldungId TrapezSummenMeldung(const TrapezEingabe& e)
{
    const bool x1 = e.hatText[static_cast<size_t>(F::X1)], x2 = e.hatText[static_cast<size_t>(F::X2)];
    if (x1 && x2)
        return MeldungId::TrapezSummeUngleichL1;
    if (!x1 && !x2)
        return MeldungId::TrapezSeitenPassenNicht;
    // One run typed: it is too long only where the typed sides say so. A run
    // that fits between the typed sides within their rounding is not what
    // breaks the sum: the other run, from its angle and the height, is, and
    // the message names the runs and the angles beside the height.
    const F lauf = x1 ? F::X1 : F::X2;
    const auto getippt = [&](F f) { return TrapezGetippt(e, f) > 0; };
    const int seiten = (getippt(F::L1) ? 1 : 0) + (getippt(F::L2) ? 1 : 0) + (getippt(F::Lm) ? 1 : 0);
    if (seiten >= 2) {
        const Spanne s = TrapezBereich(e, {F::L1, F::L2, F::Lm, lauf}, [lauf](const TrapezWerte& w) {
            const long double l1 = w[F::L1] > 0 ? w[F::L1] : 2 * w[F::Lm] - w[F::L2];
            const long double l2 = w[F::L2] > 0 ? w[F::L2] : 2 * w[F::Lm] - w[F::L1];
            return l1 - l2 - w[lauf];
        });
        if (s.gueltig && s.max >= -1e-9 * std::max(1.0, std::fabs(s.max)))
            return MeldungId::TrapezStreckenPassenNicht;
    }
    return x1 ? MeldungId::TrapezL2X1GroesserL1 : MeldungId::TrapezL2X2GroesserL1;
}

TrapezUrteil TrapezSatzBeurteilen(const TrapezEingabe& e, const TrapezWerte& berechnet)
{
    if (!e.abgleichen)
        return {};
    const Einpassung ein = FigurSuchen(e, berechnet);
    if (ein.passt)
        return {};
    MeldungId id = GebrocheneBeziehung(e);
    if (id == MeldungId::Keine) {
        // Each relation holds somewhere, but not all in one trapeze: the
        // typed value furthest from the nearest trapeze names what does not
        // add up.
        const TrapezWerte w = FigurWerte(ein.figur);
        F schlimmster = F::Keins;
        long double weiteste = 0;
        for (const Vorgabe& v : ein.vorgaben) {
            const long double d = std::fabs(w[v.feld] - v.ziel) / v.halb;
            if (d > weiteste) {
                weiteste = d;
                schlimmster = v.feld;
            }
        }
        id = schlimmster == F::Lm                                      ? MeldungId::TrapezLmNichtHaelfte
             : schlimmster == F::A                                     ? MeldungId::TrapezFlaecheNichtLmMalB
             : TrapezIstWinkel(schlimmster) || schlimmster == F::B ? LaufMeldung(e)
                                                                       : TrapezSummenMeldung(e);
    }
    return {false, id};
}

}  // namespace cf
