#include "modules/trapez.h"

#include "core/textpaar.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace cf {

namespace {

using F = TrapezFeld;

constexpr long double kWinkelToleranz = 1e-9L;  // degrees
constexpr long double kRelToleranz = 1e-9L;     // times the long side

long double Rad(long double grad) { return grad / GradFaktor; }
long double ArcTanGradL(long double x) { return std::atan(x) * GradFaktor; }

bool Gegeben(long double v) { return v > 0 && std::isfinite(v); }

bool Rechtwinklig(long double grad) { return std::fabs(grad - 90) <= kWinkelToleranz; }

// The cotangent of an angle of the leg at L1: a right angle is exactly 0,
// not the rounding error the tangent of 90 degrees leaves.
long double Kot(long double grad)
{
    if (Rechtwinklig(grad))
        return 0;
    const long double r = Rad(grad);
    return std::cos(r) / std::sin(r);
}

bool IstWinkel(TrapezFeld f)
{
    return f == TrapezFeld::Alpha || f == TrapezFeld::Beta || f == TrapezFeld::Gamma || f == TrapezFeld::Delta;
}

// a − b in units of the larger of the two: a difference the arithmetic
// leaves in the last bits stays in the last bits, whatever the size.
double Abweichung(long double a, long double b)
{
    const long double mass = std::max({std::fabs(a), std::fabs(b), 1.0L});
    return static_cast<double>((a - b) / mass);
}

// How far L1 reaches past L2, each side typed or following from Lm and the
// other: what the two runs share between them.
long double Seitenueberstand(const TrapezWerte& w)
{
    const long double l1 = w[F::L1] > 0 ? w[F::L1] : 2 * w[F::Lm] - w[F::L2];
    const long double l2 = w[F::L2] > 0 ? w[F::L2] : 2 * w[F::Lm] - w[F::L1];
    return l1 - l2;
}

// ---- One trapeze that fits every typed value ----------------------------------------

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

class Rechnung {
public:
    explicit Rechnung(const TrapezEingabe& e) : e_(e) {}

    TrapezErgebnis Ausfuehren()
    {
        Schritte();
        Einpassen();
        GetipptBehalten();
        if (r_.ausgang == Ausgang::Berechnet)
            r_.gleichschenklig = std::fabs(W(F::Alpha) - W(F::Beta)) <= kWinkelToleranz;
        return r_;
    }

private:
    const TrapezEingabe& e_;
    TrapezErgebnis r_;
    TrapezWerte& w_ = r_.werte;
    std::array<bool, TrapezFeldAnzahl> text_{};
    bool senderIstWinkel_ = false;

    bool Text(F f) const { return text_[static_cast<int>(f)]; }
    long double& W(F f) { return w_[f]; }
    bool G(F f) const { return Gegeben(w_[f]); }
    bool Verlassen(F f) const { return e_.verlassen == f; }
    long double Tol() const { return kRelToleranz * std::max(w_[F::L1], w_[F::L2]); }
    // What the user typed into a field (in the field's unit), 0 when the
    // field holds nothing typed or a typed 0.
    long double Typ(F f) const
    {
        const long double v = e_.feld[f];
        return Text(f) && std::isfinite(v) && v > 0 ? v : 0;
    }
    // The decimals a value is exact to: those it was typed at, else those
    // its field shows.
    int Stellen(F f) const
    {
        const int i = static_cast<int>(f);
        if (i >= 0 && i < TrapezFeldAnzahl && e_.tippStellen[static_cast<size_t>(i)] >= 0)
            return e_.tippStellen[static_cast<size_t>(i)];
        return IstWinkel(f) ? e_.stellenWinkel : e_.stellenLaenge;
    }
    // What a typed value can be off: half a unit of its own last digit, in
    // the unit of its field.
    double Spiel(F f) const { return HalbeEinheit(Stellen(f)); }
    bool Stimmt(F verglichen, std::initializer_list<F> satz, const std::function<long double(const TrapezWerte&)>& regel) const;
    Spanne Bereich(std::initializer_list<F> satz, const std::function<long double(const TrapezWerte&)>& regel) const;
    bool Platz(F lauf) const;

    void Leeren(F f)
    {
        r_.leeren[static_cast<int>(f)] = true;
        text_[static_cast<int>(f)] = false;
    }
    // A refusal that leaves the page open.
    void Melden(MeldungId id, F fokus)
    {
        r_.ausgang = Ausgang::Meldung;
        r_.meldung = id;
        r_.fokus = fokus;
    }
    // A refusal that clears the page.
    void Zuruecksetzen(MeldungId id)
    {
        r_.ausgang = Ausgang::Meldung;
        r_.meldung = id;
        r_.zuruecksetzen = true;
        r_.leeren = {};
        r_.fokus = F::L1;
        r_.modulBerechnet = 0;
    }
    bool Gestoppt() const { return r_.ausgang == Ausgang::Meldung || r_.ausgang == Ausgang::Rechenfehler; }

    // A typed set with one value too many that does not agree: the value
    // that completed it goes and is asked for again, everything else typed
    // stays. That is the field typed last when it belongs to the set, else
    // the field being left, else `sonst`.
    void Widerspricht(MeldungId id, std::initializer_list<F> satz, F sonst)
    {
        auto imSatz = [&](F f) { return std::find(satz.begin(), satz.end(), f) != satz.end(); };
        const F feld = imSatz(e_.zuletzt) ? e_.zuletzt : imSatz(e_.verlassen) ? e_.verlassen : sonst;
        Leeren(feld);
        W(feld) = 0;
        r_.modulBerechnet = 0;
        Melden(id, feld);
    }

    long double FeldWert(F f) const
    {
        const long double v = e_.feld[f];
        if (!std::isfinite(v))
            return 0;
        if (f == F::Alpha || f == F::Beta || f == F::Gamma || f == F::Delta)
            return GonInGrad(static_cast<double>(v), e_.vollkreis360);
        return v;
    }
    void Lesen()
    {
        for (int i = 0; i < static_cast<int>(F::U); ++i) {
            const F f = static_cast<F>(i);
            w_[f] = Text(f) ? FeldWert(f) : 0;
        }
        w_[F::U] = 0;
    }

    // L1 must stay the long side wherever both are known: every later step
    // divides by L1 - L2 or takes the run of the legs from it.
    bool SeitenFalsch()
    {
        if (G(F::L1) && G(F::L2) && !(W(F::L1) - W(F::L2) > Tol())) {
            Zuruecksetzen(MeldungId::TrapezL1NichtGroesser);
            return true;
        }
        return false;
    }

    struct Einpassung {
        std::vector<Vorgabe> vorgaben;
        Figur figur;
        bool passt = false;
    };
    Einpassung FigurSuchen() const;
    void Schritte();
    void Einpassen();
    void GetipptBehalten();
    bool WinkelVerlassen();
    bool WinkelPaare();
    bool SeitenOrdnung();
    bool Ueberbestimmt();
    bool MittlereSeite();
    bool Schenkelstrecken();
    bool OhneWinkel();
    bool WinkelAusStrecken();
    bool MitEinemWinkel();
    bool MitBeidenWinkeln();
    void Ende();
    bool Widerspruch();
};

void Rechnung::Schritte()
{
    for (int i = 0; i < TrapezFeldAnzahl; ++i)
        text_[i] = e_.hatText[i];
    text_[static_cast<int>(F::U)] = false;
    Lesen();
    if (WinkelVerlassen())
        return;
    Lesen();
    if (SeitenOrdnung() || Ueberbestimmt())
        return;

    r_.nurLesenGesetzt = true;
    r_.alphaDeltaNurLesen = Text(F::X1);
    r_.betaGammaNurLesen = Text(F::X2);
    r_.x1NurLesen = G(F::Alpha) || G(F::Delta);
    r_.x2NurLesen = G(F::Beta) || G(F::Gamma);

    if (MittlereSeite() || Schenkelstrecken() || OhneWinkel())
        return;
    WinkelAusStrecken();
    TrapezWinkelErgaenzen(w_);
    // Runs from angles.
    if (!Text(F::X1) && G(F::Alpha) && G(F::B))
        W(F::X1) = W(F::B) * Kot(W(F::Alpha));
    if (!Text(F::X2) && G(F::Beta) && G(F::B))
        W(F::X2) = W(F::B) * Kot(W(F::Beta));
    if (Rechtwinklig(W(F::Alpha)) && Rechtwinklig(W(F::Beta))) {
        Zuruecksetzen(MeldungId::TrapezZweiRechte);
        return;
    }
    if (MitEinemWinkel() || MitBeidenWinkeln())
        return;
    if (SeitenFalsch())
        return;
    // Isosceles when no angle was given.
    if (r_.modulBerechnet == 1 && !G(F::Alpha) && !G(F::Beta) && !G(F::Gamma) && !G(F::Delta)
        && W(F::L1) - W(F::L2) > Tol() && G(F::B)) {
        W(F::Alpha) = ArcTanGradL(W(F::B) / ((W(F::L1) - W(F::L2)) / 2));
        W(F::Beta) = W(F::Alpha);
        TrapezWinkelErgaenzen(w_);
    }
    if (r_.modulBerechnet == 1 && G(F::Alpha) && G(F::Beta) && G(F::B)) {
        if (!G(F::X1))
            W(F::X1) = W(F::B) * Kot(W(F::Alpha));
        if (!G(F::X2))
            W(F::X2) = W(F::B) * Kot(W(F::Beta));
    }
    TrapezWinkelErgaenzen(w_);
    Ende();
}

// The trapeze nearest the middle of every typed value's rounding, from the
// one the cases computed (each typed value at the decimals it was typed
// with, angles in degrees), and whether it fits them all. The way the cases
// completed the figure stays where the typed values allow: a leg they made
// upright stays upright, and with neither angle nor run typed the trapeze
// stays isosceles.
Rechnung::Einpassung Rechnung::FigurSuchen() const
{
    const long double winkelEinheit = GonInGrad(1.0, e_.vollkreis360);
    Einpassung ein;
    bool formGetippt = false;
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        // A run typed as 0 is a typed right angle.
        const bool nullLauf = (f == F::X1 || f == F::X2) && Text(f) && e_.feld[f] == 0;
        if (!(Typ(f) > 0) && !nullLauf)
            continue;
        const long double halb = Spiel(f) * (IstWinkel(f) ? winkelEinheit : 1.0L);
        ein.vorgaben.push_back({f, nullLauf ? 0 : FeldWert(f), halb});
        formGetippt = formGetippt || IstWinkel(f) || f == F::X1 || f == F::X2;
    }
    const long double x1 = std::max(w_[F::X1], 0.0L), x2 = std::max(w_[F::X2], 0.0L);
    const Figur start{w_[F::L1], w_[F::L2], w_[F::B], x1 + x2 > 0 ? x1 / (x1 + x2) : 0.5L};
    const bool schraeg = start.anteil > 0 && start.anteil < 1;
    ein.figur = FigurEinpassen(start, ein.vorgaben, formGetippt && schraeg);
    if (Abstand(ein.figur, ein.vorgaben) > kPasstNoch && formGetippt && !schraeg)
        ein.figur = FigurEinpassen(start, ein.vorgaben, true);
    ein.passt = Abstand(ein.figur, ein.vorgaben) <= kPasstNoch;
    return ein;
}

// A result shows one trapeze: every value not typed follows from a figure
// whose values all lie within the rounding of every typed value, each at the
// decimals it was typed with. The cases computed the figure from some of the
// typed values; with one value too many the rest agree only within their
// rounding, and the figure is then moved into the middle of all of them, so
// that what follows from it never contradicts a typed value it was not
// computed from. A set that no trapeze fits contradicts itself: the value
// typed last goes.
void Rechnung::Einpassen()
{
    if (!e_.abgleichen || r_.ausgang != Ausgang::Berechnet)
        return;
    const Einpassung ein = FigurSuchen();
    if (ein.passt) {
        w_ = FigurWerte(ein.figur);
        return;
    }
    // The typed value furthest from the nearest figure names what does not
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
    const MeldungId id = schlimmster == F::Lm  ? MeldungId::TrapezLmNichtHaelfte
                         : schlimmster == F::A ? MeldungId::TrapezFlaecheNichtLmMalB
                         : IstWinkel(schlimmster) || schlimmster == F::B ? MeldungId::TrapezStreckenPassenNicht
                                                                          : MeldungId::TrapezSummeUngleichL1;
    Widerspricht(id, {F::L1, F::L2, F::Lm, F::B, F::A, F::Alpha, F::Beta, F::Gamma, F::Delta, F::X1, F::X2}, F::X2);
}

// A value the user typed stays as typed in what the page shows and keeps,
// whatever the cases computed over it on the way: it agreed with the rest, or
// the set was refused. The perimeter stays the one of the computed figure.
// The trapezes that judge a typed set keep what they computed: that is what
// is compared with the typed values.
void Rechnung::GetipptBehalten()
{
    if (!e_.abgleichen || r_.zuruecksetzen)
        return;
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        if (Typ(f) > 0)
            W(f) = FeldWert(f);
    }
}

bool Rechnung::WinkelVerlassen()
{
    if (Verlassen(F::Alpha) || Verlassen(F::Beta) || Verlassen(F::Gamma) || Verlassen(F::Delta))
        senderIstWinkel_ = true;
    // The other angle of the pair stays: typed beside this one, it is judged
    // against it with the other over-determined values.
    if (Verlassen(F::Alpha)) {
        if (W(F::Alpha) > 90 + kWinkelToleranz) {
            Melden(MeldungId::TrapezAlphaZuGross, F::Alpha);
            return true;
        }
    } else if (Verlassen(F::Beta)) {
        if (W(F::Beta) > 90 + kWinkelToleranz) {
            Melden(MeldungId::TrapezBetaZuGross, F::Beta);
            return true;
        }
    } else if (Verlassen(F::Gamma) || Verlassen(F::Delta)) {
        const bool gamma = Verlassen(F::Gamma);
        const F feld = gamma ? F::Gamma : F::Delta;
        const long double v = W(feld);
        if (v > 0 && v < 90 - kWinkelToleranz) {
            Melden(gamma ? MeldungId::TrapezGammaZuKlein : MeldungId::TrapezDeltaZuKlein, feld);
            return true;
        }
        if (v > 180 + kWinkelToleranz) {
            Melden(gamma ? MeldungId::TrapezGammaZuGross : MeldungId::TrapezDeltaZuGross, feld);
            return true;
        }
    }
    return false;
}

bool Rechnung::SeitenOrdnung()
{
    const long double l1 = W(F::L1), l2 = W(F::L2), lm = W(F::Lm);
    auto zurueck = [&](MeldungId id, F feld, long double wert) {
        Zuruecksetzen(id);
        if (wert > 0) {
            r_.zurueckFeld = feld;
            r_.zurueckWert = e_.feld[feld];
            r_.zurueckStellen = e_.tippStellen[static_cast<size_t>(feld)];
        }
        return true;
    };
    if (Text(F::L1) && Text(F::L2) && l2 > l1)
        return zurueck(MeldungId::TrapezL2GroesserL1, F::L1, l1);
    if (Text(F::L1) && Text(F::Lm) && lm > l1)
        return zurueck(MeldungId::TrapezLmGroesserL1, F::L1, l1);
    if (Text(F::L2) && Text(F::Lm) && lm < l2)
        return zurueck(MeldungId::TrapezL2GroesserLm, F::L2, l2);
    return false;
}

// Typed values that are related by themselves, before anything follows
// from them: Lm beside both sides, the area beside Lm and b. Each must agree
// with the rest within what the shown values can express (each typed value
// may be off by half its last decimal).
bool Rechnung::Ueberbestimmt()
{
    if (!e_.abgleichen)
        return false;
    if (WinkelPaare())
        return true;
    if (G(F::L1) && G(F::L2) && G(F::Lm)
        && !Stimmt(F::Lm, {F::L1, F::L2}, [](const TrapezWerte& w) { return (w[F::L1] + w[F::L2]) / 2; })) {
        Widerspricht(MeldungId::TrapezLmNichtHaelfte, {F::L1, F::L2, F::Lm}, F::Lm);
        return true;
    }
    if (G(F::Lm) && G(F::B) && G(F::A)
        && !Stimmt(F::A, {F::Lm, F::B}, [](const TrapezWerte& w) { return w[F::Lm] * w[F::B]; })) {
        Widerspricht(MeldungId::TrapezFlaecheNichtLmMalB, {F::Lm, F::B, F::A}, F::A);
        return true;
    }
    return false;
}

// Alpha and Delta are one angle and its supplement, as Beta and Gamma are:
// both typed, the one typed later must be what the other leaves of a straight
// angle, each within half a unit of its last shown digit. One that agrees
// stands beside the other (the computation takes the angle at L1); one that
// does not is refused and asked for again, the other stays.
bool Rechnung::WinkelPaare()
{
    const long double gestreckt = e_.vollkreis360 ? 180 : 200;  // in the unit of the fields
    auto paar = [&](F unten, F oben, MeldungId id) {
        if (!(G(unten) && G(oben)))
            return false;
        if (Stimmt(oben, {unten}, [unten, gestreckt](const TrapezWerte& w) { return gestreckt - w[unten]; }))
            return false;
        Widerspricht(id, {unten, oben}, oben);
        return true;
    };
    return paar(F::Alpha, F::Delta, MeldungId::TrapezAlphaDeltaPassenNicht)
           || paar(F::Beta, F::Gamma, MeldungId::TrapezBetaGammaPassenNicht);
}

// Whether a typed value agrees with what the typed values of `satz` give by
// `regel`: some figure whose values all round to what was typed must give
// it. Each value of the set lies anywhere within half a unit of its last
// shown digit, all at once; the value compared has the same leeway.
bool Rechnung::Stimmt(F verglichen, std::initializer_list<F> satz,
                      const std::function<long double(const TrapezWerte&)>& regel) const
{
    return Passt(static_cast<double>(Typ(verglichen)), Spiel(verglichen), Bereich(satz, regel));
}

// The range `regel` takes while each typed value of `satz` lies anywhere
// within half a unit of its last shown digit, all at once.
Spanne Rechnung::Bereich(std::initializer_list<F> satz,
                         const std::function<long double(const TrapezWerte&)>& regel) const
{
    std::vector<double> werte, spiel;
    for (F f : satz) {
        werte.push_back(static_cast<double>(Typ(f)));
        spiel.push_back(Spiel(f));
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

// Whether the sides leave room for the typed run `lauf` in some trapeze
// whose values round to what was typed: a run that seems a digit too long
// beside rounded sides belongs to a leg at a right angle on the other end.
bool Rechnung::Platz(F lauf) const
{
    const Spanne s = Bereich({F::L1, F::L2, F::Lm, lauf},
                             [lauf](const TrapezWerte& w) { return Seitenueberstand(w) - w[lauf]; });
    return s.gueltig && Passt(0, 0, Spanne{std::min(s.min, 0.0), s.max, s.mitte, true});
}

bool Rechnung::MittlereSeite()
{
    if (G(F::L1) && G(F::Lm) && !G(F::L2))
        W(F::L2) = 2 * W(F::Lm) - W(F::L1);
    else if (G(F::L2) && G(F::Lm) && !G(F::L1))
        W(F::L1) = 2 * W(F::Lm) - W(F::L2);
    else if (G(F::L1) && G(F::L2) && !G(F::Lm)) {
        if (SeitenFalsch())
            return true;
        W(F::Lm) = (W(F::L1) + W(F::L2)) / 2;
    }
    return SeitenFalsch();
}

bool Rechnung::Schenkelstrecken()
{
    if (!Text(F::X1) && !Text(F::X2))
        return false;
    long double &l1 = W(F::L1), &l2 = W(F::L2), &x1 = W(F::X1), &x2 = W(F::X2);
    // The sides are compared once both are known; a run typed before them
    // waits for them.
    if (G(F::L1) && G(F::L2) && std::fabs(l1 - l2) <= Tol()) {
        Zuruecksetzen(MeldungId::TrapezL1NichtGroesser);
        return true;
    }
    if (G(F::L1) && G(F::L2)) {
        if (G(F::X1) && l2 + x1 > l1 + Tol() && !Platz(F::X1)) {
            Zuruecksetzen(MeldungId::TrapezL2X1GroesserL1);
            return true;
        }
        if (G(F::X2) && l2 + x2 > l1 + Tol() && !Platz(F::X2)) {
            Zuruecksetzen(MeldungId::TrapezL2X2GroesserL1);
            return true;
        }
        // Both runs typed beside both sides (or a side and Lm): one value too
        // many. When they do not add up within what the shown values can
        // express, the value just typed goes and everything else typed stays.
        // The sides may come from Lm and the other side: each typed value
        // within its rounding, the run typed as X2 must be what is left.
        const auto rest = [](const TrapezWerte& w) { return Seitenueberstand(w) - w[F::X1]; };
        if (e_.abgleichen && Text(F::X1) && Text(F::X2) && !Stimmt(F::X2, {F::L1, F::L2, F::Lm, F::X1}, rest)) {
            Widerspricht(MeldungId::TrapezSummeUngleichL1, {F::L1, F::L2, F::Lm, F::X1, F::X2}, F::X2);
            return true;
        }
    }
    const bool beideX = Text(F::X1) && Text(F::X2) && x1 >= 0 && x2 >= 0;
    if (!G(F::L1) && G(F::L2) && beideX) {
        l1 = l2 + x1 + x2;
        if (!(l1 - l2 > Tol())) {
            Zuruecksetzen(MeldungId::TrapezL1ZuKlein);
            return true;
        }
    } else if (G(F::L1) && !G(F::L2) && beideX) {
        l2 = l1 - (x1 + x2);
        if (!(l2 > Tol())) {
            Zuruecksetzen(MeldungId::TrapezL2ZuKlein);
            return true;
        }
    } else if (G(F::L1) && G(F::L2) && G(F::X1) && !G(F::X2)) {
        x2 = l1 - (x1 + l2);
        if (x2 < -Tol() && !Platz(F::X1)) {
            Zuruecksetzen(MeldungId::TrapezX2ZuKlein);
            return true;
        }
        if (x2 <= Tol())
            x2 = 0;  // within the rounding: a right angle at Beta
    } else if (G(F::L1) && G(F::L2) && G(F::X2) && !G(F::X1)) {
        x1 = l1 - (x2 + l2);
        if (x1 < -Tol() && !Platz(F::X2)) {
            Zuruecksetzen(MeldungId::TrapezX1ZuKlein);
            return true;
        }
        if (x1 <= Tol())
            x1 = 0;  // within the rounding: a right angle at Alpha
    }
    return SeitenFalsch();
}

bool Rechnung::OhneWinkel()
{
    long double &l1 = W(F::L1), &l2 = W(F::L2), &lm = W(F::Lm), &b = W(F::B), &a = W(F::A);
    auto berechnet = [&] { r_.modulBerechnet = 1; };
    if (r_.modulBerechnet == 0 && G(F::L1) && G(F::L2)) {
        if (G(F::B)) {
            lm = (l1 + l2) / 2;
            a = lm * b;
            berechnet();
        } else if (G(F::A)) {
            lm = (l1 + l2) / 2;
            b = a / lm;
            berechnet();
        }
    }
    if (r_.modulBerechnet == 0 && G(F::L1) && G(F::Lm)) {
        MeldungId id = MeldungId::Keine;
        if (!(l1 > lm))
            id = MeldungId::TrapezLmKleinerL1;
        else if (!(2 * lm > l1))
            id = MeldungId::TrapezLmZuKlein;
        if (id != MeldungId::Keine) {
            const F feld = Verlassen(F::L1) ? F::L1 : F::Lm;
            Leeren(feld);
            Melden(id, feld);
            return true;
        }
        if (G(F::B)) {
            a = lm * b;
            l2 = 2 * a / b - l1;
            berechnet();
        } else if (G(F::A)) {
            b = a / lm;
            l2 = 2 * a / b - l1;
            berechnet();
        }
    }
    if (r_.modulBerechnet == 0 && G(F::L1) && G(F::B) && G(F::A)) {
        l2 = 2 * a / b - l1;
        lm = (l1 + l2) / 2;
        berechnet();
    }
    if (r_.modulBerechnet == 0 && G(F::L2) && G(F::Lm)) {
        if (!(lm > l2)) {
            const F feld = Verlassen(F::L2) ? F::L2 : F::Lm;
            Leeren(feld);
            Melden(MeldungId::TrapezLmGroesserL2, feld);
            return true;
        }
        if (G(F::B)) {
            a = lm * b;
            l1 = 2 * a / b - l2;
            berechnet();
        } else if (G(F::A)) {
            b = a / lm;
            l1 = 2 * a / b - l2;
            berechnet();
        }
    }
    if (r_.modulBerechnet == 0 && G(F::L2) && G(F::B) && G(F::A)) {
        l1 = 2 * a / b - l2;
        lm = (l1 + l2) / 2;
        berechnet();
    }
    return SeitenFalsch();
}

bool Rechnung::WinkelAusStrecken()
{
    if (Text(F::X1) && !G(F::Alpha)) {
        if (std::fabs(W(F::X1)) <= Tol())
            W(F::Alpha) = 90;
        else if (G(F::X1) && G(F::B))
            W(F::Alpha) = ArcTanGradL(W(F::B) / W(F::X1));
    }
    if (Text(F::X2) && !G(F::Beta)) {
        if (std::fabs(W(F::X2)) <= Tol())
            W(F::Beta) = 90;
        else if (G(F::X2) && G(F::B))
            W(F::Beta) = ArcTanGradL(W(F::B) / W(F::X2));
    }
    return false;
}

bool Rechnung::MitEinemWinkel()
{
    if (!(G(F::L1) && G(F::L2) && G(F::B)))
        return false;
    if (SeitenFalsch())
        return true;
    const long double l1 = W(F::L1), l2 = W(F::L2), b = W(F::B);
    if (Text(F::X1) && std::fabs(l2 + W(F::X1) - l1) <= Tol() && !G(F::Beta))
        W(F::Beta) = 90;
    if (Text(F::X2) && std::fabs(l2 + W(F::X2) - l1) <= Tol() && !G(F::Alpha))
        W(F::Alpha) = 90;
    // The angle at the other end of L1 from the run left for its leg; a run
    // within rounding of 0 is a right angle.
    auto anderer = [&](long double winkel) {
        const long double rest = l1 - (b * Kot(winkel) + l2);
        if (rest <= Tol())
            return 90.0L;
        return ArcTanGradL(b / rest);
    };
    const long double minimum = ArcTanGradL(b / (l1 - l2));
    const long double grenze = static_cast<long double>(GradInGon(static_cast<double>(minimum + 0.0001L), e_.vollkreis360));
    // An angle below the smallest one is refused only when no trapeze whose
    // sides and height round to these allows it: a right trapeze typed with
    // its values rounded can show its angle a digit below what the rounded
    // values give.
    // The angle is typed in its own field or in that of its supplement.
    auto zuKlein = [&](long double winkel, F feld, F ergaenzung) {
        if (!(winkel < minimum - kWinkelToleranz))
            return false;
        const std::vector<Spanne> s =
            Spannen({static_cast<double>(l1), static_cast<double>(l2), static_cast<double>(b)},
                    {Spiel(F::L1), Spiel(F::L2), Spiel(F::B)}, {0},
                    [](const std::vector<double>& p, std::vector<double>& aus) {
                        if (!(p[0] > p[1]))
                            return false;
                        aus = {static_cast<double>(ArcTanGradL(p[2] / (p[0] - p[1])))};
                        return true;
                    });
        const double spielGrad =
            GonInGrad(Spiel(Typ(feld) > 0 || !(Typ(ergaenzung) > 0) ? feld : ergaenzung), e_.vollkreis360);
        return !Passt(static_cast<double>(winkel), spielGrad, Spanne{s[0].min, 90, s[0].mitte, s[0].gueltig});
    };
    if (G(F::Alpha) && !G(F::Beta)) {
        if (zuKlein(W(F::Alpha), F::Alpha, F::Delta)) {
            Leeren(F::Alpha);
            Leeren(F::Delta);
            r_.modulBerechnet = 0;
            r_.grenze = grenze;
            Melden(MeldungId::TrapezAlphaZuKlein, Verlassen(F::A) ? F::Beta : F::Alpha);
            return true;
        }
        W(F::Beta) = anderer(W(F::Alpha));
    } else if (G(F::Beta) && !G(F::Alpha)) {
        if (zuKlein(W(F::Beta), F::Beta, F::Gamma)) {
            Leeren(F::Alpha);
            r_.modulBerechnet = 0;
            r_.grenze = grenze;
            Melden(MeldungId::TrapezBetaZuKlein, F::Beta);
            return true;
        }
        W(F::Alpha) = anderer(W(F::Beta));
    }
    return false;
}

bool Rechnung::MitBeidenWinkeln()
{
    if (!(G(F::Alpha) && G(F::Beta)) || r_.modulBerechnet != 0)
        return false;
    if (SeitenFalsch())
        return true;
    long double &l1 = W(F::L1), &l2 = W(F::L2), &lm = W(F::Lm), &b = W(F::B), &a = W(F::A);
    // Both angles at most 90 and not both 90: the sum is above 0.
    const long double kot = Kot(W(F::Alpha)) + Kot(W(F::Beta));
    if (!(kot > 0))
        return false;
    // The triangle on a parallel side with both legs extended.
    auto dreieck = [&](long double seite) { return seite * seite / (2 * kot); };
    auto berechnet = [&] { r_.modulBerechnet = 1; };
    auto ausBreite = [&] {
        l1 = b / 2 * kot + lm;
        l2 = 2 * a / b - l1;
    };
    if (G(F::L1) && G(F::A)) {
        const long double t = dreieck(l1);
        if (!(a < t)) {
            Leeren(F::A);
            Melden(MeldungId::TrapezFlaecheZuGross, F::A);
            return true;
        }
        l2 = l1 * std::sqrt((t - a) / t);
        lm = (l1 + l2) / 2;
        b = a / lm;
        berechnet();
    } else if (G(F::L2) && G(F::A)) {
        const long double t = dreieck(l2);
        l1 = l2 * std::sqrt((a + t) / t);
        lm = (l1 + l2) / 2;
        b = a / lm;
        berechnet();
    } else if (G(F::L1) && G(F::L2)) {
        b = TrapezSeiteAusWinkeln(l1, l2, W(F::Alpha), W(F::Beta));
        if (!(b > 0)) {
            r_.ausgang = Ausgang::Rechenfehler;
            return true;
        }
        lm = (l1 + l2) / 2;
        a = lm * b;
        berechnet();
    } else if (G(F::L1) && G(F::B)) {
        l2 = l1 - b * kot;
        if (!(l2 > Tol())) {
            Leeren(F::L2);
            Melden(MeldungId::TrapezL2ZuKleinWinkel, F::L2);
            return true;
        }
        lm = (l1 + l2) / 2;
        a = lm * b;
        berechnet();
    } else if ((G(F::L1) || G(F::L2)) && G(F::Lm)) {
        if (G(F::L1))
            l2 = 2 * lm - l1;
        else
            l1 = 2 * lm - l2;
        if (SeitenFalsch())
            return true;
        b = TrapezSeiteAusWinkeln(l1, l2, W(F::Alpha), W(F::Beta));
        if (!(b > 0)) {
            r_.ausgang = Ausgang::Rechenfehler;
            return true;
        }
        a = lm * b;
        berechnet();
    } else if (G(F::L2) && G(F::B)) {
        l1 = b * kot + l2;
        lm = (l1 + l2) / 2;
        a = lm * b;
        berechnet();
    } else if (G(F::B) && G(F::A)) {
        lm = a / b;
        ausBreite();
        berechnet();
    } else if (G(F::Lm) && G(F::A)) {
        b = a / lm;
        ausBreite();
        berechnet();
    } else if (G(F::Lm) && G(F::B)) {
        a = lm * b;
        ausBreite();
        if (l2 < -Tol()) {
            Zuruecksetzen(MeldungId::TrapezL2KleinerNull);
            return true;
        }
        berechnet();
    }
    return false;
}

// A typed set one value too many (or more) agrees when some trapeze whose
// values all round to what was typed has every typed value: the runs add up
// to the long side, each run belongs to its angle and the height, Lm and the
// area follow from the sides, and no typed value was computed over with a
// different one. Each relation is judged over the box in which every typed
// value lies within half a unit of its last shown digit, all at once: the
// trapeze computed anywhere in that box must be able to meet it.
bool Rechnung::Widerspruch()
{
    if (!e_.abgleichen)
        return false;
    constexpr int n = static_cast<int>(F::U);  // the eleven inputs
    std::vector<double> werte(n), spiel(n);
    std::array<bool, TrapezFeldAnzahl> nullGetippt{};
    for (int i = 0; i < n; ++i) {
        const F f = static_cast<F>(i);
        werte[i] = static_cast<double>(Typ(f));
        spiel[i] = Spiel(f);
        nullGetippt[i] = Text(f) && !(Typ(f) > 0);  // a run typed as 0: a right angle
    }
    enum Beziehung { Summe = n, LaufAlpha, LaufBeta, Flaeche, Mitte, Anzahl };
    const auto rechnen = [&](const std::vector<double>& p, std::vector<double>& aus) {
        TrapezEingabe t;
        t.vollkreis360 = e_.vollkreis360;
        t.stellenLaenge = e_.stellenLaenge;
        t.stellenWinkel = e_.stellenWinkel;
        t.tippStellen = e_.tippStellen;
        t.abgleichen = false;
        for (int i = 0; i < n; ++i)
            if (p[i] > 0 || nullGetippt[i])
                t.Setzen(static_cast<F>(i), p[i] > 0 ? p[i] : 0);
        const TrapezErgebnis x = TrapezBerechnen(t);
        if (x.ausgang != Ausgang::Berechnet)
            return false;
        const TrapezWerte& w = x.werte;
        aus.assign(Anzahl, 0);
        for (int i = 0; i < n; ++i) {
            const F f = static_cast<F>(i);
            if (p[i] > 0)
                aus[i] = Abweichung(w[f], IstWinkel(f) ? GonInGrad(p[i], e_.vollkreis360) : p[i]);
        }
        const long double lm = (w[F::L1] + w[F::L2]) / 2;
        aus[Summe] = Abweichung(w[F::L2] + w[F::X1] + w[F::X2], w[F::L1]);
        aus[LaufAlpha] = Abweichung(w[F::B] * Kot(w[F::Alpha]), w[F::X1]);
        aus[LaufBeta] = Abweichung(w[F::B] * Kot(w[F::Beta]), w[F::X2]);
        aus[Flaeche] = Abweichung(lm * w[F::B], w[F::A]);
        aus[Mitte] = Abweichung(lm, w[F::Lm]);
        return true;
    };
    std::vector<size_t> ausgaenge(Anzahl);
    for (size_t k = 0; k < ausgaenge.size(); ++k)
        ausgaenge[k] = k;
    const std::vector<Spanne> spannen = Spannen(werte, spiel, ausgaenge, rechnen);
    const auto haelt = [&](int k) { return Passt(0, 0, spannen[static_cast<size_t>(k)]); };

    MeldungId id = MeldungId::Keine;
    if (!haelt(Summe))
        id = MeldungId::TrapezSummeUngleichL1;
    else if (!haelt(LaufAlpha) || !haelt(LaufBeta))
        id = MeldungId::TrapezStreckenPassenNicht;
    else if (!haelt(Flaeche) || !haelt(static_cast<int>(F::A)))
        id = MeldungId::TrapezFlaecheNichtLmMalB;
    else if (!haelt(Mitte) || !haelt(static_cast<int>(F::Lm)))
        id = MeldungId::TrapezLmNichtHaelfte;
    else
        for (int i = 0; i < n && id == MeldungId::Keine; ++i)
            if (!haelt(i))
                id = IstWinkel(static_cast<F>(i)) || static_cast<F>(i) == F::B ? MeldungId::TrapezStreckenPassenNicht
                                                                              : MeldungId::TrapezSummeUngleichL1;
    if (id == MeldungId::Keine)
        return false;
    // The ranges above are taken one relation at a time, and a right angle
    // typed at its limit leaves corners the cases do not compute: a trapeze
    // found within the rounding of every typed value shows that the set
    // agrees after all.
    if (FigurSuchen().passt)
        return false;
    // The value typed last completed the set; the rest stays for a new try.
    Widerspricht(id, {F::L1, F::L2, F::Lm, F::B, F::A, F::Alpha, F::Beta, F::Gamma, F::Delta, F::X1, F::X2}, F::X2);
    return true;
}

void Rechnung::Ende()
{
    for (auto& v : w_.w)
        if (!std::isfinite(v))
            v = 0;
    W(F::U) = r_.modulBerechnet != 0 ? TrapezUmfang(w_) : 0;
    const bool ohneMeldung = (G(F::Alpha) && G(F::Beta)) ? false : senderIstWinkel_;
    if (r_.modulBerechnet == 0 || ohneMeldung) {
        // Nothing locks the page: it stays open for further input.
        r_.modulBerechnet = 0;
        r_.ausgang = Ausgang::Nichts;
        return;
    }
    const bool vollstaendig = G(F::L1) && G(F::L2) && G(F::Lm) && G(F::B) && G(F::A) && G(F::Alpha)
                              && G(F::Beta) && W(F::Alpha) <= 90 + kWinkelToleranz
                              && W(F::Beta) <= 90 + kWinkelToleranz && W(F::X1) >= 0 && W(F::X2) >= 0;
    if (!vollstaendig) {
        Zuruecksetzen(MeldungId::TrapezKeinErgebnis);
        return;
    }
    if (SeitenFalsch() || Widerspruch())
        return;
    r_.ausgang = Ausgang::Berechnet;
    r_.fokus = F::Keins;
}

const char* const kFeldNamen[] = {"Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit",
                                  "Num_TR_A", "Num_TR_Alpha", "Num_TR_Beta", "Num_TR_Gamma",
                                  "Num_TR_Delta", "Num_TR_X1", "Num_TR_X2", "Num_TR_U"};

}  // namespace

const char* TrapezFeldName(TrapezFeld f)
{
    const int i = static_cast<int>(f);
    return i >= 0 && i < TrapezFeldAnzahl ? kFeldNamen[i] : "";
}

TrapezErgebnis TrapezBerechnen(const TrapezEingabe& e) { return Rechnung(e).Ausfuehren(); }

void TrapezWinkelErgaenzen(TrapezWerte& w)
{
    if (Gegeben(w[F::Alpha]) && !Gegeben(w[F::Delta]))
        w[F::Delta] = 180 - w[F::Alpha];
    else if (!Gegeben(w[F::Alpha]) && Gegeben(w[F::Delta]))
        w[F::Alpha] = 180 - w[F::Delta];
    if (Gegeben(w[F::Beta]) && !Gegeben(w[F::Gamma]))
        w[F::Gamma] = 180 - w[F::Beta];
    else if (!Gegeben(w[F::Beta]) && Gegeben(w[F::Gamma]))
        w[F::Beta] = 180 - w[F::Gamma];
}

long double TrapezSeiteAusWinkeln(long double l1, long double l2, long double alphaGrad, long double betaGrad)
{
    // The legs meet L2 after running (L1 - L2) between them: b (cot Alpha +
    // cot Beta) = L1 - L2, with no difference of near-equal terms at 90 degrees.
    const long double kot = Kot(alphaGrad) + Kot(betaGrad);
    if (!(kot > 0))
        return 0;
    return (l1 - l2) / kot;
}

long double TrapezUmfang(const TrapezWerte& w)
{
    const long double b = w[F::B];
    if (!(Gegeben(w[F::L1]) && Gegeben(w[F::L2]) && Gegeben(b)))
        return 0;
    auto schenkel = [b](long double x) { return x == 0 ? b : std::sqrt(x * x + b * b); };
    return w[F::L1] + w[F::L2] + schenkel(w[F::X1]) + schenkel(w[F::X2]);
}

std::string TrapezMeldungText(const TrapezErgebnis& r, const std::string& sprache, bool vollkreis360, char trenner)
{
    const std::string muster = MeldungText(r.meldung, sprache);
    return Einsetzen(muster, {VollkreisText(vollkreis360), FormatFloat("0.0000", r.grenze, trenner),
                              vollkreis360 ? "180°" : "200 gon"});
}

}  // namespace cf
