#include "modules/trapez.h"

#include "core/textpaar.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "modules/trapez_abgleich.h"
#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace cf {

namespace {

using F = TrapezFeld;

constexpr long double kWinkelToleranz = 1e-9L;  // degrees
constexpr long double kRelToleranz = 1e-9L;     // times the long side

long double ArcTanGradL(long double x) { return std::atan(x) * GradFaktor; }

bool Gegeben(long double v) { return v > 0 && std::isfinite(v); }

bool Rechtwinklig(long double grad) { return std::fabs(grad - 90) <= kWinkelToleranz; }

long double Kot(long double grad) { return TrapezKotangens(grad); }

bool IstWinkel(TrapezFeld f) { return TrapezIstWinkel(f); }

// How far L1 reaches past L2, each side typed or following from Lm and the
// other: what the two runs share between them.
long double Seitenueberstand(const TrapezWerte& w)
{
    const long double l1 = w[F::L1] > 0 ? w[F::L1] : 2 * w[F::Lm] - w[F::L2];
    const long double l2 = w[F::L2] > 0 ? w[F::L2] : 2 * w[F::Lm] - w[F::L1];
    return l1 - l2;
}

class Rechnung {
public:
    explicit Rechnung(const TrapezEingabe& e) : e_(e) {}

    TrapezErgebnis Ausfuehren()
    {
        Schritte();
        if (r_.ausgang == Ausgang::Meldung && !r_.zuruecksetzen)
            NurLesenNachMeldung();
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

    // A value of the computation. A typed one is held: every formula that
    // needs it reads it as typed, and no formula writes over it, so every
    // value computed follows from the typed values with all their digits.
    // The trapezes that judge a typed set over its rounding compute each
    // value afresh instead, to compare it with what was typed.
    class Wert {
    public:
        Wert(Rechnung& r, F f) : r_(r), f_(f) {}
        operator long double() const { return r_.w_[f_]; }  // NOLINT: reads as the value
        Wert& operator=(long double v)
        {
            if (!r_.Gehalten(f_))
                r_.w_[f_] = v;
            return *this;
        }
        Wert& operator=(const Wert& v) { return *this = static_cast<long double>(v); }
        Wert(const Wert&) = default;

    private:
        Rechnung& r_;
        F f_;
    };

    // After a refusal that keeps the page open, the read-only pairs follow
    // what is left typed: a field emptied by the refusal frees its partners,
    // so the focus always lands where the user can type.
    void NurLesenNachMeldung()
    {
        const auto winkel = [this](F f) { return Text(f) && FeldWert(f) > 0; };
        r_.nurLesenGesetzt = true;
        r_.alphaDeltaNurLesen = Text(F::X1);
        r_.betaGammaNurLesen = Text(F::X2);
        r_.x1NurLesen = winkel(F::Alpha) || winkel(F::Delta);
        r_.x2NurLesen = winkel(F::Beta) || winkel(F::Gamma);
    }

    bool Text(F f) const { return text_[static_cast<int>(f)]; }
    bool Gehalten(F f) const { return e_.abgleichen && Text(f); }
    Wert W(F f) { return Wert(*this, f); }
    bool G(F f) const { return Gegeben(w_[f]); }
    bool Verlassen(F f) const { return e_.verlassen == f; }
    long double Tol() const { return kRelToleranz * std::max(w_[F::L1], w_[F::L2]); }
    // What the user typed into a field (in the field's unit), 0 when the
    // field holds nothing typed (any more) or a typed 0.
    long double Typ(F f) const { return Text(f) ? TrapezGetippt(e_, f) : 0; }
    // What a typed value can be off: half a unit of its own last digit, in
    // the unit of its field.
    double Spiel(F f) const { return TrapezSpiel(e_, f); }
    bool Platz(F lauf) const;

    void Leeren(F f)
    {
        r_.leeren[static_cast<int>(f)] = true;
        text_[static_cast<int>(f)] = false;
        w_[f] = 0;
    }
    // A refusal that leaves the page open.
    void Melden(MeldungId id, F fokus)
    {
        r_.ausgang = Ausgang::Meldung;
        r_.meldung = id;
        r_.fokus = fokus;
        r_.modulBerechnet = 0;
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

    // A typed set that does not add up: the value that completed it goes
    // and is asked for again, everything else typed stays, so leaving the
    // emptied field finds the set as it stood before, which held. That is
    // the field typed last when it belongs to the set, else the field being
    // left, else `sonst`; only ever a field the user typed, which takes
    // input again.
    void Widerspricht(MeldungId id, std::initializer_list<F> satz, F sonst)
    {
        auto geht = [&](F f) {
            return Text(f) && std::find(satz.begin(), satz.end(), f) != satz.end();
        };
        F feld = geht(e_.zuletzt) ? e_.zuletzt : geht(e_.verlassen) ? e_.verlassen : sonst;
        if (!Text(feld))
            for (F f : satz)
                if (Text(f))
                    feld = f;
        Leeren(feld);
        Melden(id, feld);
    }

    long double FeldWert(F f) const
    {
        const long double v = e_.feld[f];
        if (!std::isfinite(v))
            return 0;
        if (IstWinkel(f))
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

    void Schritte();
    bool WinkelVerlassen();
    bool WinkelPaare();
    bool SeitenOrdnung();
    bool Ueberbestimmt();
    bool MitteNebenSeite(F seite);
    bool MittlereSeite();
    bool Schenkelstrecken();
    bool OhneWinkel();
    bool WinkelAusStrecken();
    bool MitEinemWinkel();
    Spanne KleinsterWinkelBereich() const;
    bool MitBeidenWinkeln();
    void Ende();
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

bool Rechnung::WinkelVerlassen()
{
    if (Verlassen(F::Alpha) || Verlassen(F::Beta) || Verlassen(F::Gamma) || Verlassen(F::Delta))
        senderIstWinkel_ = true;
    // An angle out of its range goes and is asked for again: kept, leaving
    // it unchanged would only bring the same message back.
    auto ablehnen = [this](MeldungId id, F feld) {
        Leeren(feld);
        Melden(id, feld);
        return true;
    };
    // The other angle of the pair stays: typed beside this one, it is judged
    // against it with the other over-determined values.
    if (Verlassen(F::Alpha)) {
        if (W(F::Alpha) > 90 + kWinkelToleranz)
            return ablehnen(MeldungId::TrapezAlphaZuGross, F::Alpha);
    } else if (Verlassen(F::Beta)) {
        if (W(F::Beta) > 90 + kWinkelToleranz)
            return ablehnen(MeldungId::TrapezBetaZuGross, F::Beta);
    } else if (Verlassen(F::Gamma) || Verlassen(F::Delta)) {
        const bool gamma = Verlassen(F::Gamma);
        const F feld = gamma ? F::Gamma : F::Delta;
        const long double v = W(feld);
        if (v > 0 && v < 90 - kWinkelToleranz)
            return ablehnen(gamma ? MeldungId::TrapezGammaZuKlein : MeldungId::TrapezDeltaZuKlein, feld);
        if (v > 180 + kWinkelToleranz)
            return ablehnen(gamma ? MeldungId::TrapezGammaZuGross : MeldungId::TrapezDeltaZuGross, feld);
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
        && !TrapezStimmt(e_, F::Lm, {F::L1, F::L2}, [](const TrapezWerte& w) { return (w[F::L1] + w[F::L2]) / 2; })) {
        Widerspricht(MeldungId::TrapezLmNichtHaelfte, {F::L1, F::L2, F::Lm}, F::Lm);
        return true;
    }
    if (G(F::Lm) && G(F::B) && G(F::A)
        && !TrapezStimmt(e_, F::A, {F::Lm, F::B}, [](const TrapezWerte& w) { return w[F::Lm] * w[F::B]; })) {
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
        if (TrapezStimmt(e_, oben, {unten}, [unten, gestreckt](const TrapezWerte& w) { return gestreckt - w[unten]; }))
            return false;
        Widerspricht(id, {unten, oben}, oben);
        return true;
    };
    return paar(F::Alpha, F::Delta, MeldungId::TrapezAlphaDeltaPassenNicht)
           || paar(F::Beta, F::Gamma, MeldungId::TrapezBetaGammaPassenNicht);
}

// Whether the sides leave room for the typed run `lauf` in some trapeze
// whose values round to what was typed: a run that seems a digit too long
// beside rounded sides belongs to a leg at a right angle on the other end.
bool Rechnung::Platz(F lauf) const
{
    const Spanne s = TrapezBereich(e_, {F::L1, F::L2, F::Lm, lauf},
                             [lauf](const TrapezWerte& w) { return Seitenueberstand(w) - w[lauf]; });
    return s.gueltig && Passt(0, 0, Spanne{std::min(s.min, 0.0), s.max, s.mitte, true});
}

// Lm beside one typed side must leave the other side between 0 and the
// first: Lm below L1 and above half of it, or above L2. Otherwise Lm, or the
// side when that is the field being left, goes and is asked for again; the
// sides never follow from it, so no refusal blames a side nobody typed.
bool Rechnung::MitteNebenSeite(F seite)
{
    MeldungId id = MeldungId::Keine;
    if (seite == F::L1) {
        if (!(W(F::L1) > W(F::Lm)))
            id = MeldungId::TrapezLmKleinerL1;
        else if (!(2 * W(F::Lm) > W(F::L1)))
            id = MeldungId::TrapezLmZuKlein;
    } else if (!(W(F::Lm) > W(F::L2))) {
        id = MeldungId::TrapezLmGroesserL2;
    }
    if (id == MeldungId::Keine)
        return false;
    const F feld = Verlassen(seite) ? seite : F::Lm;
    Leeren(feld);
    Melden(id, feld);
    return true;
}

bool Rechnung::MittlereSeite()
{
    if (G(F::L1) && G(F::Lm) && !G(F::L2)) {
        if (MitteNebenSeite(F::L1))
            return true;
        W(F::L2) = 2 * W(F::Lm) - W(F::L1);
    } else if (G(F::L2) && G(F::Lm) && !G(F::L1)) {
        if (MitteNebenSeite(F::L2))
            return true;
        W(F::L1) = 2 * W(F::Lm) - W(F::L2);
    } else if (G(F::L1) && G(F::L2) && !G(F::Lm)) {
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
    Wert l1 = W(F::L1), l2 = W(F::L2), x1 = W(F::X1), x2 = W(F::X2);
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
        if (e_.abgleichen && Text(F::X1) && Text(F::X2) && !TrapezStimmt(e_, F::X2, {F::L1, F::L2, F::Lm, F::X1}, rest)) {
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
    Wert l1 = W(F::L1), l2 = W(F::L2), lm = W(F::Lm), b = W(F::B), a = W(F::A);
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
        // The other side from Lm (2A / b is 2 Lm): a typed area beside Lm
        // and b is judged, never taken for Lm.
        if (G(F::B)) {
            a = lm * b;
            l2 = 2 * lm - l1;
            berechnet();
        } else if (G(F::A)) {
            b = a / lm;
            l2 = 2 * lm - l1;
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
            l1 = 2 * lm - l2;
            berechnet();
        } else if (G(F::A)) {
            b = a / lm;
            l1 = 2 * lm - l2;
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

// The range of the smallest angle at L1, atan(b / (L1 - L2)), while every
// typed value but the angles lies anywhere within its rounding: the sides
// and the height as the cases take them from those values, so a side that
// follows from 2A / b - L2 moves as far as the area and the height let it,
// not by the rounding of a digit nobody typed.
Spanne Rechnung::KleinsterWinkelBereich() const
{
    std::vector<F> felder;
    std::vector<double> werte, spiel;
    std::vector<bool> null;
    for (F f : {F::L1, F::L2, F::Lm, F::B, F::A, F::X1, F::X2}) {
        if (!Text(f))
            continue;
        felder.push_back(f);
        werte.push_back(static_cast<double>(Typ(f)));
        spiel.push_back(Spiel(f));
        null.push_back(!(Typ(f) > 0));  // a run typed as 0 stays 0
    }
    if (felder.empty())
        return {};
    const auto rechnen = [&](const std::vector<double>& p, std::vector<double>& aus) {
        TrapezEingabe t = e_.Leer();
        for (size_t i = 0; i < felder.size(); ++i)
            if (p[i] > 0 || null[i])
                t.Setzen(felder[i], p[i] > 0 ? p[i] : 0, e_.tippStellen[static_cast<size_t>(felder[i])]);
        const TrapezErgebnis x = TrapezBerechnen(t);
        if (x.ausgang != Ausgang::Berechnet || !(x.werte[F::L1] > x.werte[F::L2]) || !(x.werte[F::B] > 0))
            return false;
        aus = {static_cast<double>(ArcTanGradL(x.werte[F::B] / (x.werte[F::L1] - x.werte[F::L2])))};
        return true;
    };
    return Spannen(werte, spiel, {0}, rechnen)[0];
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
        Spanne s = KleinsterWinkelBereich();
        if (!s.gueltig)
            s = Spannen({static_cast<double>(l1), static_cast<double>(l2), static_cast<double>(b)},
                        {Spiel(F::L1), Spiel(F::L2), Spiel(F::B)}, {0},
                        [](const std::vector<double>& p, std::vector<double>& aus) {
                            if (!(p[0] > p[1]))
                                return false;
                            aus = {static_cast<double>(ArcTanGradL(p[2] / (p[0] - p[1])))};
                            return true;
                        })[0];
        const double spielGrad =
            GonInGrad(Spiel(Typ(feld) > 0 || !(Typ(ergaenzung) > 0) ? feld : ergaenzung), e_.vollkreis360);
        return !Passt(static_cast<double>(winkel), spielGrad, Spanne{s.min, 90, s.mitte, s.gueltig});
    };
    // An angle too small for the sides and the height goes with its
    // supplement, and the one of the two the user typed is asked for again.
    // An angle that follows from a typed run is no angle the user chose:
    // there the run is too long for the sides, the leg at the other end
    // stands upright, and the judge of the whole set decides whether the
    // run still fits within the rounding of what was typed.
    auto ausLauf = [&](F lauf, F winkel, F ergaenzung) { return Text(lauf) && !Text(winkel) && !Text(ergaenzung); };
    auto ablehnen = [&](MeldungId id, F winkel, F ergaenzung, F fokus) {
        const F getippt = Text(ergaenzung) && !Text(winkel) ? ergaenzung : winkel;
        Leeren(winkel);
        Leeren(ergaenzung);
        r_.grenze = grenze;
        Melden(id, fokus == F::Keins ? getippt : fokus);
        return true;
    };
    if (G(F::Alpha) && !G(F::Beta)) {
        if (!ausLauf(F::X1, F::Alpha, F::Delta) && zuKlein(W(F::Alpha), F::Alpha, F::Delta))
            return ablehnen(MeldungId::TrapezAlphaZuKlein, F::Alpha, F::Delta, Verlassen(F::A) ? F::Beta : F::Keins);
        W(F::Beta) = anderer(W(F::Alpha));
    } else if (G(F::Beta) && !G(F::Alpha)) {
        if (!ausLauf(F::X2, F::Beta, F::Gamma) && zuKlein(W(F::Beta), F::Beta, F::Gamma))
            return ablehnen(MeldungId::TrapezBetaZuKlein, F::Beta, F::Gamma, F::Keins);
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
    Wert l1 = W(F::L1), l2 = W(F::L2), lm = W(F::Lm), b = W(F::B), a = W(F::A);
    // Both angles at most 90 and not both 90: the sum is above 0.
    const long double kot = Kot(W(F::Alpha)) + Kot(W(F::Beta));
    if (!(kot > 0))
        return false;
    // The triangle on a parallel side with both legs extended.
    auto dreieck = [&](long double seite) { return seite * seite / (2 * kot); };
    auto berechnet = [&] { r_.modulBerechnet = 1; };
    auto ausBreite = [&] {
        l1 = b / 2 * kot + lm;
        l2 = 2 * lm - l1;  // 2A / b, from Lm as typed when it was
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
            // L2 follows here and was never typed: what goes is the value
            // typed last, so that leaving the emptied field finds the set
            // as it stood before it.
            Widerspricht(MeldungId::TrapezL2ZuKleinWinkel,
                         {F::L1, F::B, F::Alpha, F::Beta, F::Gamma, F::Delta, F::X1, F::X2}, F::B);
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
    } else if ((G(F::B) && G(F::A)) || G(F::Lm)) {
        if (G(F::B) && G(F::A))
            lm = a / b;
        else if (G(F::A))
            b = a / lm;
        else if (G(F::B))
            a = lm * b;
        else
            return false;
        ausBreite();
        // The same formulas give the same refusal, whichever two of Lm, b
        // and A were typed: the message names the side that does not fit.
        if (l2 < -Tol()) {
            Zuruecksetzen(MeldungId::TrapezL2KleinerNull);
            return true;
        }
        berechnet();
    }
    return false;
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
    if (SeitenFalsch())
        return;
    // With more values typed than the case used, the rest must agree.
    const TrapezUrteil urteil = TrapezSatzBeurteilen(e_, w_);
    if (!urteil.passt) {
        Widerspricht(urteil.meldung,
                     {F::L1, F::L2, F::Lm, F::B, F::A, F::Alpha, F::Beta, F::Gamma, F::Delta, F::X1, F::X2}, F::X2);
        return;
    }
    // One value too many: what was not typed comes from the typed values
    // that fix it most precisely, all of it from one trapeze.
    TrapezFigurWaehlen(e_, w_);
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

bool TrapezIstWinkel(TrapezFeld f)
{
    return f == TrapezFeld::Alpha || f == TrapezFeld::Beta || f == TrapezFeld::Gamma || f == TrapezFeld::Delta;
}

long double TrapezKotangens(long double grad)
{
    if (Rechtwinklig(grad))
        return 0;
    const long double r = grad / GradFaktor;
    return std::cos(r) / std::sin(r);
}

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
