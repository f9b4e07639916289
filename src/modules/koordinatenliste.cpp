#include "modules/koordinatenliste.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "modules/abwicklung.h"

#include <charconv>
#include <cmath>

namespace cf {

namespace {

constexpr int kMaxPunkte = 600;

// The words of the lists. "N" and "END" are words of the CNC format, the same
// in both languages, and stay in the code that writes the point lines.
const TextPaar kGegenUhrzeigersinn{"Gegen Uhrzeigersinn ( G3 )", "Counterclockwise ( G3 )"};
const TextPaar kImUhrzeigersinn{"Im Uhrzeigersinn ( G2 )", "Clockwise ( G2 )"};
// %1 the number of corners.
const TextPaar kN_EckKopf{"Regelmäßiges Vieleck mit %1 Ecken", "Regular polygon with %1 sides"};
// %1 the number of corners, %2 the direction.
const TextPaar kEllipseKopf{"Eine Ellipse mit %1 Ecken, %2", "An ellipse through %1 points, %2"};
// %1 the number of holes.
const TextPaar kLochkreisKopfEins{"Ein Regelmäßiger Lochkreis mit %1 Bohrung", "A regular bolt circle with %1 hole"};
const TextPaar kLochkreisKopf{"Ein Regelmäßiger Lochkreis mit %1 Bohrungen", "A regular bolt circle with %1 holes"};
// %1 the number of divisions.
const TextPaar kAbwicklungKopf{"Eine Abwicklung mit einer %1 Teilung", "A cylindrical development with %1 divisions"};
// %1 the axis letter.
const TextPaar kMittelpunktAchse{"Mittelpunkt %1-Achse", "Center %1-axis"};

bool Englisch(const ListenFormat& f) { return f.sprache == "EN"; }

// Room for a line: "N600 X" and " Y", two numbers of up to 18 whole digits
// with sign, separator and decimals.
constexpr size_t kZeilenPlatz = 64;

void KoordinatenAn(std::string& s, char a1, char a2, const Punkt& p, const ListenFormat& f)
{
    // Formatting straight with the list's separator gives what exchanging the
    // system separator afterwards would: the masks carry no grouping.
    s.push_back(a1);
    FormatiereZahlAn(s, p.x, f.kommastellen, f.trenner);
    s.push_back(' ');
    s.push_back(a2);
    FormatiereZahlAn(s, p.y, f.kommastellen, f.trenner);
}

std::string PunktZeile(int k, char a1, char a2, const Punkt& p, const ListenFormat& f)
{
    std::string s;
    s.reserve(kZeilenPlatz);
    if (f.nummeriert) {
        char nummer[16];
        const auto res = std::to_chars(nummer, nummer + sizeof nummer, k);
        s.push_back('N');
        s.append(nummer, res.ptr);
        s.push_back(' ');
    }
    KoordinatenAn(s, a1, a2, p, f);
    return s;
}

// The closing line of a list: "END " and the point when numbered.
std::string EndZeile(char a1, char a2, const Punkt& p, bool mitWort, const ListenFormat& f)
{
    std::string s;
    s.reserve(kZeilenPlatz);
    if (mitWort)
        s.append("END ");
    KoordinatenAn(s, a1, a2, p, f);
    return s;
}

bool Endlich(const Punkt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool AlleEndlich(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

std::string Richtung(uint8_t g3, bool englisch)
{
    return (g3 == 1 ? kGegenUhrzeigersinn : kImUhrzeigersinn).Text(englisch);
}

// A list of point lines never carries a number that cannot be shown: a
// non-finite point discards the whole list.
ListenZeilen OhneFehler(ListenZeilen zeilen, bool fehler)
{
    if (fehler)
        return {};
    return zeilen;
}

}  // namespace

ListenFormat ListenFormatAktuell(int kommastellen, bool nummeriert, char achse1, char achse2)
{
    ListenFormat f;
    f.kommastellen = kommastellen;
    f.trenner = G.DezimalTrenner == "," ? ',' : '.';
    f.nummeriert = nummeriert;
    f.achse1 = achse1;
    f.achse2 = achse2;
    f.sprache = G.Sprache;
    return f;
}

Punkt PunktAufKreis(double xc, double yc, double d, double a)
{
    const long double r = static_cast<long double>(d) / 2.0L;
    const long double x = xc, y = yc;
    // Exact comparisons on purpose: only the exact axis angles are special.
    if (a == 0.0 || a == 360.0)
        return {x + r, y};
    if (a == 90.0)
        return {x, y + r};
    if (a == 180.0)
        return {x - r, y};
    if (a == 270.0 || a == -90.0)
        return {x, y - r};
    if (a > 90.0 && a < 180.0)
        return {x - r * CosGrad(180.0 - a), y + r * SinGrad(180.0 - a)};
    if (a > 180.0 && a < 270.0)
        return {x - r * CosGrad(a - 180.0), y - r * SinGrad(a - 180.0)};
    if (a > 270.0 && a < 360.0)
        return {x + r * SinGrad(a - 270.0), y - r * CosGrad(a - 270.0)};
    if (a > 360.0)
        return {x + r * CosGrad(a - 360.0), y + r * SinGrad(a - 360.0)};
    // -90 < a < 90, and (never passed by the lists) below -90.
    return {x + r * CosGrad(a), y + r * SinGrad(a)};
}

char AchsBuchstabe(const std::string& comboText, char standard)
{
    if (comboText == "X+")
        return 'X';
    if (comboText == "Y+")
        return 'Y';
    if (comboText == "Z+")
        return 'Z';
    if (comboText == "B+")
        return 'B';
    if (comboText == "A+")
        return 'A';
    return standard;
}

std::string AchsenboxAusgleich(const std::string& geaendert, const std::string& andere)
{
    if (geaendert != andere)
        return andere;
    if (andere == "Y+" || andere == "Z+" || andere == "A+" || andere == "B+")
        return "X+";
    if (andere == "X+")
        return "Y+";
    return andere;
}

std::string MittelpunktBeschriftung(char achse, bool englisch)
{
    return Einsetzen(kMittelpunktAchse.Text(englisch), {std::string(1, achse)});
}

int32_t AnzahlAusWert(double anzahl)
{
    // Counts truncate toward zero; anything beyond the fields' three digits is
    // out of every range anyway, and casting it could overflow.
    if (!std::isfinite(anzahl) || anzahl <= -1.0e6 || anzahl >= 1.0e6)
        return 0;
    return static_cast<int32_t>(std::trunc(anzahl));
}

ListenZeilen N_EckListenZeilen(uint8_t g3, double anzahl, double chi, double d, double xMitte, double yMitte,
                               const ListenFormat& f)
{
    const int n = AnzahlAusWert(anzahl);
    if (g3 > 1 || n < 3 || n > kMaxPunkte || !AlleEndlich(chi, d, xMitte, yMitte))
        return {};
    const bool en = Englisch(f);
    ListenZeilen z;
    z.reserve(static_cast<size_t>(n) + 2);
    z.push_back(Einsetzen(kN_EckKopf.Text(en), {std::to_string(n)}));
    z.push_back(Richtung(g3, en));
    const double teilung = 360.0 / n;
    bool fehler = false;
    for (int k = 1; k <= n; ++k) {
        double a;
        if (g3 == 1) {
            a = chi + (k - 1) * teilung;
        } else {
            a = chi - (k - 1) * teilung;
            if (a < -90.0)
                a += 360.0;
        }
        const Punkt p = PunktAufKreis(xMitte, yMitte, d, a);
        fehler = fehler || !Endlich(p);
        z.push_back(PunktZeile(k, f.achse1, f.achse2, p, f));
    }
    return OhneFehler(std::move(z), fehler);
}

ListenZeilen EllipseListenZeilen(uint8_t g3, double anzahl, double chi, double dGross, double dKlein,
                                 double xMitte, double yMitte, const ListenFormat& f)
{
    const int n = AnzahlAusWert(anzahl);
    if (g3 > 1 || n < 20 || n > kMaxPunkte || !AlleEndlich(chi, dGross, dKlein, xMitte) || !std::isfinite(yMitte))
        return {};
    const bool en = Englisch(f);
    ListenZeilen z;
    z.reserve(static_cast<size_t>(n) + 2);
    z.push_back(Einsetzen(kEllipseKopf.Text(en), {std::to_string(n), Richtung(g3, en)}));
    const long double a1 = static_cast<long double>(dGross) / 2.0L;
    const long double a2 = static_cast<long double>(dKlein) / 2.0L;
    bool fehler = false;
    Punkt erster;
    for (int k = 1; k <= n; ++k) {
        const double schritt = (k - 1) * 360.0 / n;
        const double a = g3 == 1 ? chi + schritt : chi - schritt;
        const Punkt p{xMitte + a1 * CosGrad(a), yMitte + a2 * SinGrad(a)};
        if (k == 1)
            erster = p;
        fehler = fehler || !Endlich(p);
        z.push_back(PunktZeile(k, f.achse1, f.achse2, p, f));
    }
    z.push_back(EndZeile(f.achse1, f.achse2, erster, f.nummeriert, f));
    return OhneFehler(std::move(z), fehler);
}

ListenZeilen LochkreisListenZeilen(double anzahl, double chi, double d, double xMitte, double yMitte,
                                   const ListenFormat& f)
{
    const int n = AnzahlAusWert(anzahl);
    if (n < 1 || n > kMaxPunkte || !AlleEndlich(chi, d, xMitte, yMitte))
        return {};
    const bool en = Englisch(f);
    ListenZeilen z;
    z.reserve(static_cast<size_t>(n) + 1);
    z.push_back(Einsetzen((n == 1 ? kLochkreisKopfEins : kLochkreisKopf).Text(en), {std::to_string(n)}));
    // A single hole may start anywhere in -360..360; bring it into the range
    // the circle rule expects.
    if (chi < -90.0)
        chi += 360.0;
    const double teilung = 360.0 / n;
    bool fehler = false;
    for (int k = 1; k <= n; ++k) {
        const double a = chi + (k - 1) * teilung;
        const Punkt p = PunktAufKreis(xMitte, yMitte, d, a);
        fehler = fehler || !Endlich(p);
        z.push_back(PunktZeile(k, 'X', 'Y', p, f));
    }
    return OhneFehler(std::move(z), fehler);
}

ListenZeilen AbwicklungListenZeilen(int32_t teilung, double radius, double alphaGrad, double chiGrad,
                                    const ListenFormat& f, double umfang)
{
    const std::vector<Punkt> punkte = AbwicklungPunkte(teilung, radius, alphaGrad, chiGrad, umfang);
    if (punkte.empty())
        return {};
    const bool en = Englisch(f);
    ListenZeilen z;
    z.reserve(punkte.size() + 1);
    z.push_back(Einsetzen(kAbwicklungKopf.Text(en), {std::to_string(teilung)}));
    for (size_t k = 0; k + 1 < punkte.size(); ++k)
        z.push_back(PunktZeile(static_cast<int>(k) + 1, 'X', 'Y', punkte[k], f));
    z.push_back(EndZeile('X', 'Y', punkte.back(), true, f));
    return z;
}

}  // namespace cf
