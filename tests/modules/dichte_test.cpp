// Density and weight: the material table as a whole, the density a row
// suggests, the unit factors both ways, the forward and the reverse
// computation with the standing-result rules, density 0 and no row.

#include "modules/dichte.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <tuple>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace cf;

// ---- Table ---------------------------------------------------------------------

long double Zahl(std::string text)
{
    // Turning commas into points lets German and English texts go through the same parser. Text
    // that is no number yields -1, which no density in the table can equal, so a damaged entry
    // fails the comparison.
    for (char& c : text)
        if (c == ',')
            c = '.';
    const auto z = TextZuZahl(text, '.');
    return z ? *z : -1;
}

// The first number after "between " in a range text.
long double ErsteZahl(const std::string& text)
{
    const std::string vor = "between ";
    const std::string vorDe = "zwischen ";
    // The English phrase is tried first, then the German one, and the number ends at the next
    // blank: "between 2.1 ... 2.8 kg/dm³" gives 2.1. The text has to contain one of the two
    // phrases.
    std::size_t p = text.find(vor);
    p = p == std::string::npos ? text.find(vorDe) + vorDe.size() : p + vor.size();
    return Zahl(text.substr(p, text.find(' ', p) - p));
}

TEST(DichteTabelle, CountsOfTheThreeKindsOfRow)
{
    int werte = 0, bereiche = 0, keine = 0;
    for (const DichteStoff& s : DichteStoffe()) {
        // A comparison counts as 0 or 1, so each row raises exactly the counter of its kind. The
        // three totals add up to the whole table: 134 + 20 + 6 = 160.
        werte += s.art == DichteArt::Wert;
        bereiche += s.art == DichteArt::Bereich;
        keine += s.art == DichteArt::Keine;
    }
    EXPECT_EQ(DichteStoffe().size(), 160u);
    EXPECT_EQ(werte, 134);
    EXPECT_EQ(bereiche, 20);
    EXPECT_EQ(keine, 6);
    // Each range row of the list has its row in the range table, in order.
    int vorher = -1;
    for (const DichteBereich& b : DichteBereiche()) {
        // Strictly rising row numbers also rule out that a row has two entries in the range table.
        EXPECT_GT(b.zeile, vorher);
        vorher = b.zeile;
        EXPECT_EQ(DichteStoffe()[static_cast<std::size_t>(b.zeile)].art, DichteArt::Bereich) << b.zeile;
    }
}

TEST(DichteTabelle, EverySingleDensityIsTheNumberOfItsText)
{
    for (int i = 0; i < DichteStoffAnzahl; ++i) {
        const DichteStoff& s = DichteStoffe()[static_cast<std::size_t>(i)];
        if (s.art != DichteArt::Wert) {
            // Only a single density has a text in this table. A range keeps its texts and its
            // lower bound in the range table, so its row here holds a null pointer and 0.
            EXPECT_EQ(s.text, nullptr) << i;
            EXPECT_EQ(s.dichte, 0.0f) << i;
            continue;
        }
        ASSERT_NE(s.text, nullptr) << i;
        // The table stores float, so the text's number is rounded to float before comparing. 1.06,
        // for instance, has no exact float and would differ from the long double.
        EXPECT_EQ(s.dichte, static_cast<float>(Zahl(s.text))) << i << " " << s.text;
        EXPECT_GT(s.dichte, 0.0f) << i;
        // What the computation uses is the text's number exactly.
        EXPECT_EQ(DichteVerwendet(s.dichte), Zahl(s.text)) << i;
    }
}

TEST(DichteTabelle, EveryRangeStartsAtItsLowerBoundInBothLanguages)
{
    for (const DichteBereich& b : DichteBereiche()) {
        // The lower bound is the density suggested for a range. Both language versions are read,
        // so a number changed in just one of them is noticed.
        EXPECT_EQ(b.untergrenze, static_cast<float>(ErsteZahl(b.englisch))) << b.zeile << " " << b.englisch;
        EXPECT_EQ(b.untergrenze, static_cast<float>(ErsteZahl(b.deutsch))) << b.zeile << " " << b.deutsch;
        const auto en = DichteZeileWaehlen(b.zeile, "EN", '.');
        ASSERT_TRUE(en);
        EXPECT_EQ(en->label, b.englisch);
        EXPECT_EQ(en->dichte, b.untergrenze);
        EXPECT_EQ(DichteZeileWaehlen(b.zeile, "DE", ',')->label, b.deutsch);
    }
}

TEST(DichteTabelle, RowsWithoutDensityGiveZeroAndAnEmptyLabel)
{
    for (int zeile : {117, 118, 119, 152, 153, 154}) {
        EXPECT_EQ(DichteStoffe()[static_cast<std::size_t>(zeile)].art, DichteArt::Keine) << zeile;
        const auto en = DichteZeileWaehlen(zeile, "EN", '.');
        ASSERT_TRUE(en);
        // The sentence stays and only the number is missing, which leaves two blanks in a row
        // between "is" and the unit. The choice itself is valid, unlike that of a row outside the
        // table.
        EXPECT_EQ(en->label, "The density is  kg/dm³");
        EXPECT_EQ(en->dichte, 0.0f);
        EXPECT_EQ(DichteZeileWaehlen(zeile, "DE", ',')->label, "Die Dichte beträgt  kg/dm³");
    }
}

// One row of the table with everything a user sees of it: its name and its label in both
// languages, and the density it suggests.
struct ZeilenFall {
    int zeile;
    const char* deutsch;
    const char* englisch;
    const char* labelDeutsch;
    const char* labelEnglisch;
    float dichte;
};

class DichteZeile : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(DichteZeile, NamesLabelsAndDensity)
{
    const ZeilenFall& c = GetParam();
    EXPECT_EQ(DichteStoffName(c.zeile, "DE"), c.deutsch);
    EXPECT_EQ(DichteStoffName(c.zeile, "EN"), c.englisch);
    EXPECT_EQ(DichteStoffName(c.zeile, "en"), c.deutsch) << "only exactly EN is English";
    const auto de = DichteZeileWaehlen(c.zeile, "DE", ',');
    const auto en = DichteZeileWaehlen(c.zeile, "EN", '.');
    ASSERT_TRUE(de && en);
    EXPECT_EQ(de->label, c.labelDeutsch);
    EXPECT_EQ(en->label, c.labelEnglisch);
    EXPECT_EQ(en->dichte, c.dichte);
}

// The sample covers each kind of row: single densities, ranges, the nameless row 117, the heading
// 118 and the last row 159. In row 37 the label keeps the 0,20 of its text although the density is
// 0.2. The row number becomes part of the test name, so a row may appear here just once.
INSTANTIATE_TEST_SUITE_P(
    Stichproben, DichteZeile,
    ::testing::Values(
        ZeilenFall{0, "ABS-Copolymere(ABS)", "ABS copolymer (ABS)", "Die Dichte beträgt 1,06 kg/dm³",
                   "The density is 1.06 kg/dm³", 1.06f},
        ZeilenFall{1, "Aluminium", "Aluminum", "Die Dichte beträgt 2,7 kg/dm³", "The density is 2.7 kg/dm³", 2.7f},
        ZeilenFall{3, "Asbest", "Asbestos", "Die Dichte liegt zwischen 2,1 ... 2,8 kg/dm³",
                   "The density is between 2.1 ... 2.8 kg/dm³", 2.1f},
        ZeilenFall{17, "CuAl-Legierung", "CuAl alloy", "Die Dichte liegt zwischen 7,4 ... 7,7 kg/dm³",
                   "The density is between 7.4 ... 7.7 kg/dm³", 7.4f},
        ZeilenFall{37, "Holz (Lufttrocken) siehe-Ende-Tabelle", "Wood (air dry) see end of table",
                   "Die Dichte liegt zwischen 0,20 ... 0,72 kg/dm³", "The density is between 0.20 ... 0.72 kg/dm³",
                   0.2f},
        ZeilenFall{117, "", "", "Die Dichte beträgt  kg/dm³", "The density is  kg/dm³", 0.0f},
        ZeilenFall{118, "Massivholz:", "Solid wood:", "Die Dichte beträgt  kg/dm³", "The density is  kg/dm³", 0.0f},
        ZeilenFall{155, "3+5-Schichtplatten aus Fichte/Tanne", "3- and 5-layer boards of spruce / fir",
                   "Die Dichte liegt zwischen 0,43 ... 0,45 kg/dm³", "The density is between 0.43 ... 0.45 kg/dm³",
                   0.43f},
        ZeilenFall{159, "Spanplatten", "Particle board", "Die Dichte liegt zwischen 0,45 ... 0,75 kg/dm³",
                   "The density is between 0.45 ... 0.75 kg/dm³", 0.45f},
        // Well-defined substances with their true densities.
        ZeilenFall{90, "Samarium", "Samarium", "Die Dichte beträgt 7,52 kg/dm³", "The density is 7.52 kg/dm³", 7.52f},
        ZeilenFall{97, "Siliciumkarbid", "Silicon carbide", "Die Dichte beträgt 3,21 kg/dm³",
                   "The density is 3.21 kg/dm³", 3.21f},
        ZeilenFall{113, "Yttrium", "Yttrium", "Die Dichte beträgt 4,47 kg/dm³", "The density is 4.47 kg/dm³", 4.47f},
        // Texts as users know them: trailing blanks, a name twice.
        ZeilenFall{86, "Rhenium", "Rhenium", "Die Dichte beträgt 21,4 kg/dm³", "The density is 21.4 kg/dm³", 21.4f},
        ZeilenFall{98, "Stahl unlegiert", "Steel, unalloyed", "Die Dichte beträgt 7,85 kg/dm³",
                   "The density is 7.85 kg/dm³", 7.85f},
        ZeilenFall{110, "Wismut", "Bismuth (9.80 kg/dm³)", "Die Dichte beträgt 9,80 kg/dm³", "The density is 9.80 kg/dm³", 9.8f}),
    [](const auto& i) { return "Row" + std::to_string(i.param.zeile); });

// Every text of both tables, pinned: a changed letter anywhere shows here.
TEST(DichteTabelle, ChecksumOfAllTexts)
{
    // The German side and the English side apart: an English name mended
    // leaves the German pin as it stands.
    const auto pruefsumme = [](bool englisch) {
        // Each byte is mixed in by xor and a multiplication, as in FNV-1a, and the 64-bit overflow
        // wraps around by definition. The starting value and the multiplier belong to the pins
        // below: changing either changes both sums.
        uint64_t h = 1469598103934665603ull;
        auto mischen = [&h](const char* s) {
            // A missing text is hashed as the single byte 1, so a null pointer and an empty text
            // give different sums.
            for (const char* p = s ? s : "\x01"; *p; ++p) {
                // Without the cast, the bytes of umlauts would be negative where char is signed,
                // and the sum would depend on the platform.
                h ^= static_cast<unsigned char>(*p);
                h *= 1099511628211ull;
            }
            // The byte 0xff closes each text and does not occur in UTF-8. Without it "ab" followed
            // by "c" would give the same sum as "a" followed by "bc".
            h ^= 0xff;
            h *= 1099511628211ull;
        };
        for (const DichteStoff& s : DichteStoffe()) {
            mischen(englisch ? s.englisch : s.deutsch);
            // The density texts serve both languages but are counted once, on the German side.
            // Changing one of them therefore moves the German pin alone.
            if (!englisch)
                mischen(s.text);
        }
        for (const DichteBereich& b : DichteBereiche())
            mischen(englisch ? b.englisch : b.deutsch);
        return h;
    };
    // The order of the rows enters the sums as well, so moving a row changes them just as a new
    // letter does. After an intended change the affected pin has to be replaced.
    EXPECT_EQ(pruefsumme(false), 15794457238461036086ull);
    EXPECT_EQ(pruefsumme(true), 4302004705753596661ull);
}

// The label writes its numbers as the fields beside it do: in the system's
// separator, whatever the language.
TEST(DichteTabelle, TheLabelWritesTheSystemSeparator)
{
    // Row, language, separator and expected label. In the range labels the separator changes
    // inside the numbers only; the three dots between the bounds have to remain.
    const std::tuple<int, const char*, char, const char*> faelle[] = {
        {0, "EN", '.', "The density is 1.06 kg/dm³"},
        {0, "EN", ',', "The density is 1,06 kg/dm³"},
        {0, "DE", '.', "Die Dichte beträgt 1.06 kg/dm³"},
        {0, "DE", ',', "Die Dichte beträgt 1,06 kg/dm³"},
        {3, "EN", ',', "The density is between 2,1 ... 2,8 kg/dm³"},
        {3, "DE", '.', "Die Dichte liegt zwischen 2.1 ... 2.8 kg/dm³"},
    };
    for (const auto& [zeile, sprache, trenner, label] : faelle)
        EXPECT_EQ(DichteZeileWaehlen(zeile, sprache, trenner)->label, label) << zeile << sprache << trenner;
}

// English lists by English names, part by part (materials, solid wood,
// engineered wood), every row once; German keeps the table's order. Each
// English line names one material: the two spellings of cobalt and bismuth
// in the German list read apart by their densities.
TEST(DichteTabelle, TheEnglishListIsSortedAndNamesEachRowApart)
{
    // The loop walks the places of the English list. gesehen collects rows and namen the displayed
    // names, since two different rows could still read alike.
    std::set<int> gesehen;
    std::set<std::string> namen;
    std::string vorher;
    for (int platz = 0; platz < DichteStoffAnzahl; ++platz) {
        EXPECT_EQ(DichteZeileAnPlatz(platz, "DE"), platz);
        const int zeile = DichteZeileAnPlatz(platz, "EN");
        ASSERT_GE(zeile, 0);
        // No row may come twice. Together with the way back in the next check, which yields -1 for
        // a row outside the table, 160 places mean that each row is listed exactly once.
        EXPECT_TRUE(gesehen.insert(zeile).second) << zeile;
        EXPECT_EQ(DichtePlatzVonZeile(zeile, "EN"), platz);
        std::string name = DichteStoffName(zeile, "EN");
        if (DichteStoffe()[static_cast<std::size_t>(zeile)].art == DichteArt::Keine) {
            // Blank and heading rows stand where the German list has them.
            EXPECT_EQ(zeile, platz);
            // An empty string sorts before any name, so the alphabetical order starts afresh after
            // a heading or blank row. These rows skip the name check because blank names may
            // repeat.
            vorher.clear();
            continue;
        }
        EXPECT_TRUE(namen.insert(name).second) << name;
        // The order ignores upper and lower case: compared by bytes, a capital B would come before
        // a small a. The set above has already received the name as displayed.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_LE(vorher, name) << platz;
        vorher = name;
    }
    // The density in brackets tells rows 16 and 42 apart, 8.9 against 8.83, and follows the
    // separator passed in. The German name of row 16 stays without it.
    EXPECT_EQ(DichteStoffName(16, "EN", ','), "Cobalt (8,9 kg/dm³)");
    EXPECT_EQ(DichteStoffName(42, "EN", '.'), "Cobalt (8.83 kg/dm³)");
    EXPECT_EQ(DichteStoffName(7, "EN", '.'), "Bismuth (9.8 kg/dm³)");
    EXPECT_EQ(DichteStoffName(16, "DE"), "Cobalt");
    // Concrete sorts under C, lead under L.
    EXPECT_LT(DichtePlatzVonZeile(6, "EN"), DichtePlatzVonZeile(8, "EN"));
    EXPECT_EQ(DichteStoffName(DichteZeileAnPlatz(1, "EN"), "EN"), "Aluminum");
    // A place or row outside the list yields -1 in both directions; 160 is the first number past
    // the last row, 159.
    EXPECT_EQ(DichteZeileAnPlatz(-1, "EN"), -1);
    EXPECT_EQ(DichtePlatzVonZeile(160, "EN"), -1);
}

TEST(DichteTabelle, NoRowNoChoice)
{
    // One below the first row, one past the last and one far beyond: each function has its own
    // empty answer, no choice, an empty name or a null pointer.
    for (int zeile : {-1, 160, 1000}) {
        EXPECT_FALSE(DichteZeileWaehlen(zeile, "EN", '.')) << zeile;
        EXPECT_EQ(DichteStoffName(zeile, "DE"), "") << zeile;
        EXPECT_EQ(DichteBereichFuer(zeile), nullptr) << zeile;
    }
}

// ---- Density used and unit factors ---------------------------------------------

TEST(DichteVerwendet, FourDecimalsThroughTheText)
{
    // Compared with the long double literal, not with the widened float: the detour through a text
    // of four decimals is what removes the float's error.
    EXPECT_EQ(DichteVerwendet(1.06f), 1.06L);
    EXPECT_EQ(DichteVerwendet(0.534f), Zahl("0.534"));
    // The fifth decimal is rounded, not cut off: 1.23456 becomes 1.2346.
    EXPECT_EQ(DichteVerwendet(1.23456L), Zahl("1.2346"));
    EXPECT_EQ(DichteVerwendet(0), 0);
}

struct EinheitFall {
    const char* name;
    DichteEinheit einheit;
    long double t, kg, g;  // weight of one unit³ at density 1
};

class DichteEinheitTest : public ::testing::TestWithParam<EinheitFall> {};

TEST_P(DichteEinheitTest, WeightOfAVolumeAndVolumeOfThatWeight)
{
    const EinheitFall& c = GetParam();
    const auto m = DichteGewichtBerechnen(1, 1, c.einheit);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->tonnen, c.t);
    EXPECT_EQ(m->kilogramm, c.kg);
    EXPECT_EQ(m->gramm, c.g);
    // Each weight field, typed back, gives the volume it came from.
    const long double felder[3] = {c.t, c.kg, c.g};
    for (int quelle = 0; quelle < 3; ++quelle) {
        // A volume of 1 at density 2.5 weighs 2.5 times the table value. Just one weight field is
        // filled in each round, so the reverse computation has to take it as its source and arrive
        // at volume 1 again.
        DichteStand s;
        s.rho = 2.5L;
        s.einheit = c.einheit;
        (quelle == 0 ? s.feldT : quelle == 1 ? s.feldKg : s.feldG) = felder[quelle] * 2.5L;
        const DichteErgebnis r = DichteRueckrechnen(s);
        ASSERT_EQ(r.ausgang, Ausgang::Berechnet) << quelle;
        EXPECT_NEAR(static_cast<double>(*r.zeigeV), 1.0, 1e-15) << quelle;
        // The ratio is compared instead of the difference, because the weights range from 1e-9
        // tonnes to a million grams and one absolute tolerance would not suit both.
        EXPECT_NEAR(r.tonnen / (c.t * 2.5), 1.0, 1e-15) << quelle;
        EXPECT_NEAR(r.kilogramm / (c.kg * 2.5), 1.0, 1e-15) << quelle;
        EXPECT_NEAR(r.gramm / (c.g * 2.5), 1.0, 1e-15) << quelle;
    }
}

// Densities are in kg/dm³. One m³ is 1000 dm³ and weighs 1000 kg, or 1 t, at density 1; one cm³
// weighs 1 g, and one mm³ a thousandth of that.
INSTANTIATE_TEST_SUITE_P(Alle, DichteEinheitTest,
                         ::testing::Values(EinheitFall{"M", DichteEinheit::M, 1, 1000, 1000000},
                                           EinheitFall{"Dm", DichteEinheit::Dm, 0.001L, 1, 1000},
                                           EinheitFall{"Cm", DichteEinheit::Cm, 0.000001L, 0.001L, 1},
                                           EinheitFall{"Mm", DichteEinheit::Mm, 0.000000001L, 0.000001L, 0.001L}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DichteGewicht, NothingWithoutVolumeOrUnit)
{
    // A volume of 0 or less and a missing unit give no result at all, whereas density 0 is a valid
    // input whose result is the weight 0.
    EXPECT_FALSE(DichteGewichtBerechnen(0, 2.7L, DichteEinheit::Dm));
    EXPECT_FALSE(DichteGewichtBerechnen(-1, 2.7L, DichteEinheit::Dm));
    EXPECT_FALSE(DichteGewichtBerechnen(20, 2.7L, DichteEinheit::Keine));
    const auto null = DichteGewichtBerechnen(20, 0, DichteEinheit::Dm);
    ASSERT_TRUE(null) << "density 0 weighs nothing";
    EXPECT_EQ(null->kilogramm, 0);
}

// ---- Forward --------------------------------------------------------------------

DichteStand Offen(long double rho, DichteEinheit e, long double a, long double h, long double v = 0)
{
    // A stand in which nothing has been computed yet: only the density, the unit and the fields
    // for area, height and volume are set, the rest keeps the defaults of DichteStand.
    DichteStand s;
    s.rho = rho;
    s.einheit = e;
    s.feldA = a;
    s.feldH = h;
    s.feldV = v;
    return s;
}

// The stand after a result, as the page holds it.
DichteStand Nach(const DichteStand& vorher, const DichteErgebnis& r)
{
    // Only the results are carried over; the typed fields stay as they were. A test that wants a
    // field to show a rounded number therefore sets it afterwards.
    DichteStand s = vorher;
    // Tells the next computation which direction produced the standing result: 1 after the forward
    // computation, 2 after the reverse one.
    s.modulBerechnet = r.modulBerechnet;
    s.flaeche = r.flaeche;
    s.hoehe = r.hoehe;
    s.volumen = r.volumen;
    s.tonnen = r.tonnen;
    s.kilogramm = r.kilogramm;
    s.gramm = r.gramm;
    return s;
}

struct VorwaertsFall {
    const char* name;
    DichteStand stand;
    Ausgang ausgang;
    double volumen;
    // std::nullopt means that the computation does not write this field, which is different from
    // writing 0 into it.
    std::optional<long double> v, t, kg, g;
    // Expected to be true where the volume was typed on its own: area and height are then to be
    // emptied.
    bool leeren;
};

class DichteVorwaerts : public ::testing::TestWithParam<VorwaertsFall> {};

TEST_P(DichteVorwaerts, VolumeAndWeight)
{
    const VorwaertsFall& c = GetParam();
    const DichteErgebnis r = DichteVolumenBerechnen(c.stand);
    ASSERT_EQ(r.ausgang, c.ausgang);
    // The remaining expectations apply to a computed result; for the other outcomes the outcome
    // alone is checked.
    if (c.ausgang != Ausgang::Berechnet)
        return;
    EXPECT_EQ(r.modulBerechnet, 1);
    EXPECT_TRUE(r.carryFrei);
    EXPECT_TRUE(r.fokusNeu);
    EXPECT_DOUBLE_EQ(r.volumen, c.volumen);
    EXPECT_EQ(r.flaecheHoeheLeeren, c.leeren);
    auto gleich = [](const std::optional<long double>& ist, const std::optional<long double>& soll, const char* n) {
        ASSERT_EQ(ist.has_value(), soll.has_value()) << n;
        // An expected 0 is compared directly, since the ratio below would divide by it. For other
        // values the ratio gives the same relative accuracy to 0.001 t and 54000000 g.
        if (soll && *soll == 0) {
            EXPECT_EQ(*ist, 0) << n;
        } else if (soll) {
            EXPECT_NEAR(static_cast<double>(*ist / *soll), 1.0, 1e-15) << n << " " << static_cast<double>(*ist);
        }
    };
    gleich(r.zeigeV, c.v, "V");
    gleich(r.zeigeT, c.t, "t");
    gleich(r.zeigeKg, c.kg, "kg");
    gleich(r.zeigeG, c.g, "g");
    // The weight typed for the reverse computation is no part of this result.
    EXPECT_EQ(r.tonnen, 0);
}

DichteStand AluminiumStehtIn(DichteEinheit e)
{
    // 10 by 2 at density 2.7 is computed in dm first, and the unit is changed while that result
    // stands. The volume keeps its number 20 and is read in the new unit, so in m it weighs 20 *
    // 2.7 = 54 t.
    DichteStand s = Offen(2.7L, DichteEinheit::Dm, 10, 2);
    s = Nach(s, DichteVolumenBerechnen(s));
    s.einheit = e;
    return s;
}

// A result from A x h stands; a rounding to two decimals has since shortened
// the fields it was typed in.
DichteStand GekuerztNachRundung()
{
    // The typed inputs give 1.234 * 2.345 = 2.89373. The shortened fields would give 1.23 * 2.35 =
    // 2.8905, and the volume field shows 2.89, so the expected result reveals which numbers were
    // used after the change of unit.
    DichteStand s = Offen(1, DichteEinheit::Dm, 1.234L, 2.345L);
    s = Nach(s, DichteVolumenBerechnen(s));
    s.feldA = 1.23L;
    s.feldH = 2.35L;
    s.feldV = 2.89L;
    s.einheit = DichteEinheit::Cm;
    return s;
}

// A volume typed alone leaves v empty, because its field keeps the user's text: 1000000 mm³ are 1
// dm³ and weigh 1 kg at density 1. Area or height alone yields nothing, and a missing unit still
// gives the volume but no weight. In the last case the volume of 1e17 ends in a calculation error,
// not in an empty result.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DichteVorwaerts,
    ::testing::Values(
        VorwaertsFall{"AluminiumInDm", Offen(2.7L, DichteEinheit::Dm, 10, 2), Ausgang::Berechnet, 20, 20L, 0.054L,
                      54.0L, 54000.0L, false},
        VorwaertsFall{"AluminiumThenM", AluminiumStehtIn(DichteEinheit::M), Ausgang::Berechnet, 20, 20L, 54.0L,
                      54000.0L, 54000000.0L, false},
        VorwaertsFall{"MillionMm3AtDensity1", Offen(1, DichteEinheit::Mm, 0, 0, 1000000), Ausgang::Berechnet, 1000000,
                      std::nullopt, 0.001L, 1.0L, 1000.0L, true},
        VorwaertsFall{"Range17AtLowerBound", Offen(DichteVerwendet(7.4f), DichteEinheit::Dm, 1, 1),
                      Ausgang::Berechnet, 1, 1L, 0.0074L, 7.4L, 7400.0L, false},
        VorwaertsFall{"IronPure", Offen(DichteVerwendet(7.86f), DichteEinheit::Dm, 0, 0, 3), Ausgang::Berechnet, 3,
                      std::nullopt, 0.02358L, 23.58L, 23580.0L, true},
        VorwaertsFall{"AreaAloneComputesNothing", Offen(2.7L, DichteEinheit::Dm, 10, 0), Ausgang::Nichts, 0,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
        VorwaertsFall{"HeightAloneComputesNothing", Offen(2.7L, DichteEinheit::Dm, 0, 2), Ausgang::Nichts, 0,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
        VorwaertsFall{"DensityZeroWeighsNothing", Offen(0, DichteEinheit::Dm, 10, 2), Ausgang::Berechnet, 20, 20L,
                      0.0L, 0.0L, 0.0L, false},
        VorwaertsFall{"NoUnitWritesNoWeight", Offen(2.7L, DichteEinheit::Keine, 10, 2), Ausgang::Berechnet, 20, 20L,
                      std::nullopt, std::nullopt, std::nullopt, false},
        VorwaertsFall{"StandingResultKeepsTheTypedInputs", GekuerztNachRundung(), Ausgang::Berechnet,
                      1.234 * 2.345, 1.234 * 2.345, 1.234 * 2.345 / 1000000, 1.234 * 2.345 / 1000, 1.234 * 2.345,
                      false},
        VorwaertsFall{"VolumeBeyondTheFields", Offen(22.48L, DichteEinheit::Dm, 0, 0, 1e17L), Ausgang::Rechenfehler,
                      0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Reverse --------------------------------------------------------------------

DichteStand Gewicht(long double rho, DichteEinheit e, long double t, long double kg, long double g)
{
    // The counterpart of Offen for the reverse direction: three weight fields, where 0 stands for
    // a field without a usable weight, and no area, height or volume.
    DichteStand s;
    s.rho = rho;
    s.einheit = e;
    s.feldT = t;
    s.feldKg = kg;
    s.feldG = g;
    return s;
}

TEST(DichteRueck, OneKilogramOfSteelThenAnotherUnit)
{
    const DichteStand s = Gewicht(7.85L, DichteEinheit::Dm, 0, 1, 0);
    const DichteErgebnis r = DichteRueckrechnen(s);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_NEAR(static_cast<double>(*r.zeigeV), 1.0 / 7.85, 1e-15);
    // The other two fields are converted from the typed kilogram: 1 kg is 0.001 t and 1000 g.
    EXPECT_EQ(*r.zeigeT, 0.001L);
    EXPECT_EQ(*r.zeigeG, 1000.0L);
    EXPECT_FALSE(r.zeigeKg) << "the typed field keeps its text";
    EXPECT_EQ(r.modulBerechnet, 2);
    EXPECT_TRUE(r.fokusNeu);
    // Here the forward computation differs, which sets carryFrei.
    EXPECT_FALSE(r.carryFrei);
    EXPECT_DOUBLE_EQ(r.tonnen, 0.001);
    EXPECT_DOUBLE_EQ(r.kilogramm, 1);
    EXPECT_DOUBLE_EQ(r.gramm, 1000);

    // The weight now stands as a result and the unit changes from dm to cm. The same kilogram of
    // steel then fills 1000 / 7.85, about 127.39 cm³, in place of 0.12739 dm³.
    DichteStand danach = Nach(s, r);
    danach.einheit = DichteEinheit::Cm;
    const DichteErgebnis c = DichteRueckrechnen(danach);
    ASSERT_EQ(c.ausgang, Ausgang::Berechnet);
    EXPECT_NEAR(static_cast<double>(*c.zeigeV), 1000.0 / 7.85, 1e-12);
    EXPECT_FALSE(c.zeigeT || c.zeigeKg || c.zeigeG) << "the weight fields stay";
    // The focus is set when the result first appears; recomputing for another unit leaves it
    // alone.
    EXPECT_FALSE(c.fokusNeu);
    EXPECT_EQ(c.modulBerechnet, 2);
    // The forward entry hands a standing reverse result on.
    EXPECT_NEAR(static_cast<double>(*DichteVolumenBerechnen(danach).zeigeV), 1000.0 / 7.85, 1e-12);
}

TEST(DichteRueck, RoundedTonnesAreNeverReadBack)
{
    // 1500 g of steel in cm; the tonnes field then shows 0.002.
    const DichteStand s = Gewicht(7.85L, DichteEinheit::Cm, 0, 0, 1500);
    const DichteErgebnis r = DichteRueckrechnen(s);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_NEAR(static_cast<double>(*r.zeigeV), 191.0828025477707, 1e-10);
    EXPECT_EQ(*r.zeigeKg, 1.5L);
    EXPECT_EQ(*r.zeigeT, 0.0015L);
    DichteStand mm = Nach(s, r);
    // The rounded tonnes field is the trap: as the first weight above zero it would be taken as
    // the source, and 2000 g in place of 1500 g would give about 254777 mm³ instead of 191083. The
    // standing weight in the results has to be used.
    mm.feldT = 0.002L;
    mm.feldKg = 1.5L;
    mm.einheit = DichteEinheit::Mm;
    // Both entries must give the same answer here, because the forward one passes a standing
    // reverse result on.
    for (const auto& c : {DichteRueckrechnen(mm), DichteVolumenBerechnen(mm)}) {
        ASSERT_EQ(c.ausgang, Ausgang::Berechnet);
        EXPECT_NEAR(static_cast<double>(*c.zeigeV), 191082.80254777071, 1e-7);
        EXPECT_FALSE(c.zeigeT || c.zeigeKg || c.zeigeG);
        EXPECT_DOUBLE_EQ(c.gramm, 1500);
        EXPECT_DOUBLE_EQ(c.tonnen, 0.0015);
    }
}

TEST(DichteRueck, SourceIsTheFirstWeightAboveZero)
{
    // The three weights contradict each other on purpose. Tonnes come first, then kilograms, then
    // grams: 2 t win, and the other two fields are overwritten with 2000 kg and 2000000 g.
    const DichteErgebnis t = DichteRueckrechnen(Gewicht(1, DichteEinheit::M, 2, 5, 7));
    EXPECT_FALSE(t.zeigeT);
    EXPECT_EQ(*t.zeigeKg, 2000.0L);
    EXPECT_EQ(*t.zeigeG, 2000000.0L);
    EXPECT_EQ(*t.zeigeV, 2.0L);
    // With zeros in front, the 7 g are the source and their own field is not written.
    const DichteErgebnis g = DichteRueckrechnen(Gewicht(1, DichteEinheit::M, 0, 0, 7));
    EXPECT_FALSE(g.zeigeG);
    EXPECT_EQ(*g.zeigeKg, 0.007L);
    EXPECT_EQ(*g.zeigeT, 0.000007L);
}

TEST(DichteRueck, NothingWithoutWeightOrBesideAForwardResult)
{
    EXPECT_EQ(DichteRueckrechnen(Gewicht(7.85L, DichteEinheit::Dm, 0, 0, 0)).ausgang, Ausgang::Nichts);
    DichteStand s = Gewicht(7.85L, DichteEinheit::Dm, 0, 1, 0);
    // While a forward result stands, the reverse computation does nothing, even though a weight is
    // present.
    s.modulBerechnet = 1;
    EXPECT_EQ(DichteRueckrechnen(s).ausgang, Ausgang::Nichts);
    // A weight too large is reported as a calculation error and is thus told apart from having
    // nothing to compute.
    EXPECT_EQ(DichteRueckrechnen(Gewicht(7.85L, DichteEinheit::Dm, 0, 1e17L, 0)).ausgang, Ausgang::Rechenfehler);
}

TEST(DichteRueck, DensityZeroGivesNoVolumeUntilAMaterialIsChosen)
{
    // With density 0 the volume cannot be found by dividing the weight by it. The weights are
    // still converted, and the volume field is emptied instead of showing 0.
    const DichteStand s = Gewicht(0, DichteEinheit::Dm, 0, 1, 0);
    const DichteErgebnis r = DichteRueckrechnen(s);
    ASSERT_EQ(r.ausgang, Ausgang::Berechnet);
    EXPECT_TRUE(r.vLeeren);
    EXPECT_FALSE(r.zeigeV);
    EXPECT_EQ(r.volumen, 0);
    EXPECT_DOUBLE_EQ(r.tonnen, 0.001);
    EXPECT_EQ(*r.zeigeG, 1000.0L);
    // The result counts as a standing reverse result although it has no volume. This keeps the
    // weight for the moment when a density is chosen.
    EXPECT_EQ(r.modulBerechnet, 2);
    DichteStand stahl = Nach(s, r);
    // Choosing steel afterwards is enough: the standing 1 kg gives 1 / 7.85, about 0.127 dm³,
    // without the weight being typed again.
    stahl.rho = 7.85L;
    const DichteErgebnis v = DichteRueckrechnen(stahl);
    EXPECT_NEAR(static_cast<double>(*v.zeigeV), 1.0 / 7.85, 1e-15);
    EXPECT_FALSE(v.vLeeren);
}

}  // namespace
