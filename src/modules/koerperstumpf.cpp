#include "modules/koerperstumpf.h"

#include "core/zahlen.h"
#include "modules/gepruefte_rechnung.h"
#include "modules/koerper_abgleich.h"
#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace cf {

namespace {

using LD = long double;

constexpr LD Pi = 3.141592653589793238462643383279502884L;

LD Quadrat(LD x) { return x * x; }

// Roots, divisions and stored values of one computation.
class Pruefer : public GepruefteRechnung {
public:
    // A dimension as its slot holds it: a body has none of 0, so a value
    // that rounds to 0 is as wrong as an infinite one.
    double Wert(LD x)
    {
        const double d = static_cast<double>(x);
        if (!std::isfinite(d) || !(d > 0)) {
            Fehlerhaft();
            return 0;
        }
        return d;
    }
};

// ---- Truncated cone --------------------------------------------------------------------

enum { D = 1, d, h, s, A1, A2, V };

KegelstumpfErgebnis KegelstumpfAblehnen(MeldungId id)
{
    KegelstumpfErgebnis r;
    r.ausgang = Ausgang::Meldung;
    r.meldung = id;
    return r;
}

}  // namespace

bool KegelstumpfFlaechen(std::array<long double, 7>& w)
{
    Pruefer p;
    const auto da = [&w](int slot) { return w[slot - 1] > 0; };
    const auto x = [&w](int slot) -> long double& { return w[slot - 1]; };
    if (da(D))
        x(A1) = p.Wert(Quadrat(x(D)) * Pi / 4);
    if (da(d))
        x(A2) = p.Wert(Quadrat(x(d)) * Pi / 4);
    if (da(A1))
        x(D) = p.Wert(p.Wurzel(4 * x(A1) / Pi));
    if (da(A2))
        x(d) = p.Wert(p.Wurzel(4 * x(A2) / Pi));
    return !p.Fehler();
}

namespace {

// D, d, the side and the volume typed: whether the volume fixes the height
// more closely than the side, each value off by up to half a unit of its
// last digit. From the side h = sqrt(s² − e²), e = (D − d) / 2; from the
// volume h = 12 V / (pi (D² + D d + d²)).
bool HoeheAusVolumenGenauer(const std::array<LD, 7>& w, const TippStellen& stellen)
{
    const auto W = [&w](int slot) { return w[slot - 1]; };
    const auto halb = [&stellen](int slot) { return static_cast<LD>(stellen.Halb(static_cast<size_t>(slot - 1))); };
    const LD e = (W(D) - W(d)) / 2;
    const LD hs = std::sqrt(Quadrat(W(s)) - Quadrat(e));
    const LD summe = Quadrat(W(D)) + W(D) * W(d) + Quadrat(W(d));
    const LD hv = 12 * W(V) / (Pi * summe);
    if (!(hs > 0) || !std::isfinite(hs))
        return std::isfinite(hv) && hv > 0;
    const LD ausSeite = (W(s) * halb(s) + e * (halb(D) + halb(d)) / 2) / hs;
    const LD ausVolumen =
        hv * (halb(V) / W(V) + ((2 * W(D) + W(d)) * halb(D) + (W(D) + 2 * W(d)) * halb(d)) / summe);
    return ausVolumen < ausSeite;
}

// 'stellen' the rounding of each typed value (below 0: compared as they
// stand). 'behalten': every given value stays as it is, and what the case
// computes after it computes from it.
KegelstumpfErgebnis KegelstumpfRegeln(const std::array<double, 7>& wert, const TippStellen& stellen,
                                      bool behalten = false)
{
    std::array<LD, 7> w{};
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = wert[i] > 0 ? wert[i] : 0;
    const auto da = [&w](std::initializer_list<int> slots) {
        for (int x : slots)
            if (!(w[x - 1] > 0))
                return false;
        return true;
    };
    const auto W = [&w](int slot) { return w[slot - 1]; };

    if (da({D, d}) && W(d) >= W(D))
        return KegelstumpfAblehnen(MeldungId::KegelstumpfDurchmesser);
    if (da({A1, A2}) && W(A2) >= W(A1))
        return KegelstumpfAblehnen(MeldungId::KegelstumpfFlaeche);
    // A side that shows as long as the height still belongs to a true body
    // when the ends differ by less than the rounding (the coarser of the
    // two); the solving case then judges the two. Only a height plainly
    // above the side is refused.
    const double spiel = stellen.sonst < 0 ? 0 : std::max(stellen.Halb(h - 1), stellen.Halb(s - 1));
    if (da({h, s}) && W(h) - W(s) >= spiel)
        return KegelstumpfAblehnen(MeldungId::KegelstumpfHoehe);
    if (da({D, A1}))
        return KegelstumpfAblehnen(MeldungId::KegelstumpfDurchmesserUndA1);
    if (da({d, A2}))
        return KegelstumpfAblehnen(MeldungId::KegelstumpfDurchmesserUndA2);

    int fall = 0;
    if (da({D, d, h}))
        fall = 1;
    else if (da({D, d, s}))
        fall = 2;
    else if (da({D, d, V}))
        fall = 3;
    else if (da({A1, A2, h}))
        fall = 4;
    else if (da({A1, A2, V}))
        fall = 5;
    if (fall == 0) {
        KegelstumpfErgebnis r;
        for (size_t i = 0; i < w.size(); ++i)
            r.wert[i] = static_cast<double>(w[i]);
        return r;
    }

    if (!KegelstumpfFlaechen(w))
        return KegelstumpfAblehnen(MeldungId::StumpfZahlFalsch);
    Pruefer p;
    const auto x = [&w](int slot) -> LD& { return w[slot - 1]; };
    const auto halbeDifferenz = [&] { return Quadrat((x(D) - x(d)) / 2); };
    const auto kante = [&] { x(s) = p.Wert(p.Wurzel(halbeDifferenz() + Quadrat(x(h)))); };
    const auto volumen = [&] { x(V) = p.Wert((x(D) * x(d) + Quadrat(x(d)) + Quadrat(x(D))) * (Pi * x(h) / 12)); };
    const auto hoeheAusVolumen = [&] {
        x(h) = p.Wert(p.Teilen(12 * x(V) / Pi, x(D) * x(d) + Quadrat(x(d)) + Quadrat(x(D))));
    };
    switch (fall) {
    case 1:
    case 4:
        kante();
        volumen();
        break;
    case 2:
        // With the volume typed too, a set that agrees shows the height from
        // whichever of the side and the volume fixes it more closely within
        // their rounding (the judging runs keep the side's route):
        // the side fixes little of a flat body, whose side is nearly the
        // half difference of the diameters.
        if (behalten && da({V}) && stellen.sonst >= 0 && HoeheAusVolumenGenauer(w, stellen)) {
            // The case of D, d and the volume, with its lines.
            fall = 3;
            hoeheAusVolumen();
            kante();
            break;
        }
        // A side no longer than the half difference of the diameters leaves
        // no height: refused with the guard, never a flat body.
        x(h) = p.Wert(p.Wurzel(Quadrat(x(s)) - halbeDifferenz()));
        volumen();
        break;
    default:
        hoeheAusVolumen();
        kante();
        break;
    }
    // No case computes a value from one it computed over a given one (a
    // given one would have chosen an earlier case), so putting the given
    // values back here is the same as never computing them; the surfaces
    // then read them.
    if (behalten)
        for (size_t i = 0; i < w.size(); ++i)
            if (wert[i] > 0)
                w[i] = wert[i];
    KegelstumpfErgebnis r;
    for (size_t i = 0; i < w.size(); ++i)
        r.wert[i] = static_cast<double>(w[i]);
    const LD mantel = (x(D) + x(d)) * (Pi * x(s) / 2);
    r.wert[8] = p.Wert(mantel);
    r.wert[9] = p.Wert(Pi / 4 * (Quadrat(x(d)) + Quadrat(x(D))) + r.wert[8]);
    if (p.Fehler())
        return KegelstumpfAblehnen(MeldungId::StumpfZahlFalsch);
    r.ausgang = Ausgang::Berechnet;
    r.fall = fall;
    return r;
}

}  // namespace

KegelstumpfErgebnis KegelstumpfLoesen(const std::array<double, 7>& wert, const TippStellen& stellen)
{
    const auto regeln = [&stellen](const std::array<double, 7>& w) { return KegelstumpfRegeln(w, stellen); };
    KegelstumpfErgebnis r = regeln(wert);
    if (r.ausgang != Ausgang::Berechnet || stellen.sonst < 0)
        return r;
    const Widerspruch w = RegelnAbgleichen(wert, r, stellen, regeln, [](auto& p) -> auto& { return p; });
    const auto ablehnen = [](const Widerspruch& x) {
        KegelstumpfErgebnis a = KegelstumpfAblehnen(MeldungId::KoerperWiderspruch);
        WiderspruchEintragen(a, x.index + 1, x);
        return a;
    };
    if (w.index >= 0)
        return ablehnen(w);

    // One body must fit every typed value at once; the rows left empty are
    // then computed from the typed values as typed.
    std::vector<size_t> ersetzt;
    for (size_t i = 0; i < wert.size(); ++i)
        if (wert[i] > 0 && r.wert[i] != wert[i])
            ersetzt.push_back(i);
    if (ersetzt.empty())
        return r;
    const std::vector<double> getippt(wert.begin(), wert.end());
    const KoerperUrteil u =
        KoerperImRahmen(getippt, ersetzt, stellen, [&](const std::vector<double>& ein, std::vector<double>& aus) {
            std::array<double, 7> q{};
            std::copy(ein.begin(), ein.end(), q.begin());
            const KegelstumpfErgebnis x = regeln(q);
            if (x.ausgang != Ausgang::Berechnet)
                return false;
            aus.assign(x.wert.begin(), x.wert.begin() + 7);
            return true;
        });
    if (!u.passt)
        return ablehnen({u.index, wert[static_cast<size_t>(u.index)], u.berechnet});
    KegelstumpfErgebnis x = KegelstumpfRegeln(wert, stellen, true);
    GehaltenEintragen(x.gehalten, wert, r.wert);
    return x;
}

// ---- Truncated pyramid ------------------------------------------------------------------

namespace {

enum { L1 = 1, B1, F1, L2, B2, F2, H, Vol };

class Pyramidenstumpf {
public:
    // 'behalten': every typed row stays as typed and the run computes only
    // the rows left empty, each step from the typed values.
    Pyramidenstumpf(const PyramidenstumpfEingabe& e, bool behalten) : m_e(e), m_behalten(behalten)
    {
        for (size_t i = 0; i < 8; ++i) {
            m_w[i] = e.wert[i] > 0 ? e.wert[i] : 0;
            m_text[i] = e.text[i];
        }
    }

    bool Da(int slot) const { return m_w[slot - 1] > 0; }
    LD W(int slot) const { return m_w[slot - 1]; }
    const std::string& C(int slot) const { return m_e.caption[slot - 1]; }
    // The text typed in a row when the run started.
    const std::string& Getippt(int slot) const { return m_e.text[slot - 1]; }
    // The text a row shows now.
    const std::string& Jetzt(int slot) const { return m_text[slot - 1]; }

    // A typed value that stays: no step computes it.
    bool Fest(int slot) const { return m_behalten && m_e.wert[slot - 1] > 0; }

    // A derived value goes into its row at once; the row then shows it.
    void Setzen(int slot, LD x)
    {
        if (Fest(slot))
            return;
        const double v = m_p.Wert(x);
        m_w[slot - 1] = v;
        if (v > 0)
            m_text[slot - 1] = FormatiereZahl(v, std::max(0, m_e.kommastellen), m_e.trenner);
    }

    bool ZeigtText(int slot) const { return !m_text[slot - 1].empty(); }

    Pruefer& P() { return m_p; }
    RechenwegZeilen& Z() { return m_z; }

    // A searched quantity in line k: caption, formula, inserted form, result.
    void Gesucht(int k, int slot, const std::string& formel, const std::string& eingesetzt)
    {
        m_z.Gesucht[k] = C(slot);
        m_z.Formel[k] = C(slot) + formel;
        m_z.Eingesetzt[k] = C(slot) + eingesetzt;
        m_z.Ergebnis[k] = C(slot) + " = " + Jetzt(slot);
    }
    PyramidenstumpfErgebnis Ende(Ausgang a, MeldungId id = MeldungId::Keine) const
    {
        PyramidenstumpfErgebnis r;
        r.ausgang = a;
        r.meldung = id;
        r.zeilen = m_z;
        // The given lines: every typed row in the order of the rows, those
        // no line computes (a rectangle typed whole, a volume beside the
        // height) among them.
        int k = 0;
        for (int slot = L1; slot <= Vol; ++slot)
            if (m_e.wert[slot - 1] > 0 && !Getippt(slot).empty())
                r.zeilen.Gegeben[++k] = C(slot) + " = " + Getippt(slot);
        for (int i = 0; i < 8; ++i)
            r.wert[i] = static_cast<double>(m_w[i]);
        r.wert[8] = m_mantel;
        return r;
    }

    double m_mantel = 0;

private:
    const PyramidenstumpfEingabe& m_e;
    bool m_behalten;
    std::array<LD, 8> m_w{};
    std::array<std::string, 8> m_text;
    Pruefer m_p;
    RechenwegZeilen m_z;
};

// A rectangle from its area alone: a square. Lines k and k + 1 of the store.
void QuadratAusFlaeche(Pyramidenstumpf& p, int laenge, int breite, int flaeche, int k, const char* name)
{
    p.Setzen(laenge, p.P().Wurzel(p.W(flaeche)));
    p.Setzen(breite, p.W(laenge));
    const std::string formel = std::string(" = Sqrt( ") + name + " )";
    const std::string eingesetzt = " = Sqrt( " + p.Getippt(flaeche) + " )";
    p.Gesucht(k, laenge, formel, eingesetzt);
    p.Gesucht(k + 1, breite, formel, eingesetzt);
}

// An area typed with neither side of its rectangle: a square, unless a side
// of the other rectangle that does not come from a square forbids it (the
// bottom must be the larger in both sides). Then the square was only a
// guess: with both sides of the other rectangle known the rectangle is the
// other one scaled to its area, as a frustum cut from a pyramid has it;
// else its sides wait for a value that fixes them. 'unten' marks the
// bottom. Lines k and k + 1 of the store.
void FlaecheAllein(Pyramidenstumpf& p, bool unten, int k)
{
    const int laenge = unten ? L1 : L2, breite = unten ? B1 : B2, flaeche = unten ? F1 : F2;
    const int andereL = unten ? L2 : L1, andereB = unten ? B2 : B1, andereF = unten ? F2 : F1;
    const LD seite = p.P().Wurzel(p.W(flaeche));
    const auto verboten = [&](int andere) {
        return p.Da(andere) && (unten ? seite <= p.W(andere) : seite >= p.W(andere));
    };
    if (!verboten(andereL) && !verboten(andereB)) {
        QuadratAusFlaeche(p, laenge, breite, flaeche, k, unten ? "A1" : "A2");
        return;
    }
    if (!(p.Da(andereL) && p.Da(andereB) && p.Da(andereF)))
        return;
    // The area ratio decides the scale; one that does not make the bottom
    // the larger is refused with the areas.
    if (unten ? p.W(flaeche) <= p.W(andereF) : p.W(flaeche) >= p.W(andereF))
        return;
    const std::string nA = unten ? "A1" : "A2", nAndere = unten ? "A2" : "A1";
    const std::string nL = unten ? "L2" : "L1", nB = unten ? "B2" : "B1";
    const LD faktor = p.P().Wurzel(p.P().Teilen(p.W(flaeche), p.W(andereF)));
    p.Setzen(laenge, p.W(andereL) * faktor);
    p.Setzen(breite, p.W(andereB) * faktor);
    const std::string wurzel = " * Sqrt( " + nA + " / " + nAndere + " )";
    const std::string eingesetzt = " * Sqrt( " + p.Getippt(flaeche) + " / " + p.Jetzt(andereF) + " )";
    p.Gesucht(k, laenge, " = " + nL + wurzel, " = " + p.Jetzt(andereL) + eingesetzt);
    p.Gesucht(k + 1, breite, " = " + nB + wurzel, " = " + p.Jetzt(andereB) + eingesetzt);
}

// A rectangle's third value from two given ones, first that applies: its
// line is k.
void Rechteck(Pyramidenstumpf& p, int laenge, int breite, int flaeche, int k, const char* nL, const char* nB,
              const char* nA)
{
    const std::string L = nL, B = nB, A = nA;
    if (p.Da(laenge) && p.Da(breite) && !p.Da(flaeche)) {
        p.Setzen(flaeche, p.W(laenge) * p.W(breite));
        p.Gesucht(k, flaeche, " = " + L + " * " + B, " = " + p.Getippt(laenge) + " * " + p.Getippt(breite));
    } else if (p.Da(laenge) && p.Da(flaeche) && !p.Da(breite)) {
        p.Setzen(breite, p.P().Teilen(p.W(flaeche), p.W(laenge)));
        p.Gesucht(k, breite, " = " + A + " / " + L, " = " + p.Getippt(flaeche) + " / " + p.Getippt(laenge));
    } else if (p.Da(breite) && p.Da(flaeche) && !p.Da(laenge)) {
        p.Setzen(laenge, p.P().Teilen(p.W(flaeche), p.W(breite)));
        p.Gesucht(k, laenge, " = " + A + " / " + B, " = " + p.Getippt(flaeche) + " / " + p.Getippt(breite));
    }
}

// The top is a scaled copy of the bottom: L1 * B2 = L2 * B1 up to 1e-9.
bool Aehnlich(const Pyramidenstumpf& p)
{
    const LD a = p.W(L1) * p.W(B2);
    const LD b = p.W(L2) * p.W(B1);
    return std::fabs(a - b) <= 1e-9L * std::max(a, b);
}

// The volume from the height (or the height from the volume) with its line
// in slot 5; a volume typed beside the height stays, with no line. With
// every result the four sides are known: an area that was given is either a
// square's or has a side beside it.
void PyramidenstumpfVolumenRechenweg(Pyramidenstumpf& p, bool mitHoehe)
{
    const bool aehnlich = Aehnlich(p);
    const std::string a1 = p.Jetzt(F1), a2 = p.Jetzt(F2);
    std::string formel, eingesetzt;
    LD nenner = 0;
    if (aehnlich) {
        nenner = p.W(F1) + p.W(F2) + p.P().Wurzel(p.W(F1) * p.W(F2));
        formel = " ( A1 + A2 + Sqrt( A1 * A2 ) )";
        eingesetzt = " ( " + a1 + " + " + a2 + " + Sqrt( " + a1 + " * " + a2 + " ) )";
    } else {
        nenner = p.W(F1) + p.W(F2) + (p.W(L1) + p.W(L2)) * (p.W(B1) + p.W(B2));
        formel = " ( A1 + A2 + ( L1 + L2 ) * ( B1 + B2 ) )";
        eingesetzt = " ( " + a1 + " + " + a2 + " + ( " + p.Jetzt(L1) + " + " + p.Jetzt(L2) + " ) * ( " +
                     p.Jetzt(B1) + " + " + p.Jetzt(B2) + " ) )";
    }
    const int teiler = aehnlich ? 3 : 6;
    const std::string t = std::to_string(teiler);
    if (mitHoehe) {
        if (p.Fest(Vol))
            return;
        p.Setzen(Vol, nenner * (p.W(H) / teiler));
        p.Gesucht(5, Vol, " = ( h / " + t + " ) *" + formel, " = ( " + p.Jetzt(H) + " / " + t + " ) *" + eingesetzt);
    } else {
        p.Setzen(H, p.P().Teilen(teiler * p.W(Vol), nenner));
        // The volume is named by its row's caption, in the page's language.
        p.Gesucht(5, H, " = ( " + p.C(Vol) + " * " + t + " ) /" + formel,
                  " = ( " + p.Jetzt(Vol) + " * " + t + " ) /" + eingesetzt);
    }
}

// Length, width and area of a rectangle all given: they must agree within
// the rounding each was typed at, the area reaching the products that length
// and width give anywhere within their own rounding.
bool RechteckStimmt(const Pyramidenstumpf& p, int laenge, int breite, int flaeche, const TippStellen& stellen)
{
    if (!(p.Da(laenge) && p.Da(breite) && p.Da(flaeche)))
        return true;
    const auto halb = [&stellen](int slot) { return stellen.Halb(static_cast<size_t>(slot - 1)); };
    const auto produkt = [](const std::vector<double>& ein, std::vector<double>& aus) {
        aus = {static_cast<double>(static_cast<LD>(ein[0]) * ein[1])};
        return true;
    };
    const std::vector<double> seiten{static_cast<double>(p.W(laenge)), static_cast<double>(p.W(breite))};
    return Passt(static_cast<double>(p.W(flaeche)), halb(flaeche),
                 Spannen(seiten, {halb(laenge), halb(breite)}, {0}, produkt)[0]);
}

}  // namespace

namespace {

TippStellen Stellen(const PyramidenstumpfEingabe& e) { return TippStellen(e.kommastellen, e.stellen); }

PyramidenstumpfErgebnis PyramidenstumpfSchritte(const PyramidenstumpfEingabe& e, bool behalten = false)
{
    Pyramidenstumpf p(e, behalten);
    if (!RechteckStimmt(p, L1, B1, F1, Stellen(e)))
        return p.Ende(Ausgang::Meldung, MeldungId::PyramidenstumpfRechteckUnten);
    if (!RechteckStimmt(p, L2, B2, F2, Stellen(e)))
        return p.Ende(Ausgang::Meldung, MeldungId::PyramidenstumpfRechteckOben);
    // The rectangles with a side first: an area alone is judged against
    // them.
    const bool alleinOben = p.Da(F2) && !p.Da(L2) && !p.Da(B2);
    const bool alleinUnten = p.Da(F1) && !p.Da(L1) && !p.Da(B1);
    if (!alleinUnten)
        Rechteck(p, L1, B1, F1, 1, "L1", "B1", "A1");
    if (!alleinOben)
        Rechteck(p, L2, B2, F2, 3, "L2", "B2", "A2");
    if (alleinOben)
        FlaecheAllein(p, false, 3);
    // A square top is no side that forbids a square bottom: two squares
    // differ as their areas do.
    if (alleinUnten) {
        if (alleinOben && p.Da(L2) && p.Da(B2) && p.W(L2) == p.W(B2) && !p.Da(L1) && !p.Da(B1))
            QuadratAusFlaeche(p, L1, B1, F1, 1, "A1");
        else
            FlaecheAllein(p, true, 1);
    }
    if (p.P().Fehler())
        return p.Ende(Ausgang::Meldung, MeldungId::StumpfZahlFalsch);

    const auto beide = [&p](int a, int b) { return p.ZeigtText(a) && p.ZeigtText(b); };
    if (beide(F1, F2) && p.W(F2) >= p.W(F1))
        return p.Ende(Ausgang::Meldung, MeldungId::PyramidenstumpfFlaeche);
    if (beide(L1, L2) && p.W(L2) >= p.W(L1))
        return p.Ende(Ausgang::Meldung, MeldungId::PyramidenstumpfLaenge);
    if (beide(B1, B2) && p.W(B2) >= p.W(B1))
        return p.Ende(Ausgang::Meldung, MeldungId::PyramidenstumpfBreite);

    const bool mitHoehe = p.Da(F1) && p.Da(F2) && p.Da(H);
    const bool mitVolumen = p.Da(F1) && p.Da(F2) && p.Da(Vol);
    if (!mitHoehe && !mitVolumen)
        return p.Ende(Ausgang::Nichts);

    PyramidenstumpfVolumenRechenweg(p, mitHoehe);
    // The lateral faces over the lengths rise over half the difference of
    // the widths, those over the widths over half that of the lengths.
    Pruefer& q = p.P();
    const LD mantel = (p.W(L1) + p.W(L2)) * q.Wurzel(Quadrat(p.W(H)) + Quadrat((p.W(B1) - p.W(B2)) / 2)) +
                      (p.W(B1) + p.W(B2)) * q.Wurzel(Quadrat(p.W(H)) + Quadrat((p.W(L1) - p.W(L2)) / 2));
    p.m_mantel = q.Wert(mantel);
    if (q.Fehler())
        return p.Ende(Ausgang::Meldung, MeldungId::StumpfZahlFalsch);
    return p.Ende(Ausgang::Berechnet);
}

}  // namespace

PyramidenstumpfErgebnis PyramidenstumpfRechnen(const PyramidenstumpfEingabe& e)
{
    PyramidenstumpfErgebnis r = PyramidenstumpfSchritte(e);
    if (r.ausgang != Ausgang::Berechnet)
        return r;
    const TippStellen stellen = Stellen(e);
    // No lines of a body that is not shown.
    const auto ablehnen = [](const Widerspruch& w) {
        PyramidenstumpfErgebnis x;
        x.ausgang = Ausgang::Meldung;
        x.meldung = MeldungId::KoerperWiderspruch;
        WiderspruchEintragen(x, w.index + 1, w);
        return x;
    };
    const Widerspruch w = RegelnAbgleichen(
        e, r, stellen, [](const PyramidenstumpfEingabe& x) { return PyramidenstumpfSchritte(x); },
        [](auto& p) -> auto& { return p.wert; });
    if (w.index >= 0)
        return ablehnen(w);

    // One body must fit every typed value at once. Its rectangles are their
    // length times their width: an area typed beside both must fit it too.
    // A set that agrees keeps every typed value, and the rest is computed
    // from the typed values as typed.
    std::vector<size_t> ersetzt;
    for (size_t i = 0; i < e.wert.size(); ++i)
        if (e.wert[i] > 0 && r.wert[i] != e.wert[i])
            ersetzt.push_back(i);
    for (const auto& [laenge, breite, flaeche] : {std::array<int, 3>{L1, B1, F1}, std::array<int, 3>{L2, B2, F2}})
        if (e.wert[laenge - 1] > 0 && e.wert[breite - 1] > 0 && e.wert[flaeche - 1] > 0)
            ersetzt.push_back(static_cast<size_t>(flaeche - 1));
    if (ersetzt.empty())
        return r;
    const auto rechnen = [&e](const std::vector<double>& ein, std::vector<double>& aus) {
        PyramidenstumpfEingabe q = e;
        for (size_t i = 0; i < q.wert.size(); ++i) {
            q.wert[i] = ein[i];
            if (!(ein[i] > 0))
                q.text[i].clear();
        }
        const PyramidenstumpfErgebnis x = PyramidenstumpfSchritte(q);
        if (x.ausgang != Ausgang::Berechnet)
            return false;
        aus.assign(x.wert.begin(), x.wert.begin() + 8);
        return true;
    };
    const std::vector<double> getippt(e.wert.begin(), e.wert.end());
    const KoerperUrteil u = KoerperImRahmen(getippt, ersetzt, stellen, rechnen);
    if (!u.passt)
        return ablehnen({u.index, u.index >= 0 ? e.wert[static_cast<size_t>(u.index)] : 0, u.berechnet});
    PyramidenstumpfErgebnis x = PyramidenstumpfSchritte(e, true);
    GehaltenEintragen(x.gehalten, e.wert, r.wert);
    return x;
}

}  // namespace cf
