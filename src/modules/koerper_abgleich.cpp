#include "modules/koerper_abgleich.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cf {

namespace {

constexpr double kNirgends = std::numeric_limits<double>::infinity();

// The search: how often the body is taken again from the new fit, and the
// step (in half units of a value's rounding) of the slopes.
constexpr int kRunden = 12;
constexpr double kSchritt = 0.05;

using Vektor = std::vector<double>;

// How the body at offsets x fits, x being the moved values' offsets in half
// units of their own rounding. The misses: first each moved value's offset,
// then each kept typed value's difference from what the body has there, in
// its own half units, with its sign. At most 1 each: every typed value fits.
class Reste {
public:
    Reste(const Vektor& getippt, const std::vector<size_t>& ersetzt, const TippStellen& stellen,
          const Nachrechnen& rechnen)
        : m_getippt(getippt), m_ersetzt(ersetzt), m_rechnen(rechnen), m_basis(getippt), m_halb(getippt.size())
    {
        for (size_t i = 0; i < getippt.size(); ++i)
            m_halb[i] = stellen.Halb(i);
        for (size_t i : ersetzt)
            m_basis[i] = 0;
        for (size_t i = 0; i < getippt.size(); ++i)
            if (m_basis[i] > 0)
                m_frei.push_back(i);
    }

    size_t Frei() const { return m_frei.size(); }
    size_t Anzahl() const { return m_frei.size() + m_ersetzt.size(); }

    // Only the values in 'bewegt' move (the others stay as typed).
    void Bewegt(std::vector<size_t> bewegt) { m_bewegt = std::move(bewegt); }
    size_t Bewegte() const { return m_bewegt.size(); }

    Vektor Punkt(const Vektor& x) const
    {
        Vektor p = m_basis;
        for (size_t f = 0; f < m_bewegt.size(); ++f) {
            const size_t i = m_frei[m_bewegt[f]];
            p[i] += x[f] * m_halb[i];
        }
        return p;
    }

    // False where the case computes no body; 'werte' what it computes.
    bool operator()(const Vektor& x, Vektor& rest, Vektor& werte) const
    {
        const Vektor p = Punkt(x);
        for (size_t i : m_frei)
            if (!(p[i] > 0) || !std::isfinite(p[i]))
                return false;
        werte.clear();
        if (!m_rechnen(p, werte))
            return false;
        rest.assign(Anzahl(), 0.0);
        for (size_t f = 0; f < m_bewegt.size(); ++f)
            rest[m_bewegt[f]] = x[f];
        for (size_t k = 0; k < m_ersetzt.size(); ++k) {
            const size_t i = m_ersetzt[k];
            if (i >= werte.size() || !std::isfinite(werte[i]))
                return false;
            rest[m_frei.size() + k] = (werte[i] - m_getippt[i]) / m_halb[i];
        }
        return true;
    }

    // The largest miss; the last bits of the arithmetic never count.
    double Guete(const Vektor& rest, const Vektor& werte) const
    {
        double g = 0;
        for (size_t j = 0; j < m_frei.size(); ++j)
            g = std::max(g, std::fabs(rest[j]));
        for (size_t k = 0; k < m_ersetzt.size(); ++k) {
            const size_t i = m_ersetzt[k];
            const double spiel = 1e-12 * std::max({std::fabs(werte[i]), std::fabs(m_getippt[i]), 1.0}) / m_halb[i];
            g = std::max(g, std::max(0.0, std::fabs(rest[m_frei.size() + k]) - spiel));
        }
        return g;
    }

    double Guete(const Vektor& x) const
    {
        Vektor rest, werte;
        return (*this)(x, rest, werte) ? Guete(rest, werte) : kNirgends;
    }

private:
    const Vektor& m_getippt;
    const std::vector<size_t>& m_ersetzt;
    const Nachrechnen& m_rechnen;
    Vektor m_basis;
    Vektor m_halb;
    std::vector<size_t> m_frei;
    std::vector<size_t> m_bewegt;
};

// Solves a x = b in place (n x n, row-major); false when singular.
bool Loesen(std::vector<double>& a, Vektor& b, size_t n)
{
    for (size_t s = 0; s < n; ++s) {
        size_t p = s;
        for (size_t z = s + 1; z < n; ++z)
            if (std::fabs(a[z * n + s]) > std::fabs(a[p * n + s]))
                p = z;
        if (!(std::fabs(a[p * n + s]) > 1e-12))
            return false;
        if (p != s) {
            for (size_t j = 0; j < n; ++j)
                std::swap(a[p * n + j], a[s * n + j]);
            std::swap(b[p], b[s]);
        }
        for (size_t z = s + 1; z < n; ++z) {
            const double f = a[z * n + s] / a[s * n + s];
            for (size_t j = s; j < n; ++j)
                a[z * n + j] -= f * a[s * n + j];
            b[z] -= f * b[s];
        }
    }
    for (size_t s = n; s-- > 0;) {
        for (size_t j = s + 1; j < n; ++j)
            b[s] -= a[s * n + j] * b[j];
        b[s] /= a[s * n + s];
    }
    return true;
}

// The step d that makes the largest |c_i + a_i d| smallest, a_i the rows of
// 'a' (N rows of n). Among them the identity, so the problem is bounded and
// its best lies where n + 1 of the rows reach the largest value with their
// signs: every such choice is tried.
bool Tschebyschow(const std::vector<Vektor>& a, const Vektor& c, Vektor& d)
{
    const size_t zeilen = a.size();
    const size_t n = a.empty() ? 0 : a[0].size();
    const size_t m = n + 1;
    if (zeilen < m)
        return false;
    double best = kNirgends;
    std::vector<size_t> wahl(m);
    for (size_t i = 0; i < m; ++i)
        wahl[i] = i;
    std::vector<double> matrix(m * m);
    Vektor rechts(m);
    for (;;) {
        for (unsigned vorzeichen = 0; vorzeichen < (1u << m); ++vorzeichen) {
            // a_i d - s_i t = -c_i for each chosen row.
            for (size_t r = 0; r < m; ++r) {
                const size_t i = wahl[r];
                for (size_t j = 0; j < n; ++j)
                    matrix[r * m + j] = a[i][j];
                matrix[r * m + n] = (vorzeichen >> r) & 1 ? 1.0 : -1.0;
                rechts[r] = -c[i];
            }
            if (!Loesen(matrix, rechts, m))
                continue;
            const double t = rechts[n];
            if (!(t >= -1e-12) || !(t < best))
                continue;
            bool geht = true;
            for (size_t i = 0; i < zeilen && geht; ++i) {
                double v = c[i];
                for (size_t j = 0; j < n; ++j)
                    v += a[i][j] * rechts[j];
                geht = std::fabs(v) <= t + 1e-9 * std::max(1.0, t);
            }
            if (geht) {
                best = t;
                d.assign(rechts.begin(), rechts.begin() + static_cast<std::ptrdiff_t>(n));
            }
        }
        // The next choice of m rows out of all.
        size_t k = m;
        while (k > 0 && wahl[k - 1] == zeilen - m + k - 1)
            --k;
        if (k == 0)
            break;
        ++wahl[k - 1];
        for (size_t j = k; j < m; ++j)
            wahl[j] = wahl[j - 1] + 1;
    }
    return std::isfinite(best);
}

}  // namespace

KoerperUrteil KoerperImRahmen(const Vektor& getippt, const std::vector<size_t>& ersetzt, const TippStellen& stellen,
                              const Nachrechnen& rechnen)
{
    Reste reste(getippt, ersetzt, stellen, rechnen);
    Vektor rest, werte;

    // A value that no kept value depends on stays as typed.
    std::vector<size_t> alle(reste.Frei());
    for (size_t f = 0; f < alle.size(); ++f)
        alle[f] = f;
    reste.Bewegt(alle);
    Vektor x(alle.size(), 0.0);
    std::vector<size_t> bewegt = alle;
    Vektor mitte;
    const bool mitteGeht = reste(x, mitte, werte);
    double guete = mitteGeht ? reste.Guete(mitte, werte) : kNirgends;
    const bool suchen = mitteGeht && guete > 1;
    if (suchen) {
        bewegt.clear();
        for (size_t f = 0; f < alle.size(); ++f) {
            for (double s : {kSchritt, -kSchritt}) {
                x[f] = s;
                const bool geht = reste(x, rest, werte);
                x[f] = 0;
                bool wirkt = !geht;
                for (size_t k = reste.Frei(); k < rest.size() && !wirkt; ++k)
                    wirkt = rest[k] != mitte[k];
                if (wirkt) {
                    bewegt.push_back(f);
                    break;
                }
            }
        }
        reste.Bewegt(bewegt);
        x.assign(bewegt.size(), 0.0);
    }

    // The case's values as typed when that body fits. Else the body whose
    // largest miss is smallest: the misses taken as straight lines through
    // the body found so far, the best for those found exactly, and taken
    // again there, as long as the fit improves.
    const size_t n = reste.Bewegte();
    std::vector<size_t> zeilen;  // the misses that can change: moved values, kept values
    for (size_t f = 0; f < n; ++f)
        zeilen.push_back(bewegt[f]);
    for (size_t k = 0; k < ersetzt.size(); ++k)
        zeilen.push_back(reste.Frei() + k);
    for (int runde = 0; suchen && runde < kRunden && n > 0; ++runde) {
        Vektor jetzt;
        if (!reste(x, jetzt, werte))
            break;
        std::vector<Vektor> a(zeilen.size(), Vektor(n, 0.0));
        Vektor c(zeilen.size());
        for (size_t z = 0; z < zeilen.size(); ++z)
            c[z] = jetzt[zeilen[z]];
        bool steigungen = true;
        for (size_t f = 0; f < n && steigungen; ++f) {
            Vektor hin, her, y = x;
            y[f] = x[f] + kSchritt;
            const bool obenGeht = reste(y, hin, werte);
            y[f] = x[f] - kSchritt;
            const bool untenGeht = reste(y, her, werte);
            steigungen = obenGeht || untenGeht;
            const double weite = (obenGeht ? kSchritt : 0) + (untenGeht ? kSchritt : 0);
            for (size_t z = 0; z < zeilen.size() && steigungen; ++z) {
                const size_t i = zeilen[z];
                a[z][f] = ((obenGeht ? hin[i] : jetzt[i]) - (untenGeht ? her[i] : jetzt[i])) / weite;
            }
        }
        Vektor d;
        if (!steigungen || !Tschebyschow(a, c, d))
            break;
        // Where the lines bend, a shorter step.
        double neu = guete;
        for (double t = 1; t > 1.0 / 64; t /= 2) {
            Vektor y = x;
            for (size_t f = 0; f < n; ++f)
                y[f] += t * d[f];
            const double g = reste.Guete(y);
            if (g < neu) {
                neu = g;
                x = y;
                break;
            }
        }
        const bool weiter = guete - neu > 1e-6;
        guete = neu;
        if (!weiter)
            break;
    }

    KoerperUrteil p;
    if (guete <= 1) {
        p.passt = true;
        return p;
    }
    // No body fits: the kept value that misses most (the first where the
    // case computes nothing).
    p.index = ersetzt.empty() ? -1 : static_cast<int>(ersetzt[0]);
    if (!reste(x, rest, werte))
        return p;
    size_t k = 0;
    for (size_t j = 1; j < ersetzt.size(); ++j)
        if (std::fabs(rest[reste.Frei() + j]) > std::fabs(rest[reste.Frei() + k]))
            k = j;
    if (k < ersetzt.size()) {
        p.index = static_cast<int>(ersetzt[k]);
        p.berechnet = werte[ersetzt[k]];
    }
    return p;
}

}  // namespace cf
