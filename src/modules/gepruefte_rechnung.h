#pragma once
// Roots and divisions of one computation in extended precision: the first
// that cannot be computed marks the whole computation as faulty, and the
// caller then refuses instead of showing anything.

#include <cmath>

namespace cf {

class GepruefteRechnung {
public:
    long double Wurzel(long double x)
    {
        if (!(x >= 0) || !std::isfinite(x)) {
            Fehlerhaft();
            return 0;
        }
        return std::sqrt(x);
    }

    long double Teilen(long double zaehler, long double nenner)
    {
        if (nenner == 0 || !std::isfinite(zaehler) || !std::isfinite(nenner)) {
            Fehlerhaft();
            return 0;
        }
        return zaehler / nenner;
    }

    bool Fehler() const { return m_fehler; }

protected:
    void Fehlerhaft() { m_fehler = true; }

private:
    bool m_fehler = false;
};

}  // namespace cf
