/*
 * Checks the unit conversion against definitions written out here by hand. Kategorien gives the
 * size of each table row in a base unit, and the first suite compares each pair of rows with the
 * quotient of their sizes, both through EinheitFaktor and through EinheitenUmrechnen there and
 * back. Two further suites pass results through Runden and compare the printed digits. The plain
 * tests at the end cover input that must not convert and the spelling of row names. Row order
 * links everything, since rows are addressed by position alone.
 */
#include "core/zahlen.h"
#include "modules/einheiten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using cf::Ausgang;
using cf::EinheitenArt;
using cf::EinheitenTabelle;
using cf::EinheitenUmrechnen;
using cf::EinheitFaktor;

// The definitions, written once here and independent of how the tables keep
// them.
constexpr long double kInch = 0.0254L;
constexpr long double kFoot = 0.3048L;
constexpr long double kYard = 0.9144L;
constexpr long double kMile = 1609.344L;
constexpr long double kSeemeile = 1852;
constexpr long double kGallone = 0.00454609L;  // m³
constexpr long double kG = 9.80665L;          // N per kp
constexpr long double kAtm = 101325;          // Pa

// Computed in long double; negative powers such as 0.1 have no exact binary form, so sizes built
// from them carry a tiny rounding error that the comparisons below must tolerate.
long double Hoch(int n) { return std::pow(10.0L, n); }

// One table of units. The name becomes part of the generated test name, so it has to be unique and
// made of letters, digits or underscores.
struct Kategorie {
    const char* name;
    EinheitenArt art;
    // Must follow the row order of EinheitenTabelle for the same art. Only quotients of two
    // entries are used, so the base unit may differ from one table to the next.
    std::vector<long double> groesse;  // 1 unit of each row in the base
};

std::vector<Kategorie> Kategorien()
{
    // Pressures given in newtons are divided by kG to reach kp/m²: 1 bar is 10^5 N/m², so 10^5 /
    // 9.80665 = 10197.16 kp/m². Rows 3 and 4 of the volumes are equal on purpose, because a litre
    // is a cubic decimetre.
    return {
        {"Laenge", EinheitenArt::Laenge, {Hoch(3), 1, Hoch(-1), Hoch(-2), Hoch(-3), Hoch(-6), kInch}},
        {"LaengeEnglisch", EinheitenArt::LaengeEnglisch, {kSeemeile, 7420, 7500, 1, kFoot, kYard, kMile}},
        {"Flaeche", EinheitenArt::Flaeche, {Hoch(6), Hoch(4), Hoch(2), 1, Hoch(-2), Hoch(-4), Hoch(-6)}},
        {"Volumen", EinheitenArt::Volumen, {1, Hoch(-1), Hoch(-3), Hoch(-3), Hoch(-6), Hoch(-9), kGallone}},
        // kp/m²: the kp rows, then MN, kN and N per m², dm², cm², mm², then
        // atm, at, bar, Torr.
        {"Druck",
         EinheitenArt::Druck,
         {1, Hoch(2), Hoch(4), Hoch(6), Hoch(6) / kG, Hoch(8) / kG, Hoch(10) / kG, Hoch(12) / kG, Hoch(3) / kG,
          Hoch(5) / kG, Hoch(7) / kG, Hoch(9) / kG, 1 / kG, Hoch(2) / kG, Hoch(4) / kG, Hoch(6) / kG, kAtm / kG,
          Hoch(4), Hoch(5) / kG, kAtm / 760 / kG}},
    };
}

class EinheitenFaktoren : public ::testing::TestWithParam<Kategorie> {};

// Covers each ordered pair, a row with itself included. From inch (i = 6) to millimetre (j = 4),
// for example, the expected factor is 0.0254 / 0.001 = 25.4.
TEST_P(EinheitenFaktoren, EveryRowToEveryOtherMatchesItsDefinitionAndReturns)
{
    const Kategorie& k = GetParam();
    const auto& t = EinheitenTabelle(k.art);
    // Has to stop the test on a mismatch: the loops index groesse with positions of t and would
    // otherwise read past its end.
    ASSERT_EQ(t.size(), k.groesse.size());
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = 0; j < t.size(); ++j) {
            const long double hin = EinheitFaktor(t[i], t[j]);
            const long double soll = k.groesse[i] / k.groesse[j];
            // The quotient is compared with 1 instead of the difference with 0, because the
            // factors run from 1e-12 to 1e12 for areas and one absolute tolerance could not fit
            // them all. The division happens in long double; only the result is narrowed.
            EXPECT_NEAR(static_cast<double>(hin / soll), 1.0, 1e-15) << t[i].name.deutsch << " -> " << t[j].name.deutsch;
            // Through the full conversion and back.
            std::vector<long double> ein(t.size(), 0);
            // Zero means an empty row, so this leaves exactly one filled row, which the conversion
            // requires.
            ein[i] = 1;
            const auto r = EinheitenUmrechnen(k.art, ein);
            ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
            std::vector<long double> zurueck(t.size(), 0);
            // Only row j travels back, unrounded, so the value returned in row i depends on that
            // one result and not on the original input.
            zurueck[j] = r.werte[j];
            const auto z = EinheitenUmrechnen(k.art, zurueck);
            ASSERT_EQ(z.ausgang, Ausgang::Berechnet);
            EXPECT_NEAR(static_cast<double>(z.werte[i]), 1.0, 1e-15) << t[i].name.deutsch << " <-> " << t[j].name.deutsch;
        }
}

// The lambda replaces the numeric suffix of each test by the table's name, so a failure shows
// which table it belongs to.
INSTANTIATE_TEST_SUITE_P(Kategorien, EinheitenFaktoren, ::testing::ValuesIn(Kategorien()),
                         [](const auto& info) { return std::string(info.param.name); });

// One filled row, the row read, at 8 and at 10 decimals.
struct Fall {
    const char* name;
    EinheitenArt art;
    int von;   // row 1..
    long double wert;
    int nach;  // row 1..
    // Both expected values are complete strings, so rounding and trailing zeros count too:
    // 0.2495956873 at ten decimals has to appear as 0.24959569 at eight.
    const char* acht;
    const char* zehn;
};

// The separator is fixed to a dot, matching the expected strings in the tables below.
std::string Runden(long double v, int stellen) { return cf::FormatFloat(cf::MaskeFuer(stellen), v, '.'); }

class EinheitenFaelle : public ::testing::TestWithParam<Fall> {};

// Fills one row and reads another as text. One millimetre in inches is 1 / 25.4 =
// 0.03937007874..., which gives 0.03937008 and 0.0393700787.
TEST_P(EinheitenFaelle, ShowsEveryDigit)
{
    const Fall& f = GetParam();
    std::vector<long double> ein(EinheitenTabelle(f.art).size(), 0);
    // von and nach count from 1, as the rows do on paper, while the vectors count from 0.
    ein[f.von - 1] = f.wert;
    const auto r = EinheitenUmrechnen(f.art, ein);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_EQ(Runden(r.werte[f.nach - 1], 8), f.acht);
    EXPECT_EQ(Runden(r.werte[f.nach - 1], 10), f.zehn);
    // The filled row keeps its value.
    EXPECT_EQ(r.werte[f.von - 1], f.wert);
}

// Short names that keep the case table readable; the plain tests further down use them as well.
constexpr EinheitenArt L = EinheitenArt::Laenge, E = EinheitenArt::LaengeEnglisch, V = EinheitenArt::Volumen,
                       D = EinheitenArt::Druck, A = EinheitenArt::Flaeche;

// A row inserted into or moved within a unit table shifts the numbers used here. AtToBar reads row
// 19 from row 18: 10^4 kp/m² times 9.80665 / 10^5 gives 0.980665.
const Fall kFaelle[] = {
    {"InchToMm", L, 7, 1, 5, "25.40000000", "25.4000000000"},
    {"InchToKm", L, 7, 1, 1, "0.00002540", "0.0000254000"},
    {"KmToMicrometre", L, 1, 1, 6, "1000000000.00000000", "1000000000.0000000000"},
    {"MmToInch", L, 5, 1, 7, "0.03937008", "0.0393700787"},
    {"NauticalMileToMetre", E, 1, 1, 4, "1852.00000000", "1852.0000000000"},
    {"NauticalMileToGeographical", E, 1, 1, 2, "0.24959569", "0.2495956873"},
    {"NauticalMileToCountry", E, 1, 1, 3, "0.24693333", "0.2469333333"},
    {"NauticalMileToFoot", E, 1, 1, 5, "6076.11548556", "6076.1154855643"},
    {"NauticalMileToJard", E, 1, 1, 6, "2025.37182852", "2025.3718285214"},
    {"NauticalMileToMile", E, 1, 1, 7, "1.15077945", "1.1507794480"},
    {"MileToFoot", E, 7, 1, 5, "5280.00000000", "5280.0000000000"},
    {"SquareKmToSquareMm", A, 1, 1, 7, "1000000000000.00000000", "1000000000000.0000000000"},
    {"HectareToAr", A, 2, 2.5L, 3, "250.00000000", "250.0000000000"},
    {"LitreToDm3", V, 3, 1, 4, "1.00000000", "1.0000000000"},
    {"LitreToGallon", V, 3, 1, 7, "0.21996925", "0.2199692483"},
    {"CubicMetreToGallon", V, 1, 1, 7, "219.96924830", "219.9692482991"},
    {"GallonToCubicMetre", V, 7, 1, 1, "0.00454609", "0.0045460900"},
    {"GallonToHectolitre", V, 7, 1, 2, "0.04546090", "0.0454609000"},
    {"GallonToLitre", V, 7, 1, 3, "4.54609000", "4.5460900000"},
    {"GallonToCm3", V, 7, 1, 5, "4546.09000000", "4546.0900000000"},
    {"GallonToMm3", V, 7, 1, 6, "4546090.00000000", "4546090.0000000000"},
    {"AtToKpM2", D, 18, 1, 1, "10000.00000000", "10000.0000000000"},
    {"AtToKpCm2", D, 18, 1, 3, "1.00000000", "1.0000000000"},
    {"AtToBar", D, 18, 1, 19, "0.98066500", "0.9806650000"},
    {"AtToAtm", D, 18, 1, 17, "0.96784111", "0.9678411054"},
    {"AtToTorr", D, 18, 1, 20, "735.55924007", "735.5592400691"},
    {"BarToAt", D, 19, 1, 18, "1.01971621", "1.0197162130"},
    {"BarToPascal", D, 19, 1, 13, "100000.00000000", "100000.0000000000"},
    {"MNm2ToKpM2", D, 5, 1, 1, "101971.62129779", "101971.6212977928"},
    {"MNm2ToPascal", D, 5, 1, 13, "1000000.00000000", "1000000.0000000000"},
    {"MNm2ToNmm2", D, 5, 1, 16, "1.00000000", "1.0000000000"},
    {"AtmToTorr", D, 17, 1, 20, "760.00000000", "760.0000000000"},
};

// Each entry runs as its own test, for example Faelle/EinheitenFaelle.ShowsEveryDigit/InchToMm.
INSTANTIATE_TEST_SUITE_P(Faelle, EinheitenFaelle, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// 1 in each pressure row, read in pascals (N/m², row 13).
struct DruckZeile {
    const char* name;
    // Counts from 1, like the row numbers in Fall.
    int zeile;
    const char* acht;
    const char* zehn;
};

class DruckEins : public ::testing::TestWithParam<DruckZeile> {};

TEST_P(DruckEins, OneUnitInPascal)
{
    const DruckZeile& z = GetParam();
    // The 20 entries match the pressure sizes listed in Kategorien, whose count is compared with
    // the table's in the first suite.
    std::vector<long double> ein(20, 0);
    ein[z.zeile - 1] = 1;
    const auto r = EinheitenUmrechnen(EinheitenArt::Druck, ein);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    // Index 12 is row 13, the pascal row, whichever row was filled.
    EXPECT_EQ(Runden(r.werte[12], 8), z.acht);
    EXPECT_EQ(Runden(r.werte[12], 10), z.zehn);
}

// The Torr line is derived, not a power of ten: 101325 / 760 = 133.32236842.
const DruckZeile kDruckZeilen[] = {
    {"kp_m2", 1, "9.80665000", "9.8066500000"},
    {"kp_dm2", 2, "980.66500000", "980.6650000000"},
    {"kp_cm2", 3, "98066.50000000", "98066.5000000000"},
    {"kp_mm2", 4, "9806650.00000000", "9806650.0000000000"},
    {"MN_m2", 5, "1000000.00000000", "1000000.0000000000"},
    {"MN_dm2", 6, "100000000.00000000", "100000000.0000000000"},
    {"MN_cm2", 7, "10000000000.00000000", "10000000000.0000000000"},
    {"MN_mm2", 8, "1000000000000.00000000", "1000000000000.0000000000"},
    {"kN_m2", 9, "1000.00000000", "1000.0000000000"},
    {"kN_dm2", 10, "100000.00000000", "100000.0000000000"},
    {"kN_cm2", 11, "10000000.00000000", "10000000.0000000000"},
    {"kN_mm2", 12, "1000000000.00000000", "1000000000.0000000000"},
    {"N_m2", 13, "1.00000000", "1.0000000000"},
    {"N_dm2", 14, "100.00000000", "100.0000000000"},
    {"N_cm2", 15, "10000.00000000", "10000.0000000000"},
    {"N_mm2", 16, "1000000.00000000", "1000000.0000000000"},
    {"atm", 17, "101325.00000000", "101325.0000000000"},
    {"at", 18, "98066.50000000", "98066.5000000000"},
    {"bar", 19, "100000.00000000", "100000.0000000000"},
    {"Torr", 20, "133.32236842", "133.3223684211"},
};

INSTANTIATE_TEST_SUITE_P(Zeilen, DruckEins, ::testing::ValuesIn(kDruckZeilen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Einheiten, OnlyExactlyOneFilledRowConverts)
{
    EXPECT_EQ(EinheitenUmrechnen(L, {0, 0, 0, 0, 0, 0, 0}).ausgang, Ausgang::Nichts);
    EXPECT_EQ(EinheitenUmrechnen(L, {1, 0, 0, 2, 0, 0, 0}).ausgang, Ausgang::Nichts);
    // Negative values do not count as filled.
    EXPECT_EQ(EinheitenUmrechnen(L, {-1, 0, 0, 0, 0, 0, 0}).ausgang, Ausgang::Nichts);
    // Fills the first and the last of the rows, so a count of filled rows that stopped early would
    // miss the second value.
    std::vector<long double> zwei(20, 0);
    zwei[0] = 1;
    zwei[19] = 1;
    EXPECT_EQ(EinheitenUmrechnen(D, zwei).ausgang, Ausgang::Nichts);
}

TEST(Einheiten, ResultBeyondAFieldIsRefused)
{
    // 1e300 m³ are 1e309 mm³: no 64-bit number holds that.
    const auto r = EinheitenUmrechnen(V, {1e300L, 0, 0, 0, 0, 0, 0});
    // The typed 1e300 itself fits a double; it is the derived row that does not, and that is
    // enough to refuse the whole conversion. The value list then comes back empty, so a caller has
    // to look at ausgang before indexing werte.
    EXPECT_EQ(r.ausgang, Ausgang::Meldung);
    EXPECT_EQ(r.meldung, cf::MeldungId::EinheitZahlFalsch);
    EXPECT_TRUE(r.werte.empty());
    // Infinity typed into a row is refused too, never passed on.
    EXPECT_EQ(EinheitenUmrechnen(L, {INFINITY, 0, 0, 0, 0, 0, 0}).ausgang, Ausgang::Meldung);
}

TEST(Einheiten, ListNamesKeepTheirSpelling)
{
    // Compares the characters, not the pointers. The index counts from 0, so these checks also pin
    // the position of the named rows.
    EXPECT_STREQ(EinheitenTabelle(E)[5].name.englisch, "yard");
    EXPECT_STREQ(EinheitenTabelle(E)[2].name.englisch, "German land mile");
    EXPECT_STREQ(EinheitenTabelle(E)[2].name.deutsch, "Landmeile");
    EXPECT_STREQ(EinheitenTabelle(L)[6].name.deutsch, "Inch");
    EXPECT_STREQ(EinheitenTabelle(V)[6].name.deutsch, "Imperial gallon(s)");
    EXPECT_STREQ(EinheitenTabelle(D)[12].name.deutsch, "N / m² ( Pa )");
}

}  // namespace
