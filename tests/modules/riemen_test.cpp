// Belt drive: the open-belt length against the convex hull of the two discs,
// the center distance solved back from a length, the ratio, the corrected
// hand cases and every refusal.

#include "modules/riemen.h"

#include "core/zahlen.h"
#include "modules/riemen_eine_figur.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

namespace {

using namespace cf;
using cf::test::RiemenWiderspruch;

// Perimeter of the convex hull of two discs, built from the tangent points:
// disc 1 at the origin, disc 2 at (l, 0); the outer tangent touches both
// where their radius makes the angle phi with the centre line,
// cos phi = (r1 − r2) / l.
long double HuellenUmfang(long double d1, long double d2, long double l)
{
    const long double r1 = d1 / 2, r2 = d2 / 2;
    const long double phi = std::acos((r1 - r2) / l);
    const long double p1x = r1 * std::cos(phi), p1y = r1 * std::sin(phi);
    const long double p2x = l + r2 * std::cos(phi), p2y = r2 * std::sin(phi);
    const long double gerade = std::hypot(p2x - p1x, p2y - p1y);
    const long double pi = std::acos(-1.0L);
    return 2 * gerade + r1 * (2 * pi - 2 * phi) + r2 * 2 * phi;
}

struct GitterFall {
    const char* name;
    long double d1, d2, l;
};

const GitterFall kGitter[] = {
    {"Equal100At300", 100, 100, 300},     {"Equal10At10p5", 10, 10, 10.5},
    {"OneToTwo100At500", 100, 200, 500},  {"OneToTwo10At16", 10, 20, 16},
    {"TwoToOne200At500", 200, 100, 500},  {"OneToTen50At300", 50, 500, 300},
    {"OneToTen50At5000", 50, 500, 5000},  {"TenToOne500At280", 500, 50, 280},
    {"Case100To1100At655", 100, 1100, 655.248L},
};

class RiemenGitterTest : public ::testing::TestWithParam<GitterFall> {};

TEST_P(RiemenGitterTest, LengthIsTheHullPerimeter)
{
    const auto& c = GetParam();
    const long double soll = HuellenUmfang(c.d1, c.d2, c.l);
    EXPECT_NEAR(RiemenLaengeAusAbstand(c.d1, c.d2, c.l), soll, 1e-9L * soll);
}

TEST_P(RiemenGitterTest, SymmetricInTheDiameters)
{
    const auto& c = GetParam();
    const long double a = RiemenLaengeAusAbstand(c.d1, c.d2, c.l);
    EXPECT_NEAR(RiemenLaengeAusAbstand(c.d2, c.d1, c.l), a, 1e-12L * a);
}

TEST_P(RiemenGitterTest, LengthToCentreDistanceAndBack)
{
    const auto& c = GetParam();
    const long double laenge = RiemenLaengeAusAbstand(c.d1, c.d2, c.l);
    const long double l = RiemenAbstandAusLaenge(c.d1, c.d2, laenge);
    EXPECT_NEAR(l, c.l, 1e-9L * c.l);
    EXPECT_NEAR(RiemenLaengeAusAbstand(c.d1, c.d2, l), laenge, 1e-9L * laenge);
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenGitterTest, ::testing::ValuesIn(kGitter),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The computation, case by case ----------------------------------------------

struct RechenFall {
    const char* name;
    RiemenEingabe ein;
    Ausgang ausgang;
    RiemenLeeren leeren;
    RiemenEingabe soll;  // compared to 0.0005 (the fields show three decimals)
    MeldungId meldung = MeldungId::RiemenNichtBerechenbar;  // the refusal's message
};

class RiemenRechnenTest : public ::testing::TestWithParam<RechenFall> {};

TEST_P(RiemenRechnenTest, ValuesOrRefusal)
{
    const auto& c = GetParam();
    const RiemenErgebnis r = RiemenRechnen(c.ein);
    EXPECT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.leeren, c.leeren);
    EXPECT_EQ(r.meldung, c.ausgang == Ausgang::Meldung ? c.meldung : MeldungId::Keine);
    EXPECT_NEAR(static_cast<double>(r.werte.d1), static_cast<double>(c.soll.d1), 5e-4);
    EXPECT_NEAR(static_cast<double>(r.werte.d2), static_cast<double>(c.soll.d2), 5e-4);
    EXPECT_NEAR(static_cast<double>(r.werte.l), static_cast<double>(c.soll.l), 5e-4);
    EXPECT_NEAR(static_cast<double>(r.werte.riemenLaenge), static_cast<double>(c.soll.riemenLaenge), 5e-4);
    EXPECT_NEAR(static_cast<double>(r.werte.i), static_cast<double>(c.soll.i), 5e-4);
}

// Belt around touching pulleys, from the hull: the refusal bound.
const long double kGleichGrenze = HuellenUmfang(100, 100, 100);  // 100π + 200
const long double kUngleichGrenze = HuellenUmfang(100, 200, 150);

INSTANTIATE_TEST_SUITE_P(
    Riemen, RiemenRechnenTest,
    ::testing::Values(
        RechenFall{"EqualFromL", {100, 100, 300, 0, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 100, 300, 914.159265L, 1}},
        RechenFall{"EqualFromBelt", {100, 100, 0, 914.159265L, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 100, 300, 914.159265L, 1}},
        RechenFall{"TenTwentyAt50", {10, 20, 50, 0, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {10, 20, 50, 147.6242L, 2}},
        RechenFall{"TwentyTenAt50", {20, 10, 50, 0, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {20, 10, 50, 147.6242L, 0.5L}},
        RechenFall{"OneTwoAt500", {100, 200, 500, 0, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 200, 500, 1476.2428L, 2}},
        RechenFall{"OneTwoBelt1500", {100, 200, 0, 1500, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 200, 511.9371L, 1500, 2}},
        RechenFall{"FarBelowPartStart", {100, 1100, 0, 3600, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 1100, 655.2481L, 3600, 11}},
        // L and a belt length together: they must show what each gives the
        // other, else the value typed last goes. Both stay as typed.
        RechenFall{"BeltAgreeingWithL", {100, 200, 500, 1476.243L, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 200, 500, 1476.2428L, 2}},
        RechenFall{"LAgreeingWithBelt", {100, 200, 461.67L, 1400, 0}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 200, 461.67L, 1400, 2}},
        RechenFall{"BeltDisagreeingWithL", {100, 200, 500, 1500, 0}, Ausgang::Meldung, RiemenLeeren::Zuletzt,
                   {100, 200, 500, 1500, 0}, MeldungId::RiemenAbstandLaengePasstNicht},
        // 100.0005, 200.0005 and 500.0005 give 1476.2456: every belt length
        // up to 1476.246 belongs to a belt that rounds to the typed values.
        RechenFall{"BeltAtTheEdgeOfTheRounding", {100, 200, 500, 1476.246L, 0}, Ausgang::Berechnet,
                   RiemenLeeren::Keins, {100, 200, 500, 1476.246L, 2}},
        RechenFall{"BeltJustBeyondTheRounding", {100, 200, 500, 1476.247L, 0}, Ausgang::Meldung,
                   RiemenLeeren::Zuletzt, {100, 200, 500, 1476.247L, 0}, MeldungId::RiemenAbstandLaengePasstNicht},
        // The rounded values of the belt 44.7850661 / 154.1352795 / 146.3434777
        // / 625.8255927: L alone gives 625.8241, the rounding of all four at
        // once reaches the typed length, which stays.
        RechenFall{"RoundedTrueBelt", {44.785L, 154.135L, 146.343L, 625.826L, 0}, Ausgang::Berechnet,
                   RiemenLeeren::Keins, {44.785L, 154.135L, 146.343L, 625.826L, 3.4417L}},
        // The rounded ratio 2.222 gives 199.98 from D1 = 90, its rounding
        // reaches the belt 90 / 200 / 500: the set agrees, and D2 is what
        // the typed D1, L and belt length give.
        RechenFall{"DerivedD2AgreesWithTheRatioAndTheBelt", {90, 0, 500, 1461.587L, 2.222L}, Ausgang::Berechnet,
                   RiemenLeeren::Keins, {90, 200, 500, 1461.587L, 2.222L}},
        RechenFall{"DerivedD2BeyondTheRatiosRounding", {90, 0, 500, 1461.64L, 2.222L}, Ausgang::Meldung,
                   RiemenLeeren::Zuletzt, {90, 199.98L, 500, 1461.64L, 2.222L},
                   MeldungId::RiemenAbstandLaengePasstNicht},
        RechenFall{"D2FromRatioThenLength", {100, 0, 500, 0, 2}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 200, 500, 1476.2428L, 2}},
        RechenFall{"D2FromRatioAndBelt", {100, 0, 0, 1500, 2}, Ausgang::Berechnet, RiemenLeeren::Keins,
                   {100, 200, 511.9371L, 1500, 2}},
        RechenFall{"D1FromRatioOnly", {0, 200, 0, 0, 2}, Ausgang::Nichts, RiemenLeeren::Keins, {100, 200, 0, 0, 2}},
        RechenFall{"D1Alone", {100, 0, 0, 0, 0}, Ausgang::Nichts, RiemenLeeren::Keins, {100, 0, 0, 0, 0}},
        RechenFall{"TwoDiametersOnly", {100, 200, 0, 0, 0}, Ausgang::Nichts, RiemenLeeren::Keins,
                   {100, 200, 0, 0, 0}},
        RechenFall{"NegativeReadAsEmpty", {100, -200, 300, 0, 0}, Ausgang::Nichts, RiemenLeeren::Keins,
                   {100, 0, 300, 0, 0}},
        // Refusals.
        RechenFall{"OverlapAtTouching", {100, 200, 150, 0, 0}, Ausgang::Meldung, RiemenLeeren::L,
                   {100, 200, 0, 0, 0}},
        RechenFall{"OverlapDeep", {100, 100, 42.92L, 0, 0}, Ausgang::Meldung, RiemenLeeren::L, {100, 100, 0, 0, 0}},
        // A diameter from the ratio whose pulleys touch at L whatever the
        // rounding: the value typed last goes, the message names the ratio
        // and L.
        RechenFall{"DerivedD2Overlaps", {100, 0, 120, 0, 2}, Ausgang::Meldung, RiemenLeeren::Zuletzt,
                   {100, 200, 120, 0, 2}, MeldungId::RiemenVerhaeltnisBeruehren},
        RechenFall{"DerivedD2FarInside", {100, 0, 150, 0, 5}, Ausgang::Meldung, RiemenLeeren::Zuletzt,
                   {100, 500, 150, 0, 5}, MeldungId::RiemenVerhaeltnisBeruehren},
        RechenFall{"DerivedD1Overlaps", {0, 200, 120, 0, 2}, Ausgang::Meldung, RiemenLeeren::Zuletzt,
                   {100, 200, 120, 0, 2}, MeldungId::RiemenVerhaeltnisBeruehren},
        RechenFall{"DerivedD2BeltTooShort", {100, 0, 0, 700, 2}, Ausgang::Meldung, RiemenLeeren::Zuletzt,
                   {100, 200, 0, 700, 2}, MeldungId::RiemenVerhaeltnisRiemenZuKurz},
        RechenFall{"EqualBeltShort", {100, 100, 0, 400, 0}, Ausgang::Meldung, RiemenLeeren::RiemenLaenge,
                   {100, 100, 0, 0, 0}},
        RechenFall{"EqualBeltAtTouching", {100, 100, 0, RiemenKuerzesteLaenge(100, 100), 0}, Ausgang::Meldung,
                   RiemenLeeren::RiemenLaenge, {100, 100, 0, 0, 0}},
        RechenFall{"EqualBeltJustAbove", {100, 100, 0, kGleichGrenze + 0.002L, 0}, Ausgang::Berechnet,
                   RiemenLeeren::Keins, {100, 100, 100.001L, kGleichGrenze + 0.002L, 1}},
        RechenFall{"UnequalBelt700", {100, 200, 0, 700, 0}, Ausgang::Meldung, RiemenLeeren::RiemenLaenge,
                   {100, 200, 0, 0, 0}},
        RechenFall{"UnequalBeltAtTouching", {100, 200, 0, RiemenKuerzesteLaenge(100, 200), 0}, Ausgang::Meldung,
                   RiemenLeeren::RiemenLaenge, {100, 200, 0, 0, 0}},
        RechenFall{"UnequalBeltTypedBelowTouching", {100, 200, 0, 788.065L, 0}, Ausgang::Meldung,
                   RiemenLeeren::RiemenLaenge, {100, 200, 0, 0, 0}},
        RechenFall{"UnequalBeltTypedAboveTouching", {100, 200, 0, 788.066L, 0}, Ausgang::Berechnet,
                   RiemenLeeren::Keins, {100, 200, 150.0004L, 788.066L, 2}},
        RechenFall{"UnequalBeltBelowStartRoot", {100, 200, 0, 500, 0}, Ausgang::Meldung, RiemenLeeren::RiemenLaenge,
                   {100, 200, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Riemen, BeltJustAboveTouchingGivesACentreDistanceJustAbove)
{
    const RiemenErgebnis r = RiemenRechnen({100, 200, 0, kUngleichGrenze + 1e-6L, 0});
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_GT(r.werte.l, 150.0L);
    EXPECT_LT(r.werte.l, 150.001L);
    EXPECT_NEAR(RiemenLaengeAusAbstand(100, 200, r.werte.l), kUngleichGrenze + 1e-6L, 1e-9L);
}

// Both diameters and a ratio: the ratio must show what the diameters give at
// the ratio field's decimals, else the field typed last is refused.
TEST(Riemen, TypedRatioMustAgreeWithTypedDiameters)
{
    RiemenEingabe e{100, 200, 500, 0, 2};
    EXPECT_EQ(RiemenRechnen(e).ausgang, Ausgang::Berechnet);

    e.i = 2.5L;
    RiemenErgebnis r = RiemenRechnen(e);
    EXPECT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, MeldungId::RiemenVerhaeltnisPasstNicht);
    EXPECT_EQ(r.leeren, RiemenLeeren::Zuletzt);

    // 234.498 / 99.999 = 2.3450034...: at three decimals the diameters
    // 99.999 and 234.4977 round to the typed ones and give 2.345 exactly; at
    // eight decimals no pair does.
    e = {99.999L, 234.498L, 300, 0, 2.345L};
    EXPECT_EQ(RiemenRechnen(e).ausgang, Ausgang::Berechnet);
    e.kommastellen = e.stellenLaengen = 8;
    EXPECT_EQ(RiemenRechnen(e).meldung, MeldungId::RiemenVerhaeltnisPasstNicht);

    // 100 / 300 within their rounding give 2.99998 to 3.00002: 3.000
    // agrees, 3.001 does not.
    e = {100, 300, 0, 0, 3.000L};
    EXPECT_EQ(RiemenRechnen(e).ausgang, Ausgang::Nichts);
    e.i = 3.001L;
    EXPECT_EQ(RiemenRechnen(e).meldung, MeldungId::RiemenVerhaeltnisPasstNicht);
}

TEST(Riemen, RefusalTextInBothLanguages)
{
    EXPECT_EQ(MeldungText(MeldungId::RiemenNichtBerechenbar, "EN"), "Sorry!\n\rWith these inputs the circles touch or overlap.\n\rThe center distance L must be greater than (D1 + D2) / 2!");
    EXPECT_EQ(MeldungText(MeldungId::RiemenNichtBerechenbar, "DE"),
              "ACHTUNG!\n\rMit diesen Eingaben lässt sich\n\rkein Riemen berechnen !");
    EXPECT_EQ(MeldungSuchen(MeldungId::RiemenNichtBerechenbar).art, MeldungArt::InfoBox);
    EXPECT_EQ(MeldungText(MeldungId::RiemenVerhaeltnisPasstNicht, "EN"),
              "Sorry!\n\rThe diameters D1 and D2 do not give\n\rthe speed ratio i!");
    EXPECT_EQ(MeldungText(MeldungId::RiemenVerhaeltnisPasstNicht, "DE"),
              "ACHTUNG!\n\rDie Durchmesser D1 und D2 ergeben nicht\n\rdas Übersetzungsverhältnis i !");
    EXPECT_EQ(MeldungSuchen(MeldungId::RiemenVerhaeltnisPasstNicht).art, MeldungArt::InfoBox);
    EXPECT_EQ(MeldungText(MeldungId::RiemenVerhaeltnisBeruehren, "EN"),
              "Sorry!\n\rWith the diameter and the speed ratio i\n\rthe pulleys touch at the center distance L!");
    EXPECT_EQ(MeldungText(MeldungId::RiemenVerhaeltnisBeruehren, "DE"),
              "ACHTUNG!\n\rMit dem Durchmesser und dem Übersetzungsverhältnis i\n\r"
              "berühren sich die Scheiben beim Achsabstand L !");
    EXPECT_EQ(MeldungText(MeldungId::RiemenVerhaeltnisRiemenZuKurz, "EN"),
              "Sorry!\n\rFor the diameter and the speed ratio i\n\rthe belt length is too short!");
    EXPECT_EQ(MeldungText(MeldungId::RiemenVerhaeltnisRiemenZuKurz, "DE"),
              "ACHTUNG!\n\rFür den Durchmesser und das Übersetzungsverhältnis i\n\rist die Riemenlänge zu kurz !");
}

// At two decimals: i = 0.99 and L = 368.26 with D2 = 366.52 and no belt
// length: the ratio's rounding leaves room for pulleys that clear each
// other (D1 = 368.7134 gives i = 0.99405). D1 is then what the typed D2 and
// ratio give, 366.52 / 0.99, and every typed value stays.
TEST(Riemen, DiameterFromTheRatioIsTheTypedOneOverTheTypedRatio)
{
    RiemenEingabe e{0, 366.52L, 368.26L, 0, 0.99L};
    e.kommastellen = e.stellenLaengen = 2;
    RiemenErgebnis r = RiemenRechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.d1Abgeleitet);
    EXPECT_EQ(r.werte.d2, 366.52L);
    EXPECT_EQ(r.werte.l, 368.26L);
    EXPECT_EQ(r.werte.d1, 366.52L / 0.99L);
    EXPECT_EQ(r.werte.riemenLaenge, RiemenLaengeAusAbstand(366.52L / 0.99L, 366.52L, 368.26L));
    EXPECT_EQ(r.werte.i, 0.99L);

    // L below what the ratio's rounding allows: touching whatever the
    // rounding, the value typed last goes.
    e.l = 366.5L;
    r = RiemenRechnen(e);
    EXPECT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, MeldungId::RiemenVerhaeltnisBeruehren);
    EXPECT_EQ(r.leeren, RiemenLeeren::Zuletzt);

    // Typed diameters 100 and 200 need more than 788.065 (the belt round
    // them touching is 788.0654); 100 with the ratio 2 within its rounding
    // (99.9995 and 1.9995) leaves room for it, so the set agrees. D2 is
    // 200, and L the one whose belt comes nearest the typed one: the
    // touching distance, whose belt rounds to 788.065.
    e = {100, 0, 0, 788.065L, 2};
    r = RiemenRechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.werte.d1, 100);
    EXPECT_EQ(r.werte.d2, 200);
    EXPECT_EQ(r.werte.riemenLaenge, 788.065L);
    EXPECT_EQ(r.werte.i, 2);
    EXPECT_NEAR(static_cast<double>(r.werte.l), 150, 1e-9);
    EXPECT_NEAR(static_cast<double>(RiemenLaengeAusAbstand(100, 200, r.werte.l)), 788.065, 0.0005);
    EXPECT_EQ(RiemenRechnen({100, 200, 0, 788.065L, 0}).ausgang, Ausgang::Meldung);

    // Typed pulleys that plainly touch stay refused outright, L emptied.
    r = RiemenRechnen({100, 200, 150, 0, 0});
    EXPECT_EQ(r.meldung, MeldungId::RiemenNichtBerechenbar);
    EXPECT_EQ(r.leeren, RiemenLeeren::L);
}

// True belts from fixed seeds, rounded to 2, 3 and 4 decimals, typed as
// every set with one value more than a belt needs. Each is accepted, every
// typed value comes back as typed, and the five values as the fields show
// them are one belt: each typed value agrees with the others within half a
// unit of its last digit, and the pulleys are clear of each other. Half the
// belts have pulleys two to thirty units of the last digit from touching.
TEST(Riemen, OverDeterminedTrueBeltShowsOneBelt)
{
    enum { D1, D2, L, T, I };
    const std::array<std::array<bool, 5>, 5> saetze = {{
        {true, true, true, true, false},
        {true, true, true, false, true},
        {true, true, false, true, true},
        {true, false, true, true, true},
        {false, true, true, true, true},
    }};
    for (int stellen : {2, 3, 4})
        for (unsigned saat = 1; saat <= 25; ++saat) {
            std::mt19937 zufall(saat * 104729u + static_cast<unsigned>(stellen));
            const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
            const long double einheit = std::pow(10.0L, -stellen);
            const long double d1 = 20 + 380 * u();
            const long double d2 = d1 * (0.3L + 3 * u());
            const long double l = saat % 2 == 0 ? (d1 + d2) / 2 + einheit * (2 + 28 * u())
                                                : (d1 + d2) / 2 * (1.05L + 2 * u());
            const long double wahr[5] = {d1, d2, l, RiemenLaengeAusAbstand(d1, d2, l), d2 / d1};
            const auto gerundet = [&](long double v) { return *TextZuZahl(FormatiereZahl(v, stellen, '.'), '.'); };
            for (const auto& satz : saetze) {
                long double getippt[5] = {};
                std::string name = std::to_string(stellen) + " decimals, seed " + std::to_string(saat) + ":";
                for (int n = 0; n < 5; ++n)
                    if (satz[static_cast<size_t>(n)]) {
                        getippt[n] = gerundet(wahr[n]);
                        name += " " + FormatiereZahl(getippt[n], stellen, '.');
                    } else {
                        name += " _";
                    }
                RiemenEingabe e{getippt[D1], getippt[D2], getippt[L], getippt[T], getippt[I]};
                e.kommastellen = e.stellenLaengen = stellen;
                const RiemenErgebnis r = RiemenRechnen(e);
                ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << name;
                const long double werte[5] = {r.werte.d1, r.werte.d2, r.werte.l, r.werte.riemenLaenge, r.werte.i};
                long double gezeigt[5];
                for (int n = 0; n < 5; ++n) {
                    if (getippt[n] > 0)
                        EXPECT_EQ(werte[n], getippt[n]) << n << " in " << name;
                    gezeigt[n] = gerundet(werte[n]);
                }
                const long double h = einheit / 2;
                const std::string widerspruch = RiemenWiderspruch(
                    {gezeigt[D1], gezeigt[D2], gezeigt[L], gezeigt[T], gezeigt[I], h, h, h, h, h});
                EXPECT_EQ(widerspruch, "") << name;
            }
        }
}

// The set of the report at three decimals: D1 324.172, L 1164.006, belt
// 4070.814 and the ratio 2.342. The ratio alone gives D2 = 759.211, whose
// belt is 4070.554 long; the lengths give D2 = 759.359, whose ratio 2.34246
// still reads 2.342. At two decimals the ratio 0.99 with D2 366.52, L 368.26
// and the belt 1891.43: the ratio gives D1 = 370.2222, which overlaps D2;
// the lengths give one that clears it.
TEST(Riemen, MissingDiameterBesideBothLengthsComesFromTheLengths)
{
    RiemenEingabe e{324.172L, 0, 1164.006L, 4070.814L, 2.342L};
    RiemenErgebnis r = RiemenRechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.d2Abgeleitet);
    EXPECT_NEAR(static_cast<double>(r.werte.d2), 759.359, 0.0005);
    EXPECT_NEAR(static_cast<double>(RiemenLaengeAusAbstand(324.172L, r.werte.d2, 1164.006L)), 4070.814, 1e-9);
    EXPECT_EQ(r.werte.i, 2.342L);
    EXPECT_EQ(FormatiereZahl(r.werte.d2 / r.werte.d1, 3, '.'), "2.342");

    // The same belt typed from D2: D1 from the lengths.
    e = {0, 759.359L, 1164.006L, 4070.814L, 2.342L};
    r = RiemenRechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.d1Abgeleitet);
    EXPECT_NEAR(static_cast<double>(r.werte.d1), 324.172, 0.0005);

    e = {0, 366.52L, 368.26L, 1891.43L, 0.99L};
    e.kommastellen = e.stellenLaengen = 2;
    r = RiemenRechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    const long double d1 = *TextZuZahl(FormatiereZahl(r.werte.d1, 2, '.'), '.');
    EXPECT_LT(d1 / 2 + 366.52L / 2, 368.26L);
    EXPECT_EQ(RiemenWiderspruch({d1, 366.52L, 368.26L, 1891.43L, 0.99L, 0.005L, 0.005L, 0.005L, 0.005L, 0.005L}),
              "");
    EXPECT_EQ(r.werte.d2, 366.52L);
    EXPECT_EQ(r.werte.l, 368.26L);
    EXPECT_EQ(r.werte.riemenLaenge, 1891.43L);
    EXPECT_EQ(r.werte.i, 0.99L);
}

}  // namespace
