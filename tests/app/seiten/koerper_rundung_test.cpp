// True bodies, their values rounded to the decimals the fields show, with
// more values than the solving case uses. Whatever a true body rounds to is
// accepted; moved a few units of its last digit outside what the others
// allow, one value is refused. The bodies come from fixed seeds, some at
// random, some with the extra value one or two units of its last digit off
// (still agreeing), some at the corner of the rounding box where a value
// computed again lies at the very edge of its range; among them flat
// frustums and frustums whose ends are nearly equal.
//
// The frustums and the square-based pyramid are typed through the live page
// in orders that leave it waiting until the last value, in both languages.
// The other bodies compute as soon as any sufficient set is typed, so the
// page never holds more than that; their solvers are judged on the same sets
// directly.
//
// Values may be typed at different roundings (the rounding changed while the
// user was typing): each is judged over its own. An accepted set keeps
// every typed value as typed and reckons the rows it leaves empty from the
// typed values, by the formulas its worked formulas show: each line of them
// gives its result on the numbers it shows, a typed number standing for
// exactly what was typed. On the page, a change of the rounding while typing
// never changes what was typed.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/koerper/seite_koerper.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/koerper.h"
#include "modules/koerperstumpf.h"
#include "platform/meldung.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "texts/formel_rechner.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace cf::test {
namespace {

QString N(const std::string& s) { return QString::fromStdString(s); }
std::string Zeile(int z) { return "NumEdit_Koerper" + std::to_string(z); }

using Zeilen = std::array<double, 8>;  // Wert1 to Wert8, 0: not given
// The decimals each row was typed at; -1 everywhere: nothing is checked.
using Stellen = std::array<int, 8>;

Stellen Ueberall(int stellen)
{
    Stellen s;
    s.fill(stellen);
    return s;
}

int Feinste(const Stellen& s) { return *std::max_element(s.begin(), s.end()); }

// What a body's solver makes of a set of rows.
enum class Stand { Wartet, Berechnet, Anders };
struct Geloest {
    Stand stand = Stand::Anders;
    Zeilen wert{};
    int widerspruchZeile = 0;  // a typed row the others contradict
    // Typed rows the solving case would have computed, kept as typed.
    std::array<bool, 8> gehalten{};
    std::array<double, 2> plus{};  // the result rows 9 and 10
};

template <class Ergebnis>
void Uebernehmen(const Ergebnis& r, Geloest& g)
{
    std::copy(r.wert.begin(), r.wert.begin() + 8, g.wert.begin());
    std::copy(r.gehalten.begin(), r.gehalten.begin() + 8, g.gehalten.begin());
    std::copy(r.wert.begin() + 8, r.wert.end(), g.plus.begin());
    g.widerspruchZeile = r.meldung == MeldungId::KoerperWiderspruch ? r.widerspruchZeile : 0;
}
using Loeser = std::function<Geloest(const Zeilen&, const Stellen&)>;

// 'quadrat': the user agrees to a square base when asked.
Loeser Koerper(KoerperErgebnis (*loesen)(const KoerperEingabe&), bool quadrat = false)
{
    return [loesen, quadrat](const Zeilen& z, const Stellen& stellen) {
        KoerperEingabe e;
        std::copy(z.begin(), z.begin() + 6, e.wert.begin());
        e.kommastellen = Feinste(stellen);
        std::copy(stellen.begin(), stellen.begin() + 6, e.stellen.begin());
        e.quadratBestaetigt = quadrat;
        const KoerperErgebnis r = loesen(e);
        Geloest g;
        g.stand = r.ausgang == Ausgang::Berechnet                   ? Stand::Berechnet
                  : r.ausgang == Ausgang::Nichts && !r.quadratFrage ? Stand::Wartet
                                                                    : Stand::Anders;
        Uebernehmen(r, g);
        return g;
    };
}

Geloest Kegelstumpf(const Zeilen& z, const Stellen& stellen)
{
    std::array<double, 7> w{};
    std::copy(z.begin(), z.begin() + 7, w.begin());
    const KegelstumpfErgebnis r =
        KegelstumpfLoesen(w, TippStellen(Feinste(stellen), std::vector<int>(stellen.begin(), stellen.begin() + 7)));
    Geloest g;
    g.stand = r.ausgang == Ausgang::Berechnet ? Stand::Berechnet
              : r.ausgang == Ausgang::Nichts  ? Stand::Wartet
                                              : Stand::Anders;
    Uebernehmen(r, g);
    return g;
}

Geloest Pyramidenstumpf(const Zeilen& z, const Stellen& stellen)
{
    PyramidenstumpfEingabe e;
    e.kommastellen = std::max(0, Feinste(stellen));
    e.stellen = stellen;
    for (size_t i = 0; i < 8; ++i) {
        e.wert[i] = z[i];
        e.text[i] = z[i] > 0 ? FormatiereZahl(z[i], stellen[i] < 0 ? e.kommastellen : stellen[i], '.') : "";
    }
    const PyramidenstumpfErgebnis r = PyramidenstumpfRechnen(e);
    Geloest g;
    g.stand = r.ausgang == Ausgang::Berechnet ? Stand::Berechnet
              : r.ausgang == Ausgang::Nichts  ? Stand::Wartet
                                              : Stand::Anders;
    // Without a volume the truncated pyramid still shows the sides and areas
    // it derived; the page waits all the same.
    Uebernehmen(r, g);
    return g;
}

// Every row, 1 to 10, as the worked formulas and the result blocks reckon
// it from the typed rows of a kind's set, each read as typed (a typed s
// gives the curved surface, never one computed again); 0 where a row is
// not shown.
using Alle = std::array<double, 10>;
using Formeln = std::function<Alle(const Zeilen&)>;

using LD = long double;
constexpr LD kPi = 3.141592653589793238462643383279502884L;

Alle MitGetippten(const Zeilen& t, std::initializer_list<std::pair<int, LD>> berechnet)
{
    Alle a{};
    std::copy(t.begin(), t.end(), a.begin());
    for (const auto& [zeile, wert] : berechnet)
        a[zeile - 1] = static_cast<double>(wert);
    return a;
}

Alle PrismaFormeln(const Zeilen& t)
{
    const LD a = t[0], b = t[1], h = t[2];
    return MitGetippten(t, {{9, 2 * (a * b + b * h + a * h)}});
}

Alle ZylinderFormeln(const Zeilen& t)
{
    const LD D = t[1], h = t[2];
    return MitGetippten(t, {{4, D * D * kPi / 4}, {9, kPi * D * h}, {10, (D / 2 + h) * kPi * D}});
}

Alle NichtsZuRechnen(const Zeilen& t) { return MitGetippten(t, {}); }

LD PyramidenMantel(LD a, LD b, LD h) { return a * std::sqrt(h * h + b * b / 4) + b * std::sqrt(h * h + a * a / 4); }

// Height and a square's area; the volume or the edge typed beside them.
Alle PyramideQuadratFormeln(const Zeilen& t)
{
    const LD h = t[2], a = std::sqrt(static_cast<LD>(t[4]));
    return MitGetippten(t, {{1, a},
                            {2, a},
                            {4, t[3] > 0 ? t[3] : std::sqrt(a * a / 2 + h * h)},
                            {6, t[5] > 0 ? t[5] : a * a * h / 3},
                            {9, PyramidenMantel(a, a, h)}});
}

Alle PyramideSVFormeln(const Zeilen& t)
{
    const LD a = t[0], b = t[1], h = t[2];
    return MitGetippten(t, {{5, a * b}, {9, PyramidenMantel(a, b, h)}});
}

// The side b from a, h and the edge s; area and volume typed beside them.
Alle PyramideAusKanteFormeln(const Zeilen& t)
{
    const LD a = t[0], h = t[2], s = t[3];
    const LD b = std::sqrt(4 * s * s - a * a - 4 * h * h);
    return MitGetippten(t, {{2, b}, {9, PyramidenMantel(a, b, h)}});
}

Alle KegelSVFormeln(const Zeilen& t)
{
    const LD D = t[0], h = t[1], s = t[2];
    return MitGetippten(t, {{4, kPi * D * D / 4},
                            {9, kPi * D * s / 2},
                            {10, (kPi * D / 2) * (D / 2 + std::sqrt(D * D / 4 + h * h))}});
}

// A truncated cone from D and d (or the areas), h or s; the volume from
// them where it is not typed.
Alle KegelstumpfFormeln(const Zeilen& t)
{
    const LD D = t[0] > 0 ? t[0] : std::sqrt(4 * static_cast<LD>(t[4]) / kPi);
    const LD d = t[1] > 0 ? t[1] : std::sqrt(4 * static_cast<LD>(t[5]) / kPi);
    const LD halb = (D - d) / 2;
    LD h = t[2] > 0 ? t[2] : std::sqrt(static_cast<LD>(t[3]) * t[3] - halb * halb);
    if (!(t[2] > 0) && t[3] > 0 && t[6] > 0) {
        // Side and volume typed: the height from the one that fixes it more
        // closely, each value off by the same half unit.
        const LD summe = D * D + D * d + d * d;
        const LD hv = 12 * static_cast<LD>(t[6]) / (kPi * summe);
        const LD ausSeite = (t[3] + halb) / h;
        const LD ausVolumen = hv * (1 / static_cast<LD>(t[6]) + 3 * (D + d) / summe);
        if (!(h > 0) || ausVolumen < ausSeite)
            h = hv;
    }
    const LD s = t[3] > 0 ? t[3] : std::sqrt(h * h + halb * halb);
    const LD mantel = (D + d) * kPi * s / 2;
    return MitGetippten(t, {{1, D},
                            {2, d},
                            {3, h},
                            {4, s},
                            {5, t[4] > 0 ? t[4] : D * D * kPi / 4},
                            {6, t[5] > 0 ? t[5] : d * d * kPi / 4},
                            {7, t[6] > 0 ? t[6] : kPi * h / 12 * (D * D + d * d + D * d)},
                            {9, mantel},
                            {10, kPi / 4 * (d * d + D * D) + mantel}});
}

// A truncated pyramid from its sides (a width from a typed area and
// length) and h; a typed area read as typed, the volume from them where it
// is not typed (the prismatoid's rule, which the frustum's own rule equals
// when the ends are alike).
Alle PyramidenstumpfFormeln(const Zeilen& t)
{
    const LD L1 = t[0], L2 = t[3], B2 = t[4], h = t[6];
    const LD B1 = t[1] > 0 ? t[1] : t[2] / L1;
    const LD A1 = t[2] > 0 ? t[2] : L1 * B1, A2 = t[5] > 0 ? t[5] : L2 * B2;
    const LD mantel = (L1 + L2) * std::sqrt(h * h + (B1 - B2) * (B1 - B2) / 4) +
                      (B1 + B2) * std::sqrt(h * h + (L1 - L2) * (L1 - L2) / 4);
    return MitGetippten(t, {{2, B1},
                            {3, A1},
                            {6, A2},
                            {8, t[7] > 0 ? t[7] : h / 6 * (A1 + A2 + (L1 + L2) * (B1 + B2))},
                            {9, mantel}});
}

// One kind of over-determined set of a body.
struct Art {
    const char* name;
    const char* werkzeug;
    Loeser loesen;
    // The rows that fix a true body, and a true body from a seed.
    std::vector<int> bestimmend;
    std::function<std::vector<double>(std::mt19937&)> zufall;
    std::vector<int> getippt;  // the rows typed, values from the true body
    int verschoben;            // the row moved outside its range
    Formeln formeln;           // every row from the rows typed
    bool seite = true;         // the page can hold the set (see above)
};

void PrintTo(const Art& a, std::ostream* os) { *os << a.name; }

double Gleich(std::mt19937& g, double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }

const Art kArten[] = {
    {"PrismaDV", "ToolButt_Prisma", Koerper(&PrismaLoesen), {1, 2, 3},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 9), Gleich(g, 1, 9)}; },
     {1, 2, 3, 4, 5}, 5, &PrismaFormeln, false},
    {"ZylinderV", "ToolButt_Zylinder", Koerper(&ZylinderLoesen), {2, 3},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 9)}; }, {2, 3, 5}, 5, &ZylinderFormeln, false},
    {"HohlzylinderV", "ToolButt_Hohlzylinder", Koerper(&HohlzylinderLoesen), {2, 3, 4},
     [](std::mt19937& g) {
         const double D = Gleich(g, 3, 9);
         return std::vector<double>{D, D * Gleich(g, 0.2, 0.8), Gleich(g, 1, 9)};
     },
     {2, 3, 4, 5}, 5, &NichtsZuRechnen, false},
    // Height and area ask for the base; the user agrees to a square. The
    // volume is checked before the question, the edge after it.
    {"PyramideQuadratV", "ToolButt_Pyramide", Koerper(&PyramideLoesen, true), {3, 5},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 50)}; }, {3, 5, 6}, 6, &PyramideQuadratFormeln},
    {"PyramideQuadratS", "ToolButt_Pyramide", Koerper(&PyramideLoesen, true), {3, 5},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 50)}; }, {3, 5, 4}, 4, &PyramideQuadratFormeln},
    {"PyramideSV", "ToolButt_Pyramide", Koerper(&PyramideLoesen), {1, 2, 3},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 9), Gleich(g, 1, 9)}; },
     {1, 2, 3, 4, 6}, 4, &PyramideSVFormeln, false},
    {"PyramideAusKanteAV", "ToolButt_Pyramide", Koerper(&PyramideLoesen), {1, 2, 3},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 9), Gleich(g, 1, 9)}; },
     {1, 3, 4, 5, 6}, 6, &PyramideAusKanteFormeln, false},
    {"KugelOV", "ToolButt_Kugel", Koerper(&KugelLoesen), {2},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9)}; }, {2, 3, 4}, 4, &NichtsZuRechnen, false},
    {"KegelSV", "ToolButt_Kegel", Koerper(&KegelLoesen), {1, 2},
     [](std::mt19937& g) { return std::vector<double>{Gleich(g, 1, 9), Gleich(g, 1, 9)}; }, {1, 2, 3, 5}, 3, &KegelSVFormeln, false},
    {"KegelstumpfSV", "ToolButt_Kegelstumpf", &Kegelstumpf, {1, 2, 3},
     [](std::mt19937& g) {
         const double D = Gleich(g, 3, 9);
         return std::vector<double>{D, D * Gleich(g, 0.2, 0.8), Gleich(g, 1, 9)};
     },
     {1, 2, 3, 4, 7}, 7, &KegelstumpfFormeln},
    // A flat frustum from its side: the height reacts strongly to s. Flatter
    // than this, the rounded side no longer reaches over the rounded
    // diameters at two decimals and no height can be computed at all.
    {"KegelstumpfFlachAusDerSeite", "ToolButt_Kegelstumpf", &Kegelstumpf, {1, 2, 3},
     [](std::mt19937& g) {
         const double D = Gleich(g, 20, 60);
         return std::vector<double>{D, D * Gleich(g, 0.5, 0.7), Gleich(g, 0.8, 1.5)};
     },
     {1, 2, 4, 7}, 7, &KegelstumpfFormeln},
    // Nearly a cylinder: the ends differ by a few hundredths.
    {"KegelstumpfFastZylinder", "ToolButt_Kegelstumpf", &Kegelstumpf, {1, 2, 3},
     [](std::mt19937& g) {
         const double D = Gleich(g, 3, 9);
         return std::vector<double>{D, D - Gleich(g, 0.02, 0.05), Gleich(g, 1, 9)};
     },
     {1, 2, 3, 4, 7}, 7, &KegelstumpfFormeln},
    {"KegelstumpfAusFlaechen", "ToolButt_Kegelstumpf", &Kegelstumpf, {1, 2, 3},
     [](std::mt19937& g) {
         const double D = Gleich(g, 3, 9);
         return std::vector<double>{D, D * Gleich(g, 0.2, 0.8), Gleich(g, 1, 9)};
     },
     {3, 5, 6, 7}, 7, &KegelstumpfFormeln},
    {"PyramidenstumpfV", "ToolButt_Pyramidenstumpf", &Pyramidenstumpf, {1, 2, 4, 5, 7},
     [](std::mt19937& g) {
         const double l = Gleich(g, 3, 9), b = Gleich(g, 3, 9), k = Gleich(g, 0.2, 0.8);
         return std::vector<double>{l, b, l * k, b * Gleich(g, 0.2, 0.8), Gleich(g, 1, 9)};
     },
     {1, 2, 4, 5, 7, 8}, 8, &PyramidenstumpfFormeln},
    // The bottom from its length and area, the top from its sides.
    {"PyramidenstumpfFlaecheUntenV", "ToolButt_Pyramidenstumpf", &Pyramidenstumpf, {1, 2, 4, 5, 7},
     [](std::mt19937& g) {
         const double l = Gleich(g, 3, 9), b = Gleich(g, 3, 9);
         return std::vector<double>{l, b, l * Gleich(g, 0.2, 0.8), b * Gleich(g, 0.2, 0.8), Gleich(g, 1, 9)};
     },
     {1, 3, 4, 5, 7, 8}, 8, &PyramidenstumpfFormeln},
    // Nearly a prism, and very flat.
    {"PyramidenstumpfFastPrisma", "ToolButt_Pyramidenstumpf", &Pyramidenstumpf, {1, 2, 4, 5, 7},
     [](std::mt19937& g) {
         const double l = Gleich(g, 3, 9), b = Gleich(g, 3, 9);
         return std::vector<double>{l, b, l - Gleich(g, 0.02, 0.05), b - Gleich(g, 0.02, 0.05), Gleich(g, 1, 9)};
     },
     {1, 2, 4, 5, 7, 8}, 8, &PyramidenstumpfFormeln},
    {"PyramidenstumpfFlach", "ToolButt_Pyramidenstumpf", &Pyramidenstumpf, {1, 2, 4, 5, 7},
     [](std::mt19937& g) {
         const double l = Gleich(g, 3, 9), b = Gleich(g, 3, 9);
         return std::vector<double>{l, b, l * Gleich(g, 0.2, 0.8), b * Gleich(g, 0.2, 0.8), Gleich(g, 0.05, 0.3)};
     },
     {1, 2, 4, 5, 7, 8}, 8, &PyramidenstumpfFormeln},
};

double Einheit(int stellen) { return std::pow(10.0, -stellen); }
double Gerundet(double v, int stellen) { return std::stod(FormatiereZahl(v, stellen, '.')); }
// What a field holds once this value is typed at these decimals.
long double AlsGetippt(double v, int stellen) { return std::stold(FormatiereZahl(v, stellen, '.')); }

// Every row of the true body with these defining values.
Zeilen Koerperwerte(const Art& a, const std::vector<double>& bestimmend)
{
    Zeilen z{};
    for (size_t i = 0; i < a.bestimmend.size(); ++i)
        z[a.bestimmend[i] - 1] = bestimmend[i];
    return a.loesen(z, Ueberall(-1)).wert;
}

// The range row 'zeile' takes over the corners of the box in which each
// row the solving case uses lies within half a unit of the last digit it was
// typed with. The rows it would compute again over typed ones play no part.
std::pair<double, double> Bereich(const Art& a, const Zeilen& gesetzt, int zeile, const Stellen& stellen)
{
    Zeilen basis = gesetzt;
    basis[zeile - 1] = 0;
    const Geloest geloest = a.loesen(basis, stellen);
    std::vector<int> frei;
    for (int z = 1; z <= 8; ++z) {
        if (!(basis[z - 1] > 0))
            continue;
        if (geloest.stand == Stand::Berechnet && geloest.gehalten[z - 1])
            basis[z - 1] = 0;
        else
            frei.push_back(z);
    }
    double mn = INFINITY, mx = -INFINITY;
    for (unsigned ecke = 0; ecke < (1u << frei.size()); ++ecke) {
        Zeilen p = basis;
        for (size_t i = 0; i < frei.size(); ++i)
            p[frei[i] - 1] += ((ecke >> i) & 1 ? 0.5 : -0.5) * Einheit(stellen[frei[i] - 1]);
        const Geloest g = a.loesen(p, Ueberall(-1));
        if (g.stand != Stand::Berechnet)
            continue;
        mn = std::min(mn, g.wert[zeile - 1]);
        mx = std::max(mx, g.wert[zeile - 1]);
    }
    return {mn, mx};
}

// A typed set and the true body it came from.
struct Satz {
    std::string name;
    Zeilen wahr{};
    Zeilen getippt{};  // the typed rows, each rounded to the decimals it is typed at
};

Satz SatzRunden(const std::vector<int>& zeilen, const std::string& name, const Zeilen& wahr, const Stellen& stellen)
{
    Satz s{name, wahr, {}};
    for (int z : zeilen)
        s.getippt[z - 1] = Gerundet(wahr[z - 1], stellen[z - 1]);
    return s;
}

// From one seed: a body at random, and the bodies at the two corners of its
// rounding box where the moved row is largest and smallest. 'zeilen' the
// rows typed (the kind's own set when empty).
std::vector<Satz> Saetze(const Art& a, unsigned seed, const Stellen& stellen, std::vector<int> zeilen = {})
{
    if (zeilen.empty())
        zeilen = a.getippt;
    std::mt19937 g(seed);
    const std::vector<double> mitte = a.zufall(g);
    std::vector<Satz> saetze{SatzRunden(zeilen, "random", Koerperwerte(a, mitte), stellen)};
    // A true body within the rounding of the defining rows whose extra
    // value rounds two (else one) units of its last digit off the one the
    // typed defining rows give: every typed value is that body's, rounded.
    const int v = a.verschoben;
    if (std::find(zeilen.begin(), zeilen.end(), v) != zeilen.end()) {
        const size_t n = mitte.size();
        const double einheit = Einheit(stellen[v - 1]);
        std::vector<double> gerundet(n);
        for (size_t i = 0; i < n; ++i)
            gerundet[i] = Gerundet(mitte[i], stellen[a.bestimmend[i] - 1]);
        const double ausDenGetippten = Gerundet(Koerperwerte(a, gerundet)[v - 1], stellen[v - 1]);
        std::optional<Satz> daneben;
        int bisher = 0;
        for (double t : {0.49, 0.4, 0.3, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001})
            for (unsigned ecke = 0; ecke < (1u << n); ++ecke) {
                std::vector<double> p(n);
                for (size_t i = 0; i < n; ++i)
                    p[i] = gerundet[i] + ((ecke >> i) & 1 ? t : -t) * Einheit(stellen[a.bestimmend[i] - 1]);
                const Zeilen w = Koerperwerte(a, p);
                if (!(w[v - 1] > 0))
                    continue;
                Satz x = SatzRunden(zeilen, "", w, stellen);
                const int ab = static_cast<int>(std::lround(std::fabs(x.getippt[v - 1] - ausDenGetippten) / einheit));
                if ((ab == 1 || ab == 2) && ab > bisher) {
                    bisher = ab;
                    x.name = ab == 2 ? "two units off" : "one unit off";
                    daneben = x;
                }
            }
        if (daneben)
            saetze.push_back(*daneben);
    }
    Zeilen groesst{}, kleinst{};
    double mx = -INFINITY, mn = INFINITY;
    const size_t n = mitte.size();
    for (unsigned ecke = 0; ecke < (1u << n); ++ecke) {
        std::vector<double> p(n);
        for (size_t i = 0; i < n; ++i) {
            const int st = stellen[a.bestimmend[i] - 1];
            p[i] = Gerundet(mitte[i], st) + ((ecke >> i) & 1 ? 0.49 : -0.49) * Einheit(st);
        }
        const Zeilen w = Koerperwerte(a, p);
        const double v = w[a.verschoben - 1];
        if (!(v > 0))
            continue;
        if (v > mx)
            mx = v, groesst = w;
        if (v < mn)
            mn = v, kleinst = w;
    }
    saetze.push_back(SatzRunden(zeilen, "largest corner", groesst, stellen));
    saetze.push_back(SatzRunden(zeilen, "smallest corner", kleinst, stellen));
    return saetze;
}

// The page waits until the last value of this order: no earlier part of
// the set computes, is refused, asks, or fills a row that is still to be
// typed.
bool Wartet(const Art& a, const std::vector<int>& reihe, const Zeilen& getippt, const Stellen& stellen)
{
    Zeilen teil{};
    for (size_t i = 0; i + 1 < reihe.size(); ++i) {
        teil[reihe[i] - 1] = getippt[reihe[i] - 1];
        const Geloest x = a.loesen(teil, stellen);
        if (x.stand != Stand::Wartet)
            return false;
        for (size_t k = i + 1; k < reihe.size(); ++k)
            if (x.wert[reihe[k] - 1] > 0)
                return false;
    }
    return true;
}

// Up to two orders of typing in which the page waits until the last value.
// The rows in 'vorn' come first.
std::vector<std::vector<int>> Reihenfolgen(const Art& a, const Zeilen& getippt, const Stellen& stellen, unsigned seed,
                                           const std::vector<int>& vorn = {})
{
    std::vector<std::vector<int>> gefunden;
    std::vector<int> r = vorn;
    for (int z : a.getippt)
        if (std::find(vorn.begin(), vorn.end(), z) == vorn.end())
            r.push_back(z);
    const auto mitte = r.begin() + static_cast<std::ptrdiff_t>(vorn.size());
    std::mt19937 g(seed);
    for (int versuch = 0; versuch < 200 && gefunden.size() < 2; ++versuch) {
        std::shuffle(r.begin(), mitte, g);
        std::shuffle(mitte, r.end(), g);
        if (Wartet(a, r, getippt, stellen) && std::find(gefunden.begin(), gefunden.end(), r) == gefunden.end())
            gefunden.push_back(r);
    }
    return gefunden;
}

// Every order of typing in which the page waits until the last value.
std::vector<std::vector<int>> JedeReihenfolge(const Art& a, const Zeilen& getippt, const Stellen& stellen)
{
    std::vector<std::vector<int>> gefunden;
    std::vector<int> r = a.getippt;
    std::sort(r.begin(), r.end());
    do {
        if (Wartet(a, r, getippt, stellen))
            gefunden.push_back(r);
    } while (std::next_permutation(r.begin(), r.end()));
    return gefunden;
}

// The set with the moved row a few units of its last digit beyond what the
// others allow, on the side of the corner the body lies at; none for a body
// at random.
bool Verschoben(const Art& a, const Satz& s, const Stellen& stellen, Zeilen& falsch)
{
    if (s.name == "random")
        return false;
    const int st = stellen[a.verschoben - 1];
    const auto [mn, mx] = Bereich(a, s.getippt, a.verschoben, stellen);
    falsch = s.getippt;
    const double draussen =
        s.name == "largest corner" ? Gerundet(mx, st) + 3 * Einheit(st) : Gerundet(mn, st) - 3 * Einheit(st);
    falsch[a.verschoben - 1] = Gerundet(draussen, st);
    return true;
}

// The roundings a set is typed at: every row at one, or the first half of
// the rows typed at 'vorn' and the rest at 'hinten', as when the rounding
// changes while typing.
struct Rundung {
    int vorn;
    int hinten;
};

std::vector<int> ErsteHaelfte(const std::vector<int>& zeilen)
{
    return std::vector<int>(zeilen.begin(),
                            zeilen.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(1, zeilen.size() / 2)));
}

// 'vorn' the rows typed first.
Stellen RundungJeZeile(const Rundung& r, const std::vector<int>& vorn)
{
    Stellen s = Ueberall(r.hinten);
    for (int z : vorn)
        s[z - 1] = r.vorn;
    return s;
}

std::string Beschreibung(const Stellen& stellen, const Satz& s)
{
    std::string zeilen;
    for (int z = 1; z <= 8; ++z)
        if (s.getippt[z - 1] > 0)
            zeilen += " " + std::to_string(z) + ":" + FormatiereZahl(s.getippt[z - 1], stellen[z - 1], '.');
    return s.name + ", typed" + zeilen;
}

// Every set of every seed and rounding of a kind: one rounding for every
// row by default.
template <class Pruefen>
void JederSatz(const Art& a, Pruefen pruefen,
               const std::vector<Rundung>& rundungen = {{2, 2}, {3, 3}, {4, 4}, {8, 8}})
{
    for (const Rundung& r : rundungen)
        for (unsigned seed : {11u, 23u, 47u}) {
            const Stellen stellen = RundungJeZeile(r, ErsteHaelfte(a.getippt));
            const int art = r.vorn == r.hinten ? r.vorn : r.vorn * 10 + r.hinten;
            const unsigned satzSeed = seed * 100 + static_cast<unsigned>(art);
            for (const Satz& s : Saetze(a, satzSeed, stellen)) {
                SCOPED_TRACE(std::to_string(r.vorn) + "/" + std::to_string(r.hinten) + " decimals, seed " +
                             std::to_string(seed) + ", " + Beschreibung(stellen, s));
                pruefen(stellen, seed, s);
            }
        }
}

// The rows of an accepted set as its worked formulas reckon them from the
// typed values as typed: every typed row exactly as typed, every other row
// the formula on the typed rows (to the last bits of the arithmetic).
// 'wert' rows 1 to 10.
void AusDenGetippten(const Art& a, const Alle& wert, const Zeilen& getippt)
{
    if (!a.formeln)
        return;
    const Alle soll = a.formeln(getippt);
    for (int z = 1; z <= 10; ++z) {
        SCOPED_TRACE("row " + std::to_string(z));
        if (z <= 8 && getippt[z - 1] > 0) {
            EXPECT_EQ(wert[z - 1], getippt[z - 1]) << "as typed";
        } else if (soll[z - 1] > 0) {
            EXPECT_NEAR(wert[z - 1], soll[z - 1], 1e-12 * std::max(1.0, soll[z - 1])) << "from the typed values";
        }
    }
}

Alle AlleZeilen(const Geloest& g)
{
    Alle a{};
    std::copy(g.wert.begin(), g.wert.end(), a.begin());
    a[8] = g.plus[0];
    a[9] = g.plus[1];
    return a;
}

class KoerperRundung : public ::testing::TestWithParam<Art> {};

// Each row typed at one rounding, and the first half of them at another one
// than the rest, both ways.
const std::vector<Rundung> kJedeRundung = {{2, 2}, {3, 3}, {4, 4}, {8, 8}, {4, 2}, {2, 4}, {8, 3}};

TEST_P(KoerperRundung, TheSolverAcceptsWhatATrueBodyRoundsToAndNamesAValueOutsideItsRange)
{
    const Art& a = GetParam();
    int daneben = 0;
    JederSatz(
        a,
        [&a, &daneben](const Stellen& stellen, unsigned, const Satz& s) {
            daneben += s.name.find("off") != std::string::npos;
            const Geloest g = a.loesen(s.getippt, stellen);
            ASSERT_EQ(g.stand, Stand::Berechnet);
            // Every typed value comes back as typed, the one the case would
            // have computed again among them; what the set leaves empty
            // comes from a body that every typed value fits.
            bool gehalten = false;
            for (int z = 1; z <= 8; ++z)
                if (s.getippt[z - 1] > 0) {
                    EXPECT_EQ(g.wert[z - 1], s.getippt[z - 1]) << "row " << z;
                    gehalten = gehalten || g.gehalten[z - 1];
                }
            EXPECT_TRUE(gehalten) << "no typed value beside the case's own";
            AusDenGetippten(a, AlleZeilen(g), s.getippt);
            Zeilen falsch;
            if (!Verschoben(a, s, stellen, falsch))
                return;
            const Geloest r = a.loesen(falsch, stellen);
            EXPECT_EQ(r.stand, Stand::Anders);
            EXPECT_EQ(r.widerspruchZeile, a.verschoben);
        },
        kJedeRundung);
    EXPECT_GT(daneben, 0) << "no set with its extra value off the others";
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperRundung, ::testing::ValuesIn(kArten),
                         [](const ::testing::TestParamInfo<Art>& i) { return std::string(i.param.name); });

class KoerperRundungSeite : public SeitenTest, public ::testing::WithParamInterface<Art> {
protected:
    void TearDown() override
    {
        G.Sprache = "DE";
        SeitenTest::TearDown();
    }

    // The body's page in that language: set up anew, with its captions.
    void Oeffnen(const char* werkzeug, bool englisch)
    {
        G.Sprache = englisch ? "EN" : "DE";
        f->ToolKnopf(N("ToolButt_Kreis"))->click();
        f->ToolKnopf(N(werkzeug))->click();
        Abarbeiten();
        ASSERT_EQ(f->Komp<QPushButton>(N("ButtonKoerperNeu"))->text(), QString::fromLatin1(englisch ? "NEW" : "NEU"));
    }

    void Runden(int stellen)
    {
        RundungWaehlen(f, stellen);
        Abarbeiten();
        m_runden = stellen;
    }

    // Clears the page and types the rows in this order, each field clicked
    // and typed over at the decimals of its row, the rounding chosen anew
    // first where they differ from the fields'; then the user moves on to
    // NEW. The square-base question is answered OK and left out of the boxes.
    void Eintippen(const std::vector<int>& reihe, const Zeilen& werte, const Stellen& stellen)
    {
        Klick("ButtonKoerperNeu");
        m_boxen.boxen.clear();
        m_boxen.antworten = {ID_OK};
        for (int z : reihe) {
            if (stellen[z - 1] != m_runden)
                Runden(stellen[z - 1]);
            TNumEdit* e = Feld(Zeile(z).c_str());
            e->setFocus(Qt::MouseFocusReason);
            Abarbeiten();
            ASSERT_TRUE(e->isEnabled() && !e->isReadOnly()) << Zeile(z);
            e->selectAll();
            QTest::keyClicks(e, N(FormatiereZahl(werte[z - 1], stellen[z - 1], '.')));
            Abarbeiten();
        }
        f->Widget(N("ButtonKoerperNeu"))->setFocus(Qt::MouseFocusReason);
        Abarbeiten();
        m_boxen.antworten.clear();
        const auto frage = [](const FakeMeldungen::Box& b) { return b.flags == MB_OKCANCEL; };
        m_boxen.boxen.erase(std::remove_if(m_boxen.boxen.begin(), m_boxen.boxen.end(), frage), m_boxen.boxen.end());
    }

    std::string Caption(int z) const
    {
        return f->Komp<QLabel>(N("LabelKoerper" + std::to_string(z)))->text().toStdString();
    }

    // A result stands, reached at the rounding the page shows now: every
    // typed row reads as typed, at the decimals it was typed with, in the
    // worked formulas (a given value, no line computes it, and every line
    // left gives its result) and in the carried block; in its field in the
    // format of each rounding chosen after the result, on to 'ende', and on
    // the print as its field shows it. The carry leaves the page; the body
    // is picked again.
    void GetippteBleiben(const char* werkzeug, const Zeilen& getippt, const Stellen& stellen, int ende)
    {
        const int ergebnis = m_runden;
        const RechenwegZeilen& rw = G.Rechenweg;
        DruckDaten druck;
        KoerperDruckSammeln(*f, druck);
        std::vector<int> zeilen;
        for (int z = 1; z <= 8; ++z)
            if (getippt[z - 1] > 0)
                zeilen.push_back(z);
        const auto wieGetippt = [&](int z) { return FormatiereZahl(getippt[z - 1], stellen[z - 1], '.'); };
        for (int z : zeilen) {
            SCOPED_TRACE(Zeile(z));
            const std::string gegeben = Caption(z) + " = " + wieGetippt(z);
            EXPECT_NE(std::find(rw.Gegeben.begin(), rw.Gegeben.end(), gegeben), rw.Gegeben.end()) << gegeben;
            EXPECT_EQ(std::find(rw.Gesucht.begin(), rw.Gesucht.end(), Caption(z)), rw.Gesucht.end());
            EXPECT_EQ(druck.koerper.text[z - 1], Text(Zeile(z).c_str()));
        }
        ZeilenNachrechnen(getippt, stellen);

        const int neu = ergebnis == 8 ? 3 : 8;
        for (int st : {neu, ende}) {
            Runden(st);
            DruckDaten gerundet;
            KoerperDruckSammeln(*f, gerundet);
            for (int z : zeilen) {
                EXPECT_EQ(Text(Zeile(z).c_str()), FormatiereZahl(AlsGetippt(getippt[z - 1], stellen[z - 1]), st, '.'))
                    << Zeile(z) << ", " << st;
                EXPECT_EQ(gerundet.koerper.text[z - 1], Text(Zeile(z).c_str())) << Zeile(z) << ", " << st;
            }
        }

        Klick("BitBtnKoerper");
        const bool en = G.Sprache == "EN";
        const std::vector<std::string> liste = PositionslisteZeilen();
        const auto von = std::find(liste.rbegin(), liste.rend(), en ? "Given:" : "Gegeben:").base();
        const auto bis = std::find(von, liste.end(), en ? "Required:" : "Gesucht:");
        const auto formeln = std::find(bis, liste.end(), en ? "Calculation:" : "Rechenweg:");
        ASSERT_TRUE(von != liste.begin() && formeln != liste.end());
        for (int z : zeilen) {
            const std::string zeile = " " + Caption(z) + " = " + wieGetippt(z);
            EXPECT_NE(std::find(von, bis, zeile), bis) << zeile;
            EXPECT_EQ(std::find(bis, formeln, " " + Caption(z)), formeln) << Caption(z);
        }
        f->ToolKnopf(N(werkzeug))->click();
        Abarbeiten();
    }

    // Every worked-formula line gives its result on the numbers it shows,
    // a typed number exactly as typed, and the slots of the page hold what
    // the formulas give on the typed values.
    void ZeilenNachrechnen(const Zeilen& getippt, const Stellen& stellen)
    {
        std::vector<std::string> exakt;
        for (int z = 1; z <= 8; ++z)
            if (getippt[z - 1] > 0)
                exakt.push_back(FormatiereZahl(getippt[z - 1], stellen[z - 1], '.'));
        const RechenwegZeilen& rw = G.Rechenweg;
        for (int k = 1; k <= 5; ++k)
            if (!rw.Formel[k].empty()) {
                EXPECT_EQ(Nachrechnen(rw, k, exakt), "") << rw.Eingesetzt[k] << "\n" << rw.Ergebnis[k];
            }
    }

    static void SlotsAusDenGetippten(const Art& a, const Zeilen& getippt)
    {
        const double* slot[] = {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5,
                                &G.Wert6, &G.Wert7, &G.Wert8, &G.Wert9, &G.Wert10};
        Alle wert{};
        for (int z = 1; z <= 10; ++z)
            wert[z - 1] = *slot[z - 1];
        AusDenGetippten(a, wert, getippt);
    }

    // Empty when the inserted form of line k gives its result within the
    // rounding of the numbers it shows; those in 'exakt' stand for exactly
    // their value.
    static std::string Nachrechnen(const RechenwegZeilen& rw, int k, const std::vector<std::string>& exakt)
    {
        const std::string kopf = rw.Gesucht[k] + " = ";
        if (rw.Eingesetzt[k].rfind(rw.Gesucht[k] + " ", 0) != 0 || rw.Ergebnis[k].rfind(kopf, 0) != 0)
            return "no caption";
        std::string ausdruck = rw.Eingesetzt[k].substr(rw.Gesucht[k].size());
        ausdruck = ausdruck.substr(ausdruck.find('=') + 1);
        FormelRechner rechner(true, exakt);
        std::string fehler;
        const std::optional<Intervall> ist = rechner.Rechnen(ausdruck, fehler);
        const std::optional<Intervall> soll = rechner.Rechnen(rw.Ergebnis[k].substr(kopf.size()), fehler);
        if (!ist || !soll)
            return fehler;
        const long double rest = 1e-12L * (1 + std::fabs(soll->lo));
        if (ist->hi < soll->lo - rest || ist->lo > soll->hi + rest)
            return "gives " + std::to_string(static_cast<double>(ist->lo)) + " .. " +
                   std::to_string(static_cast<double>(ist->hi));
        return {};
    }

    FakeMeldungen m_boxen;
    int m_runden = 3;  // the rounding the fixture starts with
};

TEST_P(KoerperRundungSeite, WhatATrueBodyRoundsToIsAcceptedOneValueOutsideItsRangeIsRefused)
{
    const Art& a = GetParam();
    f->ToolKnopf(N(a.werkzeug))->click();
    Abarbeiten();
    int eingetippt = 0;
    int letzteStellen = 0;
    std::vector<int> jedeReihenfolge;  // the roundings typed in every order
    JederSatz(a, [&](const Stellen& st, unsigned seed, const Satz& s) {
        const int stellen = st[0];
        if (stellen != letzteStellen)
            Runden(letzteStellen = stellen);
        // The first set at each rounding up to four decimals with its extra
        // value off the one the others give is typed in every order the
        // page allows, the others in two.
        const bool daneben = s.name.find("off") != std::string::npos && stellen <= 4 &&
                             std::find(jedeReihenfolge.begin(), jedeReihenfolge.end(), stellen) == jedeReihenfolge.end();
        if (daneben)
            jedeReihenfolge.push_back(stellen);
        const std::vector<std::vector<int>> reihen =
            daneben ? JedeReihenfolge(a, s.getippt, st) : Reihenfolgen(a, s.getippt, st, seed);
        ASSERT_FALSE(reihen.empty()) << "no order leaves the page waiting";
        const bool englischAngenommen = (seed + static_cast<unsigned>(stellen)) % 2 == 1;
        Oeffnen(a.werkzeug, englischAngenommen);
        SCOPED_TRACE(englischAngenommen ? "EN" : "DE");

        // How far a shown value may lie from the true body: what the
        // rounding of the rows it is computed from moves it by, and a little
        // more. Every typed row shows as typed.
        Zeilen spiel{};
        for (int z = 1; z <= 8; ++z) {
            if (s.wahr[z - 1] > 0 && !(s.getippt[z - 1] > 0)) {
                const auto [mn, mx] = Bereich(a, s.getippt, z, st);
                spiel[z - 1] = std::max(std::fabs(mx - s.wahr[z - 1]), std::fabs(mn - s.wahr[z - 1]));
            }
        }
        std::vector<std::string> erste;
        for (const std::vector<int>& reihe : reihen) {
            Eintippen(reihe, s.getippt, st);
            ++eingetippt;
            ASSERT_TRUE(m_boxen.boxen.empty()) << m_boxen.boxen[0].text.toStdString();
            EXPECT_EQ(G.ModulBerechnet, 1);
            EXPECT_TRUE(Frei("BitBtnKoerper"));
            std::vector<std::string> texte;
            for (int z = 1; z <= 8; ++z) {
                texte.push_back(Text(Zeile(z).c_str()));
                if (!(s.wahr[z - 1] > 0) || !Feld(Zeile(z).c_str())->isVisible())
                    continue;
                ASSERT_FALSE(texte.back().empty()) << Zeile(z);
                if (s.getippt[z - 1] > 0) {
                    EXPECT_EQ(texte.back(), FormatiereZahl(s.getippt[z - 1], stellen, '.')) << Zeile(z);
                    continue;
                }
                const double erlaubt = 2 * spiel[z - 1] + 3 * Einheit(stellen) + 1e-9 * s.wahr[z - 1];
                EXPECT_NEAR(std::stod(texte.back()), s.wahr[z - 1], erlaubt) << Zeile(z);
            }
            SlotsAusDenGetippten(a, s.getippt);
            ZeilenNachrechnen(s.getippt, st);
            if (erste.empty()) {
                erste = texte;
                GetippteBleiben(a.werkzeug, s.getippt, st, stellen);
            }
            EXPECT_EQ(texte, erste) << "the order of typing changed a result";
        }

        Zeilen falsch;
        if (!Verschoben(a, s, st, falsch))
            return;
        const bool englisch = seed % 2 == 1 && stellen % 4 != 0;
        G.Sprache = englisch ? "EN" : "DE";
        const std::string zahl = FormatiereZahl(falsch[a.verschoben - 1], stellen, '.');
        for (const std::vector<int>& reihe : Reihenfolgen(a, falsch, st, seed)) {
            Eintippen(reihe, falsch, st);
            ASSERT_EQ(m_boxen.boxen.size(), 1u);
            const QString text = m_boxen.boxen[0].text;
            EXPECT_TRUE(text.contains(N(" = " + zahl + (englisch ? " does not fit the other values"
                                                                 : " paßt nicht zu den übrigen Werten"))))
                << text.toStdString();
            EXPECT_EQ(G.ModulBerechnet, 0);
            EXPECT_FALSE(Frei("BitBtnKoerper")) << "nothing to carry";
            const int zuletzt = reihe.back();
            EXPECT_EQ(Text(Zeile(zuletzt).c_str()), "");
            EXPECT_EQ(QApplication::focusWidget(), f->Widget(N(Zeile(zuletzt))));
            for (int z : reihe)
                if (z != zuletzt) {
                    EXPECT_EQ(Text(Zeile(z).c_str()), FormatiereZahl(falsch[z - 1], stellen, '.')) << Zeile(z);
                }
        }
        G.Sprache = "DE";
    });
    EXPECT_GT(eingetippt, 0);
    EXPECT_EQ(jedeReihenfolge.size(), 3u) << "not every rounding typed in every order";
}

// Bodies worked out by hand. D 100.005, d 60.005, h 0.905 round to D 100,
// d 60, h 0.90 at two decimals and have V 4644.37: only all three at the top
// of their rounding together reach it. The flat frustum D 100, d 60,
// s 20.02 has h 0.8946 and V 4474.461 at three decimals. The truncated
// pyramid L1 50, B1 30, L2 49, B2 29, h 0.80 at two decimals gives V from
// 1160.651 to 1175.886 over that box (1168.27 from the values as shown):
// 1160.65 just reaches it. D 100, d 60, h 10 give V 51312.680, and h 3 with a
// square of 16 gives V 16.000; the volumes typed beside them agree. Each
// accepted value stays as typed.
TEST_F(KoerperRundungSeite, BodiesAtTheEdgeOfTheirRoundingAreAcceptedAndKeepWhatWasTyped)
{
    struct Fall {
        const char* werkzeug;
        int stellen;
        std::vector<int> reihe;
        Zeilen werte;
        const char* meldung;  // nullptr: accepted
    };
    const Fall faelle[] = {
        {"ToolButt_Kegelstumpf", 2, {7, 3, 1, 2}, {100, 60, 0.90, 0, 0, 0, 4644.37, 0}, nullptr},
        {"ToolButt_Kegelstumpf", 2, {7, 3, 1, 2}, {100, 60, 0.90, 0, 0, 0, 4644.40, 0}, "Volumen = 4644.40 paßt nicht"},
        {"ToolButt_Kegelstumpf", 3, {4, 7, 1, 2}, {100, 60, 0, 20.02, 0, 0, 4474.461, 0}, nullptr},
        {"ToolButt_Kegelstumpf", 3, {7, 3, 1, 2}, {100, 60, 10, 0, 0, 0, 51312.7, 0}, nullptr},
        {"ToolButt_Pyramidenstumpf", 2, {8, 7, 1, 2, 4, 5}, {50, 30, 0, 49, 29, 0, 0.80, 1160.65}, nullptr},
        {"ToolButt_Pyramidenstumpf", 2, {8, 7, 1, 2, 4, 5}, {50, 30, 0, 49, 29, 0, 0.80, 1160.63},
         "Volumen = 1160.63 paßt nicht"},
        {"ToolButt_Pyramide", 3, {6, 3, 5}, {0, 0, 3, 0, 16, 16.001, 0, 0}, nullptr},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.werkzeug) + " " + FormatiereZahl(c.werte[c.reihe[0] - 1], c.stellen, '.'));
        f->ToolKnopf(N(c.werkzeug))->click();
        Abarbeiten();
        Runden(c.stellen);
        Eintippen(c.reihe, c.werte, Ueberall(c.stellen));
        if (!c.meldung) {
            EXPECT_TRUE(m_boxen.boxen.empty());
            EXPECT_EQ(G.ModulBerechnet, 1);
            const double* slot[] = {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5, &G.Wert6, &G.Wert7, &G.Wert8};
            for (int z : c.reihe) {
                EXPECT_EQ(Text(Zeile(z).c_str()), FormatiereZahl(c.werte[z - 1], c.stellen, '.')) << Zeile(z);
                EXPECT_DOUBLE_EQ(*slot[z - 1], c.werte[z - 1]) << Zeile(z);
            }
            GetippteBleiben(c.werkzeug, c.werte, Ueberall(c.stellen), c.stellen);
            continue;
        }
        ASSERT_EQ(m_boxen.boxen.size(), 1u);
        EXPECT_TRUE(m_boxen.boxen[0].text.contains(QString::fromUtf8(c.meldung))) << m_boxen.boxen[0].text.toStdString();
        EXPECT_EQ(G.ModulBerechnet, 0);
    }
}

// The sets of the report, typed in its order at two decimals, each with one
// value more than its case uses and rightly accepted: the side 22.37 of D
// 100, d 60, h 10 (typed first); a truncated pyramid with A1 beside L1 and
// V beside h; one with A2 beside L2 and B2. What they show is reckoned from
// the values as typed: A1 7853.98 and V 51312.68 from D, d and h as the
// worked formulas show them, A2 = 45.99 * 16.76 = 770.79, and V 313878.51
// from the typed A2 and h and A1 = 37.91 * 149.84 (its worked line, on the
// A1 of 5680.43 it shows, gives 313878.46).
TEST_F(KoerperRundungSeite, TheReportedSetsAreReckonedFromWhatWasTyped)
{
    struct Fall {
        const char* art;
        std::vector<int> reihe;
        Zeilen werte;
        std::vector<std::pair<int, const char*>> zeigt;
    };
    const Fall faelle[] = {
        {"KegelstumpfSV", {4, 3, 1, 2}, {100, 60, 10, 22.37, 0, 0, 0, 0}, {{5, "7853.98"}, {7, "51312.68"}}},
        {"PyramidenstumpfFlaecheUntenV",
         {7, 8, 5, 1, 3, 4},
         {98.36, 0, 3526.05, 45.99, 16.76, 0, 33.81, 66996.77},
         {{6, "770.79"}}},
        {"PyramidenstumpfV",
         {5, 7, 2, 6, 4, 1},
         {37.91, 149.84, 0, 27.60, 109.09, 3011.21, 73.41, 0},
         {{8, "313878.51"}}},
    };
    for (const Fall& c : faelle)
        for (bool englisch : {false, true}) {
            SCOPED_TRACE(std::string(c.art) + (englisch ? " EN" : " DE"));
            const Art& a = *std::find_if(std::begin(kArten), std::end(kArten),
                                         [&c](const Art& x) { return std::string(x.name) == c.art; });
            Oeffnen(a.werkzeug, englisch);
            Runden(2);
            Eintippen(c.reihe, c.werte, Ueberall(2));
            ASSERT_TRUE(m_boxen.boxen.empty()) << m_boxen.boxen[0].text.toStdString();
            ASSERT_EQ(G.ModulBerechnet, 1);
            for (const auto& [zeile, text] : c.zeigt)
                EXPECT_EQ(Text(Zeile(zeile).c_str()), text) << Zeile(zeile);
            SlotsAusDenGetippten(a, c.werte);
            ZeilenNachrechnen(c.werte, Ueberall(2));
        }
}

// The truncated cone of the report: D typed at four decimals, the rounding
// lowered to two, d and h typed, the rounding raised again. D keeps every
// digit it was typed with: the volume is reckoned from 50.1234 (from 50.12
// it would be 51476.1936), and D reads 50.1234 in its field, in the worked
// formulas, on the print and in the carried block.
TEST_F(KoerperRundungSeite, ATruncatedConeTypedAcrossALowerRoundingIsReckonedFromWhatWasTyped)
{
    const Zeilen werte{50.1234, 30, 40, 0, 0, 0, 0, 0};
    Stellen stellen = Ueberall(2);
    stellen[0] = 4;
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "EN" : "DE");
        Oeffnen("ToolButt_Kegelstumpf", englisch);
        Runden(4);
        Eintippen({1, 2, 3}, werte, stellen);
        ASSERT_TRUE(m_boxen.boxen.empty()) << m_boxen.boxen[0].text.toStdString();
        ASSERT_EQ(G.ModulBerechnet, 1);
        EXPECT_EQ(Text("NumEdit_Koerper1"), "50.12");
        EXPECT_EQ(G.Wert1, 50.1234);
        EXPECT_EQ(G.Rechenweg.Eingesetzt[2], std::string(englisch ? "Area A1" : "Fläche A1") +
                                                 " = ( 50.1234 * 50.1234 * 3.14159 ) / 4");
        Runden(4);
        EXPECT_EQ(Text("NumEdit_Koerper1"), "50.1234");
        EXPECT_EQ(Text("NumEdit_Koerper7"), "51480.8309");
        Runden(2);
        GetippteBleiben("ToolButt_Kegelstumpf", werte, stellen, 4);
    }
}

// The rounding changes while the user types: the first half of the rows at
// one rounding, the rest at another, and the result is looked at in a third.
// Lowered while typing, a value keeps every digit it was typed with; raised
// before the last value, the values typed before are judged over their own
// rounding. Every true set is accepted, the rows the page fills are what
// the solver makes of the set, each typed value reads as typed at the end in
// its field and in the carried block, and a value outside its range is
// refused and named with the digits it was typed with. The over-determined
// sets where the page can hold them, else the defining rows; both
// languages.
class KoerperRundungWechsel : public KoerperRundungSeite {};

TEST_P(KoerperRundungWechsel, ARoundingChangeWhileTypingKeepsWhatWasTypedAndJudgesItOverItsOwn)
{
    const Art& a = GetParam();
    const std::vector<int> zeilen = a.seite ? a.getippt : a.bestimmend;
    struct Wechsel {
        Rundung beimTippen;
        int ende;
    };
    const Wechsel wechsel[] = {{{4, 2}, 4}, {{2, 4}, 3}};
    const double* slot[] = {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5, &G.Wert6, &G.Wert7, &G.Wert8};
    int durchgang = 0;
    for (const Wechsel& w : wechsel)
        for (unsigned seed : {11u, 23u}) {
            const bool englisch = durchgang++ % 2 == 1;
            Oeffnen(a.werkzeug, englisch);
            const unsigned satzSeed = seed * 1000 + static_cast<unsigned>(w.beimTippen.vorn * 10 + w.beimTippen.hinten);
            // The rows typed before the change: the first half of an order
            // in which the page waits.
            std::vector<int> vorn = ErsteHaelfte(zeilen);
            if (a.seite) {
                const Stellen gleich = Ueberall(w.beimTippen.hinten);
                const auto probe = Reihenfolgen(a, Saetze(a, satzSeed, gleich, zeilen)[0].getippt, gleich, seed);
                ASSERT_FALSE(probe.empty()) << "no order leaves the page waiting";
                vorn = ErsteHaelfte(probe[0]);
            }
            const Stellen stellen = RundungJeZeile(w.beimTippen, vorn);
            for (const Satz& s : Saetze(a, satzSeed, stellen, zeilen)) {
                SCOPED_TRACE(std::string(englisch ? "EN, " : "DE, ") + std::to_string(w.beimTippen.vorn) + " then " +
                             std::to_string(w.beimTippen.hinten) + " decimals, seed " + std::to_string(seed) + ", " +
                             Beschreibung(stellen, s));
                std::vector<int> reihe = zeilen;
                if (a.seite) {
                    const std::vector<std::vector<int>> reihen = Reihenfolgen(a, s.getippt, stellen, seed, vorn);
                    ASSERT_FALSE(reihen.empty()) << "no order leaves the page waiting";
                    reihe = reihen[0];
                }
                Runden(w.beimTippen.vorn);
                Eintippen(reihe, s.getippt, stellen);
                ASSERT_TRUE(m_boxen.boxen.empty()) << m_boxen.boxen[0].text.toStdString();
                ASSERT_EQ(G.ModulBerechnet, 1);
                const Geloest g = a.loesen(s.getippt, stellen);
                ASSERT_EQ(g.stand, Stand::Berechnet);
                for (int z = 1; z <= 8; ++z) {
                    if (s.getippt[z - 1] > 0) {
                        EXPECT_EQ(*slot[z - 1], s.getippt[z - 1]) << Zeile(z);
                    } else if (g.wert[z - 1] > 0) {
                        EXPECT_DOUBLE_EQ(*slot[z - 1], g.wert[z - 1]) << Zeile(z);
                    }
                }
                if (a.seite)
                    SlotsAusDenGetippten(a, s.getippt);
                GetippteBleiben(a.werkzeug, s.getippt, stellen, w.ende);

                Zeilen falsch;
                if (!a.seite || !Verschoben(a, s, stellen, falsch))
                    continue;
                const std::vector<std::vector<int>> falschReihen = Reihenfolgen(a, falsch, stellen, seed, vorn);
                if (falschReihen.empty())
                    continue;
                Runden(w.beimTippen.vorn);
                Eintippen(falschReihen[0], falsch, stellen);
                ASSERT_EQ(m_boxen.boxen.size(), 1u);
                const int v = a.verschoben;
                const std::string zahl = FormatiereZahl(falsch[v - 1], stellen[v - 1], '.');
                const QString text = m_boxen.boxen[0].text;
                EXPECT_TRUE(text.contains(N(" = " + zahl + (englisch ? " does not fit the other values"
                                                                     : " paßt nicht zu den übrigen Werten"))))
                    << text.toStdString();
                EXPECT_EQ(G.ModulBerechnet, 0);
                for (int z : falschReihen[0])
                    if (z != falschReihen[0].back()) {
                        EXPECT_EQ(Text(Zeile(z).c_str()),
                                  FormatiereZahl(AlsGetippt(falsch[z - 1], stellen[z - 1]), m_runden, '.'))
                            << Zeile(z);
                        EXPECT_EQ(*slot[z - 1], falsch[z - 1]) << Zeile(z);
                    }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperRundungWechsel, ::testing::ValuesIn(kArten),
                         [](const ::testing::TestParamInfo<Art>& i) { return std::string(i.param.name); });

std::vector<Art> AufDerSeite()
{
    std::vector<Art> arten;
    for (const Art& a : kArten)
        if (a.seite)
            arten.push_back(a);
    return arten;
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperRundungSeite, ::testing::ValuesIn(AufDerSeite()),
                         [](const ::testing::TestParamInfo<Art>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
