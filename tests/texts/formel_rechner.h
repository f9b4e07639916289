#pragma once
// Reads an inserted-values line of a worked formula back as arithmetic, so a
// test can hold it against its result line.
//
// Every number written with decimals (either separator) stands for all the
// values it may have been rounded from: half a unit of its last digit either
// way. Whole numbers (2, 4, 90, 180) are exact. The line is evaluated in
// interval arithmetic, so the result is the range the rounding of the shown
// numbers explains; a number named exact stands for its value alone. Angles
// go in and come out in the unit in force.
//
// Understood: + - * /, brackets, Sqrt, Sin, Cos, Tan, Arcsin, Arccos, Arctan,
// the cube root ("Cube root of" / "3.te Wurzel aus") and the word Pi. Anything
// else, an unbalanced bracket or a step outside its domain is an error with
// its reason, never a silent skip.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cf::test {

struct Intervall {
    long double lo = 0;
    long double hi = 0;
};

class FormelRechner {
public:
    explicit FormelRechner(bool vollkreis360) : m_halbkreis(vollkreis360 ? 180.0L : 200.0L) {}
    // Number texts that stand for exactly their value (values typed with
    // just these digits), not for a range.
    FormelRechner(bool vollkreis360, std::vector<std::string> exakt)
        : m_halbkreis(vollkreis360 ? 180.0L : 200.0L), m_exakt(std::move(exakt))
    {
    }

    // The range of the expression, or nothing with the reason in 'fehler'.
    std::optional<Intervall> Rechnen(const std::string& text, std::string& fehler)
    {
        m_t = text;
        m_i = 0;
        m_fehler.clear();
        Intervall x = Summe();
        Blanks();
        if (m_fehler.empty() && m_i != m_t.size())
            Fehler("unread rest '" + m_t.substr(m_i) + "'");
        fehler = m_fehler;
        if (!m_fehler.empty())
            return std::nullopt;
        return x;
    }

    // Half a unit of the last digit of a number text with decimals; 0 for a whole number.
    static long double HalbeEinheit(const std::string& zahl)
    {
        const size_t p = zahl.find_first_of(".,");
        if (p == std::string::npos)
            return 0;
        return 0.5L * std::pow(10.0L, -static_cast<long double>(zahl.size() - p - 1));
    }

private:
    static constexpr long double kPi = 3.141592653589793238462643383279502884L;

    void Fehler(const std::string& grund)
    {
        if (m_fehler.empty())
            m_fehler = grund + " at " + std::to_string(m_i) + " in '" + m_t + "'";
    }

    void Blanks()
    {
        while (m_i < m_t.size() && m_t[m_i] == ' ')
            ++m_i;
    }

    bool Zeichen(char c)
    {
        Blanks();
        if (m_i < m_t.size() && m_t[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }

    // A word from the list, compared without case, not followed by a letter.
    bool Wort(const char* w)
    {
        Blanks();
        const std::string s(w);
        if (m_t.size() - m_i < s.size())
            return false;
        const auto klein = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
        for (size_t k = 0; k < s.size(); ++k)
            if (klein(m_t[m_i + k]) != klein(s[k]))
                return false;
        const size_t e = m_i + s.size();
        if (e < m_t.size() && std::isalpha(static_cast<unsigned char>(m_t[e])))
            return false;
        m_i = e;
        return true;
    }

    Intervall Summe()
    {
        Intervall x = Produkt();
        while (m_fehler.empty()) {
            if (Zeichen('+')) {
                const Intervall y = Produkt();
                x = {x.lo + y.lo, x.hi + y.hi};
            } else if (Zeichen('-')) {
                const Intervall y = Produkt();
                x = {x.lo - y.hi, x.hi - y.lo};
            } else {
                break;
            }
        }
        return x;
    }

    static Intervall Mal(Intervall a, Intervall b)
    {
        const long double p[4] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
        return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
    }

    Intervall Produkt()
    {
        Intervall x = Faktor();
        while (m_fehler.empty()) {
            if (Zeichen('*')) {
                x = Mal(x, Faktor());
            } else if (Zeichen('/')) {
                const Intervall y = Faktor();
                if (y.lo <= 0 && y.hi >= 0) {
                    Fehler("division by a range holding 0");
                    return x;
                }
                x = Mal(x, {1 / y.hi, 1 / y.lo});
            } else {
                break;
            }
        }
        return x;
    }

    Intervall Faktor()
    {
        if (Zeichen('-')) {
            const Intervall x = Faktor();
            return {-x.hi, -x.lo};
        }
        return Grundwert();
    }

    Intervall Klammer()
    {
        if (!Zeichen('(')) {
            Fehler("'(' expected");
            return {};
        }
        const Intervall x = Summe();
        if (m_fehler.empty() && !Zeichen(')'))
            Fehler("')' expected");
        return x;
    }

    long double Bogen(long double winkel) const { return winkel * kPi / m_halbkreis; }
    long double Winkel(long double bogen) const { return bogen * m_halbkreis / kPi; }

    // Sine or cosine over a range: the ends, and 1 or -1 where a peak lies inside.
    Intervall Periodisch(Intervall w, bool sinus) const
    {
        const long double lo = Bogen(w.lo), hi = Bogen(w.hi);
        auto f = [sinus](long double x) { return sinus ? std::sin(x) : std::cos(x); };
        Intervall r{std::min(f(lo), f(hi)), std::max(f(lo), f(hi))};
        const long double versatz = sinus ? kPi / 2 : 0;
        for (long double k = std::ceil((lo - versatz) / kPi); versatz + k * kPi <= hi; k += 1) {
            const long double spitze = f(versatz + k * kPi);
            r.lo = std::min(r.lo, spitze);
            r.hi = std::max(r.hi, spitze);
        }
        return r;
    }

    // The argument of an arc sine or cosine, cut to -1..1.
    std::optional<Intervall> Einheitsbereich(Intervall x)
    {
        if (x.hi < -1 || x.lo > 1) {
            Fehler("arc sine or cosine of a range outside -1..1");
            return std::nullopt;
        }
        return Intervall{std::max(x.lo, -1.0L), std::min(x.hi, 1.0L)};
    }

    Intervall Grundwert()
    {
        Blanks();
        if (m_i >= m_t.size()) {
            Fehler("value expected");
            return {};
        }
        if (Wort("Cube root of") || Wort("3.te Wurzel aus")) {
            const Intervall x = Grundwert();
            return {std::cbrt(x.lo), std::cbrt(x.hi)};
        }
        if (std::isdigit(static_cast<unsigned char>(m_t[m_i])))
            return Zahl();
        if (m_t[m_i] == '(')
            return Klammer();
        if (Wort("Pi"))
            return {kPi, kPi};
        if (Wort("Sqrt")) {
            const Intervall x = Klammer();
            if (x.hi < 0) {
                Fehler("root of a negative range");
                return {};
            }
            return {std::sqrt(std::max(x.lo, 0.0L)), std::sqrt(x.hi)};
        }
        if (Wort("Sin"))
            return Periodisch(Klammer(), true);
        if (Wort("Cos"))
            return Periodisch(Klammer(), false);
        if (Wort("Tan")) {
            const Intervall w = Klammer();
            const long double lo = Bogen(w.lo), hi = Bogen(w.hi);
            if (std::floor((lo - kPi / 2) / kPi) != std::floor((hi - kPi / 2) / kPi)) {
                Fehler("tangent across a pole");
                return {};
            }
            return {std::tan(lo), std::tan(hi)};
        }
        if (Wort("Arctan")) {
            const Intervall x = Klammer();
            return {Winkel(std::atan(x.lo)), Winkel(std::atan(x.hi))};
        }
        if (Wort("Arcsin")) {
            const auto x = Einheitsbereich(Klammer());
            if (!x)
                return {};
            return {Winkel(std::asin(x->lo)), Winkel(std::asin(x->hi))};
        }
        if (Wort("Arccos")) {
            const auto x = Einheitsbereich(Klammer());
            if (!x)
                return {};
            return {Winkel(std::acos(x->hi)), Winkel(std::acos(x->lo))};
        }
        Fehler("unknown word");
        return {};
    }

    Intervall Zahl()
    {
        const size_t anfang = m_i;
        while (m_i < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[m_i])))
            ++m_i;
        if (m_i + 1 < m_t.size() && (m_t[m_i] == '.' || m_t[m_i] == ',') &&
            std::isdigit(static_cast<unsigned char>(m_t[m_i + 1]))) {
            ++m_i;
            while (m_i < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[m_i])))
                ++m_i;
        }
        std::string zahl = m_t.substr(anfang, m_i - anfang);
        const bool exakt = std::find(m_exakt.begin(), m_exakt.end(), zahl) != m_exakt.end();
        const long double halb = exakt ? 0 : HalbeEinheit(zahl);
        std::replace(zahl.begin(), zahl.end(), ',', '.');
        const long double v = std::strtold(zahl.c_str(), nullptr);
        return {v - halb, v + halb};
    }

    long double m_halbkreis;
    std::vector<std::string> m_exakt;
    std::string m_t;
    size_t m_i = 0;
    std::string m_fehler;
};

}  // namespace cf::test
