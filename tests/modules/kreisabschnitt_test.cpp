/*
 * Checks the calculation of a circular segment from two known values, from reading the input
 * fields through the solving step to the areas. The tests hand plain value structs to a cf
 * function and compare what comes back, so they need no window and can run in any order. Three
 * parameter tables carry the bulk: solvable pairs with their case numbers, refused values with
 * their messages, and field combinations with their greying. The quarter circle test chains two
 * steps, feeding solved values into the area calculation, and so asserts the outcome before it
 * goes on.
 */
#include "modules/kreisabschnitt.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using cf::Ausgang;
using cf::KreisabschnittFeld;
using cf::KreisabschnittWerte;
using cf::MeldungId;

// Full double precision keeps expected arcs such as 10 * pi / 3 well inside the 1e-9 tolerance of
// the table test.
constexpr double kPi = 3.14159265358979323846;

// ---- Cases 1 to 11 --------------------------------------------------------------

struct Fall {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The order is r, alpha, s, b, h, and 0 marks a value that is not given. {0, 60, 10, 0, 0}
    // therefore means alpha 60 and chord 10.
    KreisabschnittWerte gegeben;  // alpha in degrees
    // Number of the solving case that must be chosen. It is checked apart from the values because
    // several cases lead to the same segment, and a wrong choice could go unnoticed.
    int fall;
    KreisabschnittWerte erwartet;
};

class KreisabschnittFaelle : public ::testing::TestWithParam<Fall> {};

TEST_P(KreisabschnittFaelle, SolvesTheOtherThree)
{
    const Fall& c = GetParam();
    const auto e = cf::KreisabschnittRechnen(c.gegeben, KreisabschnittFeld::Radius);
    // ASSERT ends the row here on failure, so values that were never calculated do not add five
    // misleading mismatches.
    ASSERT_EQ(e.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(e.fall, c.fall);
    EXPECT_NEAR(e.werte.r, c.erwartet.r, 1e-9);
    EXPECT_NEAR(e.werte.alphaGrad, c.erwartet.alphaGrad, 1e-9);
    EXPECT_NEAR(e.werte.s, c.erwartet.s, 1e-9);
    EXPECT_NEAR(e.werte.b, c.erwartet.b, 1e-9);
    EXPECT_NEAR(e.werte.h, c.erwartet.h, 1e-9);
}

// The reference segment of most rows: r 10, alpha 60 (s 10, h 10 - sqrt 75).
const double kH60 = 10 - std::sqrt(75.0);
// Arc as radius times angle in radians: 10 * 60 * pi / 180 = 10 * pi / 3, about 10.472.
const double kB60 = 10 * kPi / 3;
// r 10, alpha 90.
const double kS90 = 20 * std::sin(kPi / 4);
// Height as radius minus the distance from centre to chord: 10 - 10 * cos 45°, which is 10 - sqrt
// 50, about 2.929.
const double kH90 = 10 - std::sqrt(50.0);

// Each row gives exactly two values. Pairs that meet a special shape have their own case before
// the general one: chord 10 with height 5 is case 4, because h equals s/2, while chord and height
// of the 90 degree segment go to case 5. Cases 6 and 8 stand in the same relation to 7 and 9. The
// arc is only ever paired with alpha or the radius.
INSTANTIATE_TEST_SUITE_P(
    Alle, KreisabschnittFaelle,
    ::testing::Values(
        Fall{"C1_AlphaAndChord", {0, 60, 10, 0, 0}, 1, {10, 60, 10, kB60, kH60}},
        Fall{"C2_RadiusAndAlpha", {10, 60, 0, 0, 0}, 2, {10, 60, 10, kB60, kH60}},
        Fall{"C3_AlphaAndHeight", {0, 60, 0, 0, kH60}, 3, {10, 60, 10, kB60, kH60}},
        Fall{"C4_HeightIsHalfTheChord", {0, 0, 10, 0, 5}, 4, {5, 180, 10, 5 * kPi, 5}},
        Fall{"C5_ChordAndHeight", {0, 0, kS90, 0, kH90}, 5, {10, 90, kS90, 5 * kPi, kH90}},
        Fall{"C6_HeightIsTheRadius", {10, 0, 0, 0, 10}, 6, {10, 180, 20, 10 * kPi, 10}},
        Fall{"C7_RadiusAndHeight", {10, 0, 0, 0, kH60}, 7, {10, 60, 10, kB60, kH60}},
        Fall{"C8_ChordIsTheDiameter", {10, 0, 20, 0, 0}, 8, {10, 180, 20, 10 * kPi, 10}},
        Fall{"C9_RadiusAndChord", {10, 0, 10, 0, 0}, 9, {10, 60, 10, kB60, kH60}},
        Fall{"C10_ArcAndAlpha", {0, 60, 0, kB60, 0}, 10, {10, 60, 10, kB60, kH60}},
        Fall{"C11_ArcAndRadius", {10, 0, 0, kB60, 0}, 11, {10, 60, 10, kB60, kH60}},
        // The arc of half the circumference is allowed: the half circle.
        Fall{"C11_HalfCircumference", {10, 0, 0, 10 * kPi, 0}, 11, {10, 180, 20, 10 * kPi, 10}},
        Fall{"C2_HalfCircleByAlpha", {10, 180, 0, 0, 0}, 2, {10, 180, 20, 10 * kPi, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kreisabschnitt, HalfCircleIsSetExactly)
{
    for (const KreisabschnittWerte w : {KreisabschnittWerte{0, 0, 10, 0, 5}, KreisabschnittWerte{10, 0, 0, 0, 10},
                                        KreisabschnittWerte{10, 0, 20, 0, 0}}) {
        const auto e = cf::KreisabschnittRechnen(w, KreisabschnittFeld::Radius);
        ASSERT_EQ(e.ausgang, Ausgang::Berechnet);
        // Compared without tolerance: in the special cases 4, 6 and 8 the angle must be 180
        // itself, not an arcsine result that comes close to it.
        EXPECT_EQ(e.werte.alphaGrad, 180.0);
    }
}

TEST(Kreisabschnitt, JustBelowTheLimitsStaysFinite)
{
    // h a hair below s/2 (case 5): s / 2r lies at 1 up to rounding.
    const auto h = cf::KreisabschnittRechnen({0, 0, 10, 0, 5 - 1e-10}, KreisabschnittFeld::Hoehe);
    ASSERT_EQ(h.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(h.fall, 5);
    EXPECT_NEAR(h.werte.r, 5, 1e-9);
    // The tolerance is wide because the arcsine is very steep near 1: a rounding error of 1e-16 in
    // its argument already moves the angle by about 1e-8 radians.
    EXPECT_NEAR(h.werte.alphaGrad, 180, 1e-3);
    EXPECT_TRUE(std::isfinite(h.werte.b));

    // s a hair below 2r (case 9): the radicand r² - (s/2)² is nearly 0.
    const auto s = cf::KreisabschnittRechnen({10, 0, 20 - 1e-12, 0, 0}, KreisabschnittFeld::Sehne);
    ASSERT_EQ(s.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(s.fall, 9);
    EXPECT_NEAR(s.werte.alphaGrad, 180, 1e-3);
    // The radicand is about 1e-11 and its root about 3.2e-6, so h lies that far below 10. The 1e-9
    // of the table test would reject this correct result.
    EXPECT_NEAR(s.werte.h, 10, 1e-4);
    EXPECT_TRUE(std::isfinite(s.werte.h));
}

TEST(Kreisabschnitt, AngleTooSmallForARadiusIsNoResult)
{
    // 1 - cos(alpha/2) is 0 in any precision: no finite radius.
    const auto e = cf::KreisabschnittRechnen({0, 1e-300, 0, 0, 1}, KreisabschnittFeld::Alpha);
    // The radius would be h / (1 - cos(alpha/2)), here 1 / 0. The infinite quotient has to surface
    // as an outcome of its own instead of reaching the other values.
    EXPECT_EQ(e.ausgang, Ausgang::Rechenfehler);
}

TEST(Kreisabschnitt, PairOfNoCaseComputesNothing)
{
    // Chord and arc: the greying keeps them apart; pasted together they solve nothing.
    const auto e = cf::KreisabschnittRechnen({0, 0, 10, 12, 0}, KreisabschnittFeld::Radius);
    EXPECT_EQ(e.ausgang, Ausgang::Nichts);
    // Case 0 means that no case matched; the solvable pairs are numbered from 1.
    EXPECT_EQ(e.fall, 0);
}

// ---- Checks ------------------------------------------------------------------------

struct Pruefung {
    const char* name;
    KreisabschnittWerte werte;
    // The field that triggered the calculation. It leaves the message alone but can decide where
    // the focus goes.
    KreisabschnittFeld sender;
    MeldungId meldung;
    // True when the focus must go to the chord field. The two rows with chord 10 and height 6
    // differ only in the sender: Radius asks for the focus, Hoehe does not.
    bool fokusSehne;
};

class KreisabschnittPruefungen : public ::testing::TestWithParam<Pruefung> {};

TEST_P(KreisabschnittPruefungen, RefusesWithItsMessage)
{
    const Pruefung& c = GetParam();
    const auto e = cf::KreisabschnittRechnen(c.werte, c.sender);
    EXPECT_EQ(e.ausgang, Ausgang::Meldung);
    EXPECT_EQ(e.meldung, c.meldung);
    EXPECT_EQ(e.fokusSehne, c.fokusSehne);
}

// Each row breaks one limit: arc 40 against pi * 10 = 31.4, chord 20.001 against the diameter 20,
// height 6 against half the chord 5, and height 10.5 against the radius 10. The height has two
// limits with separate messages, depending on whether chord or radius is its partner.
INSTANTIATE_TEST_SUITE_P(
    Alle, KreisabschnittPruefungen,
    ::testing::Values(
        Pruefung{"ArcBeyondHalfCircumference", {10, 0, 0, 40, 0}, KreisabschnittFeld::Sehne,
                 MeldungId::KreisabschnittBogenZuGross, false},
        Pruefung{"ChordBeyondDiameter", {10, 0, 20.001, 0, 0}, KreisabschnittFeld::Alpha,
                 MeldungId::KreisabschnittSehneZuGross, false},
        Pruefung{"HeightBeyondHalfChordFromRadius", {0, 0, 10, 0, 6}, KreisabschnittFeld::Radius,
                 MeldungId::KreisabschnittHoeheHalbeSehne, true},
        Pruefung{"HeightBeyondHalfChordFromHeight", {0, 0, 10, 0, 6}, KreisabschnittFeld::Hoehe,
                 MeldungId::KreisabschnittHoeheHalbeSehne, false},
        Pruefung{"HeightBeyondRadius", {10, 0, 0, 0, 10.5}, KreisabschnittFeld::Radius,
                 MeldungId::KreisabschnittHoeheZuGross, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kreisabschnitt, ChecksRunInOrder)
{
    // Arc and chord both too large: the arc's check comes first.
    const auto e = cf::KreisabschnittRechnen({10, 0, 30, 40, 0}, KreisabschnittFeld::Radius);
    // Chord 30 exceeds the diameter 20 and arc 40 exceeds 31.4, so both checks would fire and the
    // message shows which one ran first.
    EXPECT_EQ(e.meldung, MeldungId::KreisabschnittBogenZuGross);
}

TEST(Kreisabschnitt, CheckTextsInBothLanguages)
{
    // Hides the outer Fall inside this test. The German text comes before the English one here.
    struct Fall {
        MeldungId id;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {MeldungId::KreisabschnittAlphaGrad, "Alpha darf nicht größer als 180 sein.",
         "Alpha must not be greater than 180."},
        {MeldungId::KreisabschnittAlphaGon, "Alpha darf nicht größer als 200 sein.",
         "Alpha must not be greater than 200."},
        {MeldungId::KreisabschnittBogenZuGross, "Das Bogenmaß b war zu groß.", "The arc length b was too large."},
        {MeldungId::KreisabschnittSehneZuGross, "Die Sehnenlänge S war zu groß.", "The chord length S was too large."},
        {MeldungId::KreisabschnittHoeheHalbeSehne, "Die Höhe h darf nicht größer wie die\n\rhalbe Sehnenlänge S sein !",
         "The height h must not be greater than\n\rhalf the chord length S!"},
        {MeldungId::KreisabschnittHoeheZuGross, "Die Höhe h war zu groß.", "The height h was too large."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(cf::MeldungSuchen(f.id).art, cf::MeldungArt::Fehlermeldung);
        EXPECT_EQ(cf::MeldungText(f.id, "DE"), f.deutsch);
        EXPECT_EQ(cf::MeldungText(f.id, "EN"), f.englisch);
    }
}

// ---- Reading and arming ----------------------------------------------------------------

TEST(KreisabschnittLesen, AlphaLimitInTheFieldsOwnUnit)
{
    // The limit itself is accepted; only a value above 180 is refused.
    const auto grad180 = cf::KreisabschnittLesen({0, 180, 0, 0, 0, true});
    EXPECT_EQ(grad180.meldung, MeldungId::Keine);
    EXPECT_EQ(grad180.werte.alphaGrad, 180);

    const auto grad = cf::KreisabschnittLesen({10, 180.001, 0, 0, 0, true});
    EXPECT_EQ(grad.meldung, MeldungId::KreisabschnittAlphaGrad);
    // A refused angle is handed on as 0, the mark for an empty field, and reading does not arm
    // although two fields were filled.
    EXPECT_EQ(grad.werte.alphaGrad, 0);
    EXPECT_FALSE(grad.armiert);

    // 190 gon is less than a half circle (171 degrees), 200 gon is one.
    const auto gon190 = cf::KreisabschnittLesen({10, 190, 0, 0, 0, false});
    EXPECT_EQ(gon190.meldung, MeldungId::Keine);
    // 190 gon * 0.9 = 171 degrees. Everything after reading works in degrees, whatever unit the
    // field shows.
    EXPECT_NEAR(gon190.werte.alphaGrad, 171, 1e-12);
    const auto gon200 = cf::KreisabschnittLesen({10, 200, 0, 0, 0, false});
    EXPECT_EQ(gon200.meldung, MeldungId::Keine);
    EXPECT_NEAR(gon200.werte.alphaGrad, 180, 1e-12);
    EXPECT_TRUE(gon200.armiert);
    // The limit is compared in gon and has its own message, so the text names 200 and not 180.
    EXPECT_EQ(cf::KreisabschnittLesen({10, 200.001, 0, 0, 0, false}).meldung, MeldungId::KreisabschnittAlphaGon);
}

struct Maske {
    const char* name;
    cf::KreisabschnittEingabe eingabe;
    // How many fields hold a positive value. Exactly two arm the calculation; none, one or three
    // do not.
    int anzahl;
    bool armiert;
    // Tells whether the enabling flags below are to be applied at all. The rows with two or three
    // values expect false.
    bool freigabeSetzen;
    bool sehne, bogen, hoehe;
    bool bogenEnterAus;
};

class KreisabschnittMasken : public ::testing::TestWithParam<Maske> {};

TEST_P(KreisabschnittMasken, CountArmAndGrey)
{
    const Maske& c = GetParam();
    const auto l = cf::KreisabschnittLesen(c.eingabe);
    EXPECT_EQ(l.anzahl, c.anzahl);
    EXPECT_EQ(l.armiert, c.armiert);
    EXPECT_EQ(l.freigabeSetzen, c.freigabeSetzen);
    // Without freigabeSetzen the flags carry no instruction, so the last four columns of such rows
    // are not compared.
    if (c.freigabeSetzen) {
        EXPECT_EQ(l.sehneFrei, c.sehne);
        EXPECT_EQ(l.bogenFrei, c.bogen);
        EXPECT_EQ(l.hoeheFrei, c.hoehe);
        EXPECT_EQ(l.bogenEntertasteAus, c.bogenEnterAus);
    }
}

// A lone chord or height greys the arc, and a lone arc greys both of them, which keeps out the
// pairs that no case solves. In the row with radius -3 and chord 10 only the chord counts, so the
// arc is greyed just as for the chord alone.
INSTANTIATE_TEST_SUITE_P(
    Alle, KreisabschnittMasken,
    ::testing::Values(Maske{"Nothing", {0, 0, 0, 0, 0, true}, 0, false, true, true, true, true, false},
                      Maske{"RadiusAlone", {10, 0, 0, 0, 0, true}, 1, false, true, true, true, true, false},
                      Maske{"ChordAloneGreysArc", {0, 0, 10, 0, 0, true}, 1, false, true, true, false, true, false},
                      Maske{"HeightAloneGreysArc", {0, 0, 0, 0, 3, true}, 1, false, true, true, false, true, false},
                      Maske{"ArcAloneGreysChordAndHeight", {0, 0, 0, 12, 0, true}, 1, false, true, false, true, false,
                            true},
                      Maske{"RadiusAndArcArm", {10, 0, 0, 12, 0, true}, 2, true, false, true, true, true, false},
                      Maske{"NegativeCountsAsEmpty", {-3, 0, 10, 0, 0, true}, 1, false, true, true, false, true,
                            false},
                      Maske{"ThreeArmNothing", {10, 60, 10, 0, 0, true}, 3, false, false, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Areas -----------------------------------------------------------------------------

TEST(KreisabschnittFlaechen, QuarterCircleOfRadius10)
{
    const auto e = cf::KreisabschnittRechnen({10, 90, 0, 0, 0}, KreisabschnittFeld::Radius);
    ASSERT_EQ(e.ausgang, Ausgang::Berechnet);
    const auto f = cf::KreisabschnittFlaechenBerechnen(e.werte);
    ASSERT_TRUE(f.kreis);
    // Sector 100 * pi / 4 = 78.5398 minus the triangle 10 * 10 / 2 = 50 leaves the segment
    // 28.5398. The two remainders are taken from the full circle 314.1593.
    EXPECT_NEAR(static_cast<double>(f.abschnitt), 28.5398, 5e-5);
    EXPECT_NEAR(static_cast<double>(f.ausschnitt), 78.5398, 5e-5);
    EXPECT_NEAR(static_cast<double>(f.ohneAbschnitt), 285.6194, 5e-5);
    EXPECT_NEAR(static_cast<double>(f.ohneAusschnitt), 235.6194, 5e-5);
}

TEST(KreisabschnittFlaechen, NoCircleWithoutRadius)
{
    // Angle, chord, arc and height are filled on purpose: the missing radius alone must suppress
    // the areas.
    const auto f = cf::KreisabschnittFlaechenBerechnen({0, 90, 14, 15, 3});
    EXPECT_FALSE(f.kreis);
    EXPECT_EQ(f.abschnitt, 0);
    EXPECT_EQ(f.ohneAusschnitt, 0);
}

}  // namespace
