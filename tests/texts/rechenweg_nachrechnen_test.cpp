// Every worked formula of every module, recomputed: each inserted-values line
// is read back as arithmetic and must give its result line, up to what the
// rounding of the shown numbers explains. Each module's cases run on a
// figure whose fields all agree with each other, so a formula that is
// wrong, inserts the wrong field or uses a constant of the other angle unit
// lands outside the range. Degrees and gon, both separators, two roundings.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/koerperstumpf.h"
#include "texts/dreieck_rechenweg.h"
#include "texts/formel_rechner.h"
#include "texts/kreisabschnitt_texte.h"
#include "texts/rechenweg.h"
#include "texts/rechenweg_flaechen.h"
#include "texts/rechenweg_koerper.h"
#include "texts/texts_umgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cf {
namespace {

using test::FormelRechner;
using test::Intervall;

// The sample figures are computed in long double, so their own error stays far below the last
// digit shown even at 8 decimals.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// One setting under which every module is checked. The name becomes part of the test name, so it
// may hold only letters and digits, and the separator also decides the language: a point means
// English, a comma German.
struct Umgebung {
    const char* name;
    bool grad;  // angles in degrees, else gon
    char trenner;
    int kommastellen;
};

// Shown values and angles in the unit in force.
struct Anzeige {
    // Held by reference, so the setting must outlive this object. The test's parameter does.
    const Umgebung& u;
    std::string operator()(long double v) const { return FormatiereZahl(v, u.kommastellen, u.trenner); }
    // Takes degrees whatever the unit in force and converts just before formatting: 180 becomes
    // 200 gon, and 73.4 becomes 81.556 at three decimals. Callers must not convert beforehand.
    std::string Winkel(long double grad) const { return (*this)(u.grad ? grad : grad * 400 / 360); }
    bool englisch() const { return u.trenner == '.'; }
};

long double Grad(long double bogen) { return bogen * 180 / kPi; }
long double Bogen(long double grad) { return grad * kPi / 180; }

// One solved case as the store holds it.
struct Probe {
    std::string name;
    RechenwegZeilen zeilen;
    bool winkel = false;  // the module works with angles
};

// Writes the case into a store of its own that starts empty. RechenwegSchreiben leaves lines alone
// that a case does not name, so a shared store could carry lines from one case into the next.
Probe Geschrieben(std::string name, const RechenwegFall& fall, bool winkel = false)
{
    Probe p{std::move(name), {}, winkel};
    RechenwegSchreiben(p.zeilen, fall);
    return p;
}

// ---- Circle, annulus, rectangle, parallelogram ----------------------------------------

FlaechenSeite Seite(const Anzeige& z, long double laenge, long double d, long double u, long double flaeche,
                    long double umfang)
{
    // The captions are fixed while the meaning of a slot depends on the module: the annulus puts
    // its inner diameter under "U", and the rectangle its width under "D" and its diagonal under
    // "U". A slot the module does not use gets 0, so a formula that inserts it by mistake shows a
    // zero and misses its result.
    return {{"L", z(laenge)}, {"D", z(d)}, {"U", z(u)}, {"A", z(flaeche)}, {"P", z(umfang)}};
}

// Solves one circle from each of its three quantities: D = 12.7 gives U = 39.898 and A = 126.677.
// The circumference goes into the third slot, and the last one stays 0.
std::vector<Probe> KreisProben(const Anzeige& z)
{
    const long double D = 12.7L;
    const FlaechenSeite s = Seite(z, 0, D, D * kPi, D * D * kPi / 4, 0);
    return {Geschrieben("D", KreisRechenweg(KreisQuelle::D, s, z.englisch())),
            Geschrieben("U", KreisRechenweg(KreisQuelle::Umfang, s, z.englisch())),
            Geschrieben("A", KreisRechenweg(KreisQuelle::Flaeche, s, z.englisch()))};
}

// D = 20 and d = 12.5 give A = 191.441, and each rule solves one of the three from the other two.
std::vector<Probe> KreisringProben(const Anzeige& z)
{
    const long double D = 20, d = 12.5L;
    const FlaechenSeite s = Seite(z, 0, D, d, (D * D - d * d) * kPi / 4, 0);
    return {Geschrieben("Dd", KreisringRechenweg(KreisringRegel::FlaecheAusDd, s, z.englisch())),
            Geschrieben("DA", KreisringRechenweg(KreisringRegel::InnenAusDA, s, z.englisch())),
            Geschrieben("dA", KreisringRechenweg(KreisringRegel::AussenAusdA, s, z.englisch()))};
}

// Sides 7.5 and 3.2 give the diagonal 8.154, the area 24 and the perimeter 21.4. The two sides
// differ so that a formula which swaps them has a chance to show.
std::vector<Probe> RechteckProben(const Anzeige& z)
{
    const long double L = 7.5L, b = 3.2L;
    const FlaechenSeite s = Seite(z, L, b, std::hypot(L, b), L * b, 2 * (L + b));
    std::vector<Probe> p;
    for (int fall = 1; fall <= 7; ++fall)
        p.push_back(Geschrieben("case " + std::to_string(fall), RechteckRechenweg(fall, s, z.englisch())));
    return p;
}

// The area is L * b = 33.6 and the perimeter 2 * (L + L1) = 27, so b acts as the height on L and
// must not exceed L1.
std::vector<Probe> ParallelogrammProben(const Anzeige& z)
{
    const long double L = 8, L1 = 5.5L, b = 4.2L;
    const FlaechenSeite s = Seite(z, L, L1, b, L * b, 2 * (L + L1));
    std::vector<Probe> p;
    for (int fall = 1; fall <= 6; ++fall)
        p.push_back(Geschrieben("case " + std::to_string(fall), RauteRechenweg(fall, s, z.englisch())));
    return p;
}

// ---- Triangles ---------------------------------------------------------------------------

DreieckRechenwegTexte DreieckTexte(const Anzeige& z, long double a, long double b, long double c, long double alpha,
                                   long double beta, long double gamma)
{
    // The angles arrive in degrees and z.Winkel turns them into the unit in force.
    DreieckRechenwegTexte t{{"a", "b", "c", "Alpha", "Beta", "Gamma"},
                            {z(a), z(b), z(c), z.Winkel(alpha), z.Winkel(beta), z.Winkel(gamma)}};
    // The flag must name the same unit as the angle texts above, because the reader later
    // evaluates the lines in that unit too.
    t.vollkreis360 = z.u.grad;
    return t;
}

std::vector<Probe> RechtwDreieckProben(const Anzeige& z)
{
    std::vector<Probe> p;
    // Legs a and b; the second one is b = 4 with alpha = 30 degrees.
    const long double beine[2][2] = {{3.7L, 5.3L}, {4 * std::tan(Bogen(30)), 4}};
    // The second pair gives a = 4 * tan 30 = 2.309, a round angle in degrees that becomes 33.333
    // in gon.
    for (const auto& bein : beine) {
        const long double a = bein[0], b = bein[1];
        // Side a lies opposite alpha, so the tangent is a / b. Swapping the arguments would yield
        // beta and make the figure contradict itself.
        const long double alpha = Grad(std::atan2(a, b));
        const DreieckRechenwegTexte t = DreieckTexte(z, a, b, std::hypot(a, b), alpha, 90 - alpha, 90);
        // Each case runs once with alpha and once with beta as the angle, 12 probes for each pair
        // of legs. The builder's result is dereferenced directly, so the range may hold only case
        // numbers that yield one.
        for (int fall = 1; fall <= 6; ++fall)
            for (bool beta : {false, true})
                p.push_back(Geschrieben("b " + t.text[1] + " case " + std::to_string(fall) + (beta ? " beta" : ""),
                                        *RDreieckRechenweg(fall, beta, t), true));
    }
    return p;
}

std::vector<Probe> BelDreieckProben(const Anzeige& z)
{
    std::vector<Probe> p;
    // An acute and an obtuse triangle (the arc cosine of a negative value).
    const long double seiten[2][3] = {{5, 6.5L, 8.1L}, {3, 4, 6.2L}};
    for (const auto& s : seiten) {
        const long double a = s[0], b = s[1], c = s[2];
        // The law of cosines gives alpha and beta, and gamma is the rest to 180, so the angles fit
        // the sides. For 3, 4 and 6.2 the cosine of gamma is (9 + 16 - 38.44) / 24 = -0.56, an
        // angle of about 124 degrees.
        const long double alpha = Grad(std::acos((b * b + c * c - a * a) / (2 * b * c)));
        const long double beta = Grad(std::acos((a * a + c * c - b * b) / (2 * a * c)));
        const DreieckRechenwegTexte t = DreieckTexte(z, a, b, c, alpha, beta, 180 - alpha - beta);
        for (int fall = 1; fall <= 19; ++fall)
            p.push_back(Geschrieben("c " + t.text[2] + " case " + std::to_string(fall), *SDreieckRechenweg(fall, t),
                                    true));
    }
    return p;
}

// ---- Circle segment ----------------------------------------------------------------------

std::vector<Probe> KreisabschnittProben(const Anzeige& z)
{
    std::vector<Probe> p;
    // An ordinary, a wide and the half circle (cases 4, 6 and 8 set it).
    const long double figuren[3][2] = {{10, 73.4L}, {10, 150}, {7.5L, 180}};
    for (const auto& f : figuren) {
        const long double r = f[0], alpha = f[1];
        // Chord, arc and height all follow from r and alpha, which is in degrees here. The half
        // circle with r = 7.5 gives s = 15, b = 23.562 and h = 7.5.
        KreisabschnittSeitenTexte t{"r", "Alpha", "s", "b", "h",
                                    z(r), z.Winkel(alpha), z(2 * r * std::sin(Bogen(alpha / 2))),
                                    z(kPi * r * alpha / 180), z(r * (1 - std::cos(Bogen(alpha / 2))))};
        t.vollkreis360 = z.u.grad;
        for (int fall = 1; fall <= 11; ++fall)
            p.push_back(Geschrieben("alpha " + t.alpha + " case " + std::to_string(fall),
                                    KreisabschnittRechenwegFall(fall, t, z.englisch()), true));
    }
    return p;
}

// ---- Bodies -------------------------------------------------------------------------------

// Writes the values into rows 1 to 8 (0: the row stays empty).
std::vector<Probe> KoerperProben(const Anzeige& z, int32_t modul, std::initializer_list<long double> werte,
                                 std::initializer_list<int> faelle)
{
    // Row n of the page is index n - 1 here, so the order of the values must match the rows of the
    // module named by modul.
    KoerperSeitenStand s;
    int zeile = 0;
    for (long double w : werte) {
        s.caption[zeile] = "K" + std::to_string(zeile + 1);
        // A value of 0 becomes an empty text rather than "0.000", just like a row without an
        // entry. The caption is still set, so the row numbers stay in step.
        s.text[zeile] = w > 0 ? z(w) : "";
        ++zeile;
    }
    std::vector<Probe> p;
    for (int fall : faelle)
        p.push_back(Geschrieben("case " + std::to_string(fall), KoerperRechenwegFall(modul, fall, s, z.englisch())));
    return p;
}

// The fourth row is the space diagonal, sqrt(9 + 20.25 + 38.44) = 8.227, and the fifth the volume,
// 83.7.
std::vector<Probe> PrismaProben(const Anzeige& z)
{
    const long double a = 3, b = 4.5L, h = 6.2L;
    return KoerperProben(z, ModulPrisma, {a, b, h, std::sqrt(a * a + b * b + h * h), a * b * h}, {1, 2, 3, 4, 5, 6, 7});
}

// The first row stays empty and D starts in the second. The base area is 55.418 and the volume
// 665.013.
std::vector<Probe> ZylinderProben(const Anzeige& z)
{
    const long double D = 8.4L, h = 12, A = D * D * kPi / 4;
    return KoerperProben(z, ModulZylinder, {0, D, h, A, A * h}, {1, 2, 3, 4, 5});
}

// The volume is that of the outer cylinder less the inner one: pi * 30 / 4 * (400 - 144) =
// 6031.858.
std::vector<Probe> HohlzylinderProben(const Anzeige& z)
{
    const long double D = 20, d = 12, h = 30;
    return KoerperProben(z, ModulHohlzylinder, {0, D, d, h, kPi * h / 4 * (D * D - d * d)}, {1, 2, 3, 4});
}

std::vector<Probe> PyramideProben(const Anzeige& z)
{
    // The fourth row is the edge from a base corner to the apex. Its foot lies half a base
    // diagonal from the centre, hence (a * a + b * b) / 4: for 6, 4 and 9 it is sqrt(81 + 13) =
    // 9.695.
    const auto pyramide = [&z](long double a, long double b, long double h, std::initializer_list<int> faelle) {
        return KoerperProben(z, ModulPyramide, {a, b, h, std::sqrt(h * h + (a * a + b * b) / 4), a * b, a * b * h / 3},
                             faelle);
    };
    // Case 7 is left out here because the area 24 of a 6 by 4 base would give a side of 4.899,
    // which is neither of the two.
    std::vector<Probe> p = pyramide(6, 4, 9, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14});
    // Case 7 solves the square base from its area.
    for (Probe& q : pyramide(5, 5, 9, {7}))
        p.push_back(std::move(q));
    return p;
}

// D = 10 and h = 12 give a slant height of exactly 13, since the radius is 5.
std::vector<Probe> KegelProben(const Anzeige& z)
{
    const long double D = 10, h = 12, A = D * D * kPi / 4;
    return KoerperProben(z, ModulKegel, {D, h, std::sqrt(h * h + D * D / 4), A, A * h / 3}, {1, 2, 3, 4, 5, 6, 7, 8});
}

// D = 7 gives the surface 153.938 and the volume 179.594.
std::vector<Probe> KugelProben(const Anzeige& z)
{
    const long double D = 7;
    return KoerperProben(z, ModulKugel, {0, D, D * D * kPi, D * D * D * kPi / 6}, {1, 2, 3});
}

// The slant height spans h and the difference of the radii: hypot(9, 4) = 9.849. The volume is pi
// * 9 / 12 * (400 + 144 + 240) = 1847.256.
std::vector<Probe> KegelstumpfProben(const Anzeige& z)
{
    const long double D = 20, d = 12, h = 9;
    return KoerperProben(z, ModulKegelstumpf,
                         {D, d, h, std::hypot(h, (D - d) / 2), D * D * kPi / 4, d * d * kPi / 4,
                          kPi * h / 12 * (D * D + d * d + D * d)},
                         {1, 2, 3, 4, 5});
}

// The truncated pyramid writes its lines while it solves: run it on typed sets.
std::vector<Probe> PyramidenstumpfProben(const Anzeige& z)
{
    struct Satz {
        const char* name;
        long double wert[8];  // L1 B1 A1 L2 B2 A2 h V, 0 not typed
    };
    // The sets differ in which values are typed, and each leaves the solver something to find. In
    // the fourth, for instance, B1 = 24 / 6 = 4 and L2 = 5 / 2 = 2.5.
    const Satz saetze[] = {
        {"similar sides and h", {4, 3, 0, 2, 1.5L, 0, 6, 0}},
        {"sides and h", {5, 3, 0, 3, 1, 0, 4.2L, 0}},
        {"square areas and V", {0, 0, 16, 0, 0, 4, 0, 50}},
        {"side and area each and h", {6, 0, 24, 0, 2, 5, 3, 0}},
        {"width and area and V", {0, 3, 15, 0, 2, 4, 0, 40}},
    };
    std::vector<Probe> p;
    for (const Satz& s : saetze) {
        PyramidenstumpfEingabe e;
        for (int i = 0; i < 8; ++i) {
            e.wert[i] = static_cast<double>(s.wert[i]);
            // The typed values have at most one decimal, so even at two decimals the text shows
            // the same number as wert.
            e.text[i] = s.wert[i] > 0 ? z(s.wert[i]) : "";
            e.caption[i] = "P" + std::to_string(i + 1);
        }
        e.kommastellen = z.u.kommastellen;
        e.trenner = z.u.trenner;
        const PyramidenstumpfErgebnis r = PyramidenstumpfRechnen(e);
        // Checked here because the lines come from the solver itself. A set it turns down is
        // reported under its own name.
        EXPECT_EQ(r.ausgang, Ausgang::Berechnet) << s.name;
        p.push_back({s.name, r.zeilen, false});
    }
    return p;
}

struct Modul {
    const char* name;
    std::vector<Probe> (*proben)(const Anzeige&);
};

// The test walks this table, so a new module is recomputed only once its function is listed here.
const Modul kModule[] = {
    {"circle", KreisProben},
    {"annulus", KreisringProben},
    {"rectangle", RechteckProben},
    {"parallelogram", ParallelogrammProben},
    {"right triangle", RechtwDreieckProben},
    {"any triangle", BelDreieckProben},
    {"circle segment", KreisabschnittProben},
    {"prism", PrismaProben},
    {"cylinder", ZylinderProben},
    {"hollow cylinder", HohlzylinderProben},
    {"pyramid", PyramideProben},
    {"cone", KegelProben},
    {"ball", KugelProben},
    {"truncated cone", KegelstumpfProben},
    {"truncated pyramid", PyramidenstumpfProben},
};

// The text after a line's caption, or nothing when the line does not start with it.
std::optional<std::string> NachCaption(const std::string& zeile, const std::string& caption)
{
    // A line shorter than the caption compares unequal as well, so substr never starts past the
    // end.
    if (zeile.compare(0, caption.size(), caption) != 0)
        return std::nullopt;
    return zeile.substr(caption.size());
}

// The part after "=" of " = ..." or "= ...".
std::optional<std::string> NachGleich(const std::string& text)
{
    // Only leading blanks and the first "=" are dropped. Blank text, or anything else ahead of the
    // "=", gives nothing.
    const size_t p = text.find_first_not_of(' ');
    if (p == std::string::npos || text[p] != '=')
        return std::nullopt;
    return text.substr(p + 1);
}

// Empty when the inserted line k explains its result; else why not.
std::string Nachrechnen(const RechenwegZeilen& z, int k, bool grad)
{
    // The caption is cut off first, so that its own letters and digits never reach the arithmetic.
    const auto eingesetzt = NachCaption(z.Eingesetzt[k], z.Gesucht[k]);
    const auto ergebnis = NachCaption(z.Ergebnis[k], z.Gesucht[k]);
    if (!eingesetzt || !ergebnis)
        return "line does not start with its caption";
    const auto ausdruck = NachGleich(*eingesetzt);
    const auto wert = NachGleich(*ergebnis);
    if (!ausdruck || !wert)
        return "no '=' after the caption";
    // The unit decides how the reader takes the angles in functions such as Sin or Arctan.
    FormelRechner rechner(grad);
    std::string fehler;
    const auto ist = rechner.Rechnen(*ausdruck, fehler);
    if (!ist)
        return "inserted line unreadable: " + fehler;
    const auto soll = rechner.Rechnen(*wert, fehler);
    if (!soll)
        return "result unreadable: " + fehler;
    // The slack covers floating-point noise only. The 1 keeps it above zero when the result is 0,
    // and it grows with the result, to about 1e-9 at 1000.
    const long double spiel = 1e-12L * (1 + std::fabs(soll->lo));
    // Both sides are ranges, and the line passes when they overlap. If 1.234 may stand for 1.2335
    // to 1.2345, doubling it gives 2.467 to 2.469, which meets 2.468 but not 2.478.
    if (ist->hi < soll->lo - spiel || ist->lo > soll->hi + spiel)
        return "evaluates to " + std::to_string(static_cast<double>(ist->lo)) + " .. " +
               std::to_string(static_cast<double>(ist->hi));
    return {};
}

class RechenwegNachrechnen : public test::TextTest, public ::testing::WithParamInterface<Umgebung> {};

TEST_P(RechenwegNachrechnen, EveryInsertedLineGivesItsResult)
{
    const Umgebung& u = GetParam();
    // The language must be set before the legend below is fetched and before the modules write
    // their lines, or the two would not match.
    test::SetzeUmgebung({u.trenner == '.' ? "EN" : "DE", u.trenner, u.kommastellen});
    // Set to the same unit that z, the probes and the reader use.
    G.Vollkreis360Aktiv = u.grad ? 1 : 0;
    const Anzeige z{u};
    const std::string gonLegende = FunktionsLegende(kGonWort);
    for (const Modul& m : kModule) {
        for (const Probe& p : m.proben(z)) {
            const std::string wo = std::string(m.name) + ", " + p.name;
            int formeln = 0;
            // Lines count from 1 to 5, and a case may fill fewer.
            for (int k = 1; k <= 5; ++k) {
                if (p.zeilen.Formel[k].empty())
                    continue;
                ++formeln;
                EXPECT_EQ(Nachrechnen(p.zeilen, k, u.grad), "")
                    << wo << "\n  " << p.zeilen.Formel[k] << "\n  " << p.zeilen.Eingesetzt[k] << "\n  "
                    << p.zeilen.Ergebnis[k];
                // In gon a formula has to use 100, 200 and 400. Only the formula line is searched,
                // since the inserted line holds measured values in which these digits may occur by
                // chance.
                if (p.winkel && !u.grad) {
                    for (const char* grad : {"90", "180", "360"})
                        EXPECT_EQ(p.zeilen.Formel[k].find(grad), std::string::npos) << wo << ": " << p.zeilen.Formel[k];
                }
            }
            // Without this a case that wrote nothing would pass, as the loop above skips empty
            // lines.
            EXPECT_GT(formeln, 0) << wo << " wrote no formula";
            // The note on gon must be there for angle modules in gon and must be missing in every
            // other combination.
            const bool gonVermerk = p.zeilen.Legende.find(gonLegende) != std::string::npos;
            EXPECT_EQ(gonVermerk, p.winkel && !u.grad) << wo << ": " << p.zeilen.Legende;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, RechenwegNachrechnen,
                         ::testing::Values(Umgebung{"DegreesPoint3", true, '.', 3},
                                           Umgebung{"DegreesComma8", true, ',', 8},
                                           Umgebung{"GonComma3", false, ',', 3},
                                           Umgebung{"GonPoint8", false, '.', 8},
                                           Umgebung{"DegreesComma2", true, ',', 2},
                                           Umgebung{"GonPoint2", false, '.', 2}),
                         [](const auto& i) { return std::string(i.param.name); });

// The reader itself: it must refuse what the worked formulas once said and
// every line it cannot read, or the test above would prove nothing.
TEST(FormelRechner, RefusesWrongAndUnreadableLines)
{
    // Builds a store with one line and returns the verdict of Nachrechnen: empty text means the
    // line was accepted.
    const auto passt = [](const std::string& eingesetzt, const std::string& ergebnis, bool grad) {
        RechenwegZeilen z;
        z.Gesucht[1] = "Side a";
        z.Eingesetzt[1] = "Side a" + eingesetzt;
        z.Ergebnis[1] = "Side a = " + ergebnis;
        return Nachrechnen(z, 1, grad);
    };
    // 4 * tan 30 = 2.309, while the division in the next line gives 6.928.
    EXPECT_EQ(passt(" = 4.000 * Tan( 30.000 )", "2.309", true), "");
    EXPECT_NE(passt(" = 4.000 / Tan( 30.000 )", "2.309", true), "");
    // The right angle is 100 in gon. With 90 the next line comes to 60 instead of 70.
    EXPECT_EQ(passt(" = 100 - 30,000", "70,000", false), "");
    EXPECT_NE(passt(" = 90 - 30,000", "70,000", false), "");
    // 10 * pi * 80 / 200 = 12.566, while dividing by 180 gives 13.963.
    EXPECT_EQ(passt(" = ( 10.000 * 3,14159 * 80.000 ) / 200", "12.566", false), "");
    EXPECT_NE(passt(" = ( 10.000 * 3,14159 * 80.000 ) / 180", "12.566", false), "");
    // The arc sine of 0.5 is 33.33 gon, doubled 66.67. In degrees it would be 60.
    EXPECT_EQ(passt(" = 2 * Arcsin( 5,00 / ( 5,00 * 2 ))", "66,67", false), "");
    // The cube root is written in words that begin with a digit, and here there is no blank before
    // the "=". 6 * 179.594 / pi is about 343, whose cube root is 7.
    EXPECT_EQ(passt("= 3.te Wurzel aus (( 6 * 179,594 ) / 3,14159 )", "7,000", true), "");
    // Rounding explains the last digit, not the one before it.
    EXPECT_EQ(passt(" = 1.234 * 2", "2.468", true), "");
    EXPECT_NE(passt(" = 1.234 * 2", "2.478", true), "");
    // The value 1.596 would be right, so it is the surplus closing bracket alone that has to be
    // refused.
    EXPECT_NE(passt(" = Sqrt(( 2,000 * 12 ) / ( 3,14159 * 3,000 )))", "1,596", true), "");
    // The result fits a square root, but the word is not one the reader may accept.
    EXPECT_NE(passt(" = Root( 4.000 )", "2.000", true), "");
    EXPECT_NE(passt(" = Sqrt( 4.000 - 9.000 )", "0.000", true), "");
    EXPECT_NE(passt(" = 4.000 / ( 2 - 2 )", "1.000", true), "");
    // The line becomes "Side aSide b = 2". The caption matches, but the next character is not "=",
    // so it is refused.
    EXPECT_NE(passt("Side b = 2", "2", true), "");
}

}  // namespace
}  // namespace cf
