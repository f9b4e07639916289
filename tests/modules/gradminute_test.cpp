#include "modules/gradminute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using cf::Ausgang;
using cf::GradMinuteFeld;
using cf::MeldungId;

struct Zerlegung {
    const char* name;
    long double grad;
    const char* text;  // as the result field shows it
};

class WinkelZerlegen : public ::testing::TestWithParam<Zerlegung> {};

TEST_P(WinkelZerlegen, RoundsTheSecondsOnceAndCarries)
{
    const auto w = cf::WinkelZerlegen(GetParam().grad);
    ASSERT_TRUE(w);
    EXPECT_EQ(cf::GradMinuteAnzeigeText(cf::GradMinuteFeldTexte(*w)), GetParam().text);
}

const Zerlegung kZerlegungen[] = {
    {"HalfDegree", 12.5L, "12° 30´ 00´´"},
    {"SecondsCarryIntoDegree", 10.99999L, "11° 00´ 00´´"},
    {"SixTenthsOfASecondRoundUp", 12.00016667L, "12° 00´ 1´´"},
    {"FourTenthsOfASecondVanish", 12 + 0.4L / 3600, "12° 00´ 00´´"},
    {"FiftyNinePointSixSeconds", 12 + 59.6L / 3600, "12° 1´ 00´´"},
    {"SecondsCarryIntoMinute", 45 + 30.0L / 60 + 59.7L / 3600, "45° 31´ 00´´"},
    {"Zero", 0, "0° 00´ 00´´"},
    {"WholeValues", 45 + 30.0L / 60 + 15.0L / 3600, "45° 30´ 15´´"},
    {"LargestDegrees", 999, "999° 00´ 00´´"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, WinkelZerlegen, ::testing::ValuesIn(kZerlegungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinkelZerlegenGrenzen, NoSplitWithoutAFiniteAngle)
{
    EXPECT_FALSE(cf::WinkelZerlegen(NAN));
    EXPECT_FALSE(cf::WinkelZerlegen(INFINITY));
    EXPECT_FALSE(cf::WinkelZerlegen(-1));
    EXPECT_FALSE(cf::WinkelZerlegen(1e30L));
}

TEST(GradMinuteRechnen, FromEachForm)
{
    cf::GradMinuteEingabe dezi;
    dezi.dezimal = 12.5;
    auto r = cf::GradMinuteRechnen(dezi);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_FALSE(r.ausGradMinute);
    EXPECT_NEAR(static_cast<double>(r.gon), 13.888888888888889, 1e-14);
    EXPECT_EQ(r.gms.grad, 12);
    EXPECT_EQ(r.gms.minute, 30);
    EXPECT_EQ(r.gms.sekunde, 0);

    cf::GradMinuteEingabe gon;
    gon.gon = 100;
    r = cf::GradMinuteRechnen(gon);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(r.dezimal, 90);  // exactly
    EXPECT_EQ(cf::GradMinuteAnzeigeText(cf::GradMinuteFeldTexte(r.gms)), "90° 00´ 00´´");

    cf::GradMinuteEingabe gms;
    gms.gms = {45, 30, 0};
    r = cf::GradMinuteRechnen(gms);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.ausGradMinute);
    EXPECT_EQ(r.dezimal, 45.5L);
    EXPECT_NEAR(static_cast<double>(r.gon), 50.555555555555556, 1e-13);
    EXPECT_EQ(r.gms.grad, 45);
    EXPECT_EQ(r.gms.minute, 30);

    // The decimal value wins over typed degrees, as over gon.
    cf::GradMinuteEingabe beides;
    beides.dezimal = 10;
    beides.gon = 50;
    beides.gms = {3, 0, 0};
    r = cf::GradMinuteRechnen(beides);
    EXPECT_EQ(r.dezimal, 10);
    EXPECT_EQ(r.gms.grad, 10);
}

TEST(GradMinuteRechnen, NothingEnteredNothingHappens)
{
    EXPECT_EQ(cf::GradMinuteRechnen({}).ausgang, Ausgang::Nichts);
    cf::GradMinuteEingabe negativ;
    negativ.dezimal = -5;
    negativ.gon = -1;
    EXPECT_EQ(cf::GradMinuteRechnen(negativ).ausgang, Ausgang::Nichts);
}

TEST(GradMinuteRechnen, NonFiniteAngleIsRefused)
{
    cf::GradMinuteEingabe e;
    e.dezimal = INFINITY;
    const auto r = cf::GradMinuteRechnen(e);
    EXPECT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, MeldungId::EinheitZahlFalsch);
}

struct Grenze {
    const char* name;
    GradMinuteFeld feld;
    long double erlaubt;
    long double zuGross;
    MeldungId meldung;
};

class GradMinuteGrenzen : public ::testing::TestWithParam<Grenze> {};

TEST_P(GradMinuteGrenzen, LimitAcceptedOneAboveRefused)
{
    const Grenze& g = GetParam();
    EXPECT_EQ(cf::GradMinuteGrenzePruefen(g.feld, g.erlaubt), MeldungId::Keine);
    EXPECT_EQ(cf::GradMinuteGrenzePruefen(g.feld, g.zuGross), g.meldung);
    // The message is German in both languages.
    EXPECT_EQ(cf::MeldungText(g.meldung, "EN"), cf::MeldungText(g.meldung, "DE"));
}

const Grenze kGrenzen[] = {
    {"Decimal", GradMinuteFeld::Dezimal, 999, 999.001L, MeldungId::GradMinuteMax999},
    {"Gon", GradMinuteFeld::Gon, 999, 1000, MeldungId::GradMinuteMax999},
    {"Degrees", GradMinuteFeld::Grad, 999, 1000, MeldungId::GradMinuteMax999},
    {"Minutes", GradMinuteFeld::Minute, 59, 60, MeldungId::GradMinuteMax59},
    {"Seconds", GradMinuteFeld::Sekunde, 59, 60, MeldungId::GradMinuteMax59},
};

INSTANTIATE_TEST_SUITE_P(Felder, GradMinuteGrenzen, ::testing::ValuesIn(kGrenzen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GradMinuteMeldungen, GermanTexts)
{
    EXPECT_EQ(cf::MeldungText(MeldungId::GradMinuteMax999, "EN"), "Maximal 999 eingeben !");
    EXPECT_EQ(cf::MeldungText(MeldungId::GradMinuteMax59, "DE"), "Maximal 59 eingeben !");
    EXPECT_EQ(cf::MeldungText(MeldungId::EinheitZahlFalsch, "EN"), "Eine der eingegebenen Zahlen ist falsch !");
}

}  // namespace
