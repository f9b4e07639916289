#include "modules/gradminute.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

// Far beyond any angle the fields take, and safely inside a 32-bit integer.
constexpr long double kGroessterWinkel = 1e9L;

// 400 gon are 360 degrees; multiplying before dividing keeps 100 gon at
// exactly 90 degrees.
long double GradZuGon(long double grad) { return grad * 10 / 9; }
long double GonZuGrad(long double gon) { return gon * 9 / 10; }

long double HalbeStelle(int stellen) { return 0.5L * std::pow(10.0L, -std::max(0, stellen)); }

std::string Zahl(int32_t v, const char* null) { return v == 0 ? std::string(null) : std::to_string(v); }

}  // namespace

std::optional<GradMinuteSekunde> WinkelZerlegen(long double grad)
{
    if (!std::isfinite(grad) || grad < 0 || grad > kGroessterWinkel)
        return std::nullopt;
    const long double ganz = std::trunc(grad);
    // Rounding the whole fraction at once: rounding minutes and seconds
    // separately lets 0.6´´ vanish while 59.6´´ rounds up.
    const long long sekunden = std::llround((grad - ganz) * 3600);
    GradMinuteSekunde w;
    w.grad = static_cast<int32_t>(ganz);
    w.minute = static_cast<int32_t>(sekunden / 60);
    w.sekunde = static_cast<int32_t>(sekunden % 60);
    if (w.minute >= 60) {
        w.minute -= 60;
        w.grad += 1;
    }
    return w;
}

long double GradMinuteZuDezimal(int32_t grad, int32_t minute, int32_t sekunde)
{
    return static_cast<long double>(grad) + static_cast<long double>(minute) / 60 +
           static_cast<long double>(sekunde) / 3600;
}

GradMinuteTexte GradMinuteFeldTexte(const GradMinuteSekunde& w)
{
    return {Zahl(w.grad, "0"), Zahl(w.minute, "00"), Zahl(w.sekunde, "00")};
}

std::string GradMinuteAnzeigeText(const GradMinuteTexte& t, bool englisch)
{
    if (englisch)
        return t.grad + "° " + t.minute + "′ " + t.sekunde + "″";
    return t.grad + "° " + t.minute + "´ " + t.sekunde + "´´";
}

MeldungId GradMinuteGrenzePruefen(GradMinuteFeld feld, long double wert)
{
    switch (feld) {
    case GradMinuteFeld::Dezimal:
    case GradMinuteFeld::Gon:
    case GradMinuteFeld::Grad:
        return wert > 999 ? MeldungId::GradMinuteMax999 : MeldungId::Keine;
    case GradMinuteFeld::Minute:
    case GradMinuteFeld::Sekunde:
        break;
    }
    return wert > 59 ? MeldungId::GradMinuteMax59 : MeldungId::Keine;
}

bool GradMinuteGonPasst(long double grad, long double halbGrad, long double gon, int stellenGon)
{
    // The gon values the angle takes while it moves within its rounding,
    // against the values that round to the typed gon; the last bits of the
    // arithmetic never count as a disagreement.
    const long double unten = GradZuGon(grad - halbGrad);
    const long double oben = GradZuGon(grad + halbGrad);
    const long double halbGon = HalbeStelle(stellenGon);
    const long double spiel = 1e-12L * std::max(std::fabs(gon), 1.0L);
    return gon + halbGon + spiel >= unten && gon - halbGon - spiel <= oben;
}

GradMinuteErgebnis GradMinuteRechnen(const GradMinuteEingabe& e)
{
    GradMinuteErgebnis r;
    const bool gms = e.gms.grad > 0 || e.gms.minute > 0 || e.gms.sekunde > 0;
    long double halbGrad = 0;
    if (e.dezimal > 0) {
        r.dezimal = e.dezimal;
        halbGrad = HalbeStelle(e.stellenDezimal);
    } else if (gms) {
        r.dezimal = GradMinuteZuDezimal(e.gms.grad, e.gms.minute, e.gms.sekunde);
        r.ausGradMinute = true;
        halbGrad = 0.5L / 3600;
    }
    if (r.dezimal > 0 && e.gon > 0 && !GradMinuteGonPasst(r.dezimal, halbGrad, e.gon, e.stellenGon)) {
        r = GradMinuteErgebnis{};
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::GradMinuteGonPasstNicht;
        // Degrees, minutes and seconds cannot be typed once gon is there.
        r.gonLeeren = e.gonZuletzt || !(e.dezimal > 0);
        return r;
    }
    if (!(r.dezimal > 0)) {
        if (!(e.gon > 0))
            return r;
        r.dezimal = GonZuGrad(e.gon);
    }

    // Decimal degrees and gon both typed: the angle lies where both their
    // roundings reach. Degrees, minutes and seconds are split from the one
    // nearest the gon value, which fixes the angle more closely at the same
    // decimals, so that each typed value agrees with what they show.
    long double winkel = r.dezimal;
    if (e.dezimal > 0 && e.gon > 0)
        winkel = std::clamp(GonZuGrad(e.gon), r.dezimal - halbGrad, r.dezimal + halbGrad);
    const std::optional<GradMinuteSekunde> teile = WinkelZerlegen(winkel);
    // A typed gon value that agrees stands as typed.
    r.gon = e.gon > 0 ? e.gon : GradZuGon(r.dezimal);
    if (!teile || !std::isfinite(static_cast<double>(r.dezimal)) || !std::isfinite(static_cast<double>(r.gon))) {
        r = GradMinuteErgebnis{};
        r.ausgang = Ausgang::Meldung;
        r.meldung = MeldungId::EinheitZahlFalsch;
        return r;
    }
    // Typed degrees, minutes and seconds stand as typed.
    r.gms = r.ausGradMinute ? e.gms : *teile;
    r.ausgang = Ausgang::Berechnet;
    return r;
}

}  // namespace cf
