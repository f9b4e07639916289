#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>

namespace cf {

double HalbeEinheit(int kommastellen)
{
    return 0.5 * std::pow(10.0, -std::max(0, kommastellen));
}

namespace {

// Halvings on the way from the middle of the box to a corner the solver
// does not take: the edge is then found to a millionth of the way.
constexpr int kAnnaeherungen = 20;

void Aufnehmen(Spanne& s, double w)
{
    if (!std::isfinite(w))
        return;
    if (!s.gueltig) {
        s.min = s.max = w;
        s.gueltig = true;
        return;
    }
    s.min = std::min(s.min, w);
    s.max = std::max(s.max, w);
}

}  // namespace

std::vector<Spanne> Spannen(const std::vector<double>& werte, const std::vector<double>& spiel,
                            const std::vector<size_t>& ausgaenge, const Nachrechnen& rechnen)
{
    const size_t n = werte.size();
    const size_t m = ausgaenge.size();
    std::vector<Spanne> spannen(m);
    std::vector<double> r;
    const auto rechne = [&](const std::vector<double>& p) {
        r.clear();
        if (!rechnen(p, r))
            return false;
        for (size_t k = 0; k < m; ++k)
            if (ausgaenge[k] < r.size())
                Aufnehmen(spannen[k], r[ausgaenge[k]]);
        return true;
    };
    const auto wert = [&](size_t k) {
        return ausgaenge[k] < r.size() && std::isfinite(r[ausgaenge[k]]) ? r[ausgaenge[k]] : NAN;
    };

    std::vector<size_t> frei;
    std::vector<double> unten(werte), oben(werte);
    for (size_t j = 0; j < n && j < spiel.size(); ++j) {
        if (!(werte[j] > 0) || !(spiel[j] > 0))
            continue;
        frei.push_back(j);
        oben[j] = werte[j] + spiel[j];
        unten[j] = werte[j] - spiel[j] > 0 ? werte[j] - spiel[j] : werte[j] / 2;
    }

    std::vector<double> mitte(m, NAN);
    const bool mitteGeht = rechne(werte);
    if (mitteGeht)
        for (size_t k = 0; k < m; ++k)
            mitte[k] = wert(k);

    // Each value at both ends of its interval, the others as they stand:
    // where within its interval every result is largest and smallest. When
    // both ends move a result the same way it turns inside the interval, and
    // the middle is its other extreme.
    enum Lage : signed char { Unten, Mitte, Oben };
    std::vector<std::vector<Lage>> hochLage(m, std::vector<Lage>(frei.size(), Mitte));
    std::vector<std::vector<Lage>> tiefLage(m, std::vector<Lage>(frei.size(), Mitte));
    std::vector<double> p = werte;
    std::vector<double> tief(m), hoch(m);
    for (size_t f = 0; f < frei.size(); ++f) {
        const size_t j = frei[f];
        std::fill(tief.begin(), tief.end(), NAN);
        std::fill(hoch.begin(), hoch.end(), NAN);
        p[j] = unten[j];
        if (rechne(p))
            for (size_t k = 0; k < m; ++k)
                tief[k] = wert(k);
        p[j] = oben[j];
        if (rechne(p))
            for (size_t k = 0; k < m; ++k)
                hoch[k] = wert(k);
        p[j] = werte[j];
        for (size_t k = 0; k < m; ++k) {
            const double c = mitte[k];
            const double a = tief[k], b = hoch[k];
            Lage gross = Mitte, klein = Mitte;
            if (std::isfinite(a) && std::isfinite(b)) {
                const double kandidat[3] = {a, std::isfinite(c) ? c : (a + b) / 2, b};
                for (Lage l : {Unten, Oben}) {
                    if (kandidat[l] > kandidat[gross])
                        gross = l;
                    if (kandidat[l] < kandidat[klein])
                        klein = l;
                }
            } else if (std::isfinite(c) && (std::isfinite(a) || std::isfinite(b))) {
                // One end the solver does not take: the result runs towards
                // the edge of what it computes that way, the other way from
                // where the end it takes moves it.
                const Lage geht = std::isfinite(a) ? Unten : Oben;
                const Lage nicht = std::isfinite(a) ? Oben : Unten;
                const double v = std::isfinite(a) ? a : b;
                if (v > c) {
                    gross = geht;
                    klein = nicht;
                } else if (v < c) {
                    gross = nicht;
                    klein = geht;
                }
            }
            hochLage[k][f] = gross;
            tiefLage[k][f] = klein;
        }
    }

    // Every value where it moves a result up, then where it moves it down:
    // the corners where that result is largest and smallest. A corner the
    // solver does not take is approached from the middle: the last point
    // on the way that it takes stands for the edge of what it computes.
    std::vector<double> ecke(n), punkt(n);
    for (size_t k = 0; k < m; ++k) {
        for (const auto* lage : {&hochLage[k], &tiefLage[k]}) {
            ecke = werte;
            bool bewegt = false;
            for (size_t f = 0; f < frei.size(); ++f) {
                const size_t j = frei[f];
                const Lage l = (*lage)[f];
                if (l == Mitte)
                    continue;
                ecke[j] = l == Oben ? oben[j] : unten[j];
                bewegt = true;
            }
            if (!bewegt || rechne(ecke) || !mitteGeht)
                continue;
            double innen = 0, aussen = 1;
            for (int schritt = 0; schritt < kAnnaeherungen; ++schritt) {
                const double t = (innen + aussen) / 2;
                for (size_t j = 0; j < n; ++j)
                    punkt[j] = werte[j] + t * (ecke[j] - werte[j]);
                (rechne(punkt) ? innen : aussen) = t;
            }
        }
    }

    for (size_t k = 0; k < m; ++k)
        spannen[k].mitte = std::isfinite(mitte[k]) ? mitte[k] : (spannen[k].min + spannen[k].max) / 2;
    return spannen;
}

bool Passt(double getippt, double spiel, const Spanne& s)
{
    if (!s.gueltig)
        return false;
    const double rest = 1e-12 * std::max({std::fabs(s.min), std::fabs(s.max), 1.0});
    return getippt + spiel >= s.min - rest && getippt - spiel <= s.max + rest;
}

Widerspruch WiderspruchSuchen(const std::vector<double>& getippt, const std::vector<double>& ergebnis,
                              const TippStellen& stellen, const Nachrechnen& rechnen)
{
    const size_t n = std::min(getippt.size(), ergebnis.size());
    std::vector<size_t> ersetzt;
    for (size_t i = 0; i < n; ++i)
        if (getippt[i] > 0 && ergebnis[i] != getippt[i])
            ersetzt.push_back(i);
    if (ersetzt.empty())
        return {};

    // The values the case used, each off by up to half a unit of the last
    // digit it was typed with.
    std::vector<double> basis(getippt.begin(), getippt.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i : ersetzt)
        basis[i] = 0;
    std::vector<double> spiel(n);
    for (size_t i = 0; i < n; ++i)
        spiel[i] = stellen.Halb(i);
    const std::vector<Spanne> spannen = Spannen(basis, spiel, ersetzt, rechnen);

    for (size_t k = 0; k < ersetzt.size(); ++k) {
        const size_t i = ersetzt[k];
        Spanne s = spannen[k];
        if (!s.gueltig)
            s = {ergebnis[i], ergebnis[i], ergebnis[i], true};
        if (!Passt(getippt[i], spiel[i], s))
            return {static_cast<int>(i), getippt[i], s.mitte};
    }
    return {};
}

}  // namespace cf
