/*
 * Checks the wording of the function legends and how the lines of a worked solution are written to
 * the store and cleared from it. The legend depends on the language in G, so tests that compare
 * one set the environment first. RechenwegSchreiben fills the shared store G.Rechenweg or, in its
 * other form, a store passed in. It touches only the lines a case names, which is why a second
 * case must be preceded by RechenwegLoeschen.
 */
#include "texts/rechenweg.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::SetzeUmgebung;

class RechenwegTest : public test::TextTest {};

// ---- FunktionsLegende ---------------------------------------------------------

struct LegendenFall {
    // One function word in its two accepted spellings. Both must give the same legend, which
    // begins with the capitalised form.
    const char* name;
    const char* klein;
    const char* gross;
    const char* englisch;
    const char* deutsch;
};

class FunktionsLegendeTest : public RechenwegTest, public ::testing::WithParamInterface<LegendenFall> {};

// Switches the language between the two halves of one test, which shows that the legend is chosen
// at each call and not kept from the first.
TEST_P(FunktionsLegendeTest, BothSpellingsInBothLanguages)
{
    const auto& f = GetParam();
    SetzeUmgebung({"EN", '.', 2});
    EXPECT_EQ(FunktionsLegende(f.klein), f.englisch);
    EXPECT_EQ(FunktionsLegende(f.gross), f.englisch);
    SetzeUmgebung({"DE", ',', 2});
    EXPECT_EQ(FunktionsLegende(f.klein), f.deutsch);
    EXPECT_EQ(FunktionsLegende(f.gross), f.deutsch);
}

INSTANTIATE_TEST_SUITE_P(
    Woerter, FunktionsLegendeTest,
    ::testing::Values(LegendenFall{"Sqrt", "sqrt", "Sqrt", "Sqrt = square root", "Sqrt = Quadratwurzel"},
                      LegendenFall{"Cot", "cot", "Cot", "Cot = cotangent", "Cot = Cotangens"},
                      LegendenFall{"Arctan", "arctan", "Arctan", "Arctan = arctangent", "Arctan = Arcustangens"},
                      LegendenFall{"Sin", "sin", "Sin", "Sin = sine", "Sin = Sinus"},
                      LegendenFall{"Tan", "tan", "Tan", "Tan = tangent", "Tan = Tangens"},
                      LegendenFall{"Arccos", "arccos", "Arccos", "Arccos = arccosine", "Arccos = Arcuscosinus"},
                      LegendenFall{"Arcsin", "arcsin", "Arcsin", "Arcsin = arcsine", "Arcsin = Arcussinus"},
                      LegendenFall{"Cos", "cos", "Cos", "Cos = cosine", "Cos = Cosinus"}),
    [](const auto& info) { return std::string(info.param.name); });

// The word must match exactly: full capitals, a trailing blank or an unknown function give an
// empty legend, not an error.
TEST_F(RechenwegTest, LegendOfOtherSpellingsAndEmptyWordIsEmpty)
{
    SetzeUmgebung({"EN", '.', 2});
    EXPECT_EQ(FunktionsLegende(""), "");
    EXPECT_EQ(FunktionsLegende("SQRT"), "");
    EXPECT_EQ(FunktionsLegende("Sqrt "), "");
    EXPECT_EQ(FunktionsLegende("log"), "");
}

// The comparison is case-sensitive and German is the fallback, so "en" and an empty language both
// give German text.
TEST_F(RechenwegTest, AnyLanguageOtherThanExactlyENIsGerman)
{
    SetzeUmgebung({"en", '.', 2});
    EXPECT_EQ(FunktionsLegende("Sqrt"), "Sqrt = Quadratwurzel");
    G.Sprache = "";
    EXPECT_EQ(FunktionsLegende("Arctan"), "Arctan = Arcustangens");
}

// ---- RechenwegLoeschen -------------------------------------------------------

TEST_F(RechenwegTest, LoeschenEmptiesAll29LinesOfTheSharedStore)
{
    // A reference to the global store, so the checks below see what RechenwegLoeschen did to it.
    auto& r = G.Rechenweg;
    for (int i = 1; i <= 8; ++i)
        r.Gegeben[i] = "g";
    for (int i = 1; i <= 5; ++i) {
        r.Gesucht[i] = "s";
        r.Eingesetzt[i] = "e";
        r.Formel[i] = "f";
        r.Ergebnis[i] = "r";
    }
    r.Legende = "l";
    RechenwegLoeschen();
    // The check starts at 0 although filling started at 1, so the unused first element must be
    // empty too. The lines in use are 8 + 4 * 5 + 1 = 29.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(r.Gegeben[i], "") << i;
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(r.Gesucht[i], "") << i;
        EXPECT_EQ(r.Eingesetzt[i], "") << i;
        EXPECT_EQ(r.Formel[i], "") << i;
        EXPECT_EQ(r.Ergebnis[i], "") << i;
    }
    EXPECT_EQ(r.Legende, "");
}

// ---- RechenwegSchreiben: the shape every builder follows -----------------------

RechenwegFall KreisAusFlaeche()
{
    RechenwegFall f;
    f.Gegeben = {{"Fläche A", "78,54"}};
    // Each text brings its own " = ", because the caption is put directly in front of it; the
    // result is the bare value. The numbers fit: 78.54 * 4 / 3.14159 is about 100, its root 10,
    // and 10 * 3.14159 gives 31.42.
    f.Gesucht = {{"Durchmesser D", " = Sqrt(( A * 4 ) / Pi )", " = Sqrt(( 78,54 * 4 ) / 3,14159 )", "10,00"},
                 {"Umfang U", " = D * Pi", " = 10,00 * 3,14159", "31,42"}};
    f.Funktionswoerter = {"Sqrt"};
    return f;
}

TEST_F(RechenwegTest, SchreibenBuildsTripletsFromTheSearchedCaption)
{
    SetzeUmgebung({"DE", ',', 2});
    RechenwegSchreiben(KreisAusFlaeche());
    const auto& r = G.Rechenweg;
    EXPECT_EQ(r.Gegeben[1], "Fläche A = 78,54");
    EXPECT_EQ(r.Gesucht[1], "Durchmesser D");
    EXPECT_EQ(r.Formel[1], "Durchmesser D = Sqrt(( A * 4 ) / Pi )");
    EXPECT_EQ(r.Eingesetzt[1], "Durchmesser D = Sqrt(( 78,54 * 4 ) / 3,14159 )");
    EXPECT_EQ(r.Ergebnis[1], "Durchmesser D = 10,00");
    EXPECT_EQ(r.Formel[2], "Umfang U = D * Pi");
    EXPECT_EQ(r.Ergebnis[2], "Umfang U = 31,42");
    EXPECT_EQ(r.Legende, "Sqrt = Quadratwurzel");
}

TEST_F(RechenwegTest, SchreibenKeepsUnnamedLinesAndJoinsLegends)
{
    SetzeUmgebung({"EN", '.', 2});
    auto& r = G.Rechenweg;
    // Old lines are planted where the case below writes nothing, so that any clearing by
    // RechenwegSchreiben would show.
    r.Gegeben[2] = "old given";
    r.Formel[3] = "old formula";
    r.Legende = "old legend";

    RechenwegFall ohneWoerter;
    ohneWoerter.Gegeben = {{"Side a", ""}};
    ohneWoerter.Gesucht = {{"Area A", " = a * a", " =  * ", ""}};
    RechenwegSchreiben(ohneWoerter);
    EXPECT_EQ(r.Gegeben[1], "Side a = ") << "an empty field leaves the line ending in \" = \"";
    EXPECT_EQ(r.Ergebnis[1], "Area A = ");
    EXPECT_EQ(r.Gegeben[2], "old given");
    EXPECT_EQ(r.Formel[3], "old formula");
    EXPECT_EQ(r.Legende, "old legend") << "a case without function words keeps the legend";

    // The same case with three words now replaces the old legend instead of adding to it. The
    // legends keep the order of the words, joined by " | ", and either spelling may be used.
    RechenwegFall zweiWoerter = ohneWoerter;
    zweiWoerter.Funktionswoerter = {"Tan", "sqrt", "Arccos"};
    RechenwegSchreiben(zweiWoerter);
    EXPECT_EQ(r.Legende, "Tan = tangent | Sqrt = square root | Arccos = arccosine");
}

// Eight given lines (a body lists every typed value), five of each other block.
TEST_F(RechenwegTest, SchreibenIgnoresEntriesBeyondTheStoresLines)
{
    RechenwegZeilen r;
    RechenwegFall f;
    // Nine entries overrun both limits, the 8 given lines and the 5 of the other blocks.
    for (int k = 1; k <= 9; ++k) {
        f.Gegeben.push_back({"g" + std::to_string(k), "1"});
        f.Gesucht.push_back({"s" + std::to_string(k), " = x", " = 1", "1"});
    }
    RechenwegSchreiben(r, f);
    // The sizes count the unused index 0, hence 9 and 6. ASSERT stops the test before an element
    // outside the store is read.
    ASSERT_EQ(r.Gegeben.size(), 9u);
    EXPECT_EQ(r.Gegeben[8], "g8 = 1");
    ASSERT_EQ(r.Ergebnis.size(), 6u);
    EXPECT_EQ(r.Ergebnis[5], "s5 = 1");
    EXPECT_EQ(r.Gegeben[0], "") << "index 0 is not a line of the store";
}

TEST_F(RechenwegTest, ClearingBeforeASecondCaseLeavesNoLineOfTheFirst)
{
    // The module rule: each case that solves clears the store first.
    SetzeUmgebung({"DE", ',', 2});
    RechenwegSchreiben(KreisAusFlaeche());
    RechenwegFall klein;
    klein.Gegeben = {{"Durchmesser D", "10,00"}};
    klein.Gesucht = {{"Fläche A", " = ( D * D * Pi ) / 4", " = ( 10,00 * 10,00 * 3,14159 ) / 4", "78,54"}};
    RechenwegLoeschen();
    RechenwegSchreiben(klein);
    const auto& r = G.Rechenweg;
    EXPECT_EQ(r.Gesucht[1], "Fläche A");
    EXPECT_EQ(r.Gesucht[2], "");
    EXPECT_EQ(r.Ergebnis[2], "");
    EXPECT_EQ(r.Legende, "");
}

}  // namespace
}  // namespace cf
