/*
 * Checks how a stored calculation path becomes a position-list block for the modules of the
 * family. A store holds given, searched, formula, inserted and result lines plus a legend;
 * PosListeFamilie takes it with a module number and extra inputs, and returns the block or nothing
 * for an unknown number. The module decides how many lines are read, whether empty ones are
 * written and what form the legend takes. Body volume or extra lines follow at the end. The stores
 * come from the real writer in one case and are filled by hand in the others.
 */
#include "texts/rechenweg_familie.h"

#include <gtest/gtest.h>

#include <set>

#include "texts/rechenweg.h"
#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// Two separator widths: the long one parts the sections, the short one stands directly before the
// legend in the variant that uses it.
const std::string T(34, '_');
const std::string K(16, '_');

class RechenwegFamilieTest : public test::TextTest {};

// The rectangle's case "L and b given" as its builder writes it.
RechenwegZeilen RechteckStore()
{
    RechenwegFall f;
    f.Gegeben = {{"Length L", "4,00"}, {"Width b", "3,00"}};
    // Each entry is name, formula, formula with numbers, and result. The middle two begin with the
    // equals sign because the name is put in front of them: Area A gives the line Area A = L * b.
    f.Gesucht = {
        {"Diagonal e", " = Sqrt(( L * L ) + ( b * b ))", " = Sqrt(( 4,00 * 4,00 ) + ( 3,00 * 3,00 ))", "5,00"},
        {"Area A", " = L * b", " = 4,00 * 3,00", "12,00"},
        {"Perimeter P", " = 2 * ( L + b )", " = 2 * ( 4,00 + 3,00 )", "14,00"}};
    // The function words used in the formulas; this one leads to the legend line Sqrt = square
    // root.
    f.Funktionswoerter = {"Sqrt"};
    RechenwegZeilen r;
    RechenwegSchreiben(r, f);
    return r;
}

TEST_F(RechenwegFamilieTest, RectangleVariantAWithBodyVolume)
{
    SetzeUmgebung({"EN", ',', 2});
    FamilienEingaben e;
    e.Label_uni_lang = "Length of body";
    e.NumEdi_uni_lang = {"10,00", 10};
    // The area counts here only as a factor for the body volume: 12 * 10 = 120,00. The printed
    // Area A line comes from the store.
    e.NumEdit_Kreis_Flaeche = {"12,00", 12};
    const auto block = PosListeFamilie(7, RechteckStore(), e);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Titel, "Rectangle");
    ErwarteZeilen(block->Zeilen,
                  {"Rectangle", "", "",
                   "Given:", " Length L = 4,00", " Width b = 3,00", "",
                   "Required:", " Diagonal e", " Area A", " Perimeter P", "",
                   T, "", "",
                   "Calculation:",
                   " Diagonal e = Sqrt(( L * L ) + ( b * b ))",
                   " Diagonal e = Sqrt(( 4,00 * 4,00 ) + ( 3,00 * 3,00 ))",
                   " Diagonal e = 5,00",
                   "",
                   " Area A = L * b", " Area A = 4,00 * 3,00", " Area A = 12,00",
                   "",
                   " Perimeter P = 2 * ( L + b )", " Perimeter P = 2 * ( 4,00 + 3,00 )", " Perimeter P = 14,00",
                   "", "", "Explanation of symbols:", " Sqrt = square root",
                   "", T, "", "Length of body = 10,00", "Volume of the body = 120,00", ""});
}

// A right triangle (store written by hand, German, "." and 8 decimals) with
// the triangle block its module hands in.
RechenwegZeilen DreieckStore()
{
    // The store's lines are filled from index 1. Formula, inserted and result lines repeat the
    // searched name, since a store filled by hand bypasses the writer that would add it.
    RechenwegZeilen r;
    r.Gegeben[1] = "Kathete a = 3.00000000";
    r.Gegeben[2] = "Winkel Alpha = 36.86989765";
    for (int i = 1; i <= 3; ++i) {
        r.Gesucht[i] = "s" + std::to_string(i);
        r.Formel[i] = r.Gesucht[i] + " = f" + std::to_string(i);
        r.Eingesetzt[i] = r.Gesucht[i] + " = e" + std::to_string(i);
        r.Ergebnis[i] = r.Gesucht[i] + " = " + std::to_string(i) + ".00000000";
    }
    // Module 9 reads exactly two given lines, so this third one must not turn up in the expected
    // block.
    r.Gegeben[3] = "not read by this member";
    r.Legende = "Sqrt = Quadratwurzel | Tan = Tangens";
    return r;
}

TEST_F(RechenwegFamilieTest, RightTriangleVariantBWithItsExtraLines)
{
    SetzeUmgebung({"DE", '.', 8});
    FamilienEingaben e;
    // Extra lines are appended as they are, after the legend, so they have to bring their own
    // separator, blanks and indentation.
    e.Zusatzzeilen = {T, "", "", " Höhe h = 2.40000000", " Fläche A = 6.00000000"};
    const auto block = PosListeFamilie(9, DreieckStore(), e);
    ASSERT_TRUE(block);
    // Variant B of the legend: the short separator, the heading and one line, with no blank row
    // between the legend and the extra lines.
    ErwarteZeilen(block->Zeilen,
                  {"Rechtwinkliges Dreieck", "", "",
                   "Gegeben:", " Kathete a = 3.00000000", " Winkel Alpha = 36.86989765", "",
                   "Gesucht:", " s1", " s2", " s3", "",
                   T, "", "",
                   "Rechenweg:",
                   " s1 = f1", " s1 = e1", " s1 = 1.00000000", "",
                   " s2 = f2", " s2 = e2", " s2 = 2.00000000", "",
                   " s3 = f3", " s3 = e3", " s3 = 3.00000000", "",
                   K, "Zeichenerklärung:", " Sqrt = Quadratwurzel | Tan = Tangens",
                   T, "", "", " Höhe h = 2.40000000", " Fläche A = 6.00000000"});
}

// The tail of a block after the formula groups, for the legend variants.
std::vector<std::string> NachDenFormeln(const PosBlock& b, const std::string& letzteErgebniszeile)
{
    // The match is on the whole row, including its leading blank. If the row found is the last
    // one, the result is empty.
    for (size_t k = 0; k < b.Zeilen.size(); ++k)
        if (b.Zeilen[k] == letzteErgebniszeile)
            return {b.Zeilen.begin() + static_cast<long>(k) + 1, b.Zeilen.end()};
    // An empty result is also what one caller expects, so a missing row has to be reported here or
    // that check would pass for the wrong reason.
    ADD_FAILURE() << "no line " << letzteErgebniszeile;
    return {};
}

TEST_F(RechenwegFamilieTest, EmptyLegendWritesNothingForAButTheBlankForB)
{
    SetzeUmgebung({"EN", '.', 2});
    RechenwegZeilen r = DreieckStore();
    r.Legende.clear();
    // Default inputs give no body volume and no extra lines, so whatever follows the last result
    // can only come from the legend step or the formula group.
    const FamilienEingaben ohne;
    EXPECT_TRUE(NachDenFormeln(*PosListeFamilie(7, r, ohne), " s3 = 3.00000000").empty()) << "variant A";
    EXPECT_EQ(NachDenFormeln(*PosListeFamilie(9, r, ohne), " s3 = 3.00000000"), std::vector<std::string>{""})
        << "variant B";
}

TEST_F(RechenwegFamilieTest, ParallelogramHasNoLegendAndOneBlankAfterItsGroup)
{
    SetzeUmgebung({"DE", ',', 2});
    RechenwegZeilen r = DreieckStore();  // legend set, but this member prints none
    const auto block = PosListeFamilie(8, r, {});
    // This module prints one formula group, so s1 is its last result although the store holds
    // three.
    EXPECT_EQ(NachDenFormeln(*block, " s1 = 1.00000000"), std::vector<std::string>{""});
}

struct VolumenFall {
    const char* name;
    long double laenge, flaeche;
    bool mitVolumen;
};

class KoerperVolumenTest : public RechenwegFamilieTest, public ::testing::WithParamInterface<VolumenFall> {};

TEST_P(KoerperVolumenTest, OnlyWithBothFactorsAboveZero)
{
    SetzeUmgebung({"EN", '.', 2});
    const auto& f = GetParam();
    // The texts are deliberately not numbers: the length line shows x as handed in, while the
    // volume 2 * 3 = 6.00 is computed from the numeric values.
    const auto zeilen = KoerperVolumenZeilen("Length of body", {"x", f.laenge}, {"", f.flaeche});
    if (f.mitVolumen)
        ErwarteZeilen(zeilen, {"", T, "", "Length of body = x", "Volume of the body = 6.00", ""});
    else
        EXPECT_TRUE(zeilen.empty());
}

// Both negative is the telling case: -2 * -3 is 6, so a test of the product alone would let it
// through. Each factor has to be above 0.
INSTANTIATE_TEST_SUITE_P(Faelle, KoerperVolumenTest,
                         ::testing::Values(VolumenFall{"Both", 2, 3, true}, VolumenFall{"LengthZero", 0, 3, false},
                                           VolumenFall{"AreaZero", 2, 0, false},
                                           VolumenFall{"LengthNegative", -2, -3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Module 26 skips empty store lines, so one searched value gives one row and one formula group,
// with no blank rows for unused places.
TEST_F(RechenwegFamilieTest, TruncatedPyramidWritesOnlyFilledLines)
{
    SetzeUmgebung({"EN", '.', 2});
    RechenwegZeilen r;
    r.Gegeben[1] = "L1 = 4.00";
    r.Gegeben[2] = "L2 = 2.00";
    r.Gegeben[3] = "h = 3.00";
    r.Gesucht[1] = "V";
    r.Formel[1] = "V = f";
    r.Eingesetzt[1] = "V = e";
    r.Ergebnis[1] = "V = 28.00";
    FamilienEingaben e;
    // The first extra line is empty and follows the blank that closes the formula group, which is
    // why two blanks stand before the separator.
    e.Zusatzzeilen = {"", T, "", "The lateral surface is :"};
    const auto block = PosListeFamilie(26, r, e);
    ErwarteZeilen(block->Zeilen, {"Truncated pyramid", "", "",
                                  "Given:", " L1 = 4.00", " L2 = 2.00", " h = 3.00", "",
                                  "Required:", " V", "",
                                  T, "", "",
                                  "Calculation:", " V = f", " V = e", " V = 28.00", "",
                                  "", T, "", "The lateral surface is :"});
}

TEST_F(RechenwegFamilieTest, FixedCountMembersWriteEmptyStoreLinesAsABlank)
{
    SetzeUmgebung({"DE", '.', 2});
    const auto block = PosListeFamilie(8, RechenwegZeilen{}, {});  // parallelogram: 2 given, 1 searched, 1 formula
    // Here the count is fixed and an empty store line becomes a row holding just the indentation
    // blank. The three such rows under the calculation heading are the formula, inserted and
    // result lines of the single group.
    ErwarteZeilen(block->Zeilen, {"Parallelogramm", "", "", "Gegeben:", " ", " ", "", "Gesucht:", " ", "",
                                  T, "", "", "Rechenweg:", " ", " ", " ", ""});
}

// A body keeps a value the user typed beside a sufficient set: the value
// moves to the given lines, past the member's count, and its searched line
// and formula group are gone. The ball's empty given line stays a blank.
TEST_F(RechenwegFamilieTest, ABodyListsATypedValueAmongTheGivenOnes)
{
    SetzeUmgebung({"DE", '.', 2});
    RechenwegZeilen r;
    r.Gegeben[1] = "a = 1.00";
    r.Gegeben[2] = "b = 2.00";
    r.Gegeben[3] = "h = 3.00";
    // Sits at index 4 although the prism normally has three given lines, and it still has to be
    // listed. The numbers fit a box of 1, 2 and 3: volume 6, diagonal sqrt(1 + 4 + 9) = 3.74.
    r.Gegeben[4] = "Volumen = 6.00";
    r.Gesucht[1] = "D";
    r.Formel[1] = "D = f";
    r.Eingesetzt[1] = "D = e";
    r.Ergebnis[1] = "D = 3.74";
    r.Legende = "Sqrt = Quadratwurzel";
    const auto prisma = PosListeFamilie(12, r, {});  // 3 given, 2 searched, 2 formulas
    // One of the two possible searched values is left, so one row and one group appear, with no
    // blank row in place of the volume.
    ErwarteZeilen(prisma->Zeilen, {"Prisma", "", "", "Gegeben:", " a = 1.00", " b = 2.00", " h = 3.00",
                                   " Volumen = 6.00", "", "Gesucht:", " D", "", T, "", "", "Rechenweg:", " D = f",
                                   " D = e", " D = 3.74", "", K, "Zeichenerklärung:", " Sqrt = Quadratwurzel"});
    const auto kugel = PosListeFamilie(17, RechenwegZeilen{}, {});  // 1 given, 2 searched, 2 formulas
    // With an empty store the fixed given line remains as an indented blank, while searched lines,
    // formula groups and legend vanish entirely; the block ends with the calculation heading.
    ErwarteZeilen(kugel->Zeilen, {"Kugel", "", "", "Gegeben:", " ", "", "Gesucht:", "", T, "", "", "Rechenweg:"});
}

TEST_F(RechenwegFamilieTest, TableCoversFifteenModulesAndNoOther)
{
    // Collecting the numbers in a set makes the comparison independent of the order of the table.
    std::set<int32_t> module;
    for (const auto& m : RechenwegFamilie())
        module.insert(m.ModulNr);
    EXPECT_EQ(module, (std::set<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 25, 26}));
    SetzeUmgebung({"EN", '.', 2});
    // Covers the numbers below the table, the whole gap from 18 to 24 and some above it. Each must
    // give an empty result and not a block with an empty title.
    for (int32_t n : {0, 1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 27, 50, 100})
        EXPECT_FALSE(PosListeFamilie(n, {}, {})) << n;
    // A known module returns a titled block even when its store is empty.
    EXPECT_EQ(PosListeFamilie(25, {}, {})->Titel, "Truncated cone");
}

}  // namespace
}  // namespace cf
