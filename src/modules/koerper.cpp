#include "modules/koerper.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/gepruefte_rechnung.h"
#include "modules/koerper_abgleich.h"
#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace cf {

namespace {

using LD = long double;

constexpr LD Pi = 3.141592653589793238462643383279502884L;

// The working state of one solve: the ten slots as the page holds them
// (64-bit), read into extended precision for each step and stored back
// rounded, as the slots of the page are. Any root of a negative value,
// division by zero, or stored value that is not finite or not above 0 marks
// the whole computation as faulty; the caller then refuses with
// KoerperZahlFalsch instead of showing anything.
class Rechnung : public GepruefteRechnung {
public:
    explicit Rechnung(const KoerperEingabe& e)
    {
        for (size_t i = 0; i < e.wert.size(); ++i) {
            m_w[i] = e.wert[i];
            m_fest[i] = e.getippteBehalten && e.wert[i] > 0;
        }
    }

    bool Da(int slot) const { return m_w[slot - 1] > 0; }
    LD W(int slot) const { return m_w[slot - 1]; }

    // A solved value (or a result row): a body has no dimension of 0, so a
    // value that rounds to 0 in its slot is as wrong as an infinite one. A
    // given value that is to stay keeps its slot, and every later step
    // computes from it.
    void Setzen(int slot, LD x)
    {
        if (m_fest[slot - 1])
            return;
        const double d = static_cast<double>(x);
        if (!std::isfinite(d) || !(d > 0))
            Fehlerhaft();
        m_w[slot - 1] = d;
    }

    void Null(int slot) { m_w[slot - 1] = 0; }

    const std::array<double, 10>& Werte() const { return m_w; }

private:
    std::array<double, 10> m_w{};
    std::array<bool, 10> m_fest{};
};

KoerperErgebnis Nichts(const Rechnung& r)
{
    KoerperErgebnis e;
    e.wert = r.Werte();
    return e;
}

// A refusal that shows its text and clears the page: no value, and none
// half computed, goes back.
KoerperErgebnis Ablehnen(const Rechnung&, MeldungId id)
{
    KoerperErgebnis e;
    e.ausgang = Ausgang::Meldung;
    e.meldung = id;
    e.seiteLeeren = true;
    return e;
}

// A refusal about one field: the rows in 'leeren' lose their text, the
// field of row 'zeile' takes the focus, or 'nachbar' when that field itself
// started the check (its own enter would otherwise be the one refused again).
KoerperErgebnis FeldAblehnen(const Rechnung& r, MeldungId id, std::initializer_list<int> leeren, int zeile,
                             int nachbar, int senderZeile)
{
    KoerperErgebnis e = Nichts(r);
    e.ausgang = Ausgang::Meldung;
    e.meldung = id;
    e.leeren = leeren;
    e.fokusZeile = senderZeile == zeile ? nachbar : zeile;
    return e;
}

KoerperErgebnis Fertig(const Rechnung& r, int fall)
{
    if (r.Fehler())
        return Ablehnen(r, MeldungId::KoerperZahlFalsch);
    KoerperErgebnis e = Nichts(r);
    e.ausgang = Ausgang::Berechnet;
    e.fall = fall;
    return e;
}

LD Quadrat(LD x) { return x * x; }

// ---- Prism: a 1, b 2, h 3, D 4, V 5; surface in 9 ------------------------------

KoerperErgebnis PrismaRechnen(Rechnung& r)
{
    enum { a = 1, b, h, D, V };
    const auto diagonale = [&r] { r.Setzen(D, r.Wurzel(Quadrat(r.W(b)) + Quadrat(r.W(a)) + Quadrat(r.W(h)))); };
    const auto volumen = [&r] { r.Setzen(V, r.W(b) * r.W(a) * r.W(h)); };
    int fall = 0;
    if (r.Da(a) && r.Da(b) && r.Da(h)) {
        fall = 1;
        diagonale();
        volumen();
    } else if (r.Da(a) && r.Da(b) && r.Da(D)) {
        if (r.Wurzel(Quadrat(r.W(b)) + Quadrat(r.W(a))) >= r.W(D))
            return Ablehnen(r, MeldungId::PrismaDiagonaleZuKlein);
        fall = 2;
        r.Setzen(h, r.Wurzel(Quadrat(r.W(D)) - Quadrat(r.W(b)) - Quadrat(r.W(a))));
        volumen();
    } else if (r.Da(a) && r.Da(b) && r.Da(V)) {
        fall = 3;
        r.Setzen(h, r.Teilen(r.W(V), r.W(b) * r.W(a)));
        diagonale();
    } else if (r.Da(b) && r.Da(h) && r.Da(D)) {
        if (r.Wurzel(Quadrat(r.W(b)) + Quadrat(r.W(h))) >= r.W(D))
            return Ablehnen(r, MeldungId::PrismaDiagonaleZuKlein);
        fall = 4;
        r.Setzen(a, r.Wurzel(Quadrat(r.W(D)) - Quadrat(r.W(h)) - Quadrat(r.W(b))));
        volumen();
    } else if (r.Da(b) && r.Da(h) && r.Da(V)) {
        fall = 5;
        r.Setzen(a, r.Teilen(r.W(V), r.W(b) * r.W(h)));
        diagonale();
    } else if (r.Da(a) && r.Da(h) && r.Da(D)) {
        if (r.Wurzel(Quadrat(r.W(a)) + Quadrat(r.W(h))) >= r.W(D))
            return Ablehnen(r, MeldungId::PrismaDiagonaleZuKlein);
        fall = 6;
        r.Setzen(b, r.Wurzel(Quadrat(r.W(D)) - Quadrat(r.W(h)) - Quadrat(r.W(a))));
        volumen();
    } else if (r.Da(a) && r.Da(h) && r.Da(V)) {
        fall = 7;
        r.Setzen(b, r.Teilen(r.W(V), r.W(a) * r.W(h)));
        diagonale();
    } else {
        return Nichts(r);
    }
    r.Setzen(9, 2 * (r.W(a) * r.W(b) + r.W(b) * r.W(h) + r.W(a) * r.W(h)));
    return Fertig(r, fall);
}

// ---- Cylinder: D 2, h 3, A 4, V 5; curved surface 9, surface 10 -----------------

KoerperErgebnis ZylinderRechnen(Rechnung& r)
{
    enum { D = 2, h, A, V };
    const auto grundflaeche = [&r] { r.Setzen(A, Quadrat(r.W(D)) * Pi / 4); };
    int fall = 0;
    if (r.Da(D) && r.Da(h)) {
        fall = 1;
        grundflaeche();
        r.Setzen(V, r.W(A) * r.W(h));
    } else if (r.Da(D) && r.Da(V)) {
        fall = 2;
        grundflaeche();
        r.Setzen(h, r.Teilen(r.W(V), r.W(A)));
    } else if (r.Da(h) && r.Da(A)) {
        fall = 3;
        r.Setzen(D, r.Wurzel(r.W(A) / Pi * 4));
        r.Setzen(V, r.W(A) * r.W(h));
    } else if (r.Da(h) && r.Da(V)) {
        fall = 4;
        r.Setzen(A, r.Teilen(r.W(V), r.W(h)));
        r.Setzen(D, r.Wurzel(r.W(A) / Pi * 4));
    } else if (r.Da(A) && r.Da(V)) {
        fall = 5;
        r.Setzen(D, r.Wurzel(4 * r.W(A) / Pi));
        r.Setzen(h, r.Teilen(r.W(V), r.W(A)));
    } else {
        return Nichts(r);
    }
    r.Setzen(9, Pi * r.W(D) * r.W(h));
    r.Setzen(10, (r.W(D) / 2 + r.W(h)) * Pi * r.W(D));
    return Fertig(r, fall);
}

// ---- Hollow cylinder: D 2, d 3, h 4, V 5 ------------------------------------------

KoerperErgebnis HohlzylinderRechnen(Rechnung& r)
{
    enum { D = 2, d, h, V };
    int fall = 0;
    if (r.Da(D) && r.Da(d) && r.Da(h)) {
        fall = 1;
        r.Setzen(V, Pi * r.W(h) / 4 * (Quadrat(r.W(D)) - Quadrat(r.W(d))));
    } else if (r.Da(D) && r.Da(d) && r.Da(V)) {
        fall = 2;
        r.Setzen(h, r.Teilen(4 * r.W(V), (Quadrat(r.W(D)) - Quadrat(r.W(d))) * Pi));
    } else if (r.Da(D) && r.Da(h) && r.Da(V)) {
        fall = 3;
        r.Setzen(d, r.Wurzel(Quadrat(r.W(D)) - r.Teilen(4 * r.W(V), Pi * r.W(h))));
    } else if (r.Da(d) && r.Da(h) && r.Da(V)) {
        fall = 4;
        r.Setzen(D, r.Wurzel(r.Teilen(4 * r.W(V), Pi * r.W(h)) + Quadrat(r.W(d))));
    } else {
        return Nichts(r);
    }
    return Fertig(r, fall);
}

// ---- Pyramid: a 1, b 2, h 3, s 4, A 5, V 6; lateral area 9 ------------------------

KoerperErgebnis PyramideRechnen(Rechnung& r, const KoerperEingabe& e)
{
    enum { a = 1, b, h, s, A, V };
    const auto kante = [&r] {
        r.Setzen(s, r.Wurzel((Quadrat(r.W(b)) + Quadrat(r.W(a))) / 4 + Quadrat(r.W(h))));
    };
    const auto flaeche = [&r] { r.Setzen(A, r.W(a) * r.W(b)); };
    const auto volumen = [&r] { r.Setzen(V, r.W(a) * r.W(b) * r.W(h) / 3); };
    const auto hoehe = [&r] {
        r.Setzen(h, r.Wurzel(Quadrat(r.W(s)) - Quadrat(r.W(a)) / 4 - Quadrat(r.W(b)) / 4));
    };
    int fall = 0;
    if (r.Da(a) && r.Da(b) && r.Da(h)) {
        fall = 1;
        kante();
        flaeche();
        volumen();
    } else if (r.Da(a) && r.Da(b) && r.Da(s)) {
        fall = 2;
        hoehe();
        flaeche();
        volumen();
    } else if (r.Da(a) && r.Da(b) && r.Da(V)) {
        fall = 3;
        flaeche();
        r.Setzen(h, r.Teilen(3 * r.W(V), r.W(A)));
        kante();
    } else if (r.Da(a) && r.Da(h) && r.Da(s)) {
        fall = 4;
        r.Setzen(b, r.Wurzel(4 * Quadrat(r.W(s)) - Quadrat(r.W(a)) - 4 * Quadrat(r.W(h))));
        flaeche();
        volumen();
    } else if (r.Da(h) && r.Da(A)) {
        // A typed edge or volume stays: the base decides the edge, and the
        // case that follows computes both again and checks them
        // (PyramideLoesen).
        if (r.Da(a)) {
            fall = 5;
            r.Setzen(b, r.Teilen(r.W(A), r.W(a)));
        } else if (r.Da(b)) {
            fall = 6;
            r.Setzen(a, r.Teilen(r.W(A), r.W(b)));
        } else if (!e.quadratBestaetigt) {
            KoerperErgebnis frage = Nichts(r);
            frage.quadratFrage = true;
            frage.fokusZeile = e.senderZeile == 1 ? 2 : 1;
            return frage;
        } else {
            fall = 7;
            r.Setzen(a, r.Wurzel(r.W(A)));
            r.Setzen(b, r.W(a));
        }
        kante();
        volumen();
    } else if (r.Da(a) && r.Da(h) && r.Da(V)) {
        fall = 8;
        r.Setzen(b, r.Teilen(3 * r.W(V), r.W(a) * r.W(h)));
        kante();
        flaeche();
    } else if (r.Da(a) && r.Da(s) && r.Da(A)) {
        fall = 9;
        r.Setzen(b, r.Teilen(r.W(A), r.W(a)));
        hoehe();
        volumen();
    } else if (r.Da(a) && r.Da(A) && r.Da(V)) {
        fall = 10;
        r.Setzen(b, r.Teilen(r.W(A), r.W(a)));
        r.Setzen(h, r.Teilen(3 * r.W(V), r.W(a) * r.W(b)));
        kante();
    } else if (r.Da(b) && r.Da(h) && r.Da(s)) {
        fall = 11;
        r.Setzen(a, r.Wurzel(4 * Quadrat(r.W(s)) - Quadrat(r.W(b)) - 4 * Quadrat(r.W(h))));
        flaeche();
        volumen();
    } else if (r.Da(b) && r.Da(h) && r.Da(V)) {
        fall = 12;
        r.Setzen(a, r.Teilen(3 * r.W(V), r.W(b) * r.W(h)));
        kante();
        flaeche();
    } else if (r.Da(b) && r.Da(s) && r.Da(A)) {
        fall = 13;
        r.Setzen(a, r.Teilen(r.W(A), r.W(b)));
        hoehe();
        volumen();
    } else if (r.Da(b) && r.Da(A) && r.Da(V)) {
        fall = 14;
        r.Setzen(a, r.Teilen(r.W(A), r.W(b)));
        r.Setzen(h, r.Teilen(3 * r.W(V), r.W(a) * r.W(b)));
        kante();
    } else {
        return Nichts(r);
    }
    r.Setzen(9, r.W(a) * r.Wurzel(Quadrat(r.W(h)) + Quadrat(r.W(b)) / 4) +
                    r.W(b) * r.Wurzel(Quadrat(r.W(h)) + Quadrat(r.W(a)) / 4));
    return Fertig(r, fall);
}

// ---- Cone: D 1, h 2, s 3, A 4, V 5; curved surface 9, surface 10 -----------------

KoerperErgebnis KegelRechnen(Rechnung& r)
{
    enum { D = 1, h, s, A, V };
    const auto flaeche = [&r] { r.Setzen(A, Pi * Quadrat(r.W(D)) / 4); };
    const auto kante = [&r] { r.Setzen(s, r.Wurzel(Quadrat(r.W(D)) / 4 + Quadrat(r.W(h)))); };
    const auto volumen = [&r] { r.Setzen(V, r.W(A) * r.W(h) / 3); };
    int fall = 0;
    if (r.Da(D) && r.Da(h)) {
        fall = 1;
        kante();
        flaeche();
        volumen();
    } else if (r.Da(D) && r.Da(s)) {
        fall = 2;
        r.Setzen(h, r.Wurzel(Quadrat(r.W(s)) - Quadrat(r.W(D)) / 4));
        flaeche();
        volumen();
    } else if (r.Da(D) && r.Da(V)) {
        fall = 3;
        flaeche();
        r.Setzen(h, r.Teilen(3 * r.W(V), r.W(A)));
        kante();
    } else if (r.Da(h) && r.Da(s)) {
        fall = 4;
        r.Setzen(D, 2 * r.Wurzel(Quadrat(r.W(s)) - Quadrat(r.W(h))));
        flaeche();
        volumen();
    } else if (r.Da(h) && r.Da(A)) {
        fall = 5;
        volumen();
        r.Setzen(D, r.Wurzel(4 * r.W(A) / Pi));
        kante();
    } else if (r.Da(h) && r.Da(V)) {
        fall = 6;
        r.Setzen(D, r.Wurzel(r.Teilen(12 * r.W(V), Pi * r.W(h))));
        kante();
        flaeche();
    } else if (r.Da(s) && r.Da(A)) {
        fall = 7;
        r.Setzen(D, r.Wurzel(4 * r.W(A) / Pi));
        r.Setzen(h, r.Wurzel(Quadrat(r.W(s)) - Quadrat(r.W(D)) / 4));
        volumen();
    } else if (r.Da(A) && r.Da(V)) {
        fall = 8;
        r.Setzen(h, r.Teilen(3 * r.W(V), r.W(A)));
        r.Setzen(D, r.Wurzel(r.Teilen(12 * r.W(V), Pi * r.W(h))));
        kante();
    } else {
        return Nichts(r);
    }
    r.Setzen(9, Pi * r.W(D) * r.W(s) / 2);
    r.Setzen(10, (Pi * r.W(D) / 2) * (r.W(D) / 2 + r.Wurzel(Quadrat(r.W(D)) / 4 + Quadrat(r.W(h)))));
    return Fertig(r, fall);
}

KoerperErgebnis PrismaRegeln(const KoerperEingabe& e)
{
    enum { a = 1, b, h, D, V };
    Rechnung r(e);
    const auto da = [&r](std::initializer_list<int> slots) {
        for (int s : slots)
            if (!r.Da(s))
                return false;
        return true;
    };
    if (da({b, a, h}) || da({b, a, D}) || da({b, a, V}) || da({b, h, D}) || da({b, h, V}))
        return PrismaRechnen(r);
    if (da({b, V, D}))
        return Ablehnen(r, MeldungId::PrismaNichtEindeutig);
    if (da({a, h, D}) || da({a, h, V}))
        return PrismaRechnen(r);
    if (da({a, V, D}) || da({D, h, V}))
        return Ablehnen(r, MeldungId::PrismaNichtEindeutig);
    return Nichts(r);
}

KoerperErgebnis ZylinderRegeln(const KoerperEingabe& e)
{
    enum { D = 2, h, A, V };
    Rechnung r(e);
    if (r.Da(D) && r.Da(h))
        return ZylinderRechnen(r);
    if (r.Da(D) && r.Da(A))
        return Ablehnen(r, MeldungId::ZylinderNichtBerechenbar);
    if ((r.Da(D) && r.Da(V)) || (r.Da(h) && r.Da(A)) || (r.Da(h) && r.Da(V)) || (r.Da(A) && r.Da(V)))
        return ZylinderRechnen(r);
    return Nichts(r);
}

KoerperErgebnis HohlzylinderRegeln(const KoerperEingabe& e)
{
    enum { D = 2, d, h, V };
    Rechnung r(e);
    if (r.Da(D) && r.Da(d)) {
        if (r.W(d) >= r.W(D))
            return FeldAblehnen(r, MeldungId::HohlzylinderInnenZuGross, {}, d, D, e.senderZeile);
        if (r.Da(h) || r.Da(V))
            return HohlzylinderRechnen(r);
    }
    if (r.Da(D) && r.Da(h) && r.Da(V)) {
        // Compared as the slot would hold it, so a volume typed as the solid
        // cylinder's (to the last digit) counts as equal rather than leaving
        // a radicand a rounding step below 0.
        const double voll = static_cast<double>(r.W(D) * r.W(D) * Pi / 4 * r.W(h));
        if (voll < r.W(V))
            return Ablehnen(r, MeldungId::HohlzylinderNichtBerechenbar);
        if (voll == r.W(V))
            return Ablehnen(r, MeldungId::HohlzylinderIstZylinder);
        return HohlzylinderRechnen(r);
    }
    // Every positive d, h and V has a real outer diameter above d.
    if (r.Da(d) && r.Da(h) && r.Da(V))
        return HohlzylinderRechnen(r);
    return Nichts(r);
}

KoerperErgebnis PyramideRegeln(const KoerperEingabe& e)
{
    enum { a = 1, b, h, s, A, V };
    Rechnung r(e);
    const auto da = [&r](std::initializer_list<int> slots) {
        for (int x : slots)
            if (!r.Da(x))
                return false;
        return true;
    };
    const auto sZuKlein = [&] { return FeldAblehnen(r, MeldungId::PyramideSZuKlein, {s}, s, A, e.senderZeile); };
    const auto nichtEindeutig = [&] { return Ablehnen(r, MeldungId::PyramideNichtEindeutig); };

    if (da({a, b, h}))
        return PyramideRechnen(r, e);
    if (da({a, b, s})) {
        if (r.W(s) <= r.Wurzel(Quadrat(r.W(a)) + Quadrat(r.W(b))) / 2)
            return Ablehnen(r, MeldungId::KoerperSeitenkanteZuKlein);
        return PyramideRechnen(r, e);
    }
    if (da({a, b, A}))
        return nichtEindeutig();
    if (da({a, b, V}))
        return PyramideRechnen(r, e);
    if (da({a, h, s})) {
        if (4 * Quadrat(r.W(s)) <= 4 * Quadrat(r.W(h)) + Quadrat(r.W(a)))
            return nichtEindeutig();
        return PyramideRechnen(r, e);
    }
    if (da({h, A}) || da({a, h, V}))
        return PyramideRechnen(r, e);
    if (da({a, s, A})) {
        // Only the plainly short edge is caught here; one still too short for
        // the other side fails in the height's root.
        if (r.W(s) < r.W(a) / 2)
            return sZuKlein();
        return PyramideRechnen(r, e);
    }
    if (da({a, s, V}))
        return nichtEindeutig();
    if (da({a, A, V}))
        return PyramideRechnen(r, e);
    if (da({b, h, s})) {
        if (r.W(s) <= r.W(h))
            return nichtEindeutig();
        return PyramideRechnen(r, e);
    }
    if (da({b, h, V}))
        return PyramideRechnen(r, e);
    if (da({b, s, A})) {
        if (r.W(s) < r.W(b) / 2)
            return sZuKlein();
        return PyramideRechnen(r, e);
    }
    if (da({b, s, V}))
        return nichtEindeutig();
    if (da({b, A, V}))
        return PyramideRechnen(r, e);
    if (da({h, s, V}))
        return nichtEindeutig();
    if (da({s, A, V}))
        return Ablehnen(r, MeldungId::PyramideSeitenNichtEindeutig);
    return Nichts(r);
}

KoerperErgebnis KegelRegeln(const KoerperEingabe& e)
{
    enum { D = 1, h, s, A, V };
    Rechnung r(e);
    const auto sFeld = [&](MeldungId id) { return FeldAblehnen(r, id, {s}, s, A, e.senderZeile); };
    if (r.Da(D) && r.Da(h))
        return KegelRechnen(r);
    if (r.Da(D) && r.Da(s)) {
        if (r.W(s) <= r.W(D) / 2)
            return sFeld(MeldungId::KoerperSeitenkanteZuKlein);
        return KegelRechnen(r);
    }
    if (r.Da(D) && r.Da(A))
        return Ablehnen(r, MeldungId::KegelDurchmesserUndFlaeche);
    if (r.Da(D) && r.Da(V))
        return KegelRechnen(r);
    if (r.Da(h) && r.Da(s)) {
        if (r.W(s) <= r.W(h))
            return Ablehnen(r, MeldungId::KegelNichtBerechenbar);
        return KegelRechnen(r);
    }
    if ((r.Da(h) && r.Da(A)) || (r.Da(h) && r.Da(V)))
        return KegelRechnen(r);
    if (r.Da(s) && r.Da(A)) {
        // The slant height must exceed the base radius, as with a given
        // diameter; any longer edge makes a cone.
        if (r.W(s) <= r.Wurzel(r.W(A) / Pi))
            return sFeld(MeldungId::KegelSeitenkanteFlaeche);
        return KegelRechnen(r);
    }
    if (r.Da(s) && r.Da(V))
        return Ablehnen(r, MeldungId::KegelSeitenkanteVolumen);
    if (r.Da(A) && r.Da(V))
        return KegelRechnen(r);
    return Nichts(r);
}

KoerperErgebnis KugelRegeln(const KoerperEingabe& e)
{
    enum { D = 2, O, V };
    Rechnung r(e);
    const auto volumen = [&r] { r.Setzen(V, Pi * r.W(D) * r.W(D) * r.W(D) / 6); };
    int fall = 0;
    if (r.Da(D)) {
        fall = 1;
        volumen();
        r.Setzen(O, Pi * Quadrat(r.W(D)));
    } else if (r.Da(O)) {
        fall = 2;
        r.Setzen(D, r.Wurzel(r.W(O) / Pi));
        volumen();
    } else if (r.Da(V)) {
        fall = 3;
        const double x = static_cast<double>(6 * r.W(V) / Pi);
        if (!std::isfinite(x) || !(x > 0))
            return Ablehnen(r, MeldungId::KoerperZahlFalsch);
        r.Setzen(D, NteWurzel(x, 3));
        r.Setzen(O, Pi * Quadrat(r.W(D)));
    } else {
        return Nichts(r);
    }
    return Fertig(r, fall);
}

// A typed value in row 'zeile' that the others contradict: the page keeps
// every value and refuses only the row typed last.
KoerperErgebnis WiderspruchAblehnen(const KoerperEingabe& e, int zeile, const Widerspruch& w)
{
    KoerperErgebnis x;
    x.ausgang = Ausgang::Meldung;
    x.meldung = MeldungId::KoerperWiderspruch;
    for (size_t i = 0; i < e.wert.size(); ++i)
        x.wert[i] = e.wert[i];
    WiderspruchEintragen(x, zeile, w);
    return x;
}

TippStellen Stellen(const KoerperEingabe& e) { return TippStellen(e.kommastellen, e.stellen); }

// The rules once more on the typed values: a typed value that the solving
// case replaced must agree with what the values the case used give, and one
// body must fit every typed value within its rounding; a set that no such
// body fits is refused at the value that misses most. A set that agrees is
// solved again keeping every typed value, so the case computes only the rows
// the user left empty, each from the typed values.
KoerperErgebnis Abgleichen(KoerperErgebnis (*regeln)(const KoerperEingabe&), const KoerperEingabe& e)
{
    KoerperErgebnis r = regeln(e);
    if (r.ausgang != Ausgang::Berechnet || e.kommastellen < 0)
        return r;
    const TippStellen stellen = Stellen(e);
    const Widerspruch w = RegelnAbgleichen(e, r, stellen, regeln, [](auto& p) -> auto& { return p.wert; });
    if (w.index >= 0)
        return WiderspruchAblehnen(e, w.index + 1, w);

    std::vector<size_t> ersetzt;
    for (size_t i = 0; i < e.wert.size(); ++i)
        if (e.wert[i] > 0 && r.wert[i] != e.wert[i])
            ersetzt.push_back(i);
    if (ersetzt.empty())
        return r;
    const std::vector<double> getippt(e.wert.begin(), e.wert.end());
    const KoerperUrteil u =
        KoerperImRahmen(getippt, ersetzt, stellen, [&](const std::vector<double>& ein, std::vector<double>& aus) {
            KoerperEingabe q = e;
            std::copy(ein.begin(), ein.end(), q.wert.begin());
            const KoerperErgebnis x = regeln(q);
            if (x.ausgang != Ausgang::Berechnet)
                return false;
            aus.assign(x.wert.begin(), x.wert.begin() + static_cast<std::ptrdiff_t>(e.wert.size()));
            return true;
        });
    if (!u.passt)
        return WiderspruchAblehnen(e, u.index + 1, {u.index, e.wert[static_cast<size_t>(u.index)], u.berechnet});
    KoerperEingabe behalten = e;
    behalten.getippteBehalten = true;
    KoerperErgebnis x = regeln(behalten);
    GehaltenEintragen(x.gehalten, e.wert, r.wert);
    return x;
}

}  // namespace

KoerperErgebnis PrismaLoesen(const KoerperEingabe& e) { return Abgleichen(&PrismaRegeln, e); }
KoerperErgebnis ZylinderLoesen(const KoerperEingabe& e) { return Abgleichen(&ZylinderRegeln, e); }
KoerperErgebnis HohlzylinderLoesen(const KoerperEingabe& e) { return Abgleichen(&HohlzylinderRegeln, e); }
KoerperErgebnis KegelLoesen(const KoerperEingabe& e) { return Abgleichen(&KegelRegeln, e); }
KoerperErgebnis KugelLoesen(const KoerperEingabe& e) { return Abgleichen(&KugelRegeln, e); }

KoerperErgebnis PyramideLoesen(const KoerperEingabe& e)
{
    KoerperErgebnis r = Abgleichen(&PyramideRegeln, e);
    enum { h = 3, s = 4, A = 5, V = 6 };
    if (!r.quadratFrage || e.kommastellen < 0)
        return r;
    // Height and area alone ask for the base first. They give the volume
    // whatever the base, and the shortest edge any base of that area has
    // (the square's): a typed volume must already agree, a typed edge must
    // not be shorter. Whether a longer edge fits the square is checked once
    // the user has agreed to it.
    const auto pruefen = [](const std::vector<double>& ein, std::vector<double>& aus) {
        if (!(ein[0] > 0) || !(ein[1] > 0))
            return false;
        const LD hoehe = ein[0], flaeche = ein[1];
        aus = {static_cast<double>(std::sqrt(flaeche / 2 + hoehe * hoehe)), static_cast<double>(hoehe * flaeche / 3)};
        return true;
    };
    const TippStellen stellen = Stellen(e);
    const std::vector<Spanne> spannen =
        Spannen({e.wert[h - 1], e.wert[A - 1]}, {stellen.Halb(h - 1), stellen.Halb(A - 1)}, {0, 1}, pruefen);
    Spanne kante = spannen[0];
    kante.max = std::max(kante.max, e.wert[s - 1]);
    if (e.wert[V - 1] > 0 && !Passt(e.wert[V - 1], stellen.Halb(V - 1), spannen[1]))
        return WiderspruchAblehnen(e, V, {V - 1, e.wert[V - 1], spannen[1].mitte});
    if (e.wert[s - 1] > 0 && !Passt(e.wert[s - 1], stellen.Halb(s - 1), kante))
        return WiderspruchAblehnen(e, s, {s - 1, e.wert[s - 1], spannen[0].mitte});
    return r;
}

double SinusMalWert(double winkelGrad, double wert)
{
    return static_cast<double>(static_cast<LD>(SinGrad(winkelGrad)) * wert);
}

double KosinusMalWert(double winkelGrad, double wert)
{
    return static_cast<double>(static_cast<LD>(CosGrad(winkelGrad)) * wert);
}

}  // namespace cf
