// Worked formulas of circle, annulus, rectangle and parallelogram as exact
// strings: every path and case written into the store as the position list
// copies it, in German and, where the formula has words, in English.

#include "texts/rechenweg_flaechen.h"

#include "texts/texts_umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// The store as lines: given, searched, each formula group, the legend.
std::vector<std::string> Zeilen(const RechenwegZeilen& z)
{
    // The letter before each text records which part of the store it came from. A correct text
    // written to the wrong group therefore still fails the comparison, because its tag or its
    // place in the list differs.
    std::vector<std::string> l;
    // Slots count from 1, and slot 0 is not read. Empty slots are skipped, so the list shows the
    // order of the given values but not their slot numbers: texts in slots 1 and 3 look the same
    // as texts in 1 and 2.
    for (int i = 1; i <= 5; ++i)
        if (!z.Gegeben[i].empty())
            l.push_back("G " + z.Gegeben[i]);
    for (int i = 1; i <= 5; ++i)
        if (!z.Gesucht[i].empty())
            l.push_back("S " + z.Gesucht[i]);
    // The formula decides whether a group appears. With a formula present, the other two lines
    // follow even when they are empty and show up as a bare tag; without one, texts left in the
    // same slot of the other two arrays go unnoticed.
    for (int i = 1; i <= 5; ++i)
        if (!z.Formel[i].empty()) {
            l.push_back("F " + z.Formel[i]);
            l.push_back("E " + z.Eingesetzt[i]);
            l.push_back("R " + z.Ergebnis[i]);
        }
    // The legend comes last and is optional. A circle worked out from its diameter expects no L
    // line, so a legend written there would add one line too many and fail the test.
    if (!z.Legende.empty())
        l.push_back("L " + z.Legende);
    return l;
}

// Circle D 10 (fields as the window shows them after the computation).
FlaechenSeite KreisSeite(bool en)
{
    // The numbers belong together: 10 * Pi = 31.416 and 10 * 10 * Pi / 4 = 78.540. One page can
    // therefore serve all circle cases, whichever of the three values counts as given.
    FlaechenSeite s;
    // Each row pairs a caption with its value as finished text. The caption comes back on the left
    // of the equals sign in the given and result lines, so it has to match the expected strings
    // letter for letter.
    s.d = {en ? "Diameter D" : "Durchmesser D", "10.000"};
    // The circumference sits in u here. The field umfang is filled by the rectangle and
    // parallelogram pages and stays unset for the circle.
    s.u = {en ? "Circumference" : "Umfang", "31.416"};
    s.flaeche = {en ? "Area" : "Fläche", "78.540"};
    return s;
}

// Annulus D 10, d 6.
FlaechenSeite RingSeite(bool en)
{
    // Area check: ( 100 - 36 ) * Pi / 4 = 50.265. Going back, 4 * 50.265 / Pi is about 64, so d is
    // the root of 100 - 64 = 36 and D the root of 64 + 36 = 100.
    FlaechenSeite s;
    s.d = {en ? "Outer diameter D" : "Außendurchmesser D", "10.000"};
    // The second row, which held the circumference for the circle, carries the inner diameter for
    // the annulus. The caption changes with the figure while the field name stays.
    s.u = {en ? "Inner diameter d" : "Innendurchmesser d", "6.000"};
    s.flaeche = {en ? "Area" : "Fläche", "50.265"};
    return s;
}

// The 3-4-5 rectangle.
FlaechenSeite ReckSeite(bool en)
{
    // All five rows are filled because every rectangle case gives two of them and expects the
    // other three. The root of 16 + 9 is 5, the area is 4 * 3 = 12 and the perimeter 2 * ( 4 + 3 )
    // = 14, so each case comes back to the same numbers.
    FlaechenSeite s;
    s.laenge = {en ? "Length L" : "Länge L", "4.000"};
    s.d = {en ? "Width b" : "Breite b", "3.000"};
    s.u = {en ? "Diagonal e" : "Eckenmaß e", "5.000"};
    s.flaeche = {en ? "Area" : "Fläche", "12.000"};
    s.umfang = {en ? "Perimeter" : "Umfang", "14.000"};
    return s;
}

// A parallelogram L 4, L1 3, b 2, area 8, perimeter 14 (each case reads only its rows).
FlaechenSeite RauteSeite(bool en)
{
    // The rows shift against the rectangle: d now holds the side length L1, and the width b has
    // moved to u. Swapping them would put 3.000 where the area formula needs 2.000, since 4 * 2 =
    // 8, while the perimeter uses the side: 2 * ( 4 + 3 ) = 14.
    FlaechenSeite s;
    s.laenge = {en ? "Length L" : "Länge L", "4.000"};
    s.d = {en ? "Side length L1" : "Seitenlänge L1", "3.000"};
    s.u = {en ? "Width b" : "Breite b", "2.000"};
    s.flaeche = {en ? "Area" : "Fläche", "8.000"};
    s.umfang = {en ? "Perimeter" : "Umfang", "14.000"};
    return s;
}

// The figure selects both the page and the function under test. The switch in the test body has no
// default branch, so a new enumerator needs its own case there; otherwise the formula case would
// stay as it was default constructed.
enum class Figur { Kreis, Kreisring, Rechteck, Raute };

// One parameter row. The name becomes part of the test's name, so it must be unique within its
// suite and free of blanks and punctuation. The lines are the complete expected list, so an extra
// line fails as well as a missing one.
struct Fall {
    const char* name;
    Figur figur;
    int fall;  // KreisQuelle / KreisringRegel as int, or the case number
    bool en;
    std::vector<std::string> zeilen;
};

// All four suites below run through this one fixture and its single test body. The suite prefix
// keeps their names apart, which is why Case1 may occur for the rectangle and again for the
// parallelogram.
class FlaechenRechenwegTest : public test::TextTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(FlaechenRechenwegTest, ExactLines)
{
    const Fall& c = GetParam();
    // The environment's language and the flag passed to the functions come from the same field, so
    // the two agree in every row. The separator is a point, yet the expected lines show Pi as
    // 3,14159 in both languages: that figure is fixed text and does not follow the setting.
    SetzeUmgebung({c.en ? "EN" : "DE", '.', 2});
    RechenwegFall f;
    // The plain int is turned back into the enum that the figure's function expects. Rectangle and
    // parallelogram take the case number as it is. A row with the wrong figure would give its
    // number a different meaning without a compile error.
    switch (c.figur) {
    case Figur::Kreis:
        f = KreisRechenweg(static_cast<KreisQuelle>(c.fall), KreisSeite(c.en), c.en);
        break;
    case Figur::Kreisring:
        f = KreisringRechenweg(static_cast<KreisringRegel>(c.fall), RingSeite(c.en), c.en);
        break;
    case Figur::Rechteck:
        f = RechteckRechenweg(c.fall, ReckSeite(c.en), c.en);
        break;
    case Figur::Raute:
        f = RauteRechenweg(c.fall, RauteSeite(c.en), c.en);
        break;
    }
    // A fresh store for each row, so no line of an earlier case can slip into the list. The
    // function above only returns the case; writing it into the numbered slots is the separate
    // step that follows, and the comparison reads the result of both.
    RechenwegZeilen z;
    RechenwegSchreiben(z, f);
    ErwarteZeilen(Zeilen(z), c.zeilen);
}

// The parameter row has one int for all figures, so the enum values are converted here and cast
// back in the test. Taking them from the enums keeps the rows right if the enumerators are ever
// renumbered.
constexpr int QD = static_cast<int>(KreisQuelle::D);
constexpr int QU = static_cast<int>(KreisQuelle::Umfang);
// Starting from the area, the diameter is found first and the circumference then uses it: the root
// of 4 * 78.540 / Pi is 10, and 10 * Pi is 31.416. The inserted circumference line ends in a blank
// in this case but not when D is given, and the strings keep that difference.
constexpr int QA = static_cast<int>(KreisQuelle::Flaeche);
// The three annulus constants name what is given: both diameters, the outer one with the area, or
// the inner one with the area.
constexpr int Dd = static_cast<int>(KreisringRegel::FlaecheAusDd);
constexpr int DA = static_cast<int>(KreisringRegel::InnenAusDA);
constexpr int dA = static_cast<int>(KreisringRegel::AussenAusdA);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kreis, FlaechenRechenwegTest, ::testing::Values(
    Fall{"FromD", Figur::Kreis, QD, false, {
        "G Durchmesser D = 10.000", "S Umfang", "S Fläche",
        "F Umfang = D * Pi", "E Umfang = 10.000 * 3,14159", "R Umfang = 31.416",
        "F Fläche = ( D * D * Pi ) / 4", "E Fläche = ( 10.000 * 10.000 * 3,14159 ) / 4", "R Fläche = 78.540"}},
    Fall{"FromU", Figur::Kreis, QU, false, {
        "G Umfang = 31.416", "S Durchmesser D", "S Fläche",
        "F Durchmesser D = U / Pi", "E Durchmesser D = 31.416 / 3,14159", "R Durchmesser D = 10.000",
        "F Fläche = ( D * D * Pi ) / 4", "E Fläche = ( 10.000 * 10.000 * Pi ) / 4", "R Fläche = 78.540"}},
    Fall{"FromAreaGerman", Figur::Kreis, QA, false, {
        "G Fläche = 78.540", "S Durchmesser D", "S Umfang",
        "F Durchmesser D = Sqrt( ( 4 * Fläche ) / Pi )", "E Durchmesser D = Sqrt( ( 4 * 78.540 ) / 3,14159 )",
        "R Durchmesser D = 10.000",
        "F Umfang = D * Pi", "E Umfang = 10.000 * 3,14159 ", "R Umfang = 31.416",
        "L Sqrt = Quadratwurzel"}},
    Fall{"FromAreaEnglish", Figur::Kreis, QA, true, {
        "G Area = 78.540", "S Diameter D", "S Circumference",
        "F Diameter D = Sqrt( ( 4 * Area ) / Pi )", "E Diameter D = Sqrt( ( 4 * 78.540 ) / 3,14159 )",
        "R Diameter D = 10.000",
        "F Circumference = D * Pi", "E Circumference = 10.000 * 3,14159 ", "R Circumference = 31.416",
        "L Sqrt = square root"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Just the two cases that solve for a diameter take a root, so just they expect a legend line.
// Blanks count: the area formula has "/4 )" in its second half while the inserted line has "/ 4
// )", and the outer diameter's inserted line has two blanks after 50.265.
INSTANTIATE_TEST_SUITE_P(Kreisring, FlaechenRechenwegTest, ::testing::Values(
    Fall{"AreaFromDd", Figur::Kreisring, Dd, false, {
        "G Außendurchmesser D = 10.000", "G Innendurchmesser d = 6.000", "S Fläche",
        "F Fläche = ( ( D * D * Pi ) / 4 ) - ( ( d * d * Pi ) /4 )",
        "E Fläche = ( ( 10.000 * 10.000 * 3,14159 ) / 4 ) - ( ( 6.000 * 6.000 * 3,14159 ) / 4 )",
        "R Fläche = 50.265"}},
    Fall{"InnerGerman", Figur::Kreisring, DA, false, {
        "G Außendurchmesser D = 10.000", "G Fläche = 50.265", "S Innendurchmesser d",
        "F Innendurchmesser d = Sqrt( ( D * D ) - (( 4 * Fläche ) / Pi ) )",
        "E Innendurchmesser d = Sqrt( ( 10.000 * 10.000 ) - (( 4 * 50.265 ) / 3,14159 ) )",
        "R Innendurchmesser d = 6.000", "L Sqrt = Quadratwurzel"}},
    Fall{"InnerEnglish", Figur::Kreisring, DA, true, {
        "G Outer diameter D = 10.000", "G Area = 50.265", "S Inner diameter d",
        "F Inner diameter d = Sqrt( ( D * D ) - (( 4 * Area ) / Pi ) )",
        "E Inner diameter d = Sqrt( ( 10.000 * 10.000 ) - (( 4 * 50.265 ) / 3,14159 ) )",
        "R Inner diameter d = 6.000", "L Sqrt = square root"}},
    Fall{"OuterGerman", Figur::Kreisring, dA, false, {
        "G Innendurchmesser d = 6.000", "G Fläche = 50.265", "S Außendurchmesser D",
        "F Außendurchmesser D = Sqrt( (( 4 * Fläche ) / Pi ) + ( d * d ) )",
        "E Außendurchmesser D = Sqrt( (( 4 * 50.265  ) / 3,14159 ) + ( 6.000 * 6.000 ) )",
        "R Außendurchmesser D = 10.000", "L Sqrt = Quadratwurzel"}},
    Fall{"OuterEnglish", Figur::Kreisring, dA, true, {
        "G Inner diameter d = 6.000", "G Area = 50.265", "S Outer diameter D",
        "F Outer diameter D = Sqrt( (( 4 * Area ) / Pi ) + ( d * d ) )",
        "E Outer diameter D = Sqrt( (( 4 * 50.265  ) / 3,14159 ) + ( 6.000 * 6.000 ) )",
        "R Outer diameter D = 10.000", "L Sqrt = square root"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The groups r1 (diagonal), r2 (area), r3 (perimeter) in German.
const char* const kR1[] = {"F Eckenmaß e = Sqrt( ( L * L ) + ( b * b ) )",
                           "E Eckenmaß e = Sqrt( ( 4.000 * 4.000 ) + ( 3.000 * 3.000 ) )", "R Eckenmaß e = 5.000"};
// These groups are shared by the German rows, whose wording for them is the same whichever side
// was solved first. The English rows spell their lines out, because captions and results differ
// there.
const char* const kR2[] = {"F Fläche = L * b", "E Fläche = 4.000 * 3.000", "R Fläche = 12.000"};
// The perimeter group is left out of cases 4 and 7, where the perimeter is given. In the same way
// the area group is missing from cases 3 and 6, and the diagonal group from cases 2 and 5.
const char* const kR3[] = {"F Umfang = 2*( L + b )", "E Umfang = 2*( 4.000 + 3.000 )", "R Umfang = 14.000"};

// The missing side is solved first, because the groups after it need both sides; then follow
// diagonal, area and perimeter, without the one that was given. Case 4 runs b = ( 14 - 2 * 4 ) / 2
// = 3, then the diagonal, then the area. Every case takes a root somewhere, so each ends with the
// legend.
INSTANTIATE_TEST_SUITE_P(Rechteck, FlaechenRechenwegTest, ::testing::Values(
    Fall{"Case1", Figur::Rechteck, 1, false, {
        "G Länge L = 4.000", "G Breite b = 3.000", "S Eckenmaß e", "S Fläche", "S Umfang",
        kR1[0], kR1[1], kR1[2], kR2[0], kR2[1], kR2[2], kR3[0], kR3[1], kR3[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case2", Figur::Rechteck, 2, false, {
        "G Länge L = 4.000", "G Eckenmaß e = 5.000", "S Breite b", "S Fläche", "S Umfang",
        "F Breite b = Sqrt( ( Eckenmaß * Eckenmaß ) - ( L * L ) )",
        "E Breite b = Sqrt( ( 5.000 * 5.000 ) - ( 4.000 * 4.000 ) )", "R Breite b = 3.000",
        kR2[0], kR2[1], kR2[2], kR3[0], kR3[1], kR3[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case3", Figur::Rechteck, 3, false, {
        "G Länge L = 4.000", "G Fläche = 12.000", "S Breite b", "S Eckenmaß e", "S Umfang",
        "F Breite b = Fläche / L", "E Breite b = 12.000 / 4.000", "R Breite b = 3.000",
        kR1[0], kR1[1], kR1[2], kR3[0], kR3[1], kR3[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case4", Figur::Rechteck, 4, false, {
        "G Länge L = 4.000", "G Umfang = 14.000", "S Breite b", "S Eckenmaß e", "S Fläche",
        "F Breite b = ( Umfang - ( 2 * L ) ) / 2", "E Breite b = ( 14.000 - ( 2 * 4.000 ) ) / 2", "R Breite b = 3.000",
        kR1[0], kR1[1], kR1[2], kR2[0], kR2[1], kR2[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case5", Figur::Rechteck, 5, false, {
        "G Breite b = 3.000", "G Eckenmaß e = 5.000", "S Länge L", "S Fläche", "S Umfang",
        "F Länge L = Sqrt( ( Eckenmaß * Eckenmaß ) - ( b * b ) )",
        "E Länge L = Sqrt( ( 5.000 * 5.000 ) - ( 3.000 * 3.000 ) )", "R Länge L = 4.000",
        kR2[0], kR2[1], kR2[2], kR3[0], kR3[1], kR3[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case6", Figur::Rechteck, 6, false, {
        "G Breite b = 3.000", "G Fläche = 12.000", "S Länge L", "S Eckenmaß e", "S Umfang",
        "F Länge L = Fläche / b", "E Länge L = 12.000 / 3.000", "R Länge L = 4.000",
        kR1[0], kR1[1], kR1[2], kR3[0], kR3[1], kR3[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case7", Figur::Rechteck, 7, false, {
        "G Breite b = 3.000", "G Umfang = 14.000", "S Länge L", "S Eckenmaß e", "S Fläche",
        "F Länge L = ( Umfang - ( 2 * b ) ) / 2", "E Länge L = ( 14.000 - ( 2 * 3.000 ) ) / 2", "R Länge L = 4.000",
        kR1[0], kR1[1], kR1[2], kR2[0], kR2[1], kR2[2], "L Sqrt = Quadratwurzel"}},
    Fall{"Case1English", Figur::Rechteck, 1, true, {
        "G Length L = 4.000", "G Width b = 3.000", "S Diagonal e", "S Area", "S Perimeter",
        "F Diagonal e = Sqrt( ( L * L ) + ( b * b ) )",
        "E Diagonal e = Sqrt( ( 4.000 * 4.000 ) + ( 3.000 * 3.000 ) )", "R Diagonal e = 5.000",
        "F Area = L * b", "E Area = 4.000 * 3.000", "R Area = 12.000",
        "F Perimeter = 2*( L + b )", "E Perimeter = 2*( 4.000 + 3.000 )", "R Perimeter = 14.000", "L Sqrt = square root"}},
    Fall{"Case2English", Figur::Rechteck, 2, true, {
        "G Length L = 4.000", "G Diagonal e = 5.000", "S Width b", "S Area", "S Perimeter",
        "F Width b = Sqrt( ( Diagonal * Diagonal ) - ( L * L ) )",
        "E Width b = Sqrt( ( 5.000 * 5.000 ) - ( 4.000 * 4.000 ) )", "R Width b = 3.000",
        "F Area = L * b", "E Area = 4.000 * 3.000", "R Area = 12.000",
        "F Perimeter = 2*( L + b )", "E Perimeter = 2*( 4.000 + 3.000 )", "R Perimeter = 14.000", "L Sqrt = square root"}},
    Fall{"Case3English", Figur::Rechteck, 3, true, {
        "G Length L = 4.000", "G Area = 12.000", "S Width b", "S Diagonal e", "S Perimeter",
        "F Width b = Area / L", "E Width b = 12.000 / 4.000", "R Width b = 3.000",
        "F Diagonal e = Sqrt( ( L * L ) + ( b * b ) )",
        "E Diagonal e = Sqrt( ( 4.000 * 4.000 ) + ( 3.000 * 3.000 ) )", "R Diagonal e = 5.000",
        "F Perimeter = 2*( L + b )", "E Perimeter = 2*( 4.000 + 3.000 )", "R Perimeter = 14.000", "L Sqrt = square root"}},
    Fall{"Case6English", Figur::Rechteck, 6, true, {
        "G Width b = 3.000", "G Area = 12.000", "S Length L", "S Diagonal e", "S Perimeter",
        "F Length L = Area / b", "E Length L = 12.000 / 3.000", "R Length L = 4.000",
        "F Diagonal e = Sqrt( ( L * L ) + ( b * b ) )",
        "E Diagonal e = Sqrt( ( 4.000 * 4.000 ) + ( 3.000 * 3.000 ) )", "R Diagonal e = 5.000",
        "F Perimeter = 2*( L + b )", "E Perimeter = 2*( 4.000 + 3.000 )", "R Perimeter = 14.000", "L Sqrt = square root"}},
    Fall{"Case7English", Figur::Rechteck, 7, true, {
        "G Width b = 3.000", "G Perimeter = 14.000", "S Length L", "S Diagonal e", "S Area",
        "F Length L = ( Perimeter - ( 2 * b ) ) / 2", "E Length L = ( 14.000 - ( 2 * 3.000 ) ) / 2", "R Length L = 4.000",
        "F Diagonal e = Sqrt( ( L * L ) + ( b * b ) )",
        "E Diagonal e = Sqrt( ( 4.000 * 4.000 ) + ( 3.000 * 3.000 ) )", "R Diagonal e = 5.000",
        "F Area = L * b", "E Area = 4.000 * 3.000", "R Area = 12.000", "L Sqrt = square root"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case has two given values and one searched one. Cases 1, 4 and 5 turn the perimeter formula
// around, cases 2, 3 and 6 the area formula: 14 / 2 - 4 = 3 for the side, 8 / 4 = 2 for the width.
// Unlike the rectangle, the formulas carry whole captions instead of single letters, and with no
// root there is no legend.
INSTANTIATE_TEST_SUITE_P(Raute, FlaechenRechenwegTest, ::testing::Values(
    Fall{"Case1", Figur::Raute, 1, false, {"G Länge L = 4.000", "G Seitenlänge L1 = 3.000", "S Umfang",
        "F Umfang = 2 * ( Länge L + Seitenlänge L1 )", "E Umfang = 2 * ( 4.000 + 3.000 )", "R Umfang = 14.000"}},
    Fall{"Case2", Figur::Raute, 2, false, {"G Länge L = 4.000", "G Breite b = 2.000", "S Fläche",
        "F Fläche = Länge L * Breite b", "E Fläche = 4.000 * 2.000", "R Fläche = 8.000"}},
    Fall{"Case3", Figur::Raute, 3, false, {"G Länge L = 4.000", "G Fläche = 8.000", "S Breite b",
        "F Breite b = Fläche / Länge L", "E Breite b = 8.000 / 4.000", "R Breite b = 2.000"}},
    Fall{"Case4", Figur::Raute, 4, false, {"G Länge L = 4.000", "G Umfang = 14.000", "S Seitenlänge L1",
        "F Seitenlänge L1 = ( Umfang / 2 ) - Länge L", "E Seitenlänge L1 = ( 14.000 / 2 ) - 4.000",
        "R Seitenlänge L1 = 3.000"}},
    Fall{"Case5", Figur::Raute, 5, false, {"G Seitenlänge L1 = 3.000", "G Umfang = 14.000", "S Länge L",
        "F Länge L = ( Umfang / 2 ) - Seitenlänge L1", "E Länge L = ( 14.000 / 2 ) - 3.000", "R Länge L = 4.000"}},
    Fall{"Case6", Figur::Raute, 6, false, {"G Breite b = 2.000", "G Fläche = 8.000", "S Länge L",
        "F Länge L = Fläche / Breite b", "E Länge L = 8.000 / 2.000", "R Länge L = 4.000"}},
    Fall{"Case1English", Figur::Raute, 1, true, {"G Length L = 4.000", "G Side length L1 = 3.000", "S Perimeter",
        "F Perimeter = 2 * ( Length L + Side length L1 )", "E Perimeter = 2 * ( 4.000 + 3.000 )", "R Perimeter = 14.000"}},
    Fall{"Case2English", Figur::Raute, 2, true, {"G Length L = 4.000", "G Width b = 2.000", "S Area",
        "F Area = Length L * Width b", "E Area = 4.000 * 2.000", "R Area = 8.000"}},
    Fall{"Case3English", Figur::Raute, 3, true, {"G Length L = 4.000", "G Area = 8.000", "S Width b",
        "F Width b = Area / Length L", "E Width b = 8.000 / 4.000", "R Width b = 2.000"}},
    Fall{"Case4English", Figur::Raute, 4, true, {"G Length L = 4.000", "G Perimeter = 14.000", "S Side length L1",
        "F Side length L1 = ( Perimeter / 2 ) - Length L", "E Side length L1 = ( 14.000 / 2 ) - 4.000",
        "R Side length L1 = 3.000"}},
    Fall{"Case5English", Figur::Raute, 5, true, {"G Side length L1 = 3.000", "G Perimeter = 14.000", "S Length L",
        "F Length L = ( Perimeter / 2 ) - Side length L1", "E Length L = ( 14.000 / 2 ) - 3.000", "R Length L = 4.000"}},
    Fall{"Case6English", Figur::Raute, 6, true, {"G Width b = 2.000", "G Area = 8.000", "S Length L",
        "F Length L = Area / Width b", "E Length L = 8.000 / 2.000", "R Length L = 4.000"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace cf
