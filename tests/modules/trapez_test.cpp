// The trapeze computation as cases a fitter would check by hand: the
// isosceles default, runs and angles, each case without and with both angles,
// every refusal with what it empties and focuses, the right trapezes and
// contradicting inputs; then random inputs in random order.

#include "modules/trapez.h"

#include "core/winkel.h"
#include "modules/trapez_passt.h"
#include "modules/ueberbestimmt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace cf;
using cf::test::TrapezWidersprueche;
using F = TrapezFeld;

// Half a unit of the last digit of each typed value (angles in degrees), 0
// for the others: what the values of a result must fit.
TrapezWerte HalbeEinheiten(const TrapezEingabe& e)
{
    TrapezWerte halb;
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        const bool winkel = f == F::Alpha || f == F::Beta || f == F::Gamma || f == F::Delta;
        if (!e.hatText[i] || !(e.feld[f] > 0))
            continue;
        const int stellen = e.tippStellen[i] >= 0 ? e.tippStellen[i] : winkel ? e.stellenWinkel : e.stellenLaenge;
        halb[f] = HalbeEinheit(stellen) * (winkel && !e.vollkreis360 ? 0.9L : 1.0L);
    }
    return halb;
}

const long double kWurzel20 = std::sqrt(20.0L);
const long double kWurzel32 = std::sqrt(32.0L);
constexpr long double kAtan2Grad = 63.434948822922010648427806279547L;   // atan(2)
constexpr long double kAtan4Grad = 75.963756532073521417107679840837L;   // atan(4)
constexpr long double kAtan43Grad = 53.130102354155978703144387440907L;  // atan(4/3)
// The reference of the cases with both angles: Alpha 60, Beta 45, b 4, L2 6.
const long double kX1 = 4 / std::sqrt(3.0L);
const long double kL1 = 6 + 4 + kX1;
const long double kLm = (kL1 + 6) / 2;
const long double kA = kLm * 4;

using Werte = std::vector<std::pair<F, long double>>;

struct Fall {
    const char* name;
    Werte eingabe;  // fields with a text
    F verlassen;
    Ausgang ausgang;
    MeldungId meldung = MeldungId::Keine;
    bool zuruecksetzen = false;
    F fokus = F::Keins;
    std::vector<F> leeren = {};
    Werte erwartet = {};  // angles in degrees
    bool grad = true;
    // A value more than the case needs, agreeing within its rounding: the
    // values computed from the others need not meet it beyond that.
    bool einWertZuviel = false;
};

std::string FallName(const ::testing::TestParamInfo<Fall>& i) { return i.param.name; }

TrapezEingabe Eingabe(const Fall& c)
{
    TrapezEingabe e;
    for (const auto& [f, v] : c.eingabe)
        e.Setzen(f, v);
    e.verlassen = c.verlassen;
    e.vollkreis360 = c.grad;
    return e;
}

class TrapezFallTest : public ::testing::TestWithParam<Fall> {};

TEST_P(TrapezFallTest, OutcomeValuesAndFields)
{
    const Fall& c = GetParam();
    const TrapezErgebnis r = TrapezBerechnen(Eingabe(c));
    EXPECT_EQ(r.ausgang, c.ausgang);
    EXPECT_EQ(r.meldung, c.meldung);
    EXPECT_EQ(r.zuruecksetzen, c.zuruecksetzen);
    if (c.ausgang == Ausgang::Meldung) {
        EXPECT_EQ(r.fokus, c.fokus);
    }
    for (int i = 0; i < TrapezFeldAnzahl; ++i) {
        const bool erwartet = std::find(c.leeren.begin(), c.leeren.end(), static_cast<F>(i)) != c.leeren.end();
        EXPECT_EQ(r.leeren[i], erwartet) << TrapezFeldName(static_cast<F>(i));
    }
    for (const auto& [f, v] : c.erwartet)
        EXPECT_NEAR(static_cast<double>(r.werte[f]), static_cast<double>(v), 1e-9) << TrapezFeldName(f);
    EXPECT_EQ(r.modulBerechnet, c.ausgang == Ausgang::Berechnet ? 1 : 0);
    for (long double v : r.werte.w)
        EXPECT_TRUE(std::isfinite(v));
    // Every value of a result fits every typed value within its rounding.
    if (r.ausgang == Ausgang::Berechnet && !c.einWertZuviel) {
        EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(Eingabe(c))), "");
    }
}

const Werte kGleichschenklig = {{F::L1, 10}, {F::L2, 6}, {F::Lm, 8}, {F::B, 4}, {F::A, 32},
                                {F::Alpha, kAtan2Grad}, {F::Beta, kAtan2Grad}, {F::Gamma, 180 - kAtan2Grad},
                                {F::Delta, 180 - kAtan2Grad}, {F::X1, 2}, {F::X2, 2}, {F::U, 16 + 2 * kWurzel20}};
const Werte kReferenz = {{F::L1, kL1}, {F::L2, 6},  {F::Lm, kLm},     {F::B, 4},         {F::A, kA},
                         {F::Alpha, 60}, {F::Beta, 45}, {F::Gamma, 135}, {F::Delta, 120}, {F::X1, kX1},
                         {F::X2, 4}};
const Werte kWinkel = {{F::Alpha, 60}, {F::Beta, 45}};

Werte Mit(Werte a, const Werte& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Handfaelle, TrapezFallTest,
    ::testing::Values(
        Fall{"IsoscelesFromL1L2b", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}}, F::B, Ausgang::Berechnet,
             MeldungId::Keine, false, F::Keins, {}, kGleichschenklig},
        Fall{"RunX1GivesGeneralTrapeze", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::X1, 1}}, F::X1,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {},
             {{F::X2, 3}, {F::Alpha, kAtan4Grad}, {F::Beta, kAtan43Grad}, {F::Delta, 180 - kAtan4Grad},
              {F::U, 16 + std::sqrt(17.0L) + 5}}},
        Fall{"RunX1ZeroIsRightAngle", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::X1, 0}}, F::X1,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {},
             {{F::Alpha, 90}, {F::Beta, 45}, {F::X1, 0}, {F::X2, 4}, {F::U, 16 + 4 + kWurzel32}}},
        // The sides are compared only once both are typed: a run typed
        // first waits for them.
        Fall{"RunWithoutSidesWaits", {{F::X1, 2}}, F::X1, Ausgang::Nichts, MeldungId::Keine, false, F::Keins, {},
             {{F::X1, 2}, {F::L1, 0}, {F::L2, 0}}},
        Fall{"RunBesideOneSideWaits", {{F::L1, 10}, {F::X1, 1}, {F::B, 4}}, F::B, Ausgang::Nichts,
             MeldungId::Keine, false, F::Keins, {}, {{F::Alpha, kAtan4Grad}, {F::L2, 0}}},
        Fall{"TwoRightAnglesRefused", {{F::L1, 10}, {F::B, 4}, {F::Alpha, 90}, {F::Beta, 90}}, F::Beta,
             Ausgang::Meldung, MeldungId::TrapezZweiRechte, true, F::L1, {}},
        // An angle out of its range goes and is asked for again.
        Fall{"GonAlphaAbove100", {{F::Alpha, 105}}, F::Alpha, Ausgang::Meldung, MeldungId::TrapezAlphaZuGross,
             false, F::Alpha, {F::Alpha}, {}, false},
        Fall{"GonGammaBelow100", {{F::Gamma, 95}}, F::Gamma, Ausgang::Meldung, MeldungId::TrapezGammaZuKlein,
             false, F::Gamma, {F::Gamma}, {}, false},
        Fall{"GonIsoscelesInDegrees", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}}, F::B, Ausgang::Berechnet,
             MeldungId::Keine, false, F::Keins, {}, kGleichschenklig, false},
        Fall{"GonAlpha50IsHalfRight", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::Alpha, 50}}, F::Alpha,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {},
             {{F::Alpha, 45}, {F::Beta, 90}, {F::X1, 4}, {F::X2, 0}}, false},
        // An angle typed beside its typed supplement is one value too many:
        // one that does not agree goes, the other typed angle stays.
        Fall{"AlphaBesideADisagreeingDelta", {{F::Alpha, 60}, {F::Delta, 100}}, F::Alpha, Ausgang::Meldung,
             MeldungId::TrapezAlphaDeltaPassenNicht, false, F::Alpha, {F::Alpha}, {{F::Delta, 100}}},
        Fall{"GammaBesideADisagreeingBeta", {{F::Beta, 60}, {F::Gamma, 100}}, F::Gamma, Ausgang::Meldung,
             MeldungId::TrapezBetaGammaPassenNicht, false, F::Gamma, {F::Gamma}, {{F::Beta, 60}}},
        Fall{"AgreeingPairsStandAsTyped", {{F::Alpha, 60}, {F::Delta, 120}, {F::Beta, 45}, {F::Gamma, 135}}, F::Gamma,
             Ausgang::Nichts, MeldungId::Keine, false, F::Keins, {},
             {{F::Alpha, 60}, {F::Delta, 120}, {F::Beta, 45}, {F::Gamma, 135}}},
        Fall{"AlphaAbove90", {{F::Alpha, 91}}, F::Alpha, Ausgang::Meldung, MeldungId::TrapezAlphaZuGross, false,
             F::Alpha, {F::Alpha}},
        Fall{"BetaAbove90", {{F::Beta, 91}}, F::Beta, Ausgang::Meldung, MeldungId::TrapezBetaZuGross, false,
             F::Beta, {F::Beta}},
        Fall{"GammaAbove180", {{F::Gamma, 181}}, F::Gamma, Ausgang::Meldung, MeldungId::TrapezGammaZuGross,
             false, F::Gamma, {F::Gamma}},
        Fall{"DeltaBelow90", {{F::Delta, 89}}, F::Delta, Ausgang::Meldung, MeldungId::TrapezDeltaZuKlein, false,
             F::Delta, {F::Delta}},
        Fall{"DeltaAbove180", {{F::Delta, 181}}, F::Delta, Ausgang::Meldung, MeldungId::TrapezDeltaZuGross,
             false, F::Delta, {F::Delta}},
        Fall{"L2AboveL1KeepsL1", {{F::L1, 5}, {F::L2, 8}}, F::L2, Ausgang::Meldung,
             MeldungId::TrapezL2GroesserL1, true, F::L1},
        Fall{"LmAboveL1", {{F::L1, 5}, {F::Lm, 8}}, F::Lm, Ausgang::Meldung, MeldungId::TrapezLmGroesserL1, true,
             F::L1},
        Fall{"LmBelowL2", {{F::L2, 5}, {F::Lm, 4}}, F::Lm, Ausgang::Meldung, MeldungId::TrapezL2GroesserLm, true,
             F::L1},
        Fall{"EqualSidesRefused", {{F::L1, 5}, {F::L2, 5}}, F::L2, Ausgang::Meldung,
             MeldungId::TrapezL1NichtGroesser, true, F::L1},
        Fall{"L2PlusX1AboveL1", {{F::L1, 10}, {F::L2, 6}, {F::X1, 5}}, F::X1, Ausgang::Meldung,
             MeldungId::TrapezL2X1GroesserL1, true, F::L1},
        Fall{"L2PlusX2AboveL1", {{F::L1, 10}, {F::L2, 6}, {F::X2, 5}}, F::X2, Ausgang::Meldung,
             MeldungId::TrapezL2X2GroesserL1, true, F::L1},
        // One value too many that does not add up: the value just typed goes,
        // the rest stays.
        Fall{"RunsAboveL1", {{F::L1, 10}, {F::L2, 6}, {F::X1, 3}, {F::X2, 3}}, F::X2, Ausgang::Meldung,
             MeldungId::TrapezSummeUngleichL1, false, F::X2, {F::X2}},
        Fall{"L1TypedLastBelowTheRuns", {{F::L2, 6}, {F::X1, 1}, {F::X2, 1}, {F::L1, 10}}, F::L1,
             Ausgang::Meldung, MeldungId::TrapezSummeUngleichL1, false, F::L1, {F::L1}},
        Fall{"LmTypedLastBesideTheRuns", {{F::L1, 10}, {F::X1, 1}, {F::X2, 1}, {F::Lm, 8}}, F::Lm,
             Ausgang::Meldung, MeldungId::TrapezSummeUngleichL1, false, F::Lm, {F::Lm}},
        Fall{"L1FromRuns", {{F::L2, 6}, {F::X1, 1}, {F::X2, 3}, {F::B, 4}}, F::B, Ausgang::Berechnet,
             MeldungId::Keine, false, F::Keins, {}, {{F::L1, 10}, {F::Beta, kAtan43Grad}}},
        Fall{"L1FromZeroRunsTooSmall", {{F::L2, 6}, {F::X1, 0}, {F::X2, 0}}, F::X2, Ausgang::Meldung,
             MeldungId::TrapezL1ZuKlein, true, F::L1},
        Fall{"L2FromRunsTooSmall", {{F::L1, 6}, {F::X1, 3}, {F::X2, 3}}, F::X2, Ausgang::Meldung,
             MeldungId::TrapezL2ZuKlein, true, F::L1},
        Fall{"L2FromRuns", {{F::L1, 10}, {F::X1, 1}, {F::X2, 3}}, F::X2, Ausgang::Nichts, MeldungId::Keine,
             false, F::Keins, {}, {{F::L2, 6}, {F::Lm, 0}}},
        Fall{"Case8aL1L2A", {{F::L1, 10}, {F::L2, 6}, {F::A, 32}}, F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kGleichschenklig},
        Fall{"Case8bL1Lmb", {{F::L1, 10}, {F::Lm, 8}, {F::B, 4}}, F::B, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kGleichschenklig},
        Fall{"Case8bLmTooSmallLeavingLm", {{F::L1, 10}, {F::Lm, 4}}, F::Lm, Ausgang::Meldung,
             MeldungId::TrapezLmZuKlein, false, F::Lm, {F::Lm}},
        Fall{"Case8bLmTooSmallLeavingL1", {{F::L1, 10}, {F::Lm, 4}}, F::L1, Ausgang::Meldung,
             MeldungId::TrapezLmZuKlein, false, F::L1, {F::L1}},
        Fall{"Case8cL1bA", {{F::L1, 10}, {F::B, 4}, {F::A, 32}}, F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kGleichschenklig},
        Fall{"Case8cDerivedL2TooLong", {{F::L1, 10}, {F::B, 2}, {F::A, 30}}, F::A, Ausgang::Meldung,
             MeldungId::TrapezL1NichtGroesser, true, F::L1},
        Fall{"Case8dL2Lmb", {{F::L2, 6}, {F::Lm, 8}, {F::B, 4}}, F::B, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kGleichschenklig},
        Fall{"Case8eL2bA", {{F::L2, 6}, {F::B, 4}, {F::A, 32}}, F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kGleichschenklig},
        // Lm at a typed side names Lm, and only Lm goes (or the side, when
        // that is the field being left).
        Fall{"EqualSidesFromMean", {{F::L1, 5}, {F::Lm, 5}, {F::B, 4}}, F::B, Ausgang::Meldung,
             MeldungId::TrapezLmKleinerL1, false, F::Lm, {F::Lm}},
        Fall{"LmEqualToL1", {{F::L1, 10}, {F::Lm, 10}}, F::Lm, Ausgang::Meldung, MeldungId::TrapezLmKleinerL1, false,
             F::Lm, {F::Lm}},
        Fall{"L1EqualToLm", {{F::Lm, 10}, {F::L1, 10}}, F::L1, Ausgang::Meldung, MeldungId::TrapezLmKleinerL1, false,
             F::L1, {F::L1}},
        Fall{"LmEqualToL2", {{F::L2, 5}, {F::Lm, 5}}, F::Lm, Ausgang::Meldung, MeldungId::TrapezLmGroesserL2, false,
             F::Lm, {F::Lm}},
        Fall{"Case14aL1A", Mit(kWinkel, {{F::L1, kL1}, {F::A, kA}}), F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        Fall{"Case14aAreaTooLarge", {{F::L1, 10}, {F::Alpha, 60}, {F::Beta, 60}, {F::A, 50}}, F::A,
             Ausgang::Meldung, MeldungId::TrapezFlaecheZuGross, false, F::A, {F::A}},
        Fall{"Case14bL2A", Mit(kWinkel, {{F::L2, 6}, {F::A, kA}}), F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        Fall{"Case14cL1L2", Mit(kWinkel, {{F::L1, kL1}, {F::L2, 6}}), F::L2, Ausgang::Berechnet,
             MeldungId::Keine, false, F::Keins, {}, kReferenz},
        Fall{"Case14dL1b", Mit(kWinkel, {{F::L1, kL1}, {F::B, 4}}), F::B, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        // L2 follows and was never typed: the value typed last goes.
        Fall{"Case14dL2TooSmall", {{F::L1, 5}, {F::B, 4}, {F::Alpha, 45}, {F::Beta, 45}}, F::B,
             Ausgang::Meldung, MeldungId::TrapezL2ZuKleinWinkel, false, F::B, {F::B}},
        Fall{"Case14dL2TooSmallLeavingBeta", {{F::L1, 10}, {F::B, 6}, {F::Alpha, 45}, {F::Beta, 45}}, F::Beta,
             Ausgang::Meldung, MeldungId::TrapezL2ZuKleinWinkel, false, F::Beta, {F::Beta}},
        Fall{"Case14eL1Lm", Mit(kWinkel, {{F::L1, kL1}, {F::Lm, kLm}}), F::Lm, Ausgang::Berechnet,
             MeldungId::Keine, false, F::Keins, {}, kReferenz},
        Fall{"Case14fL2Lm", Mit(kWinkel, {{F::L2, 6}, {F::Lm, kLm}}), F::Lm, Ausgang::Berechnet,
             MeldungId::Keine, false, F::Keins, {}, kReferenz},
        Fall{"Case14gL2b", Mit(kWinkel, {{F::L2, 6}, {F::B, 4}}), F::B, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        Fall{"Case14hbA", Mit(kWinkel, {{F::B, 4}, {F::A, kA}}), F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        Fall{"Case14hL2BelowZero", {{F::B, 4}, {F::A, 8}, {F::Alpha, 45}, {F::Beta, 45}}, F::A,
             Ausgang::Meldung, MeldungId::TrapezL2KleinerNull, true, F::L1},
        Fall{"Case14iLmA", Mit(kWinkel, {{F::Lm, kLm}, {F::A, kA}}), F::A, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        Fall{"Case14jLmb", Mit(kWinkel, {{F::Lm, kLm}, {F::B, 4}}), F::B, Ausgang::Berechnet, MeldungId::Keine,
             false, F::Keins, {}, kReferenz},
        Fall{"Case14jL2BelowZero", {{F::Lm, 2}, {F::B, 4}, {F::Alpha, 45}, {F::Beta, 45}}, F::B,
             Ausgang::Meldung, MeldungId::TrapezL2KleinerNull, true, F::L1},
        Fall{"AlphaBelowMinimum", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::Alpha, 40}}, F::Alpha,
             Ausgang::Meldung, MeldungId::TrapezAlphaZuKlein, false, F::Alpha, {F::Alpha, F::Delta}},
        Fall{"AlphaBelowMinimumLeavingA", {{F::L1, 10}, {F::L2, 6}, {F::A, 32}, {F::Alpha, 40}}, F::A,
             Ausgang::Meldung, MeldungId::TrapezAlphaZuKlein, false, F::Beta, {F::Alpha, F::Delta}},
        Fall{"BetaBelowMinimum", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::Beta, 40}}, F::Beta, Ausgang::Meldung,
             MeldungId::TrapezBetaZuKlein, false, F::Beta, {F::Beta, F::Gamma}},
        Fall{"BetaFromGammaBelowMinimum", {{F::L1, 10}, {F::L2, 6}, {F::Gamma, 170}, {F::B, 4}}, F::B,
             Ausgang::Meldung, MeldungId::TrapezBetaZuKlein, false, F::Gamma, {F::Beta, F::Gamma}},
        // An angle from a typed run below the smallest one: the run is too
        // long for the sides (here L1 from the area); the value typed last
        // goes, and the message names the run, not the angle nobody typed.
        Fall{"RunFromAreaTooLongForTheSides",
             {{F::A, 8620.993L}, {F::B, 43.053L}, {F::X1, 217.383L}, {F::L2, 91.784L}}, F::L2, Ausgang::Meldung,
             MeldungId::TrapezL2X1GroesserL1, false, F::L2, {F::L2}},
        Fall{"RightTrapezeFromAlpha", {{F::L1, 10}, {F::L2, 6}, {F::Alpha, 45}, {F::B, 4}}, F::B,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {},
             {{F::Beta, 90}, {F::Gamma, 90}, {F::X2, 0}, {F::X1, 4}, {F::Delta, 135},
              {F::U, 10 + 6 + kWurzel32 + 4}}},
        Fall{"RightTrapezeAtItsMinimum", {{F::L1, 0.9L}, {F::L2, 0.8L}, {F::B, 0.1L}, {F::Alpha, 45}}, F::Alpha,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {},
             {{F::Beta, 90}, {F::X1, 0.1L}, {F::X2, 0}}},
        Fall{"OvertypedRunDoesNotAddUp", {{F::L1, 10}, {F::L2, 6}, {F::X1, 1}, {F::X2, 1}, {F::B, 4}}, F::B,
             Ausgang::Meldung, MeldungId::TrapezSummeUngleichL1, false, F::X2, {F::X2}},
        // X1 fits between the sides (60 + 20 < 100); the run Beta and b
        // give the other leg does not: the message names the runs and the
        // angles beside b, not the sides.
        Fall{"SingleRunFitsButTheAngleDoesNot", {{F::L1, 100}, {F::L2, 60}, {F::X1, 20}, {F::Beta, 80}, {F::B, 40}},
             F::B, Ausgang::Meldung, MeldungId::TrapezStreckenPassenNicht, false, F::B, {F::B}},
        Fall{"RunAgainstItsAngle",
             {{F::L1, 10}, {F::L2, 6}, {F::Beta, 45}, {F::Gamma, 135}, {F::X1, 1}, {F::X2, 3}, {F::B, 4}}, F::B,
             Ausgang::Meldung, MeldungId::TrapezStreckenPassenNicht, false, F::B, {F::B}},
        // Lm beside both sides, the area beside Lm and b: one value too many,
        // refused when it disagrees by more than the shown decimals allow.
        Fall{"LmNotHalfOfTheSides", {{F::L1, 10}, {F::Lm, 8}, {F::L2, 5}}, F::L2, Ausgang::Meldung,
             MeldungId::TrapezLmNichtHaelfte, false, F::L2, {F::L2}},
        Fall{"LmNotHalfLeavingLm", {{F::L1, 10}, {F::L2, 5}, {F::Lm, 8}, {F::B, 4}}, F::Lm, Ausgang::Meldung,
             MeldungId::TrapezLmNichtHaelfte, false, F::Lm, {F::Lm}},
        // Lm stays as typed; the area follows from the sides that fix it
        // more precisely than Lm: (10 + 6.001) / 2 * 4.
        Fall{"LmHalfToTheShownDecimals", {{F::L1, 10}, {F::Lm, 8}, {F::L2, 6.001L}, {F::B, 4}}, F::B,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, {{F::A, 32.002L}, {F::Lm, 8}}},
        Fall{"LmJustOutsideTheShownDecimals", {{F::L1, 10}, {F::Lm, 8}, {F::L2, 6.003L}}, F::L2, Ausgang::Meldung,
             MeldungId::TrapezLmNichtHaelfte, false, F::L2, {F::L2}},
        Fall{"AreaNotLmTimesB", {{F::Lm, 8}, {F::B, 4}, {F::A, 30}}, F::A, Ausgang::Meldung,
             MeldungId::TrapezFlaecheNichtLmMalB, false, F::A, {F::A}},
        Fall{"AreaNotLmTimesBLeavingB", {{F::Lm, 8}, {F::A, 30}, {F::B, 4}, {F::L1, 10}}, F::B, Ausgang::Meldung,
             MeldungId::TrapezFlaecheNichtLmMalB, false, F::B, {F::B}},
        // The area a few digits beside Lm b agrees and stays as typed; L2
        // is 2 Lm - L1 from the typed values.
        Fall{"AreaLmTimesBToTheShownDecimals", {{F::Lm, 8}, {F::B, 4}, {F::A, 32.005L}, {F::L1, 10}}, F::L1,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, {{F::A, 32.005L}, {F::L1, 10}, {F::L2, 6}}},
        // The sides and b give the area: a typed one beside them is
        // judged, never computed over.
        Fall{"AreaBesideSidesAndHeight", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::A, 30}}, F::A, Ausgang::Meldung,
             MeldungId::TrapezFlaecheNichtLmMalB, false, F::A, {F::A}},
        // A at the edge of what the sides and b allow: no typed value left
        // over fits the others to half its last digit, so the values shown
        // are the trapeze within the rounding of all four (Lm a little above
        // 8, still 8.000 at three decimals).
        Fall{"AreaBesideSidesAndHeightWithinTheirRounding", {{F::L1, 10}, {F::L2, 6}, {F::B, 4}, {F::A, 32.005L}},
             F::A, Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, {{F::A, 32.005L}}},
        // The right trapeze 10.0004 / 6.0005 / X1 3.9995 / b 4 rounded: the
        // sides leave a run a digit short of X1 and an angle a digit below
        // the one the rounded values give; within their rounding it is the
        // right angle at Beta.
        Fall{"RunADigitLongerThanTheSidesLeave", {{F::L1, 10}, {F::L2, 6.001L}, {F::X1, 4}, {F::B, 4}}, F::B,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, {{F::X2, 0}, {F::Beta, 90}, {F::X1, 4}}},
        Fall{"RunBeyondWhatTheSidesLeave", {{F::L1, 10}, {F::L2, 6.003L}, {F::X1, 4}}, F::X1, Ausgang::Meldung,
             MeldungId::TrapezL2X1GroesserL1, true, F::L1},
        Fall{"RightTrapezeAngleADigitBelowTheRoundedMinimum", {{F::L1, 10}, {F::L2, 6}, {F::B, 3.999L}, {F::Alpha, 44.99L}},
             F::Alpha, Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, {{F::Beta, 90}}},
        Fall{"AgreeingRunsPass", {{F::L1, 10}, {F::L2, 6}, {F::X1, 2}, {F::X2, 2}, {F::B, 4}}, F::B,
             Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, kGleichschenklig},
        Fall{"RoundedAngleWithItsRunPasses", {{F::L1, 10}, {F::L2, 6}, {F::Alpha, 63.4349L}, {F::B, 4}, {F::X2, 2}},
             F::B, Ausgang::Berechnet, MeldungId::Keine, false, F::Keins, {}, {{F::X2, 2}, {F::Alpha, 63.4349L}}},
        Fall{"NothingEnough", {{F::L1, 10}, {F::B, 4}}, F::B, Ausgang::Nichts}),
    FallName);

TEST(TrapezBerechnen, IsoscelesResultSwitchesSketch)
{
    TrapezEingabe e;
    e.Setzen(F::L1, 10);
    e.Setzen(F::L2, 6);
    e.Setzen(F::B, 4);
    e.verlassen = F::B;
    EXPECT_TRUE(TrapezBerechnen(e).gleichschenklig);
    e.Setzen(F::X1, 1);
    EXPECT_FALSE(TrapezBerechnen(e).gleichschenklig);
}

TEST(TrapezBerechnen, SideOrderPutsTheSideBack)
{
    TrapezEingabe e;
    e.Setzen(F::L1, 5);
    e.Setzen(F::L2, 8);
    e.verlassen = F::L2;
    auto r = TrapezBerechnen(e);
    EXPECT_EQ(r.zurueckFeld, F::L1);
    EXPECT_EQ(r.zurueckWert, 5);
    e = {};
    e.Setzen(F::L2, 5);
    e.Setzen(F::Lm, 4);
    e.verlassen = F::Lm;
    r = TrapezBerechnen(e);
    EXPECT_EQ(r.zurueckFeld, F::L2);
    EXPECT_EQ(r.zurueckWert, 5);
}

TEST(TrapezBerechnen, ReadOnlyPairsFollowRunsAndAngles)
{
    TrapezEingabe e;
    e.Setzen(F::X1, 1);
    e.Setzen(F::Beta, 60);
    e.Setzen(F::L1, 10);
    e.Setzen(F::L2, 6);
    e.verlassen = F::L2;
    const auto r = TrapezBerechnen(e);
    ASSERT_TRUE(r.nurLesenGesetzt);
    EXPECT_TRUE(r.alphaDeltaNurLesen);
    EXPECT_FALSE(r.betaGammaNurLesen);
    EXPECT_FALSE(r.x1NurLesen);
    EXPECT_TRUE(r.x2NurLesen);
}

// ---- An angle beside its typed supplement -----------------------------------------

// Alpha and Delta, Beta and Gamma: the angle typed later is judged against
// the other over the rounding of both (three decimals, half a unit each). One
// that agrees stands beside the other, both as typed; one that does not is
// refused, emptied and focused, and the other typed angle stays.
struct PaarFall {
    const char* name;
    bool grad;
    F erster, zweiter;  // typed in this order
    long double wert1, wert2;
    bool passt;
};

class TrapezWinkelPaar : public ::testing::TestWithParam<PaarFall> {};

TEST_P(TrapezWinkelPaar, LaterAngleIsJudgedAgainstTheOther)
{
    const PaarFall& c = GetParam();
    TrapezEingabe e;
    e.vollkreis360 = c.grad;
    e.stellenWinkel = 3;
    e.Setzen(F::L1, 10);
    e.Setzen(F::B, 4);
    e.Setzen(c.erster, c.wert1);
    e.Setzen(c.zweiter, c.wert2);
    e.verlassen = e.zuletzt = c.zweiter;
    const TrapezErgebnis r = TrapezBerechnen(e);
    auto grad = [&](long double v) { return static_cast<double>(GonInGrad(static_cast<double>(v), c.grad)); };
    const bool alphaDelta = c.erster == F::Alpha || c.erster == F::Delta;
    if (c.passt) {
        EXPECT_EQ(r.ausgang, Ausgang::Nichts);
        for (bool leer : r.leeren)
            EXPECT_FALSE(leer);
    } else {
        EXPECT_EQ(r.ausgang, Ausgang::Meldung);
        EXPECT_EQ(r.meldung, alphaDelta ? MeldungId::TrapezAlphaDeltaPassenNicht : MeldungId::TrapezBetaGammaPassenNicht);
        EXPECT_FALSE(r.zuruecksetzen);
        EXPECT_EQ(r.fokus, c.zweiter);
        for (int i = 0; i < TrapezFeldAnzahl; ++i)
            EXPECT_EQ(r.leeren[i], static_cast<F>(i) == c.zweiter) << TrapezFeldName(static_cast<F>(i));
        EXPECT_EQ(r.werte[c.zweiter], 0);
    }
    EXPECT_NEAR(static_cast<double>(r.werte[c.erster]), grad(c.wert1), 1e-12);
    if (c.passt) {
        EXPECT_NEAR(static_cast<double>(r.werte[c.zweiter]), grad(c.wert2), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paare, TrapezWinkelPaar,
    ::testing::Values(PaarFall{"DeltaAgrees", true, F::Alpha, F::Delta, 70.513L, 109.486L, true},
                      PaarFall{"DeltaAtTheUpperEdge", true, F::Alpha, F::Delta, 70.513L, 109.488L, true},
                      PaarFall{"DeltaADigitBeyond", true, F::Alpha, F::Delta, 70.513L, 109.489L, false},
                      PaarFall{"DeltaFarOff", true, F::Alpha, F::Delta, 70.513L, 109.6L, false},
                      PaarFall{"AlphaAfterDeltaAgrees", true, F::Delta, F::Alpha, 109.486L, 70.513L, true},
                      PaarFall{"AlphaAfterDeltaADigitBelow", true, F::Delta, F::Alpha, 109.486L, 70.511L, false},
                      PaarFall{"GammaAgrees", true, F::Beta, F::Gamma, 44.999L, 135.0L, true},
                      PaarFall{"GammaOff", true, F::Beta, F::Gamma, 45, 134.9L, false},
                      PaarFall{"BetaAfterGammaOff", true, F::Gamma, F::Beta, 135, 45.01L, false},
                      PaarFall{"GonDeltaAgrees", false, F::Alpha, F::Delta, 78.348L, 121.653L, true},
                      PaarFall{"GonDeltaADigitBeyond", false, F::Alpha, F::Delta, 78.348L, 121.654L, false},
                      PaarFall{"GonDeltaAsDegreesRefused", false, F::Alpha, F::Delta, 78.348L, 101.652L, false},
                      PaarFall{"GonBetaAfterGamma", false, F::Gamma, F::Beta, 150, 50, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Every typed value comes back as typed with a result, also the angle beside
// its agreeing supplement and Lm beside the sides it follows from.
TEST(TrapezBerechnen, ResultKeepsEveryTypedValue)
{
    TrapezEingabe e;
    e.stellenWinkel = 3;
    e.Setzen(F::L1, 10);
    e.Setzen(F::L2, 6.001L);
    e.Setzen(F::Lm, 8);
    e.Setzen(F::Delta, 116.566L);
    e.Setzen(F::Alpha, 63.435L);
    e.Setzen(F::B, 4);
    e.verlassen = e.zuletzt = F::B;
    const TrapezErgebnis r = TrapezBerechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << static_cast<int>(r.meldung);
    EXPECT_EQ(r.werte[F::L1], 10);
    EXPECT_EQ(r.werte[F::L2], 6.001L);
    EXPECT_EQ(r.werte[F::Lm], 8);
    EXPECT_EQ(r.werte[F::B], 4);
    // Angles pass through the unit conversion in double.
    EXPECT_NEAR(static_cast<double>(r.werte[F::Alpha]), 63.435, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.werte[F::Delta]), 116.566, 1e-12);
    // What was not typed follows from the typed values: the area from the
    // typed Lm, not from the mean of the sides beside it.
    EXPECT_NEAR(static_cast<double>(r.werte[F::A]), 8 * 4, 1e-9);
    EXPECT_GT(r.werte[F::U], 0);
}

// ---- What follows from one value too many ---------------------------------------

// A set with one value too many that agrees within the rounding of each
// typed value: every value computed follows from the typed values as typed,
// with all their digits, by the case's own formulas, from those typed values
// that fix it most precisely; the value left over stands as typed and
// agrees with that one trapeze within half a unit of its last digit.
struct FolgeFall {
    const char* name;
    std::vector<std::tuple<F, long double, int>> getippt;  // field, value, decimals typed at
    std::vector<std::pair<F, long double>> erwartet;       // computed from the typed values
};

class TrapezFolge : public ::testing::TestWithParam<FolgeFall> {};

TEST_P(TrapezFolge, ComputedValuesFollowFromTheTypedValuesAsTyped)
{
    const FolgeFall& c = GetParam();
    TrapezEingabe e;
    e.stellenLaenge = 2;
    e.stellenWinkel = 3;
    for (const auto& [f, v, stellen] : c.getippt) {
        e.Setzen(f, v, stellen);
        e.verlassen = e.zuletzt = f;
    }
    const TrapezErgebnis r = TrapezBerechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << static_cast<int>(r.meldung);
    // Angles pass through the unit conversion in double.
    for (const auto& [f, v, stellen] : c.getippt) {
        if (TrapezIstWinkel(f)) {
            EXPECT_EQ(static_cast<double>(r.werte[f]), static_cast<double>(v)) << TrapezFeldName(f);
        } else {
            EXPECT_EQ(r.werte[f], v) << TrapezFeldName(f);
        }
    }
    for (const auto& [f, v] : c.erwartet)
        EXPECT_NEAR(static_cast<double>(r.werte[f]), static_cast<double>(v), 1e-10 * std::max(1.0L, std::fabs(v)))
            << TrapezFeldName(f);
    EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(e)), "");
}

long double KotGrad(long double g) { return 1 / std::tan(g / GradFaktor); }
long double AtanGrad(long double x) { return std::atan(x) * GradFaktor; }

// Lm 80.34 at two decimals, A 1616.7527 at four, b at eight, L1 100.1234:
// A / b fixes the mean side to a few ten-thousandths, the typed Lm only to
// half a hundredth, so L2 is 2 A / b - L1 (and Lm, 80.3417, agrees).
const long double kLmI = 80.34L, kAI = 1616.7527L, kBI = 20.12345678L, kL1I = 100.1234L;
const long double kL2I = 2 * kAI / kBI - kL1I;
const long double kXI = (kL1I - kL2I) / 2;
// Lm 50, A 1000.25, b 20 at two decimals with Alpha 45 and Beta 60: A / Lm
// fixes the height more precisely than the typed b, so b is 20.005 in the
// trapeze and the sides are Lm plus and minus half their overhang.
const long double kBW = 1000.25L / 50;
const long double kL1W = kBW / 2 * (KotGrad(45) + KotGrad(60)) + 50;

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezFolge,
    ::testing::Values(
        FolgeFall{"SidesFromTheAreaBesideTheRoughMean",
                  {{F::Lm, kLmI, 2}, {F::A, kAI, 4}, {F::B, kBI, 8}, {F::L1, kL1I, 4}},
                  {{F::L2, kL2I}, {F::X1, kXI}, {F::X2, kXI}, {F::Alpha, AtanGrad(kBI / kXI)},
                   {F::Delta, 180 - AtanGrad(kBI / kXI)},
                   {F::U, kL1I + kL2I + 2 * std::sqrt(kXI * kXI + kBI * kBI)}}},
        FolgeFall{"HeightFromAreaAndMeanWithBothAngles",
                  {{F::Lm, 50, 2}, {F::A, 1000.25L, 2}, {F::Alpha, 45, 3}, {F::B, 20, 2}, {F::Beta, 60, 3}},
                  {{F::L1, kL1W}, {F::L2, 100 - kL1W}, {F::X1, kBW}, {F::X2, kBW * KotGrad(60)}, {F::Gamma, 120}}},
        // The area from the typed sides, not from the typed Lm beside them.
        FolgeFall{"AreaFromTheTypedSides",
                  {{F::L1, 10, 3}, {F::Lm, 8, 3}, {F::L2, 6.001L, 3}, {F::B, 4, 3}},
                  {{F::A, 32.002L}, {F::X1, 1.9995L}, {F::Alpha, AtanGrad(4 / 1.9995L)}}},
        // The runs beside the sides: each angle from its own typed run.
        FolgeFall{"AnglesFromTheTypedRuns",
                  {{F::L1, 10, 3}, {F::L2, 6, 3}, {F::X1, 1, 3}, {F::X2, 3.001L, 3}, {F::B, 4, 3}},
                  {{F::Alpha, AtanGrad(4)}, {F::Beta, AtanGrad(4 / 3.001L)}, {F::Lm, 8}, {F::A, 32}}},
        // The run left between the sides comes from the lengths typed to
        // four decimals, not from b over the tangent of the angle typed to
        // three: 164.7744 - 50.0227 - 94.0130, which the typed 76.594 fits.
        FolgeFall{"RunFromTheSidesBesideTheRoughAngle",
                  {{F::L1, 164.7744L, 4}, {F::L2, 50.0227L, 4}, {F::X1, 94.0130L, 4}, {F::B, 87.0082L, 4},
                   {F::Beta, 76.594L, 3}},
                  {{F::X2, 20.7387L}, {F::Alpha, AtanGrad(87.0082L / 94.0130L)},
                   {F::Gamma, 180 - AtanGrad(87.0082L / 20.7387L)}, {F::Lm, 107.39855L}}}),
    [](const ::testing::TestParamInfo<FolgeFall>& i) { return std::string(i.param.name); });

// Each typed value is judged at the decimals it was typed at. Lm = 8.0040,
// typed at four decimals, lies 0.004 from the mean of the sides 10.00 and
// 6.00 typed at two: within their rounding, a true trapeze; with the sides
// typed at four, refused.
TEST(TrapezBerechnen, EachTypedValueIsJudgedAtItsOwnDecimals)
{
    for (bool seitenZweiStellen : {true, false}) {
        TrapezEingabe e;
        e.stellenLaenge = 4;
        e.Setzen(F::L1, 10, seitenZweiStellen ? 2 : 4);
        e.Setzen(F::L2, 6, seitenZweiStellen ? 2 : 4);
        e.Setzen(F::Lm, 8.004L, 4);
        e.verlassen = e.zuletzt = F::Lm;
        TrapezErgebnis r = TrapezBerechnen(e);
        if (!seitenZweiStellen) {
            EXPECT_EQ(r.meldung, MeldungId::TrapezLmNichtHaelfte);
            EXPECT_TRUE(r.leeren[static_cast<int>(F::Lm)]);
            continue;
        }
        ASSERT_EQ(r.ausgang, Ausgang::Nichts) << static_cast<int>(r.meldung);
        e.Setzen(F::B, 4, 4);
        e.verlassen = e.zuletzt = F::B;
        r = TrapezBerechnen(e);
        ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << static_cast<int>(r.meldung);
        EXPECT_EQ(r.werte[F::Lm], 8.004L);
        EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(e)), "");
        // The area follows from the sides' mean within Lm's own rounding.
        EXPECT_NEAR(static_cast<double>(r.werte[F::A] / r.werte[F::B]), 8.004, 0.00005 + 1e-12);
    }
}

// A right trapeze typed with its right angle and one value too many, every
// value the true one rounded (lengths at two decimals, angles at three):
// some trapeze fits them all, so the set stands, though the computations
// with the right angle moved off its 90 degrees do not reach it.
TEST(TrapezBerechnen, RoundedRightTrapezeWithOneValueTooManyStands)
{
    TrapezEingabe e;
    e.stellenLaenge = 2;
    e.stellenWinkel = 3;
    e.Setzen(F::Beta, 19.964L, 3);
    e.Setzen(F::Alpha, 90, 3);
    e.Setzen(F::L1, 51.92L, 2);
    e.Setzen(F::Lm, 37.58L, 2);
    e.Setzen(F::A, 391.66L, 2);
    e.verlassen = e.zuletzt = F::A;
    const TrapezErgebnis r = TrapezBerechnen(e);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << static_cast<int>(r.meldung);
    EXPECT_EQ(r.werte[F::X1], 0);
    EXPECT_EQ(r.werte[F::Alpha], 90);
    EXPECT_EQ(r.werte[F::A], 391.66L);
    EXPECT_EQ(r.werte[F::L1], 51.92L);
    EXPECT_EQ(r.werte[F::Lm], 37.58L);
    // Every typed value lies at the edge of its rounding: L2 from Lm beside
    // L1 leaves the run 28.68 where the height A / Lm and Beta give 28.69,
    // and no typed value left over fits the others to half its last digit.
    // What is shown is the trapeze within the rounding of every typed value,
    // not the cases' values that contradict each other there.
    EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(e)), "");
}

// A side put back after a refusal that clears the page keeps the decimals
// it was typed at.
TEST(TrapezBerechnen, SidePutBackKeepsItsDecimals)
{
    TrapezEingabe e;
    e.Setzen(F::L1, 5, 2);
    e.Setzen(F::L2, 8, 4);
    e.verlassen = F::L2;
    const TrapezErgebnis r = TrapezBerechnen(e);
    EXPECT_EQ(r.zurueckFeld, F::L1);
    EXPECT_EQ(r.zurueckStellen, 2);
}

// ---- One trapeze on the screen ----------------------------------------------------

// What the page shows of a result, and half a unit of the last digit of each
// value shown: a typed value as typed (exact to the decimals it was typed
// at), every other value rounded to the decimals of its field.
std::pair<TrapezWerte, TrapezWerte> Angezeigt(const TrapezEingabe& e, const TrapezWerte& w)
{
    TrapezWerte wert, halb;
    const TrapezWerte getippt = HalbeEinheiten(e);
    for (int i = 0; i < static_cast<int>(F::U); ++i) {
        const F f = static_cast<F>(i);
        if (getippt[f] > 0) {
            wert[f] = w[f];
            halb[f] = getippt[f];
            continue;
        }
        // An angle rounded in the unit of the page.
        const bool winkel = TrapezIstWinkel(f);
        const int stellen = winkel ? e.stellenWinkel : e.stellenLaenge;
        const long double skala = std::pow(10.0L, stellen);
        const long double einheit = winkel && !e.vollkreis360 ? 0.9L : 1.0L;
        wert[f] = std::round(w[f] / einheit * skala) / skala * einheit;
        halb[f] = HalbeEinheit(stellen) * einheit;
    }
    return {wert, halb};
}

// A true trapeze from a seed: the sides, the height and the share of the
// overhang the X1 leg runs (an isosceles one for a set that types no angle
// and no run).
TrapezWerte WahresTrapez(std::mt19937& zufall, bool gleichschenklig)
{
    const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
    TrapezWerte w;
    w[F::L1] = 40 + 160 * u();
    w[F::L2] = w[F::L1] * (0.25L + 0.5L * u());
    w[F::B] = 10 + 80 * u();
    const long double anteil = gleichschenklig ? 0.5L : 0.15L + 0.7L * u();
    w[F::X1] = (w[F::L1] - w[F::L2]) * anteil;
    w[F::X2] = w[F::L1] - w[F::L2] - w[F::X1];
    w[F::Lm] = (w[F::L1] + w[F::L2]) / 2;
    w[F::A] = w[F::Lm] * w[F::B];
    w[F::Alpha] = AtanGrad(w[F::B] / w[F::X1]);
    w[F::Beta] = AtanGrad(w[F::B] / w[F::X2]);
    w[F::Delta] = 180 - w[F::Alpha];
    w[F::Gamma] = 180 - w[F::Beta];
    return w;
}

// Types the values of the true trapeze `wahr` in `folge`, each rounded to
// the decimals of its field (lengths `stellen`, angles three, in gon unless
// `grad`), leaving each field as the page does. False when an earlier value
// already gives a result (the page locks before the last one can be typed);
// a refusal on the way fails when `pruefen`.
bool Eintippen(const TrapezWerte& wahr, const std::vector<F>& folge, int stellen, TrapezEingabe& e,
               TrapezErgebnis& r, const std::string& name, bool pruefen = true, bool grad = true)
{
    e = {};
    e.stellenLaenge = stellen;
    e.stellenWinkel = 3;
    e.vollkreis360 = grad;
    for (size_t k = 0; k < folge.size(); ++k) {
        const F f = folge[k];
        const bool winkel = TrapezIstWinkel(f);
        const int st = winkel ? 3 : stellen;
        const long double skala = std::pow(10.0L, st);
        const long double wert = winkel ? GradInGon(static_cast<double>(wahr[f]), grad) : wahr[f];
        e.Setzen(f, std::round(wert * skala) / skala, st);
        e.verlassen = e.zuletzt = f;
        r = TrapezBerechnen(e);
        if (pruefen) {
            EXPECT_NE(r.ausgang, Ausgang::Meldung) << name << ": " << TrapezMeldungText(r, "EN", true, '.');
        }
        if (r.ausgang == Ausgang::Meldung)
            return false;
        if (r.ausgang == Ausgang::Berechnet && k + 1 < folge.size())
            return false;
    }
    return true;
}

// The orders of `felder` in which only the last value completes the set,
// for a true trapeze: on the page, any other order stands as a result
// before the last value can be typed. Three of them, spread over all.
std::vector<std::vector<F>> Reihenfolgen(std::vector<F> felder, const TrapezWerte& wahr)
{
    std::vector<std::vector<F>> alle;
    std::sort(felder.begin(), felder.end());
    do {
        TrapezEingabe e;
        TrapezErgebnis r;
        if (Eintippen(wahr, felder, 8, e, r, "", false) && r.ausgang == Ausgang::Berechnet)
            alle.push_back(felder);
    } while (std::next_permutation(felder.begin(), felder.end()));
    if (alle.size() <= 3)
        return alle;
    return {alle.front(), alle[alle.size() / 2], alle.back()};
}

// Over-determined sets of true trapezes, rounded to 2, 3 and 4 decimals and
// typed in several orders: the set stands, every typed value stands as
// typed, the values not typed are one trapeze with them (at full precision
// every relation holds within the typed values' rounding alone), and each
// typed value, recomputed from the values as the page shows them, agrees
// with its own within half a unit of its last digit.
struct FigurSatz {
    const char* name;
    std::vector<F> felder;
};

class TrapezEineFigur : public ::testing::TestWithParam<FigurSatz> {};

TEST_P(TrapezEineFigur, ShownValuesAreOneTrapeze)
{
    const FigurSatz& c = GetParam();
    const bool form = std::any_of(c.felder.begin(), c.felder.end(),
                                  [](F f) { return TrapezIstWinkel(f) || f == F::X1 || f == F::X2; });
    std::mt19937 ersteSaat(1);
    const std::vector<std::vector<F>> folgen = Reihenfolgen(c.felder, WahresTrapez(ersteSaat, !form));
    ASSERT_FALSE(folgen.empty());
    int gerechnet = 0;
    for (int stellen : {2, 3, 4})
        for (unsigned saat = 1; saat <= 8; ++saat) {
            std::mt19937 zufall(saat * 7919u + static_cast<unsigned>(stellen));
            const TrapezWerte wahr = WahresTrapez(zufall, !form);
            // Every fourth seed types its angles in gon.
            const bool grad = saat % 4 != 0;
            for (const std::vector<F>& folge : folgen) {
                std::string name = std::string(c.name) + " at " + std::to_string(stellen) + " decimals, seed "
                                   + std::to_string(saat) + (grad ? "" : ", in gon") + ", typed";
                for (F f : folge)
                    name += std::string(" ") + TrapezFeldName(f);
                TrapezEingabe e;
                TrapezErgebnis r;
                if (!Eintippen(wahr, folge, stellen, e, r, name, true, grad))
                    continue;
                ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << name;
                ++gerechnet;
                for (F f : folge)
                    EXPECT_NEAR(static_cast<double>(r.werte[f]),
                                TrapezIstWinkel(f) ? GonInGrad(static_cast<double>(e.feld[f]), grad)
                                                   : static_cast<double>(e.feld[f]),
                                1e-12)
                        << name;
                EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(e)), "") << name;
                const auto [wert, halb] = Angezeigt(e, r.werte);
                EXPECT_EQ(TrapezWidersprueche(wert, halb), "") << name;
            }
        }
    // The orders complete the set with the last value (else this tests nothing).
    EXPECT_GT(gerechnet, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezEineFigur,
    ::testing::Values(FigurSatz{"SidesRunHeightBeta", {F::L1, F::L2, F::X1, F::B, F::Beta}},
                      FigurSatz{"SidesRunsHeight", {F::L1, F::L2, F::X1, F::X2, F::B}},
                      FigurSatz{"SidesMeanHeight", {F::L1, F::L2, F::Lm, F::B}},
                      FigurSatz{"MeanHeightAreaL1", {F::Lm, F::B, F::A, F::L1}},
                      FigurSatz{"SidesMeanHeightAlpha", {F::L1, F::L2, F::Lm, F::Alpha, F::B}},
                      FigurSatz{"AreaMeanHeightAngles", {F::A, F::Lm, F::B, F::Alpha, F::Beta}},
                      FigurSatz{"SideMeanRunsHeight", {F::L1, F::Lm, F::X1, F::X2, F::B}},
                      FigurSatz{"SidesHeightAlphaDelta", {F::L1, F::L2, F::B, F::Alpha, F::Delta}},
                      FigurSatz{"L1RunsHeightGamma", {F::L1, F::X1, F::X2, F::B, F::Gamma}}),
    [](const ::testing::TestParamInfo<FigurSatz>& i) { return std::string(i.param.name); });

// A trapeze with a right angle (or nearly one) at one end of L1, typed with
// the angle at the other end beside the area, the height and a side: the
// side not typed is 2 A / b minus the other, and the smallest angle the
// typed values allow moves with A and b, not with the rounding of a side
// nobody typed. The true trapeze stands, with the right angle, as one
// trapeze within the rounding of every typed value.
TEST(TrapezBerechnen, TrueTrapezeNearTheSmallestAngleStands)
{
    // The case of the report: refused before with the smallest Beta 20.1278.
    {
        TrapezEingabe e;
        e.stellenLaenge = 2;
        e.stellenWinkel = 3;
        e.Setzen(F::B, 46.44L, 2);
        e.Setzen(F::A, 11926.56L, 2);
        e.Setzen(F::Beta, 20.122L, 3);
        e.Setzen(F::L2, 193.46L, 2);
        e.verlassen = e.zuletzt = F::L2;
        const TrapezErgebnis r = TrapezBerechnen(e);
        ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << TrapezMeldungText(r, "EN", true, '.');
        EXPECT_EQ(r.werte[F::Alpha], 90);
        EXPECT_EQ(r.werte[F::X1], 0);
        EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(e)), "");
        const auto [wert, halb] = Angezeigt(e, r.werte);
        EXPECT_EQ(TrapezWidersprueche(wert, halb), "");
    }
    const std::vector<std::vector<F>> saetze = {{F::B, F::A, F::Beta, F::L2},
                                                {F::B, F::A, F::Alpha, F::L2},
                                                {F::A, F::B, F::Beta, F::L1},
                                                {F::L2, F::A, F::Alpha, F::B}};
    int gerechnet = 0;
    for (const auto& satz : saetze)
        for (long double schief : {0.0L, 0.0004L, 0.003L})
            for (int stellen : {2, 3})
                for (unsigned saat = 1; saat <= 12; ++saat) {
                    std::mt19937 zufall(saat * 104729u + static_cast<unsigned>(stellen));
                    const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
                    // The leaning leg at the end of the angle typed, the
                    // other at 90 degrees less `schief`.
                    const bool alpha = std::find(satz.begin(), satz.end(), F::Alpha) != satz.end();
                    TrapezWerte w;
                    w[F::L2] = 30 + 200 * u();
                    w[F::B] = 10 + 60 * u();
                    const long double lehnt = 15 + 60 * u();
                    const long double steil = 90 - schief;
                    const long double x = w[F::B] * KotGrad(lehnt), xs = schief > 0 ? w[F::B] * KotGrad(steil) : 0;
                    w[alpha ? F::X1 : F::X2] = x;
                    w[alpha ? F::X2 : F::X1] = xs;
                    w[alpha ? F::Alpha : F::Beta] = lehnt;
                    w[alpha ? F::Beta : F::Alpha] = steil;
                    w[F::L1] = w[F::L2] + x + xs;
                    w[F::Lm] = (w[F::L1] + w[F::L2]) / 2;
                    w[F::A] = w[F::Lm] * w[F::B];
                    std::string name = "right angle less " + std::to_string(static_cast<double>(schief)) + ", "
                                       + std::to_string(stellen) + " decimals, seed " + std::to_string(saat) + ":";
                    for (F f : satz)
                        name += std::string(" ") + TrapezFeldName(f);
                    TrapezEingabe e;
                    TrapezErgebnis r;
                    if (!Eintippen(w, satz, stellen, e, r, name))
                        continue;
                    ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << name;
                    ++gerechnet;
                    EXPECT_EQ(TrapezWidersprueche(r.werte, HalbeEinheiten(e)), "") << name;
                    const auto [wert, halb] = Angezeigt(e, r.werte);
                    EXPECT_EQ(TrapezWidersprueche(wert, halb), "") << name;
                }
    EXPECT_GT(gerechnet, 200);
}

// ---- Closed forms against the roundabout ways -----------------------------------

long double Sin(long double g) { return std::sin(g / GradFaktor); }
long double Tan(long double g) { return std::tan(g / GradFaktor); }

class TrapezWinkelTabelle : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(TrapezWinkelTabelle, HeightAndTriangleAreaMatchTheTriangleWay)
{
    const long double alpha = GetParam().first, beta = GetParam().second;
    const long double l1 = 10, l2 = 4;
    // The triangle on L1 with both legs extended, by its sides.
    const long double k = l1 * Sin(beta) / Sin(180 - (alpha + beta));
    const long double s = k * Sin(alpha);
    const long double r = std::sqrt(k * k - s * s);
    long double hoehe;
    if (alpha == 90)
        hoehe = s - l2 / Tan(90 - beta);
    else if (beta == 90)
        hoehe = s - l2 / Tan(90 - alpha);
    else
        hoehe = Tan(alpha) * (r - l2 * (100 * r / l1) / 100);
    // The roundabout way takes sqrt(k² - s²) of nearly equal squares near 90
    // degrees and loses up to half its digits there; the closed form does not.
    const long double h = TrapezSeiteAusWinkeln(l1, l2, alpha, beta);
    EXPECT_NEAR(static_cast<double>(h), static_cast<double>(hoehe), 1e-7 * static_cast<double>(hoehe));
    // The legs run L1 - L2 between them at that height.
    const long double lauf = (alpha == 90 ? 0 : h / Tan(alpha)) + (beta == 90 ? 0 : h / Tan(beta));
    EXPECT_NEAR(static_cast<double>(lauf), static_cast<double>(l1 - l2), 1e-12);
    const long double s2 = l1 * Sin(alpha) / Sin(180 - (alpha + beta));
    const long double p = (l1 + k + s2) / 2;
    const long double heron = std::sqrt(p * (p - l1) * (p - k) * (p - s2));
    // The apex height over L1 times L1 / 2.
    EXPECT_NEAR(static_cast<double>(s * l1 / 2), static_cast<double>(heron), 1e-6 * static_cast<double>(heron));
    TrapezEingabe e;
    e.Setzen(F::L1, l1);
    e.Setzen(F::Alpha, alpha);
    e.Setzen(F::Beta, beta);
    e.Setzen(F::A, heron * 0.5L);
    e.verlassen = F::A;
    const auto erg = TrapezBerechnen(e);
    ASSERT_EQ(erg.ausgang, Ausgang::Berechnet);
    // Half the triangle's area cuts it at L2 = L1 / sqrt 2.
    EXPECT_NEAR(static_cast<double>(erg.werte[F::L2]), static_cast<double>(l1 / std::sqrt(2.0L)), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Winkel, TrapezWinkelTabelle,
                         ::testing::Values(std::pair{30.0, 45.0}, std::pair{60.0, 45.0}, std::pair{89.0, 89.0},
                                           std::pair{89.9999, 45.0}, std::pair{90.0, 45.0}, std::pair{45.0, 90.0},
                                           std::pair{10.0, 80.0}, std::pair{1.0, 1.0}),
                         [](const auto& i) {
                             return "A" + std::to_string(static_cast<int>(i.param.first * 10000)) + "B"
                                    + std::to_string(static_cast<int>(i.param.second * 10000));
                         });

// ---- Messages ---------------------------------------------------------------------

struct TextFall {
    const char* name;
    MeldungId id;
    const char* sprache;
    bool grad;
    long double grenze;
    const char* text;
};
class TrapezMeldungTest : public ::testing::TestWithParam<TextFall> {};
TEST_P(TrapezMeldungTest, TextWithInsertedRightAngleAndLimit)
{
    const auto& c = GetParam();
    TrapezErgebnis r;
    r.meldung = c.id;
    r.grenze = c.grenze;
    EXPECT_EQ(TrapezMeldungText(r, c.sprache, c.grad, ','), c.text);
    EXPECT_EQ(MeldungSuchen(c.id).art, MeldungArt::Fehlermeldung);
}
INSTANTIATE_TEST_SUITE_P(
    Texte, TrapezMeldungTest,
    ::testing::Values(
        TextFall{"A1German", MeldungId::TrapezAlphaZuGross, "DE", true, 0, "Der Winkel Alpha muß kleiner/gleich 90° sein !"},
        TextFall{"A1EnglishGon", MeldungId::TrapezAlphaZuGross, "EN", false, 0,
                 "The angle Alpha must be less than or equal to 100 gon!"},
        TextFall{"A3English", MeldungId::TrapezGammaZuKlein, "EN", true, 0, "The angle Gamma must be greater than or equal to 90°!"},
        TextFall{"A7German", MeldungId::TrapezZweiRechte, "DE", true, 0, "Es darf nur Alpha oder Beta\n\rgleich 90° sein !"},
        TextFall{"A8German", MeldungId::TrapezAlphaZuKlein, "DE", true, 45.0001L,
                 "Der Winkel Alpha ist zu klein. Er kann zwischen 45,0001 und 90° liegen !"},
        TextFall{"A9EnglishGon", MeldungId::TrapezBetaZuKlein, "EN", false, 50.0001L,
                 "The angle Beta is too small. It may lie between 50,0001 and 100 gon!"},
        TextFall{"S12GermanTwoBlanks", MeldungId::TrapezLmKleinerL1, "DE", true, 0,
                 "Die Seite Lm muß kleiner wie die Seite L1 sein  !"},
        TextFall{"S13English", MeldungId::TrapezLmZuKlein, "EN", true, 0, "The side Lm is too small, or L1 is too large!"},
        TextFall{"S7German", MeldungId::TrapezSummeUngleichL1, "DE", true, 0,
                 "Die Seiten L2 + X1 + X2 muß gleich der Seite L1 sein !"},
        TextFall{"F1German", MeldungId::TrapezKeinErgebnis, "DE", true, 0,
                 "Bei Ihren eingegebenen Werten \n\rkonnte kein Trapez berechnet werden!"},
        TextFall{"F1English", MeldungId::TrapezKeinErgebnis, "EN", true, 0,
                 "No trapezoid could be calculated from your input values!"},
        TextFall{"AlphaDeltaGerman", MeldungId::TrapezAlphaDeltaPassenNicht, "DE", true, 0,
                 "Die Winkel Alpha und Delta müssen zusammen 180° ergeben !"},
        TextFall{"BetaGammaEnglishGon", MeldungId::TrapezBetaGammaPassenNicht, "EN", false, 0,
                 "The angles Beta and Gamma must add up to 200 gon!"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(TrapezBerechnen, LimitOfA8IsTheSmallestAngleInTheUnit)
{
    for (bool grad : {true, false}) {
        TrapezEingabe e;
        e.vollkreis360 = grad;
        e.Setzen(F::L1, 10);
        e.Setzen(F::L2, 6);
        e.Setzen(F::B, 4);
        e.Setzen(F::Alpha, grad ? 40 : 44);
        e.verlassen = F::Alpha;
        const auto r = TrapezBerechnen(e);
        ASSERT_EQ(r.meldung, MeldungId::TrapezAlphaZuKlein);
        EXPECT_NEAR(static_cast<double>(r.grenze), GradInGon(45.0001, grad), 1e-9);
    }
}

// ---- Random inputs in random order ------------------------------------------------

// Types random values into random editable fields and leaves them, writing
// back what the page would show, until a result stands or the page is
// cleared; every value must stay finite and a result must be a trapeze.
TEST(TrapezBerechnen, RandomInputsGiveRealTrapezesOnly)
{
    std::mt19937 zufall(2023);
    std::uniform_int_distribution<int> feldWahl(0, 10);
    std::uniform_real_distribution<double> laenge(0, 20);
    std::uniform_real_distribution<double> winkel(0, 200);
    std::uniform_int_distribution<int> art(0, 9);
    int ergebnisse = 0;
    for (int lauf = 0; lauf < 20000; ++lauf) {
        TrapezEingabe e;
        e.vollkreis360 = lauf % 5 != 0;
        TrapezErgebnis r;
        // The read-only pairs as the page keeps them: set by the last
        // computation that set them, freed when the page is cleared.
        TrapezErgebnis gesperrt;
        for (int schritt = 0; schritt < 12; ++schritt) {
            const F f = static_cast<F>(feldWahl(zufall));
            const bool istWinkel = f == F::Alpha || f == F::Beta || f == F::Gamma || f == F::Delta;
            if (gesperrt.nurLesenGesetzt
                && ((istWinkel && (f == F::Alpha || f == F::Delta) && gesperrt.alphaDeltaNurLesen)
                    || (istWinkel && (f == F::Beta || f == F::Gamma) && gesperrt.betaGammaNurLesen)
                    || (f == F::X1 && gesperrt.x1NurLesen) || (f == F::X2 && gesperrt.x2NurLesen)))
                continue;
            const int a = art(zufall);
            long double v = a == 0 ? 0 : std::round((istWinkel ? winkel(zufall) : laenge(zufall)) * 10) / 10;
            if (a == 1)
                v = istWinkel ? 90 : 10;
            if (a == 9) {
                e.feld[f] = 0;
                e.hatText[static_cast<int>(f)] = false;
            } else {
                e.Setzen(f, v);
            }
            e.verlassen = f;
            r = TrapezBerechnen(e);
            if (r.nurLesenGesetzt)
                gesperrt = r;
            for (long double w : r.werte.w)
                ASSERT_TRUE(std::isfinite(w));
            if (r.ausgang == Ausgang::Berechnet) {
                ++ergebnisse;
                const auto& w = r.werte;
                ASSERT_GT(w[F::L1], w[F::L2]);
                ASSERT_GT(w[F::L2], 0);
                ASSERT_GT(w[F::B], 0);
                // The typed values stand as typed; one that completes a set
                // agrees within the rounding of all the values it is judged
                // against (a side from Lm, a height from A / Lm, a run from a
                // rounded angle), so the sides add up to a few of their last
                // digits, not to one.
                ASSERT_LE(std::fabs(w[F::L2] + w[F::X1] + w[F::X2] - w[F::L1]), 0.01L + 1e-4L * w[F::L1]);
                ASSERT_NEAR(static_cast<double>(w[F::A]), static_cast<double>((w[F::L1] + w[F::L2]) / 2 * w[F::B]),
                            0.01 * static_cast<double>(w[F::A]) + 0.01);
                ASSERT_LE(w[F::Alpha], 90 + 1e-9L);
                ASSERT_LE(w[F::Beta], 90 + 1e-9L);
                // Every typed value stands as typed: the formulas read it.
                for (int i = 0; i < static_cast<int>(F::U); ++i) {
                    const F g = static_cast<F>(i);
                    const bool wnk = g == F::Alpha || g == F::Beta || g == F::Gamma || g == F::Delta;
                    if (e.hatText[i] && e.feld[g] > 0) {
                        ASSERT_EQ(w[g], wnk ? GonInGrad(static_cast<double>(e.feld[g]), e.vollkreis360) : e.feld[g])
                            << TrapezFeldName(g) << ", run " << lauf;
                    }
                }
                break;
            }
            if (r.ausgang == Ausgang::Meldung && r.zuruecksetzen) {
                gesperrt = {};
                e = {};
                e.vollkreis360 = lauf % 5 != 0;
                continue;
            }
            for (int i = 0; i < TrapezFeldAnzahl; ++i)
                if (r.leeren[i]) {
                    e.feld.w[i] = 0;
                    e.hatText[i] = false;
                }
            if (r.ausgang == Ausgang::Nichts) {
                // Shown values are rounded to the field's decimals.
                for (int i = 0; i < static_cast<int>(F::U); ++i) {
                    const F g = static_cast<F>(i);
                    const bool wnk = g == F::Alpha || g == F::Beta || g == F::Gamma || g == F::Delta;
                    const long double wert = wnk ? GradInGon(static_cast<double>(r.werte[g]), e.vollkreis360)
                                                 : r.werte[g];
                    if (wert > 0)
                        e.Setzen(g, std::round(wert * (wnk ? 1e4L : 1e3L)) / (wnk ? 1e4L : 1e3L));
                }
            }
        }
    }
    // The inputs reach results at all (else the checks above test nothing).
    EXPECT_GT(ergebnisse, 100);
}

}  // namespace
