// The six bodies' solvers: every rule and case in its order, what a refusal
// returns, the guarded arithmetic at the limits and far outside them.

#include "modules/koerper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using cf::Ausgang;
using cf::KoerperEingabe;
using cf::KoerperErgebnis;
using cf::MeldungId;

constexpr double Pi = 3.14159265358979323846;
constexpr double X = std::numeric_limits<double>::quiet_NaN();  // not checked

using Loeser = KoerperErgebnis (*)(const KoerperEingabe&);

// Expected values of Wert1..Wert10; X where the row is not checked.
using Werte = std::array<double, 10>;

struct Fall {
    const char* name;
    Loeser loesen;
    std::array<double, 6> ein;
    Ausgang ausgang;
    int fall = 0;  // solving case; for a one-field refusal, the row focused
    MeldungId meldung = MeldungId::Keine;
    Werte aus{X, X, X, X, X, X, X, X, X, X};
    int senderZeile = 0;
};

Fall Loest(const char* n, Loeser l, std::array<double, 6> ein, int fall, Werte aus)
{
    return Fall{n, l, ein, Ausgang::Berechnet, fall, MeldungId::Keine, aus};
}

Fall Leert(const char* n, Loeser l, std::array<double, 6> ein, MeldungId m)
{
    return Fall{n, l, ein, Ausgang::Meldung, 0, m, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
}

// A one-field refusal: the given values stay, 'leer' rows lose theirs.
Fall Feld(const char* n, Loeser l, std::array<double, 6> ein, MeldungId m, int fokus, int sender = 0)
{
    Fall f{n, l, ein, Ausgang::Meldung, fokus, m, {}, sender};
    for (int i = 0; i < 6; ++i)
        f.aus[i] = ein[i];
    return f;
}

Fall Nichts(const char* n, Loeser l, std::array<double, 6> ein)
{
    Fall f{n, l, ein, Ausgang::Nichts};
    for (int i = 0; i < 6; ++i)
        f.aus[i] = ein[i];
    f.aus[6] = f.aus[7] = f.aus[8] = f.aus[9] = 0;
    return f;
}

// The rules alone: with no decimals given, a typed value the case replaces is
// not checked against it (KoerperWiderspruch below checks it).
class KoerperLoesen : public ::testing::TestWithParam<Fall> {};

TEST_P(KoerperLoesen, RuleCaseAndValues)
{
    const Fall& c = GetParam();
    KoerperEingabe e;
    e.wert = c.ein;
    e.senderZeile = c.senderZeile;
    const KoerperErgebnis r = c.loesen(e);
    ASSERT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.meldung, c.meldung);
    EXPECT_FALSE(r.quadratFrage);
    if (c.ausgang == Ausgang::Berechnet) {
        EXPECT_EQ(r.fall, c.fall);
    }
    if (c.ausgang == Ausgang::Meldung) {
        const bool einFeld = c.fall != 0;
        EXPECT_EQ(r.seiteLeeren, !einFeld);
        EXPECT_EQ(r.fokusZeile, c.fall);
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("Wert" + std::to_string(i + 1));
        EXPECT_TRUE(std::isfinite(r.wert[i]));
        if (!std::isnan(c.aus[i])) {
            EXPECT_NEAR(r.wert[i], c.aus[i], 1e-12 * std::max(1.0, std::fabs(c.aus[i])));
        }
    }
}

const auto P = &cf::PrismaLoesen;
const auto Z = &cf::ZylinderLoesen;
const auto H = &cf::HohlzylinderLoesen;
const auto Y = &cf::PyramideLoesen;
const auto K = &cf::KegelLoesen;
const auto B = &cf::KugelLoesen;

// Prism a 3, b 4, h 12: D 13, V 144, surface 192.
constexpr Werte Quader{3, 4, 12, 13, 144, 0, 0, 0, 192, 0};

INSTANTIATE_TEST_SUITE_P(
    Prisma, KoerperLoesen,
    ::testing::Values(
        Loest("Fall1_abh_RecomputesTypedDAndV", P, {3, 4, 12, 99, 7, 0}, 1, Quader),
        Loest("Fall2_abD", P, {3, 4, 0, 13, 0, 0}, 2, Quader),
        Loest("Fall3_abV", P, {3, 4, 0, 0, 144, 0}, 3, Quader),
        Loest("Fall4_bhD", P, {0, 4, 12, 13, 0, 0}, 4, Quader),
        Loest("Fall5_bhV", P, {0, 4, 12, 0, 144, 0}, 5, Quader),
        Loest("Fall6_ahD", P, {3, 0, 12, 13, 0, 0}, 6, Quader),
        Loest("Fall7_ahV", P, {3, 0, 12, 0, 144, 0}, 7, Quader),
        // Rule 2 (a, b, D) comes before rule 3 (a, b, V): V is recomputed.
        Loest("Regel2VorRegel3", P, {3, 4, 0, 13, 1, 0}, 2, Quader),
        Leert("Regel6_bVD", P, {0, 4, 0, 13, 144, 0}, MeldungId::PrismaNichtEindeutig),
        Leert("Regel9_aVD", P, {3, 0, 0, 13, 144, 0}, MeldungId::PrismaNichtEindeutig),
        Leert("Regel10_DhV", P, {0, 0, 12, 13, 144, 0}, MeldungId::PrismaNichtEindeutig),
        Leert("Diagonale345", P, {3, 4, 0, 5, 0, 0}, MeldungId::PrismaDiagonaleZuKlein),
        Leert("DiagonaleZuKlein_bhD", P, {0, 4, 3, 4.9, 0, 0}, MeldungId::PrismaDiagonaleZuKlein),
        Leert("DiagonaleZuKlein_ahD", P, {3, 0, 4, 5, 0, 0}, MeldungId::PrismaDiagonaleZuKlein),
        Nichts("NurZweiWerte", P, {3, 4, 0, 0, 0, 0}),
        Leert("RiesigLaeuftUeber", P, {1e300, 1e300, 1e300, 0, 0, 0}, MeldungId::KoerperZahlFalsch),
        Leert("WinzigWirdNull", P, {1e-200, 1e-200, 1e-200, 0, 0, 0}, MeldungId::KoerperZahlFalsch)),
    [](const auto& i) { return std::string(i.param.name); });

// Cylinder D 2, h 3: A pi, V 3 pi, curved 6 pi, surface 8 pi.
constexpr Werte Walze{0, 2, 3, Pi, 3 * Pi, 0, 0, 0, 6 * Pi, 8 * Pi};

INSTANTIATE_TEST_SUITE_P(
    Zylinder, KoerperLoesen,
    ::testing::Values(Loest("Fall1_Dh", Z, {0, 2, 3, 5, 5, 0}, 1, Walze),
                      Loest("Fall2_DV", Z, {0, 2, 0, 0, 3 * Pi, 0}, 2, Walze),
                      Loest("Fall3_hA", Z, {0, 0, 3, Pi, 0, 0}, 3, Walze),
                      Loest("Fall4_hV", Z, {0, 0, 3, 0, 3 * Pi, 0}, 4, Walze),
                      Loest("Fall5_AV", Z, {0, 0, 0, Pi, 3 * Pi, 0}, 5, Walze),
                      Leert("Regel2_DA", Z, {0, 2, 0, Pi, 0, 0}, MeldungId::ZylinderNichtBerechenbar),
                      Nichts("NurD", Z, {0, 2, 0, 0, 0, 0}),
                      Leert("WinzigWirdNull", Z, {0, 1e-200, 1e-200, 0, 0, 0}, MeldungId::KoerperZahlFalsch)),
    [](const auto& i) { return std::string(i.param.name); });

// Hollow cylinder D 4, d 2, h 1: V 3 pi.
constexpr Werte Rohr{0, 4, 2, 1, 3 * Pi, 0, 0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Hohlzylinder, KoerperLoesen,
    ::testing::Values(
        Loest("Fall1_Ddh_AlleVierRechnetVNeu", H, {0, 4, 2, 1, 99, 0}, 1, Rohr),
        Loest("Fall2_DdV", H, {0, 4, 2, 0, 3 * Pi, 0}, 2, Rohr),
        Loest("Fall3_DhV", H, {0, 4, 0, 1, 3 * Pi, 0}, 3, Rohr),
        Loest("Fall4_dhV", H, {0, 0, 2, 1, 3 * Pi, 0}, 4, Rohr),
        // Every positive d, h and V gives an outer diameter above d.
        Loest("Fall4_WinzigesV", H, {0, 0, 2, 1, 1e-9, 0}, 4, {0, X, 2, 1, 1e-9, 0, 0, 0, 0, 0}),
        Feld("InnenGleichAussen", H, {0, 4, 4, 1, 0, 0}, MeldungId::HohlzylinderInnenZuGross, 3),
        Feld("InnenGleichAussenAusD", H, {0, 4, 4, 1, 0, 0}, MeldungId::HohlzylinderInnenZuGross, 3, 2),
        Feld("InnenGroesserAusd", H, {0, 4, 5, 0, 9, 0}, MeldungId::HohlzylinderInnenZuGross, 2, 3),
        Leert("VolumenUeberVollzylinder", H, {0, 2, 0, 1, 4, 0}, MeldungId::HohlzylinderNichtBerechenbar),
        Leert("VolumenGleichVollzylinder", H, {0, 2, 0, 1, Pi, 0}, MeldungId::HohlzylinderIstZylinder),
        Nichts("DdOhneHoeheUndVolumen", H, {0, 4, 2, 0, 0, 0})),
    [](const auto& i) { return std::string(i.param.name); });

// Pyramid a 6, b 8, h 12: s 13, A 48, V 192, lateral 6 sqrt(160) + 8 sqrt(153).
const double Mantel = 6 * std::sqrt(160.0) + 8 * std::sqrt(153.0);
const Werte Spitze{6, 8, 12, 13, 48, 192, 0, 0, Mantel, 0};

INSTANTIATE_TEST_SUITE_P(
    Pyramide, KoerperLoesen,
    ::testing::Values(
        Loest("Fall1_abh", Y, {6, 8, 12, 0, 0, 0}, 1, Spitze),
        Loest("Fall2_abs", Y, {6, 8, 0, 13, 0, 0}, 2, Spitze),
        Leert("Regel2_SeitenkanteZuKlein", Y, {6, 8, 0, 5, 0, 0}, MeldungId::KoerperSeitenkanteZuKlein),
        Leert("Regel3_abA", Y, {6, 8, 0, 0, 48, 0}, MeldungId::PyramideNichtEindeutig),
        Loest("Fall3_abV", Y, {6, 8, 0, 0, 0, 192}, 3, Spitze),
        Loest("Fall4_ahs", Y, {6, 0, 12, 13, 0, 0}, 4, Spitze),
        Leert("Regel5_sZuKurz", Y, {6, 0, 12, 12, 0, 0}, MeldungId::PyramideNichtEindeutig),
        Loest("Fall5_hAa", Y, {6, 0, 12, 0, 48, 0}, 5, Spitze),
        // h and A win over a, h, V: the typed V goes and is computed anew.
        Loest("Fall5_hAaMitV", Y, {6, 0, 12, 0, 48, 7}, 5, Spitze),
        Loest("Fall6_hAb", Y, {0, 8, 12, 0, 48, 0}, 6, Spitze),
        Loest("Fall8_ahV", Y, {6, 0, 12, 0, 0, 192}, 8, Spitze),
        Loest("Fall9_asA", Y, {6, 0, 0, 13, 48, 0}, 9, Spitze),
        Feld("Regel8_sKleinerHalbesA", Y, {6, 0, 0, 2, 48, 0}, MeldungId::PyramideSZuKlein, 4),
        Feld("Regel8_AusFeldS", Y, {6, 0, 0, 2, 48, 0}, MeldungId::PyramideSZuKlein, 5, 4),
        Leert("Regel8_ZuKurzImWurzelwaechter", Y, {6, 0, 0, 4, 48, 0}, MeldungId::KoerperZahlFalsch),
        Leert("Regel8_FlachIstKeinErgebnis", Y, {6, 0, 0, 5, 48, 0}, MeldungId::KoerperZahlFalsch),
        Loest("Regel8_KnappUeberFlach", Y, {6, 0, 0, 5.0001, 48, 0}, 9, {6, 8, X, 5.0001, 48, X, 0, 0, X, 0}),
        Leert("Regel9_asV", Y, {6, 0, 0, 13, 0, 192}, MeldungId::PyramideNichtEindeutig),
        Loest("Fall10_aAV", Y, {6, 0, 0, 0, 48, 192}, 10, Spitze),
        Loest("Fall11_bhs", Y, {0, 8, 12, 13, 0, 0}, 11, Spitze),
        Leert("Regel11_sNichtUeberH", Y, {0, 8, 12, 12, 0, 0}, MeldungId::PyramideNichtEindeutig),
        Leert("Regel11_FlachIstKeinErgebnis", Y, {0, 6, 4, 5, 0, 0}, MeldungId::KoerperZahlFalsch),
        Leert("Regel11_ZuKurzImWurzelwaechter", Y, {0, 8, 12, 12.5, 0, 0}, MeldungId::KoerperZahlFalsch),
        Loest("Fall12_bhV", Y, {0, 8, 12, 0, 0, 192}, 12, Spitze),
        Loest("Fall13_bsA", Y, {0, 8, 0, 13, 48, 0}, 13, Spitze),
        Feld("Regel13_sKleinerHalbesB", Y, {0, 8, 0, 3, 48, 0}, MeldungId::PyramideSZuKlein, 4),
        Leert("Regel14_bsV", Y, {0, 8, 0, 13, 0, 192}, MeldungId::PyramideNichtEindeutig),
        Loest("Fall14_bAV", Y, {0, 8, 0, 0, 48, 192}, 14, Spitze),
        Leert("Regel16_hsV", Y, {0, 0, 12, 13, 0, 192}, MeldungId::PyramideNichtEindeutig),
        Leert("Regel17_sAV", Y, {0, 0, 0, 13, 48, 192}, MeldungId::PyramideSeitenNichtEindeutig),
        Leert("RiesigLaeuftUeber", Y, {1e300, 1e300, 1e300, 0, 0, 0}, MeldungId::KoerperZahlFalsch)),
    [](const auto& i) { return std::string(i.param.name); });

// Cone D 6, h 4: s 5, A 9 pi, V 12 pi, curved 15 pi, surface 24 pi.
constexpr Werte Tuete{6, 4, 5, 9 * Pi, 12 * Pi, 0, 0, 0, 15 * Pi, 24 * Pi};

INSTANTIATE_TEST_SUITE_P(
    Kegel, KoerperLoesen,
    ::testing::Values(
        Loest("Fall1_Dh", K, {6, 4, 0, 0, 0, 0}, 1, Tuete),
        Loest("Fall1_D10h12", K, {10, 12, 0, 0, 0, 0}, 1, {10, 12, 13, 25 * Pi, 100 * Pi, 0, 0, 0, 65 * Pi, 90 * Pi}),
        Loest("Fall2_Ds", K, {6, 0, 5, 0, 0, 0}, 2, Tuete),
        Feld("Regel2_D10s5", K, {10, 0, 5, 0, 0, 0}, MeldungId::KoerperSeitenkanteZuKlein, 3),
        Feld("Regel2_AusFeldS", K, {10, 0, 5, 0, 0, 0}, MeldungId::KoerperSeitenkanteZuKlein, 4, 3),
        Leert("Regel3_DA", K, {6, 0, 0, 9, 0, 0}, MeldungId::KegelDurchmesserUndFlaeche),
        Loest("Fall3_DV", K, {6, 0, 0, 0, 12 * Pi, 0}, 3, Tuete),
        Loest("Fall4_hs", K, {0, 4, 5, 0, 0, 0}, 4, Tuete),
        Leert("Regel5_sGleichH", K, {0, 5, 5, 0, 0, 0}, MeldungId::KegelNichtBerechenbar),
        Loest("Fall5_hA", K, {0, 4, 0, 9 * Pi, 0, 0}, 5, Tuete),
        Loest("Fall6_hV", K, {0, 4, 0, 0, 12 * Pi, 0}, 6, Tuete),
        Loest("Fall7_sA", K, {0, 0, 5, 9 * Pi, 0, 0}, 7, Tuete),
        // Between the radius and the diameter a cone exists.
        Loest("Fall7_sZwischenRadiusUndDurchmesser", K, {0, 0, 4, 9 * Pi, 0, 0}, 7,
              {6, std::sqrt(7.0), 4, 9 * Pi, 3 * Pi * std::sqrt(7.0), 0, 0, 0, 12 * Pi, X}),
        Feld("Regel8_sAufDemRadius", K, {0, 0, 2.99, 9 * Pi, 0, 0}, MeldungId::KegelSeitenkanteFlaeche, 3),
        Leert("Regel9_sV", K, {0, 0, 5, 0, 12 * Pi, 0}, MeldungId::KegelSeitenkanteVolumen),
        Loest("Fall8_AV", K, {0, 0, 0, 9 * Pi, 12 * Pi, 0}, 8, Tuete),
        Leert("WinzigWirdNull", K, {1e-200, 1e-200, 0, 0, 0, 0}, MeldungId::KoerperZahlFalsch)),
    [](const auto& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Kugel, KoerperLoesen,
    ::testing::Values(Loest("Fall1_D2", B, {0, 2, 99, 99, 0, 0}, 1, {0, 2, 4 * Pi, 4 * Pi / 3, 0, 0, 0, 0, 0, 0}),
                      Loest("Fall2_O", B, {0, 0, 4 * Pi, 0, 0, 0}, 2, {0, 2, 4 * Pi, 4 * Pi / 3, 0, 0, 0, 0, 0, 0}),
                      Loest("Fall3_V", B, {0, 0, 0, 4 * Pi / 3, 0, 0}, 3, {0, 2, 4 * Pi, 4 * Pi / 3, 0, 0, 0, 0, 0, 0}),
                      Loest("Fall3_RiesigesV", B, {0, 0, 0, 1e307, 0, 0}, 3, {0, X, X, 1e307, 0, 0, 0, 0, 0, 0}),
                      Leert("RiesigesD", B, {0, 1e200, 0, 0, 0, 0}, MeldungId::KoerperZahlFalsch),
                      Leert("WinzigesD", B, {0, 1e-300, 0, 0, 0, 0}, MeldungId::KoerperZahlFalsch),
                      Nichts("Leer", B, {0, 0, 0, 0, 0, 0})),
    [](const auto& i) { return std::string(i.param.name); });

// ---- A typed value the case computes again --------------------------------------

// With the fields' decimals given, a typed value that the solving case
// replaces must agree with what the others give: within half a unit of the
// last decimal, plus what that rounding in each value used moves it.
struct WiderspruchFall {
    const char* name;
    Loeser loesen;
    std::array<double, 6> ein;
    int zeile;  // the row refused; 0: accepted
    double berechnet = 0;
    bool quadrat = false;  // the user agreed to a square base
};

void PrintTo(const WiderspruchFall& c, std::ostream* os) { *os << c.name; }

class KoerperWiderspruch : public ::testing::TestWithParam<WiderspruchFall> {};

TEST_P(KoerperWiderspruch, AgreesWithinTheShownDecimalsOrNamesTheRow)
{
    const WiderspruchFall& c = GetParam();
    KoerperEingabe e;
    e.wert = c.ein;
    e.kommastellen = 3;
    e.quadratBestaetigt = c.quadrat;
    const KoerperErgebnis r = c.loesen(e);
    if (c.zeile == 0) {
        EXPECT_TRUE(r.ausgang == Ausgang::Berechnet || r.quadratFrage);
        return;
    }
    ASSERT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, MeldungId::KoerperWiderspruch);
    EXPECT_FALSE(r.seiteLeeren);
    EXPECT_EQ(r.widerspruchZeile, c.zeile);
    EXPECT_EQ(r.widerspruchGetippt, c.ein[static_cast<size_t>(c.zeile - 1)]);
    EXPECT_NEAR(r.widerspruchBerechnet, c.berechnet, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Koerper, KoerperWiderspruch,
    ::testing::Values(
        // a 3, b 4, h 12: D 13, V 144. D may be off by 0.0005 (1 + 3/13 +
        // 4/13 + 12/13) = 0.00123.
        WiderspruchFall{"PrismaDStimmt", P, {3, 4, 12, 13.001, 0, 0}, 0},
        WiderspruchFall{"PrismaDWeicht", P, {3, 4, 12, 13.002, 0, 0}, 4, 13},
        WiderspruchFall{"PrismaVWeicht", P, {3, 4, 12, 0, 150, 0}, 5, 144},
        WiderspruchFall{"ZylinderAWeicht", Z, {0, 2, 5, 3, 0, 0}, 4, Pi},
        WiderspruchFall{"HohlzylinderVStimmt", H, {0, 10, 6, 2, 32 * Pi, 0}, 0},
        WiderspruchFall{"KugelOWeicht", B, {0, 2, 12, 0, 0, 0}, 3, 4 * Pi},
        WiderspruchFall{"KegelSStimmt", K, {6, 4, 5, 0, 0, 0}, 0},
        WiderspruchFall{"KegelSWeicht", K, {6, 4, 5.1, 0, 0, 0}, 3, 5},
        // A side beside height and area: a typed edge is computed again, no
        // longer dropped. b 4, A 12, h 12: a 3, s = sqrt(6.25 + 144).
        WiderspruchFall{"PyramideSBeiSeiteHoeheFlaeche", Y, {0, 4, 12, 13, 12, 0}, 4, std::sqrt(150.25)},
        WiderspruchFall{"PyramideSBeiSeiteHoeheFlaecheStimmt", Y, {0, 4, 12, 12.258, 12, 0}, 0},
        // Height and area alone give the volume whatever the base.
        WiderspruchFall{"PyramideVOhneSeite", Y, {0, 0, 12, 0, 64, 250}, 6, 256},
        // h 3, A 16 and an edge: no base of that area has an edge below the
        // square's sqrt(17) = 4.1231; a longer one fits a rectangle, so the
        // question comes first, and agreeing to the square refuses it.
        WiderspruchFall{"PyramideSKuerzerAlsJedeGrundflaeche", Y, {0, 0, 3, 4.122, 16, 0}, 4, std::sqrt(17.0)},
        WiderspruchFall{"PyramideSFragtErst", Y, {0, 0, 3, 5, 16, 0}, 0},
        WiderspruchFall{"PyramideSPasstNichtZumQuadrat", Y, {0, 0, 3, 5, 16, 0}, 4, std::sqrt(17.0), true},
        WiderspruchFall{"PyramideSPasstZumQuadrat", Y, {0, 0, 3, 4.123, 16, 16}, 0, 0, true}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Each value over its own rounding; the rest from the typed values -------

// Cone h 4, s 5: D 6 and V = pi 36 4 / 12 = 37.699. A volume of 37.75 beside
// them is far from that, yet with h typed at two decimals (4.00 stands for
// 3.995 to 4.005) a true cone with s 5.0000 and V 37.7500 exists: h about
// 3.998. Typed all at four decimals, no such cone exists. Accepted, the set
// keeps its typed values, and the diameter and area are reckoned from the
// typed h and s as the worked formulas show: D = 2 Sqrt(s s - h h) = 6.
TEST(KoerperTippStellen, EachValueIsJudgedOverItsOwnRoundingAndTheRestComesFromTheTypedValues)
{
    enum { D = 0, h, s, A, V };
    KoerperEingabe e;
    e.wert = {0, 4, 5, 0, 37.75, 0};
    e.kommastellen = 4;
    KoerperErgebnis r = cf::KegelLoesen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, MeldungId::KoerperWiderspruch);
    EXPECT_EQ(r.widerspruchZeile, V + 1);
    EXPECT_NEAR(r.widerspruchBerechnet, 36 * Pi / 3, 1e-9);

    e.stellen[h] = 2;
    r = cf::KegelLoesen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    for (int i : {h, s, V})
        EXPECT_EQ(r.wert[i], e.wert[i]) << "row " << i + 1 << " as typed";
    EXPECT_NEAR(r.wert[D], 6, 1e-12);
    EXPECT_NEAR(r.wert[A], Pi * 9, 1e-9);
    EXPECT_NEAR(r.wert[8], Pi * 6 * 5 / 2, 1e-9) << "curved surface from the typed s";
}

// ---- The square-base question --------------------------------------------------

TEST(PyramideQuadrat, FromHeightAndAreaAloneAsksKeepingEdgeAndVolume)
{
    KoerperEingabe e;
    e.wert = {0, 0, 12, 13, 64, 256};
    KoerperErgebnis r = cf::PyramideLoesen(e);
    EXPECT_EQ(r.ausgang, Ausgang::Nichts);
    EXPECT_TRUE(r.quadratFrage);
    EXPECT_TRUE(r.leeren.empty()) << "a typed value is never dropped for the question";
    EXPECT_EQ(r.wert[3], 13);
    EXPECT_EQ(r.wert[5], 256);
    EXPECT_EQ(r.fokusZeile, 1);

    e.senderZeile = 1;
    EXPECT_EQ(cf::PyramideLoesen(e).fokusZeile, 2) << "Cancel from the first row focuses the second";

    e.wert = {0, 0, 12, 0, 64, 0};
    r = cf::PyramideLoesen(e);
    EXPECT_TRUE(r.quadratFrage);

    e.quadratBestaetigt = true;
    r = cf::PyramideLoesen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_FALSE(r.quadratFrage);
    EXPECT_EQ(r.fall, 7);
    EXPECT_DOUBLE_EQ(r.wert[0], 8);
    EXPECT_DOUBLE_EQ(r.wert[1], 8);
    EXPECT_DOUBLE_EQ(r.wert[3], std::sqrt(176.0));
    EXPECT_DOUBLE_EQ(r.wert[5], 256);
}

// ---- Far outside: never a NaN, whatever is typed ---------------------------------

TEST(KoerperGrenzen, ExtremeInputsGiveAResultOrTheGuardNeverANaN)
{
    const Loeser alle[] = {P, Z, H, Y, K, B};
    const double werte[] = {1e-308, 1e-150, 1e-20, 1, 7, 1e20, 1e150, 1e308};
    for (Loeser l : alle)
        for (int maske = 1; maske < 64; ++maske)
            for (double x : werte)
                for (double y : werte) {
                    KoerperEingabe e;
                    e.quadratBestaetigt = true;
                    int n = 0;
                    for (int i = 0; i < 6; ++i)
                        if (maske & (1 << i))
                            e.wert[i] = (n++ % 2) ? x : y;
                    const KoerperErgebnis r = l(e);
                    for (double w : r.wert)
                        ASSERT_TRUE(std::isfinite(w)) << maske << " " << x << " " << y;
                    if (r.ausgang == Ausgang::Berechnet) {
                        for (int i = 0; i < 10; ++i)
                            ASSERT_GE(r.wert[i], 0);
                    }
                }
}

TEST(KoerperHelfer, SineAndCosineTimesALength)
{
    EXPECT_DOUBLE_EQ(cf::SinusMalWert(30, 10), 5);
    EXPECT_DOUBLE_EQ(cf::KosinusMalWert(60, 10), 5);
    EXPECT_NEAR(cf::KosinusMalWert(90, 10), 0, 1e-15);
}

}  // namespace
