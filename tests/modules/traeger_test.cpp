// Steel profiles: the shipped table checked against the published rows
// (row ranges, order, units, checksums per family), the size-row lookup, the
// label text and the weight of a piece.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/traeger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cf {
namespace {

// ---------------------------------------------------------------- families

struct FamilienFall {
    const char* name;
    int familie;
    // First and last table row, both inclusive. The ranges of the thirteen families follow each
    // other without a gap, from row 0 to row 208.
    int von, bis;
    double kgSumme;  // kg/m of the family, summed by hand from the published rows
    const char* deutsch;
    const char* englisch;
};

// A row added to or taken from the shipped table shifts the ranges of all families after it, so
// those entries, the family's sum and the total of the whole table have to change together.
const FamilienFall kFamilien[] = {
    {"I", 0, 0, 17, 870.48, "I - schmale I-Träger", "I - beam"},
    {"IPE", 1, 18, 35, 798.4, "IPE - mittelbreite I-Träger", "IPE - beam"},
    {"IPB", 2, 36, 46, 703.6, "IPB - breite I-Träger", "IPB - beam"},
    {"IPBi", 3, 47, 57, 513.2, "IPBi - breite I-Träger", "IPBi - beam"},
    {"IPBv", 4, 58, 75, 3007.2, "IPBv - breite I-Träger", "IPBv - beam"},
    {"TPS", 5, 76, 80, 9.161, "TPS - scharfkantiger T-Stahl", "TPS - beam"},
    {"Z", 6, 81, 91, 149.68, "Z -  rundkantiger Z-Stahl", "Z - beam"},
    {"LUngleich", 7, 92, 120, 204.08, "L - ungleichschenkliger rundkantiger Winkelstahl", "L - Unequal angle iron, round-edged"},
    {"LGleich", 8, 121, 162, 594.87, "L - gleichschenkliger rundkantiger Winkelstahl", "L - Equal angle iron, round-edged"},
    {"LS", 9, 163, 173, 22.121, "LS - gleichschenkliger scharfkantiger Winkelstahl", "LS - Equal angle iron, sharp-edged"},
    {"T", 10, 174, 183, 99.17, "T - rundkantiger hochstegiger T-Stahl", "T - beam"},
    {"TB", 11, 184, 188, 37.33, "TB - rundkantiger breitfüßiger T-Stahl", "TB - beam"},
    {"C", 12, 189, 208, 338.6, "C - rundkantiger U-Stahl", "C - Steel channel"},
};

// The instantiated suite is registered with its prefix, as Familien/StahlprofilFamilie, which is
// why a plain TEST further down may use the same suite name without this fixture.
class StahlprofilFamilie : public ::testing::TestWithParam<FamilienFall> {};

TEST_P(StahlprofilFamilie, RowRangeChecksumAndCaptions)
{
    const FamilienFall& f = GetParam();
    const ProfilBereich b = StahlprofilBereich(f.familie);
    EXPECT_EQ(b.von, f.von);
    EXPECT_EQ(b.bis, f.bis);

    // Summed as the label shows the values, so a value carrying a fourth
    // decimal or a shifted digit changes the sum.
    long double summe = 0;
    // Walks the range written in the case, not the one looked up above, so the checksum does not
    // depend on the lookup being right.
    for (int i = f.von; i <= f.bis; ++i)
        summe += KgProMeterAngezeigt(StahlprofilTabelle()[i].kgProMeter);
    // The tolerance is half a unit of the third decimal: a single weight off by 0.001 already
    // fails.
    EXPECT_NEAR(static_cast<double>(summe), f.kgSumme, 0.0005);

    EXPECT_EQ(StahlprofilFamilienName(f.familie, false), f.deutsch);
    EXPECT_EQ(StahlprofilFamilienName(f.familie, true), f.englisch);
}

// Keeps the sizes of one family usable as a list: no text twice, and leading numbers that never
// fall. The set is new for each family, so two families may share a size text.
TEST_P(StahlprofilFamilie, SizesAreDistinctAndAscending)
{
    const FamilienFall& f = GetParam();
    std::set<std::string> gesehen;
    long vorher = 0;
    for (int i = f.von; i <= f.bis; ++i) {
        const std::string g = StahlprofilTabelle()[i].groesse;
        EXPECT_TRUE(gesehen.insert(g).second) << "size " << g << " repeats in row " << i;
        // The leading number: "320/305" counts as 320, "30x15" as 30.
        const long zahl = std::stol(g);
        // Equal leading numbers must pass, as sizes can differ only after them: rows 69 and 70,
        // "320/305" and "320", both read as 320.
        EXPECT_GE(zahl, vorher) << "row " << i << " (" << g << ")";
        vorher = zahl;
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, StahlprofilFamilie, ::testing::ValuesIn(kFamilien),
                         [](const auto& info) { return std::string(info.param.name); });

// An English user tells every family from every other by its caption alone,
// as a German user does.
TEST(StahlprofilFamilie, EveryCaptionNamesOneFamilyInEachLanguage)
{
    for (bool englisch : {false, true}) {
        // A fresh set for each language, so German captions are compared only with German ones and
        // English only with English.
        std::set<std::string> namen;
        for (int i = 0; i < StahlprofilFamilienAnzahl; ++i)
            EXPECT_TRUE(namen.insert(StahlprofilFamilienName(i, englisch)).second)
                << StahlprofilFamilienName(i, englisch);
    }
}

// ---------------------------------------------------------------- whole table

TEST(StahlprofilTabelle, EveryRowInItsPlaceAndUnit)
{
    const auto& t = StahlprofilTabelle();
    // Fatal, because the checks below rely on the full table; 209 rows are the indices 0 to 208.
    ASSERT_EQ(t.size(), 209u);
    ASSERT_EQ(static_cast<size_t>(StahlprofilAnzahl), t.size());

    long double summe = 0;
    int vorherFamilie = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const StahlprofilDaten& z = t[i];
        // The trace text is built before the null check below, so it has to cope with a missing
        // size itself.
        SCOPED_TRACE(testing::Message() << "row " << i << " " << (z.groesse ? z.groesse : "(null)"));
        ASSERT_NE(z.groesse, nullptr);
        // Together with the check after the loop this makes the family numbers climb from 0 or
        // above to the last family without ever stepping back.
        EXPECT_GE(z.familie, vorherFamilie) << "families in list order";
        vorherFamilie = z.familie;
        EXPECT_FALSE(std::string(z.groesse).empty());
        EXPECT_LE(std::string(z.groesse).size(), 11u);
        EXPECT_GT(z.kgProMeter, 0.0f);
        EXPECT_LT(z.kgProMeter, 300.0f);
        // Three decimals give the stored value back: it is a decimal of at
        // most three places, as the label shows it.
        const auto zurueck = TextZuZahl(FormatiereZahl(z.kgProMeter, 3, '.'), '.');
        ASSERT_TRUE(zurueck.has_value());
        // Compared as float because the parsed text is more precise than the stored value: 3.77f
        // holds about 3.76999998, shows as 3.770, and 3.77 rounded to float is the same stored
        // value again. A weight such as 3.7705 would not return.
        EXPECT_EQ(static_cast<float>(*zurueck), z.kgProMeter);
        summe += KgProMeterAngezeigt(z.kgProMeter);
    }
    EXPECT_EQ(vorherFamilie, StahlprofilFamilienAnzahl - 1);
    // The thirteen family sums of kFamilien add up to this total.
    EXPECT_NEAR(static_cast<double>(summe), 7347.892, 0.0005);
}

// Leg lengths and thickness of an angle's size text: "30x20x3" or "50x5".
struct Winkel {
    double a, b, t;
};
// Two parts mean equal legs, so "50x5" becomes 50, 50, 5, while "30x20x3" is taken as it stands.
// With fewer than two parts at() throws, and a part that does not start with a number makes stod
// throw; either way the test fails instead of computing with a wrong section.
Winkel WinkelAus(const std::string& groesse)
{
    std::vector<double> teile;
    std::stringstream s(groesse);
    std::string teil;
    while (std::getline(s, teil, 'x'))
        teile.push_back(std::stod(teil));
    if (teile.size() == 2)
        return {teile[0], teile[0], teile[1]};
    return {teile.at(0), teile.at(1), teile.at(2)};
}

// Steel of 7.85 kg/dm³ over the section t·(a + b − t) mm²: kg per metre.
double WinkelKgProMeter(const Winkel& w) { return w.t * (w.a + w.b - w.t) * 7.85e-3; }

// Checks the angle weights against geometry instead of a second list. For "50x5" the section is
// 5·(50 + 50 − 5) = 475 mm², the corner square counted once, which gives 3.729 kg/m; the stored
// 3.77 lies 0.041 above it, within the 2 % of 0.075.
TEST(StahlprofilTabelle, AnglesWeighWhatTheirSectionWeighs)
{
    const auto& t = StahlprofilTabelle();
    int geprueft = 0;
    for (int familie : {7, 8, 9}) {
        const ProfilBereich b = StahlprofilBereich(familie);
        for (int i = b.von; i <= b.bis; ++i) {
            const double soll = WinkelKgProMeter(WinkelAus(t[i].groesse));
            const double ist = t[i].kgProMeter;
            // The sharp-edged angle is exactly its section; the round-edged
            // ones carry fillets and rounded tips.
            if (familie == 9) {
                EXPECT_NEAR(ist, soll, 0.01) << t[i].groesse;
            } else {
                EXPECT_NEAR(ist, soll, 0.02 * soll) << t[i].groesse;
            }
            ++geprueft;
        }
    }
    // Row counts of families 7, 8 and 9, for example 120 − 92 + 1 = 29. Without this an empty
    // range would let the test pass with nothing compared.
    EXPECT_EQ(geprueft, 29 + 42 + 11);
}

TEST(StahlprofilTabelle, FillingCopiesEveryRowIntoTheSharedTable)
{
    // The shared table is global state, so it is reset before the test and again at its end to
    // keep other tests from seeing the filled rows.
    ResetGemeinsam();
    // A leftover entry in a row that filling has to overwrite.
    G.Stahlprofile[5].Groesse = "alt";
    StahlprofileFuellen();
    for (int i = 0; i < StahlprofilAnzahl; ++i) {
        EXPECT_EQ(G.Stahlprofile[i].Groesse, StahlprofilTabelle()[i].groesse);
        EXPECT_EQ(G.Stahlprofile[i].KgProMeter, StahlprofilTabelle()[i].kgProMeter);
    }
    // The loop above only compares the copy with its source. These two neighbours of the IPBv
    // family are pinned by value, since exchanging their weights would leave the family's checksum
    // unchanged.
    EXPECT_EQ(G.Stahlprofile[69].Groesse, "320/305");
    EXPECT_EQ(G.Stahlprofile[69].KgProMeter, 177.0f);
    EXPECT_EQ(G.Stahlprofile[70].Groesse, "320");
    EXPECT_EQ(G.Stahlprofile[70].KgProMeter, 245.0f);
    ResetGemeinsam();
}

// ---------------------------------------------------------------- size row

struct ZeilenFall {
    const char* name;
    int familie;
    // Position within the family's size list, counted from 0; -1 means that no size is selected.
    int itemIndex;
    int zeile;  // -1: none
};

// The table row is the family's first row plus the index: 121 + 11 = 132 and 189 + 19 = 208.
// Family 5 has the five rows 76 to 80, so index 5 would land on row 81, the first of the next
// family, and must give no row.
const ZeilenFall kZeilen[] = {
    {"GleichschenkligFuenfzigMalFuenf", 8, 11, 132},
    {"ErsteZeileDerErstenFamilie", 0, 0, 0},
    {"LetzteZeileDerTabelle", 12, 19, 208},
    {"KeineGroesseGewaehlt", 8, -1, -1},
    {"IndexJenseitsDerFamilie", 5, 5, -1},
    {"UnbekannteFamilie", 13, 0, -1},
    {"KeineFamilie", -1, 0, -1},
};

class StahlprofilZeilenwahl : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(StahlprofilZeilenwahl, RowOfTheClickedSize)
{
    const ZeilenFall& f = GetParam();
    const auto z = StahlprofilZeile(StahlprofilBereich(f.familie), f.itemIndex);
    if (f.zeile < 0) {
        EXPECT_FALSE(z.has_value());
    } else {
        // An empty result turns into -1 here, which fails the comparison without reading an
        // optional that holds nothing.
        EXPECT_EQ(z.value_or(-1), f.zeile);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, StahlprofilZeilenwahl, ::testing::ValuesIn(kZeilen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StahlprofilZeilenwahl, FiftyByFiveIsTheEqualAngleOf3770)
{
    const int z = StahlprofilZeile(StahlprofilBereich(8), 11).value_or(-1);
    // Fatal, since z indexes the table next and would be -1 if no row was found.
    ASSERT_EQ(z, 132);
    EXPECT_STREQ(StahlprofilTabelle()[z].groesse, "50x5");
}

// ---------------------------------------------------------------- label

TEST(StahlprofilBeschriftung, WholeSentenceInEachLanguageWithTheSeparator)
{
    EXPECT_EQ(StahlprofilBeschriftung(3.77f, true, '.'), "The weight of the beam is 3.770 kg/m");
    // The separator is chosen apart from the language: an English sentence can carry a decimal
    // comma.
    EXPECT_EQ(StahlprofilBeschriftung(3.77f, true, ','), "The weight of the beam is 3,770 kg/m");
    EXPECT_EQ(StahlprofilBeschriftung(3.77f, false, ','), "Das Gewicht des Trägers beträgt 3,770 kg/m");
    EXPECT_EQ(StahlprofilBeschriftung(0.871f, false, '.'), "Das Gewicht des Trägers beträgt 0.871 kg/m");
    EXPECT_EQ(StahlprofilBeschriftung(270.0f, true, '.'), "The weight of the beam is 270.000 kg/m");
}

// ---------------------------------------------------------------- weight

struct GewichtFall {
    const char* name;
    // Whether a size is chosen, the length in metres, and the weight per metre as stored.
    GewichtEingabe e;
    GewichtSchritt schritt;
    double gewicht;
};

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Twice the stored 3.77f would be 7.53999996, far outside the 1e-12 allowed below, so 7.54 appears
// only if the weight per metre is first rounded to its shown three decimals. An unusable length
// outranks a missing size: without a size, length 2 gives Nichts, but length 0 gives Leeren. The
// product 9e17 · 270 = 2.43e20 is refused as well.
const GewichtFall kGewichte[] = {
    // 3.770 shown, 3.7699999... stored: the shown value counts.
    {"FuenfzigMalFuenfZweiMeter", {true, 2, 3.77f}, GewichtSchritt::Berechnet, 7.54},
    {"TpsZwanzigTausendMeter", {true, 1000, 0.871f}, GewichtSchritt::Berechnet, 871},
    {"IpbvDreihundertzwanzigHalberMeter", {true, 0.5, 245.0f}, GewichtSchritt::Berechnet, 122.5},
    {"LaengeNull", {true, 0, 3.77f}, GewichtSchritt::Leeren, 0},
    {"LaengeNegativ", {true, -2, 3.77f}, GewichtSchritt::Leeren, 0},
    {"LaengeKeineZahl", {true, kNaN, 3.77f}, GewichtSchritt::Leeren, 0},
    {"LaengeUnendlich", {true, kInf, 3.77f}, GewichtSchritt::Leeren, 0},
    {"LaengeUeberRechenbereich", {true, 1e30L, 3.77f}, GewichtSchritt::Leeren, 0},
    {"GewichtUeberRechenbereich", {true, 9e17L, 270.0f}, GewichtSchritt::Leeren, 0},
    {"OhneGroesse", {false, 2, 0.0f}, GewichtSchritt::Nichts, 0},
    {"OhneGroesseUndLaenge", {false, 0, 0.0f}, GewichtSchritt::Leeren, 0},
};

class Gewicht : public ::testing::TestWithParam<GewichtFall> {};

TEST_P(Gewicht, StepAndWeight)
{
    const GewichtFall& f = GetParam();
    const GewichtErgebnis r = GewichtBerechnen(f.e);
    EXPECT_EQ(r.schritt, f.schritt);
    // Rows that do not compute expect a weight of 0, so even a refused NaN or infinite length must
    // not show up in the result.
    EXPECT_NEAR(r.gewicht, f.gewicht, 1e-12);
    EXPECT_FALSE(std::isnan(r.gewicht));
    if (f.schritt == GewichtSchritt::Berechnet) {
        // Exact equality holds because the computed rows use 2, 1000 and 0.5, which a double
        // represents without rounding.
        EXPECT_EQ(r.laenge, static_cast<double>(f.e.laenge));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Gewicht, ::testing::ValuesIn(kGewichte),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cf
