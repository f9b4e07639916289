#include "modules/kreis.h"

#include <cmath>
#include <limits>

namespace cf {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

bool Gegeben(long double v) { return v > 0 && std::isfinite(v); }

RechteckErgebnis Refusal(MeldungId id)
{
    RechteckErgebnis r;
    r.ausgang = Ausgang::Meldung;
    r.meldung = id;
    return r;
}

// Every value a result writes must be above 0 and finite: a side of 0 or
// less is no figure, and the fields must never show NaN.
bool AlleGegeben(const RechteckEingabe& w)
{
    return Gegeben(w.laenge) && Gegeben(w.feldD) && Gegeben(w.feldU) && Gegeben(w.flaeche) && Gegeben(w.umfang);
}

}  // namespace

FeldPruefung FeldPruefen(long double wert, bool textLeer, long double minimum)
{
    if (wert == 0)
        return FeldPruefung::Leeren;
    if (!textLeer && !(wert >= minimum))
        return FeldPruefung::ZuKlein;
    // An empty text reads 0 and was handled above; what is left is above the minimum.
    return wert > 0 ? FeldPruefung::Rechnen : FeldPruefung::Leeren;
}

// ---- Circle --------------------------------------------------------------------

long double KreisMinimum(KreisQuelle q) { return q == KreisQuelle::Umfang ? 0.003L : 0.001L; }

KreisWerte KreisBerechnen(KreisQuelle quelle, long double wert)
{
    KreisWerte k;
    if (!Gegeben(wert))
        return k;
    switch (quelle) {
    case KreisQuelle::D:
        k.d = wert;
        k.umfang = kPi * k.d;
        k.flaeche = k.d * k.d * kPi / 4;
        break;
    case KreisQuelle::Umfang:
        k.umfang = wert;
        k.d = k.umfang / kPi;
        k.flaeche = k.d * k.d * kPi / 4;
        break;
    case KreisQuelle::Flaeche:
        k.flaeche = wert;
        k.d = std::sqrt(4 * k.flaeche / kPi);
        k.umfang = kPi * k.d;
        break;
    }
    return k;
}

// ---- Annulus -------------------------------------------------------------------

KreisringErgebnis KreisringBerechnen(const KreisringEingabe& e)
{
    KreisringErgebnis r;
    r.aussenD = Gegeben(e.aussenD) ? e.aussenD : 0;
    r.innenD = Gegeben(e.innenD) ? e.innenD : 0;
    r.flaeche = Gegeben(e.flaeche) ? e.flaeche : 0;
    const long double D = r.aussenD, d = r.innenD, A = r.flaeche;

    if (D > 0) {
        if (d >= D) {
            r.ausgang = Ausgang::Meldung;
            r.meldung = MeldungId::KreisringInnenZuGross;
            r.innenD = 0;
            r.flaeche = 0;
            return r;
        }
        if (d > 0) {
            r.flaeche = D * D * kPi / 4 - d * d * kPi / 4;
            r.regel = KreisringRegel::FlaecheAusDd;
        } else if (A > 0) {
            long double radikand = D * D - 4 * A / kPi;
            // An area of exactly D²·π/4 leaves a radicand a few units of the
            // last place off zero, either side: that is a hole of 0, not a
            // wrong value. Anything beyond that noise is a real hole, however
            // small (D 100 and an area 4.5e-9 short of the disc: d 0.00007555).
            if (std::fabs(radikand) < 64 * std::numeric_limits<long double>::epsilon() * D * D)
                radikand = 0;
            if (radikand < 0) {
                r.ausgang = Ausgang::Meldung;
                r.meldung = MeldungId::WerteFalsch;
                return r;
            }
            r.innenD = std::sqrt(radikand);
            r.regel = KreisringRegel::InnenAusDA;
        }
    } else if (d > 0 && A > 0) {
        r.aussenD = std::sqrt(d * d + A * 4 / kPi);
        r.regel = KreisringRegel::AussenAusdA;
    }
    if (r.regel != KreisringRegel::Keine) {
        if (!std::isfinite(r.aussenD) || !std::isfinite(r.innenD) || !std::isfinite(r.flaeche)) {
            r = KreisringErgebnis{};
            r.ausgang = Ausgang::Meldung;
            r.meldung = MeldungId::WerteFalsch;
            return r;
        }
        r.ausgang = Ausgang::Berechnet;
    }
    return r;
}

// ---- Rectangle -----------------------------------------------------------------

RechteckErgebnis RechteckBerechnen(const RechteckEingabe& e)
{
    RechteckEingabe w;
    w.laenge = Gegeben(e.laenge) ? e.laenge : 0;
    w.feldD = Gegeben(e.feldD) ? e.feldD : 0;
    w.feldU = Gegeben(e.feldU) ? e.feldU : 0;
    w.flaeche = Gegeben(e.flaeche) ? e.flaeche : 0;
    w.umfang = Gegeben(e.umfang) ? e.umfang : 0;
    long double& L = w.laenge;
    long double& b = w.feldD;
    long double& d = w.feldU;  // the diagonal e
    long double& A = w.flaeche;
    long double& P = w.umfang;

    int fall = 0;
    // A difference of squares below 0 has no root: the diagonal is not longer
    // than the side it was given with.
    auto kathete = [](long double hyp, long double seite, long double& aus) {
        const long double q = hyp * hyp - seite * seite;
        if (!(q > 0))
            return false;
        aus = std::sqrt(q);
        return true;
    };
    if (L > 0 && b > 0) {
        fall = 1;
        d = std::sqrt(L * L + b * b);
        A = L * b;
        P = (L + b) * 2;
    } else if (L > 0 && d > 0) {
        fall = 2;
        if (!kathete(d, L, b))
            return Refusal(MeldungId::WerteFalsch);
        A = L * b;
        P = 2 * (L + b);
    } else if (L > 0 && A > 0) {
        fall = 3;
        b = A / L;
        d = std::sqrt(L * L + b * b);
        P = 2 * (L + b);
    } else if (L > 0 && P > 0) {
        fall = 4;
        b = (P - 2 * L) / 2;
        d = std::sqrt(L * L + b * b);
        A = L * b;
    } else if (b > 0 && d > 0) {
        fall = 5;
        if (!kathete(d, b, L))
            return Refusal(MeldungId::WerteFalsch);
        A = L * b;
        P = 2 * (L + b);
    } else if (b > 0 && A > 0) {
        fall = 6;
        L = A / b;
        d = std::sqrt(L * L + b * b);
        P = 2 * (L + b);
    } else if (b > 0 && P > 0) {
        fall = 7;
        L = (P - 2 * b) / 2;
        d = std::sqrt(L * L + b * b);
        A = L * b;
    } else if ((A > 0 && P > 0) || (A > 0 && d > 0) || (P > 0 && d > 0)) {
        // Pairs without a side are not solved.
        return Refusal(MeldungId::WerteFalsch);
    } else {
        return {};
    }
    if (!AlleGegeben(w))
        return Refusal(MeldungId::WerteFalsch);
    RechteckErgebnis r;
    r.ausgang = Ausgang::Berechnet;
    r.fall = fall;
    r.werte = w;
    return r;
}

// ---- Parallelogram ---------------------------------------------------------------

RechteckErgebnis RauteBerechnen(const RechteckEingabe& e)
{
    const long double L = Gegeben(e.laenge) ? e.laenge : 0;
    const long double L1 = Gegeben(e.feldD) ? e.feldD : 0;
    const long double b = Gegeben(e.feldU) ? e.feldU : 0;
    const long double A = Gegeben(e.flaeche) ? e.flaeche : 0;
    const long double P = Gegeben(e.umfang) ? e.umfang : 0;

    RechteckErgebnis r;
    RechteckEingabe& w = r.werte;
    long double berechnet = 0;
    // Each rule keeps its two inputs, computes one value and leaves the rest 0.
    if (L > 0 && L1 > 0) {
        r.fall = 1;
        r.meldung = MeldungId::RauteNurUmfang;
        w = {L, L1, 0, 0, berechnet = (L + L1) * 2};
    } else if (L > 0 && b > 0) {
        r.fall = 2;
        r.meldung = MeldungId::RauteNurFlaeche;
        w = {L, 0, b, berechnet = L * b, 0};
    } else if (L > 0 && A > 0) {
        r.fall = 3;
        r.meldung = MeldungId::RauteNurBreite;
        w = {L, 0, berechnet = A / L, A, 0};
    } else if (L > 0 && P > 0) {
        r.fall = 4;
        r.meldung = MeldungId::RauteNurL1;
        w = {L, berechnet = P / 2 - L, 0, 0, P};
    } else if ((L1 > 0 && b > 0) || (L1 > 0 && A > 0)) {
        return Refusal(MeldungId::KeinParallelogramm);
    } else if (L1 > 0 && P > 0) {
        r.fall = 5;
        r.meldung = MeldungId::RauteNurL;
        w = {berechnet = P / 2 - L1, L1, 0, 0, P};
    } else if (A > 0 && P > 0) {
        return Refusal(MeldungId::KeinParallelogramm);
    } else if (A > 0 && b > 0) {
        r.fall = 6;
        r.meldung = MeldungId::RauteNurL;
        w = {berechnet = A / b, 0, b, A, 0};
    } else if (P > 0 && b > 0) {
        return Refusal(MeldungId::KeinParallelogramm);
    } else {
        return {};
    }
    // A perimeter of twice a side or less leaves the other side at 0 or
    // below: no parallelogram, and no notice that claims it was calculated.
    if (!Gegeben(berechnet))
        return Refusal(MeldungId::KeinParallelogramm);
    r.ausgang = Ausgang::Berechnet;
    return r;
}

}  // namespace cf
