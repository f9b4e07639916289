#include "modules/ueberbestimmt.h"

#include <algorithm>
#include <cmath>

namespace cf {

double HalbeEinheit(int kommastellen)
{
    return 0.5 * std::pow(10.0, -std::max(0, kommastellen));
}

namespace {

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
    if (rechne(werte))
        for (size_t k = 0; k < m; ++k)
            mitte[k] = wert(k);

    // Each value at both ends of its interval, the others as they stand:
    // which way every result moves with it.
    std::vector<std::vector<int>> richtung(m, std::vector<int>(frei.size(), 0));
    for (size_t f = 0; f < frei.size(); ++f) {
        const size_t j = frei[f];
        std::vector<double> p = werte;
        std::vector<double> tief(m, NAN), hoch(m, NAN);
        p[j] = unten[j];
        if (rechne(p))
            for (size_t k = 0; k < m; ++k)
                tief[k] = wert(k);
        p[j] = oben[j];
        if (rechne(p))
            for (size_t k = 0; k < m; ++k)
                hoch[k] = wert(k);
        for (size_t k = 0; k < m; ++k) {
            // An end the solver does not take is judged against the middle.
            const double a = std::isfinite(tief[k]) ? tief[k] : mitte[k];
            const double b = std::isfinite(hoch[k]) ? hoch[k] : mitte[k];
            if (std::isfinite(a) && std::isfinite(b))
                richtung[k][f] = b > a ? 1 : (b < a ? -1 : 0);
        }
    }

    // Every value at the end that moves a result up, then every value at the
    // end that moves it down: the corners where it is largest and smallest.
    std::vector<double> ecke(n);
    for (size_t k = 0; k < m; ++k) {
        for (int seite : {1, -1}) {
            ecke = werte;
            bool bewegt = false;
            for (size_t f = 0; f < frei.size(); ++f) {
                const int d = richtung[k][f] * seite;
                if (d == 0)
                    continue;
                ecke[frei[f]] = d > 0 ? oben[frei[f]] : unten[frei[f]];
                bewegt = true;
            }
            if (bewegt)
                rechne(ecke);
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
                              int kommastellen, const Nachrechnen& rechnen)
{
    const size_t n = std::min(getippt.size(), ergebnis.size());
    std::vector<size_t> ersetzt;
    for (size_t i = 0; i < n; ++i)
        if (getippt[i] > 0 && ergebnis[i] != getippt[i])
            ersetzt.push_back(i);
    if (ersetzt.empty())
        return {};

    // The values the case used, each off by up to half a unit of its last
    // shown digit.
    std::vector<double> basis(getippt.begin(), getippt.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i : ersetzt)
        basis[i] = 0;
    const double halb = HalbeEinheit(kommastellen);
    const std::vector<double> spiel(n, halb);
    const std::vector<Spanne> spannen = Spannen(basis, spiel, ersetzt, rechnen);

    for (size_t k = 0; k < ersetzt.size(); ++k) {
        const size_t i = ersetzt[k];
        Spanne s = spannen[k];
        if (!s.gueltig)
            s = {ergebnis[i], ergebnis[i], ergebnis[i], true};
        if (!Passt(getippt[i], halb, s))
            return {static_cast<int>(i), getippt[i], s.mitte};
    }
    return {};
}

}  // namespace cf
