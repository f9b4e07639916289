// Truncated cone and truncated pyramid: each case and refusal in its order,
// the worked-formula lines the pyramid writes, the volume of tops that are
// no scaled copy of the bottom, and the guarded arithmetic far outside.

#include "modules/koerperstumpf.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using cf::Ausgang;
using cf::MeldungId;

constexpr double Pi = 3.14159265358979323846;
constexpr double X = std::numeric_limits<double>::quiet_NaN();  // not checked

void Vergleichen(const std::array<double, 10>& ist, const std::array<double, 10>& soll)
{
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("Wert" + std::to_string(i + 1));
        EXPECT_TRUE(std::isfinite(ist[i]));
        if (!std::isnan(soll[i])) {
            EXPECT_NEAR(ist[i], soll[i], 1e-12 * std::max(1.0, std::fabs(soll[i])));
        }
    }
}

// ---- Truncated cone: D 1, d 2, h 3, s 4, A1 5, A2 6, V 7 ------------------------------

struct KegelstumpfFall {
    const char* name;
    std::array<double, 7> ein;
    Ausgang ausgang;
    int fall;
    MeldungId meldung;
    std::array<double, 10> aus;
};

// D 10, d 6, h 3: s = sqrt(13), V = 49 pi, curved surface 8 pi sqrt(13),
// surface 34 pi + 8 pi sqrt(13).
const double S13 = std::sqrt(13.0);
const std::array<double, 10> Stumpf{10, 6, 3, S13, 25 * Pi, 9 * Pi, 49 * Pi, 0, 8 * Pi * S13, 34 * Pi + 8 * Pi * S13};
const std::array<double, 10> Leer{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

KegelstumpfFall Loest(const char* n, std::array<double, 7> ein, int fall, std::array<double, 10> aus = Stumpf)
{
    return {n, ein, Ausgang::Berechnet, fall, MeldungId::Keine, aus};
}
KegelstumpfFall Lehnt(const char* n, std::array<double, 7> ein, MeldungId m)
{
    return {n, ein, Ausgang::Meldung, 0, m, Leer};
}

class KegelstumpfLoesen : public ::testing::TestWithParam<KegelstumpfFall> {};

TEST_P(KegelstumpfLoesen, CaseRefusalAndValues)
{
    const KegelstumpfFall& c = GetParam();
    const cf::KegelstumpfErgebnis r = cf::KegelstumpfLoesen(c.ein);
    ASSERT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.meldung, c.meldung);
    EXPECT_EQ(r.fall, c.fall);
    Vergleichen(r.wert, c.aus);
}

const double h21 = std::sqrt(21.0);

// A flat frustum, D 100, d 90, h 0.5, typed at three decimals as D, d, the
// side and the volume: the side 5.025 leaves the height anywhere from about
// 0.45 to 0.55, the volume fixes it to 0.0001. The height comes from the
// volume, and the side shown agrees with D, d and that height; from the
// side the height would read 0.501, whose volume misses the typed one by
// more than 3.
TEST(Kegelstumpf, FlatBodyWithSideAndVolumeTakesItsHeightFromTheVolume)
{
    const double v = *cf::TextZuZahl(cf::FormatiereZahl(M_PI * 0.5 / 12 * 27100, 3, '.'), '.');
    const cf::KegelstumpfErgebnis r = cf::KegelstumpfLoesen({100, 90, 0, 5.025, 0, 0, v}, cf::TippStellen(3));
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(cf::FormatiereZahl(r.wert[2], 3, '.'), "0.500");
    EXPECT_EQ(r.wert[3], 5.025);
    EXPECT_EQ(r.wert[6], v);
    EXPECT_EQ(r.fall, 3) << "the worked formulas of the height from the volume";
    EXPECT_EQ(cf::FormatiereZahl(std::sqrt(25 + r.wert[2] * r.wert[2]), 3, '.'), "5.025");
}

INSTANTIATE_TEST_SUITE_P(
    Kegelstumpf, KegelstumpfLoesen,
    ::testing::Values(
        Loest("Fall1_Ddh", {10, 6, 3, 0, 0, 0, 0}, 1),
        // Unchecked (no decimals to agree within), a typed edge and volume
        // give way to the computed ones.
        Loest("Fall1_UeberschreibtSundV", {10, 6, 3, 4, 0, 0, 99}, 1),
        Loest("Fall2_Dds", {10, 6, 0, 5, 0, 0, 0}, 2,
              {10, 6, h21, 5, 25 * Pi, 9 * Pi, 196 * Pi * h21 / 12, 0, 40 * Pi, 34 * Pi + 40 * Pi}),
        Loest("Fall3_DdV", {10, 6, 0, 0, 0, 0, 49 * Pi}, 3),
        Loest("Fall4_FlaechenUndH", {0, 0, 3, 0, 25 * Pi, 9 * Pi, 0}, 4),
        Loest("Fall5_FlaechenUndV", {0, 0, 0, 0, 25 * Pi, 9 * Pi, 49 * Pi}, 5),
        Lehnt("dGleichD", {10, 10, 3, 0, 0, 0, 0}, MeldungId::KegelstumpfDurchmesser),
        Lehnt("A2GroesserA1", {0, 0, 3, 0, 9, 10, 0}, MeldungId::KegelstumpfFlaeche),
        Lehnt("hGleichS", {10, 6, 5, 5, 0, 0, 0}, MeldungId::KegelstumpfHoehe),
        Lehnt("DUndA1", {10, 0, 3, 0, 50, 0, 0}, MeldungId::KegelstumpfDurchmesserUndA1),
        Lehnt("dUndA2", {0, 6, 3, 0, 0, 20, 0}, MeldungId::KegelstumpfDurchmesserUndA2),
        // The diameter check comes first whatever else is wrong.
        Lehnt("ReihenfolgeDerPruefungen", {6, 10, 5, 5, 50, 60, 0}, MeldungId::KegelstumpfDurchmesser),
        // An edge of exactly half the difference leaves no height: no flat
        // body with a volume of 0, the guard.
        Lehnt("FlacherStumpf", {10, 6, 0, 2, 0, 0, 0}, MeldungId::StumpfZahlFalsch),
        Lehnt("KanteZuKurz", {10, 6, 0, 1.5, 0, 0, 0}, MeldungId::StumpfZahlFalsch),
        Lehnt("Ueberlauf", {1e200, 1e199, 1e200, 0, 0, 0, 0}, MeldungId::StumpfZahlFalsch),
        KegelstumpfFall{"NurDUndHWartet", {10, 0, 3, 0, 0, 0, 0}, Ausgang::Nichts, 0, MeldungId::Keine,
                        {10, 0, 3, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

// Checked within three decimals, a typed value that the case computes again
// must agree with it: the refusal names its row and both values.
TEST(KegelstumpfWiderspruch, AgreesWithinTheShownDecimalsOrNamesTheRow)
{
    struct Fall {
        const char* name;
        std::array<double, 7> ein;
        int zeile;  // 0: accepted
        double berechnet;
        int stellen = 3;
    };
    const Fall faelle[] = {
        {"SundVStimmen", {10, 6, 3, 3.606, 0, 0, 153.938}, 0, 0},
        // D 100.005, d 60.005, h 0.905 round to these at two decimals: only
        // all three at the upper end of their intervals reach the volume.
        {"FlachAmRandDerRundung", {100, 60, 0.90, 0, 0, 0, 4644.37}, 0, 0, 2},
        {"FlachAmRandDerRundungDarueber", {100, 60, 0.90, 0, 0, 0, 4644.62}, 7, 0, 2},
        // A flat frustum from its side: the height reacts strongly to s.
        {"FlachAusDerSeite", {100, 60, 0, 20.02, 0, 0, 4474.461}, 0, 0},
        {"SWeicht", {10, 6, 3, 3.7, 0, 0, 0}, 4, S13},
        {"VWeicht", {10, 6, 3, 0, 0, 0, 150}, 7, 49 * Pi},
        // Case 4 from the areas: a typed edge is computed too.
        {"SZuFlaechenWeicht", {0, 0, 3, 4, 25 * Pi, 9 * Pi, 0}, 4, S13},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const cf::KegelstumpfErgebnis r = cf::KegelstumpfLoesen(c.ein, c.stellen);
        if (c.zeile == 0) {
            EXPECT_EQ(r.ausgang, Ausgang::Berechnet);
            continue;
        }
        ASSERT_EQ(r.ausgang, Ausgang::Meldung);
        EXPECT_EQ(r.meldung, MeldungId::KoerperWiderspruch);
        EXPECT_EQ(r.widerspruchZeile, c.zeile);
        EXPECT_EQ(r.widerspruchGetippt, c.ein[static_cast<size_t>(c.zeile - 1)]);
        if (c.berechnet > 0) {
            EXPECT_NEAR(r.widerspruchBerechnet, c.berechnet, 1e-9);
        }
    }
}

TEST(KegelstumpfFlaechen, ADiameterGivesItsAreaAndAnAreaAloneItsDiameter)
{
    std::array<long double, 7> w{10, 0, 0, 0, 0, 9 * Pi, 0};
    ASSERT_TRUE(cf::KegelstumpfFlaechen(w));
    EXPECT_NEAR(static_cast<double>(w[4]), 25 * Pi, 1e-12);
    EXPECT_NEAR(static_cast<double>(w[0]), 10, 1e-12);
    EXPECT_NEAR(static_cast<double>(w[1]), 6, 1e-12);
    std::array<long double, 7> gross{1e300, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(cf::KegelstumpfFlaechen(gross));
}

// ---- Truncated pyramid: L1 1, B1 2, A1 3, L2 4, B2 5, A2 6, h 7, V 8 ---------------------

const std::array<std::string, 8> kCaptionsEn{"Length L1", "Width B1", "Area A1", "Length L2",
                                             "Width B2",  "Area A2",  "Height h", "Volume"};
const std::array<std::string, 8> kCaptionsDe{"Länge L1", "Breite B1", "Fläche A1", "Länge L2",
                                             "Breite B2", "Fläche A2", "Höhe h",   "Volumen"};

// The page as the user left it: every given value shows with three decimals.
cf::PyramidenstumpfEingabe Seite(std::array<double, 8> wert, bool englisch = true, char trenner = '.')
{
    cf::PyramidenstumpfEingabe e;
    e.wert = wert;
    e.caption = englisch ? kCaptionsEn : kCaptionsDe;
    e.trenner = trenner;
    for (int i = 0; i < 8; ++i)
        if (wert[i] > 0)
            e.text[i] = cf::FormatiereZahl(wert[i], 3, trenner);
    return e;
}

struct PyramidenstumpfFall {
    const char* name;
    std::array<double, 8> ein;
    Ausgang ausgang;
    MeldungId meldung;
    std::array<double, 10> aus;
};

const double M_Teil = 6 * std::sqrt(36 + 0.5625) + 4.5 * std::sqrt(37.0);      // 63.6526
const double M_Ungleich = 6 * std::sqrt(36 + 0.25) + 5 * std::sqrt(37.0);      // 66.5386

class PyramidenstumpfRechnen : public ::testing::TestWithParam<PyramidenstumpfFall> {};

TEST_P(PyramidenstumpfRechnen, StepsAndValues)
{
    const PyramidenstumpfFall& c = GetParam();
    const cf::PyramidenstumpfErgebnis r = cf::PyramidenstumpfRechnen(Seite(c.ein));
    ASSERT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.meldung, c.meldung);
    Vergleichen(r.wert, c.aus);
}

INSTANTIATE_TEST_SUITE_P(
    Pyramidenstumpf, PyramidenstumpfRechnen,
    ::testing::Values(
        // A scaled top: h/3 (A1 + A2 + sqrt(A1 A2)) = 42; each pair of faces
        // with its own slant.
        PyramidenstumpfFall{"AehnlicheRechtecke", {4, 3, 0, 2, 1.5, 0, 6, 0}, Ausgang::Berechnet, MeldungId::Keine,
                            {4, 3, 12, 2, 1.5, 3, 6, 42, M_Teil, 0}},
        // Not similar: the prismatoid, h/6 (A1 + A2 + (L1 + L2)(B1 + B2)).
        PyramidenstumpfFall{"UngleicheRechtecke", {4, 3, 0, 2, 2, 0, 6, 0}, Ausgang::Berechnet, MeldungId::Keine,
                            {4, 3, 12, 2, 2, 4, 6, 46, M_Ungleich, 0}},
        PyramidenstumpfFall{"HoeheAusVolumen", {0, 0, 16, 0, 0, 4, 0, 28}, Ausgang::Berechnet, MeldungId::Keine,
                            {4, 4, 16, 2, 2, 4, 3, 28, 12 * std::sqrt(10.0), 0}},
        PyramidenstumpfFall{"NurA1ZeigtDieSeiten", {0, 0, 16, 0, 0, 0, 0, 0}, Ausgang::Nichts, MeldungId::Keine,
                            {4, 4, 16, 0, 0, 0, 0, 0, 0, 0}},
        // The bottom from a root, the top from its two sides: a result too.
        PyramidenstumpfFall{"WurzelUntenSeitenOben", {0, 0, 16, 2, 2, 0, 3, 0}, Ausgang::Berechnet, MeldungId::Keine,
                            {4, 4, 16, 2, 2, 4, 3, 28, 12 * std::sqrt(10.0), 0}},
        // A top square from its area no longer stops the bottom's step: L1
        // shows, with the prismatoid volume and a real lateral area.
        PyramidenstumpfFall{"A1B1A2h", {0, 3, 12, 0, 0, 4, 6, 0}, Ausgang::Berechnet, MeldungId::Keine,
                            {4, 3, 12, 2, 2, 4, 6, 46, M_Ungleich, 0}},
        // An area alone whose square would not fit a side of the other
        // rectangle is no square: its sides wait for a value that fixes
        // them, and the body L1 100, B1 40, L2 80, B2 25, h 30 stands once
        // it is typed whole.
        PyramidenstumpfFall{"FlaecheObenNichtQuadratischNebenB1", {0, 40, 0, 0, 0, 2000, 0, 0}, Ausgang::Nichts,
                            MeldungId::Keine, {0, 40, 0, 0, 0, 2000, 0, 0, 0, 0}},
        PyramidenstumpfFall{"FlaecheObenNebenB1DannL1L2h", {100, 40, 0, 80, 0, 2000, 30, 0}, Ausgang::Berechnet,
                            MeldungId::Keine, {100, 40, 4000, 80, 25, 2000, 30, 5.0 * (6000 + 180 * 65),
                                               X, 0}},
        PyramidenstumpfFall{"FlaecheUntenNichtQuadratischNebenL2", {0, 0, 4000, 80, 0, 0, 0, 0}, Ausgang::Nichts,
                            MeldungId::Keine, {0, 0, 4000, 80, 0, 0, 0, 0, 0, 0}},
        PyramidenstumpfFall{"FlaecheUntenNebenL2DannB2B1h", {0, 40, 4000, 80, 25, 0, 30, 0}, Ausgang::Berechnet,
                            MeldungId::Keine, {100, 40, 4000, 80, 25, 2000, 30, 5.0 * (6000 + 180 * 65),
                                               X, 0}},
        // With the other rectangle whole, the area alone is that rectangle
        // scaled to it: the frustum of a pyramid.
        PyramidenstumpfFall{"FlaecheObenNebenGanzemBoden", {100, 40, 0, 0, 0, 2000, 30, 0}, Ausgang::Berechnet,
                            MeldungId::Keine,
                            {100, 40, 4000, 100 * std::sqrt(0.5), 40 * std::sqrt(0.5), 2000, 30,
                             10 * (6000 + std::sqrt(8e6)), X, 0}},
        // A typed length, width and area must agree within the shown
        // decimals; 3.464 x 3.464 = 11.999 does, 4 x 3 = 20 does not.
        PyramidenstumpfFall{"RechteckUntenUngleich", {4, 3, 20, 2, 1.5, 0, 6, 0}, Ausgang::Meldung,
                            MeldungId::PyramidenstumpfRechteckUnten, {X, X, X, X, X, X, X, X, X, X}},
        PyramidenstumpfFall{"RechteckObenUngleich", {4, 3, 0, 2, 1.5, 3.01, 6, 0}, Ausgang::Meldung,
                            MeldungId::PyramidenstumpfRechteckOben, {X, X, X, X, X, X, X, X, X, X}},
        PyramidenstumpfFall{"RechteckGerundetStimmt", {3.464, 3.464, 12, 0, 0, 3, 6, 0}, Ausgang::Berechnet,
                            MeldungId::Keine, {3.464, 3.464, 12, std::sqrt(3.0), std::sqrt(3.0), 3, 6, X, X, 0}},
        // A volume typed beside the height: 42.001 agrees with the 42 the
        // rest gives within three decimals, 40 does not.
        // A typed volume that agrees with the height stays as typed; the
        // areas and the lateral area come from the typed sides and height.
        PyramidenstumpfFall{"VolumenStimmt", {4, 3, 0, 2, 1.5, 0, 6, 42.001}, Ausgang::Berechnet,
                            MeldungId::Keine, {4, 3, 12, 2, 1.5, 3, 6, 42.001, M_Teil, 0}},
        PyramidenstumpfFall{"VolumenWeicht", {4, 3, 0, 2, 1.5, 0, 6, 40}, Ausgang::Meldung,
                            MeldungId::KoerperWiderspruch, {X, X, X, X, X, X, X, X, X, X}},
        PyramidenstumpfFall{"L2GleichL1", {4, 3, 0, 4, 1, 0, 6, 0}, Ausgang::Meldung,
                            MeldungId::PyramidenstumpfLaenge, {X, X, X, X, X, X, X, X, X, X}},
        PyramidenstumpfFall{"B2GleichB1", {4, 3, 0, 2, 3, 0, 6, 0}, Ausgang::Meldung,
                            MeldungId::PyramidenstumpfBreite, {X, X, X, X, X, X, X, X, X, X}},
        // The area check comes first, on the derived areas too.
        PyramidenstumpfFall{"A2AusSeitenZuGross", {4, 3, 0, 5, 4, 0, 6, 0}, Ausgang::Meldung,
                            MeldungId::PyramidenstumpfFlaeche, {X, X, X, X, X, X, X, X, X, X}},
        // A check needs both fields to show a text.
        PyramidenstumpfFall{"NurL2OhneVergleich", {0, 0, 0, 5, 0, 0, 0, 0}, Ausgang::Nichts, MeldungId::Keine,
                            {0, 0, 0, 5, 0, 0, 0, 0, 0, 0}},
        PyramidenstumpfFall{"Ueberlauf", {1e200, 1e200, 0, 1, 1, 0, 1, 0}, Ausgang::Meldung,
                            MeldungId::StumpfZahlFalsch, {X, X, X, X, X, X, X, X, X, X}},
        // A height that underflows to 0 is no result either.
        PyramidenstumpfFall{"HoeheNull", {0, 0, 1e300, 0, 0, 1e299, 0, 1e-300}, Ausgang::Meldung,
                            MeldungId::StumpfZahlFalsch, {X, X, X, X, X, X, X, X, X, X}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(PyramidenstumpfGrenze, SimilarUpToOnePartInABillion)
{
    struct Fall {
        double b2;
        const char* formel;
    };
    const Fall faelle[] = {
        {1.5 * (1 + 1e-12), "Volume = ( h / 3 ) * ( A1 + A2 + Sqrt( A1 * A2 ) )"},
        {1.5 * (1 + 1e-7), "Volume = ( h / 6 ) * ( A1 + A2 + ( L1 + L2 ) * ( B1 + B2 ) )"},
    };
    for (const Fall& f : faelle) {
        const auto r = cf::PyramidenstumpfRechnen(Seite({4, 3, 0, 2, f.b2, 0, 6, 0}));
        ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
        EXPECT_EQ(r.zeilen.Formel[5], f.formel);
        EXPECT_NEAR(r.wert[7], 42, 1e-5);
    }
}

// ---- The lines of the worked formulas ---------------------------------------------------

struct ZeilenFall {
    const char* name;
    std::array<double, 8> ein;
    bool englisch;
    char trenner;
    // Gegeben, Gesucht, Formel, Eingesetzt, Ergebnis of lines 1 to 5
    std::array<std::array<const char*, 5>, 5> zeilen;
};

const ZeilenFall kZeilen[] = {
    {"RechteckeUndVolumen",
     {4, 3, 0, 2, 1.5, 0, 6, 0},
     true,
     '.',
     {{{"Length L1 = 4.000", "Width B1 = 3.000", "Length L2 = 2.000", "Width B2 = 1.500", "Height h = 6.000"},
       {"Area A1", "", "Area A2", "", "Volume"},
       {"Area A1 = L1 * B1", "", "Area A2 = L2 * B2", "", "Volume = ( h / 3 ) * ( A1 + A2 + Sqrt( A1 * A2 ) )"},
       {"Area A1 = 4.000 * 3.000", "", "Area A2 = 2.000 * 1.500", "",
        "Volume = ( 6.000 / 3 ) * ( 12.000 + 3.000 + Sqrt( 12.000 * 3.000 ) )"},
       {"Area A1 = 12.000", "", "Area A2 = 3.000", "", "Volume = 42.000"}}}},
    // English captions; the formula names the volume by its caption.
    {"QuadrateHoeheAusVolumen",
     {0, 0, 16, 0, 0, 4, 0, 28},
     true,
     '.',
     {{{"Area A1 = 16.000", "Area A2 = 4.000", "Volume = 28.000", "", ""},
       {"Length L1", "Width B1", "Length L2", "Width B2", "Height h"},
       {"Length L1 = Sqrt( A1 )", "Width B1 = Sqrt( A1 )", "Length L2 = Sqrt( A2 )", "Width B2 = Sqrt( A2 )",
        "Height h = ( Volume * 3 ) / ( A1 + A2 + Sqrt( A1 * A2 ) )"},
       {"Length L1 = Sqrt( 16.000 )", "Width B1 = Sqrt( 16.000 )", "Length L2 = Sqrt( 4.000 )",
        "Width B2 = Sqrt( 4.000 )", "Height h = ( 28.000 * 3 ) / ( 16.000 + 4.000 + Sqrt( 16.000 * 4.000 ) )"},
       {"Length L1 = 4.000", "Width B1 = 4.000", "Length L2 = 2.000", "Width B2 = 2.000", "Height h = 3.000"}}}},
    // The derived texts enter the volume's line as the fields show them.
    {"PrismatoidMitKomma",
     {0, 3, 12, 0, 0, 4, 6, 0},
     false,
     ',',
     {{{"Breite B1 = 3,000", "Fläche A1 = 12,000", "Fläche A2 = 4,000", "Höhe h = 6,000", ""},
       {"Länge L1", "", "Länge L2", "Breite B2", "Volumen"},
       {"Länge L1 = A1 / B1", "", "Länge L2 = Sqrt( A2 )", "Breite B2 = Sqrt( A2 )",
        "Volumen = ( h / 6 ) * ( A1 + A2 + ( L1 + L2 ) * ( B1 + B2 ) )"},
       {"Länge L1 = 12,000 / 3,000", "", "Länge L2 = Sqrt( 4,000 )", "Breite B2 = Sqrt( 4,000 )",
        "Volumen = ( 6,000 / 6 ) * ( 12,000 + 4,000 + ( 4,000 + 2,000 ) * ( 3,000 + 2,000 ) )"},
       {"Länge L1 = 4,000", "", "Länge L2 = 2,000", "Breite B2 = 2,000", "Volumen = 46,000"}}}},
    {"HoeheAusVolumenPrismatoid",
     {4, 3, 0, 2, 2, 0, 0, 46},
     false,
     '.',
     {{{"Länge L1 = 4.000", "Breite B1 = 3.000", "Länge L2 = 2.000", "Breite B2 = 2.000", "Volumen = 46.000"},
       {"Fläche A1", "", "Fläche A2", "", "Höhe h"},
       {"Fläche A1 = L1 * B1", "", "Fläche A2 = L2 * B2", "",
        "Höhe h = ( Volumen * 6 ) / ( A1 + A2 + ( L1 + L2 ) * ( B1 + B2 ) )"},
       {"Fläche A1 = 4.000 * 3.000", "", "Fläche A2 = 2.000 * 2.000", "",
        "Höhe h = ( 46.000 * 6 ) / ( 12.000 + 4.000 + ( 4.000 + 2.000 ) * ( 3.000 + 2.000 ) )"},
       {"Fläche A1 = 12.000", "", "Fläche A2 = 4.000", "", "Höhe h = 6.000"}}}},
    // A rectangle typed whole has no line of its own; its three values are
    // given lines, in the order of the rows.
    {"RechteckGanzGetippt",
     {4, 3, 12, 0, 0, 4, 0, 46},
     true,
     '.',
     {{{"Length L1 = 4.000", "Width B1 = 3.000", "Area A1 = 12.000", "Area A2 = 4.000", "Volume = 46.000"},
       {"", "", "Length L2", "Width B2", "Height h"},
       {"", "", "Length L2 = Sqrt( A2 )", "Width B2 = Sqrt( A2 )",
        "Height h = ( Volume * 6 ) / ( A1 + A2 + ( L1 + L2 ) * ( B1 + B2 ) )"},
       {"", "", "Length L2 = Sqrt( 4.000 )", "Width B2 = Sqrt( 4.000 )",
        "Height h = ( 46.000 * 6 ) / ( 12.000 + 4.000 + ( 4.000 + 2.000 ) * ( 3.000 + 2.000 ) )"},
       {"", "", "Length L2 = 2.000", "Width B2 = 2.000", "Height h = 6.000"}}}},
    // No result: the square's lines are written all the same.
    {"NurA1",
     {0, 0, 16, 0, 0, 0, 0, 0},
     false,
     '.',
     {{{"Fläche A1 = 16.000", "", "", "", ""},
       {"Länge L1", "Breite B1", "", "", ""},
       {"Länge L1 = Sqrt( A1 )", "Breite B1 = Sqrt( A1 )", "", "", ""},
       {"Länge L1 = Sqrt( 16.000 )", "Breite B1 = Sqrt( 16.000 )", "", "", ""},
       {"Länge L1 = 4.000", "Breite B1 = 4.000", "", "", ""}}}},
};

class PyramidenstumpfZeilen : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(PyramidenstumpfZeilen, EveryLineOfTheRun)
{
    const ZeilenFall& c = GetParam();
    const auto r = cf::PyramidenstumpfRechnen(Seite(c.ein, c.englisch, c.trenner));
    const auto& z = r.zeilen;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(z.Gegeben[k], c.zeilen[0][k - 1]);
        EXPECT_EQ(z.Gesucht[k], c.zeilen[1][k - 1]);
        EXPECT_EQ(z.Formel[k], c.zeilen[2][k - 1]);
        EXPECT_EQ(z.Eingesetzt[k], c.zeilen[3][k - 1]);
        EXPECT_EQ(z.Ergebnis[k], c.zeilen[4][k - 1]);
    }
    EXPECT_EQ(z.Legende, "") << "the legend is the page's";
}

INSTANTIATE_TEST_SUITE_P(Pyramidenstumpf, PyramidenstumpfZeilen, ::testing::ValuesIn(kZeilen),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Far outside: never a NaN, whatever is typed ------------------------------------------

TEST(StumpfGrenzen, ExtremeInputsGiveAResultOrTheGuardNeverANaN)
{
    const double werte[] = {1e-308, 1e-20, 1, 7, 1e20, 1e308};
    for (int maske = 1; maske < 256; ++maske)
        for (double x : werte)
            for (double y : werte) {
                std::array<double, 8> w{};
                int n = 0;
                for (int i = 0; i < 8; ++i)
                    if (maske & (1 << i))
                        w[i] = (n++ % 2) ? x : y;
                const auto p = cf::PyramidenstumpfRechnen(Seite(w));
                for (double v : p.wert)
                    ASSERT_TRUE(std::isfinite(v)) << maske << " " << x << " " << y;
                if (p.ausgang == Ausgang::Berechnet) {
                    ASSERT_GT(p.wert[6], 0);
                    ASSERT_GT(p.wert[7], 0);
                    ASSERT_GT(p.wert[8], 0);
                }
                if (maske >= 128)
                    continue;
                std::array<double, 7> k{};
                for (int i = 0; i < 7; ++i)
                    k[i] = w[i];
                const auto r = cf::KegelstumpfLoesen(k);
                for (double v : r.wert)
                    ASSERT_TRUE(std::isfinite(v)) << maske << " " << x << " " << y;
                if (r.ausgang == Ausgang::Berechnet) {
                    for (int i = 0; i < 7; ++i)
                        ASSERT_GT(r.wert[i], 0);
                }
            }
}

}  // namespace
