/*
 * Checks the exact wording of the texts for a circular segment along two paths. On the first, a
 * page of captions and field texts plus a case number goes through KreisabschnittRechenwegFall,
 * RechenwegSchreiben spreads the result over the slots of a RechenwegZeilen, and the slots are
 * compared. On the second, four areas and a body length go through KreisabschnittFlaechenZeilen
 * and come back as one flat list. Language, separator and decimals are shared state, so tests that
 * depend on them set them before they build a text.
 */
#include "texts/kreisabschnitt_texte.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// The page as it shows r 10, alpha 60 in each language.
KreisabschnittSeitenTexte Seite(bool englisch)
{
    KreisabschnittSeitenTexte t;
    t.labelRadius = "Radius r";
    t.labelAlpha = englisch ? "Angle alpha" : "Winkel Alpha";
    t.labelSehne = englisch ? "Chord length s" : "Sehnenlänge s";
    t.labelBogen = englisch ? "Arc length b" : "Bogenlänge b";
    t.labelHoehe = englisch ? "Height h" : "Höhe h";
    // Letters instead of numbers make each insertion visible: the chord formula r * 2 * Sin( Alpha
    // / 2 ) has to come out as R * 2 * Sin( A / 2 ), and two swapped fields would change the line.
    t.radius = "R";
    t.alpha = "A";
    t.sehne = "S";
    t.bogen = "B";
    t.hoehe = "H";
    return t;
}

// One row: a case number and a language with the lines they have to give. Cases 1, 2, 3, 10 and 11
// have a row in both languages; of 4 to 9 the even ones are listed in English and the odd ones in
// German, and PairedCasesWriteTheSameLines ties each even case to the odd one after it.
struct FallZeilen {
    const char* name;
    int fall;
    bool englisch;
    // Each of the four lists holds slots 1 to 3 in order. An empty string is a real expectation:
    // two given values leave the third slot empty.
    std::vector<std::string> gegeben;
    std::vector<std::string> formel;
    std::vector<std::string> eingesetzt;
    std::vector<std::string> ergebnis;
    // All entries in one string, joined by " | ". It names only the functions that the case's
    // formulas use, so case 4 has just Arcsin.
    std::string legende;
};

class KreisabschnittRechenwegTest : public test::TextTest, public ::testing::WithParamInterface<FallZeilen> {};

TEST_P(KreisabschnittRechenwegTest, ExactLines)
{
    const FallZeilen& c = GetParam();
    // The language enters twice, as shared state and as the flag passed below; both come from the
    // row, so they cannot disagree. The separator is '.', yet the expected lines show Pi as
    // 3,14159: that text is fixed and does not follow the setting.
    SetzeUmgebung({c.englisch ? "EN" : "DE", '.', 3});
    RechenwegZeilen z;
    RechenwegSchreiben(z, KreisabschnittRechenwegFall(c.fall, Seite(c.englisch), c.englisch));
    ErwarteZeilen({z.Gegeben[1], z.Gegeben[2], z.Gegeben[3]}, c.gegeben);
    ErwarteZeilen({z.Formel[1], z.Formel[2], z.Formel[3]}, c.formel);
    ErwarteZeilen({z.Eingesetzt[1], z.Eingesetzt[2], z.Eingesetzt[3]}, c.eingesetzt);
    ErwarteZeilen({z.Ergebnis[1], z.Ergebnis[2], z.Ergebnis[3]}, c.ergebnis);
    EXPECT_EQ(z.Legende, c.legende);
}

// Inserted forms shared by several cases.
const std::string kB3 = " = ( R * 3,14159 * A ) / 180";
// kH2 and kH11 differ by one blank: this one has it after Sqrt, the other has not. Cases 1, 2, 8
// and 9 write the first form, 10 and 11 the second, and since lines are compared exactly the two
// cannot be merged.
const std::string kH2 = " = R - Sqrt ( R * R - (( S / 2 ) * ( S / 2 )) )";
const std::string kS4 = " = R * 2 * Sin( A / 2 )";
const std::string kH11 = " = R - Sqrt( R * R - (( S / 2 ) * ( S / 2 )) )";

// clang-format off
const FallZeilen kFaelle[] = {
    {"C1_En", 1, true, {"Angle alpha = A", "Chord length s = S", ""},
     {"Radius r = Chord / 2 / Sin( Alpha / 2 )", "Height h = r - Sqrt ( r * r - (( Chord / 2 ) * ( Chord / 2)) )",
      "Arc length b = ( r * Pi * Alpha ) / 180"},
     {"Radius r = S / 2 / Sin( A / 2 )", "Height h" + kH2, "Arc length b" + kB3},
     {"Radius r = R", "Height h = H", "Arc length b = B"}, "Sin = sine | Sqrt = square root"},
    {"C1_De", 1, false, {"Winkel Alpha = A", "Sehnenlänge s = S", ""},
     {"Radius r = Sehne / 2 / Sin( Alpha / 2 )", "Höhe h = r - Sqrt ( r * r - (( Sehne / 2 ) * ( Sehne / 2)) )",
      "Bogenlänge b = ( r * Pi * Alpha ) / 180"},
     {"Radius r = S / 2 / Sin( A / 2 )", "Höhe h" + kH2, "Bogenlänge b" + kB3},
     {"Radius r = R", "Höhe h = H", "Bogenlänge b = B"}, "Sin = Sinus | Sqrt = Quadratwurzel"},
    {"C2_En", 2, true, {"Radius r = R", "Angle alpha = A", ""},
     {"Chord length s = r * 2 * Sin( Alpha / 2 )", "Height h = r - Sqrt ( r * r - (( Chord / 2 ) * ( Chord / 2)) )",
      "Arc length b = ( r * Pi * Alpha ) / 180"},
     {"Chord length s" + kS4, "Height h" + kH2, "Arc length b" + kB3},
     {"Chord length s = S", "Height h = H", "Arc length b = B"}, "Sin = sine | Sqrt = square root"},
    {"C2_De", 2, false, {"Radius r = R", "Winkel Alpha = A", ""},
     {"Sehnenlänge s = r * 2 * Sin( Alpha / 2 )", "Höhe h = r - Sqrt ( r * r - (( Sehne / 2 ) * ( Sehne / 2)) )",
      "Bogenlänge b = ( r * Pi * Alpha ) / 180"},
     {"Sehnenlänge s" + kS4, "Höhe h" + kH2, "Bogenlänge b" + kB3},
     {"Sehnenlänge s = S", "Höhe h = H", "Bogenlänge b = B"}, "Sin = Sinus | Sqrt = Quadratwurzel"},
    {"C3_En", 3, true, {"Angle alpha = A", "Height h = H", ""},
     {"Radius r = Height h / ( 1 - Cos( Alpha / 2 ))", "Chord length s = r * 2 * Sin( Alpha / 2 )",
      "Arc length b = ( r * Pi * Alpha ) / 180"},
     {"Radius r = H / ( 1 - Cos( A / 2 ))", "Chord length s" + kS4, "Arc length b" + kB3},
     {"Radius r = R", "Chord length s = S", "Arc length b = B"}, "Sin = sine | Cos = cosine"},
    {"C3_De", 3, false, {"Winkel Alpha = A", "Höhe h = H", ""},
     {"Radius r = Höhe h / ( 1 - Cos( Alpha / 2 ))", "Sehnenlänge s = r * 2 * Sin( Alpha / 2 )",
      "Bogenlänge b = ( r * Pi * Alpha ) / 180"},
     {"Radius r = H / ( 1 - Cos( A / 2 ))", "Sehnenlänge s" + kS4, "Bogenlänge b" + kB3},
     {"Radius r = R", "Sehnenlänge s = S", "Bogenlänge b = B"}, "Sin = Sinus | Cos = Cosinus"},
    {"C4_En", 4, true, {"Chord length s = S", "Height h = H", ""},
     {"Radius r = ( Height / 2 ) + ( Chord * Chord / ( 8 * Height ))", "Angle alpha = 2 * Arcsin( Chord / ( r * 2))",
      "Arc length b = ( r * Pi * Alpha ) / 180"},
     {"Radius r = ( H / 2 ) + ( S * S / ( 8 * H ))", "Angle alpha = 2 * Arcsin( S / ( R * 2 ))", "Arc length b" + kB3},
     {"Radius r = R", "Angle alpha = A", "Arc length b = B"}, "Arcsin = arcsine"},
    {"C5_De", 5, false, {"Sehnenlänge s = S", "Höhe h = H", ""},
     {"Radius r = ( Höhe / 2 ) + ( Sehne * Sehne / ( 8 * Höhe ))", "Winkel Alpha = 2 * Arcsin( Sehne / ( r * 2))",
      "Bogenlänge b = ( r * Pi * Alpha ) / 180"},
     {"Radius r = ( H / 2 ) + ( S * S / ( 8 * H ))", "Winkel Alpha = 2 * Arcsin( S / ( R * 2 ))", "Bogenlänge b" + kB3},
     {"Radius r = R", "Winkel Alpha = A", "Bogenlänge b = B"}, "Arcsin = Arcussinus"},
    {"C6_En", 6, true, {"Radius r = R", "Height h = H", ""},
     {"Chord length s = 2 * Sqrt( 2 * Height * r - Height * Height )", "Angle alpha = 2 * Arcsin( Chord / ( r * 2))",
      "Arc length b = ( r * Pi * Alpha ) / 180"},
     {"Chord length s = 2 * Sqrt( 2 * H * R - H * H )", "Angle alpha = 2 * Arcsin( S / ( R * 2 ))", "Arc length b" + kB3},
     {"Chord length s = S", "Angle alpha = A", "Arc length b = B"}, "Arcsin = arcsine | Sqrt = square root"},
    {"C7_De", 7, false, {"Radius r = R", "Höhe h = H", ""},
     {"Sehnenlänge s = 2 * Sqrt( 2 * Höhe * r - Höhe * Höhe )", "Winkel Alpha = 2 * Arcsin( Sehne / ( r * 2))",
      "Bogenlänge b = ( r * Pi * Alpha ) / 180"},
     {"Sehnenlänge s = 2 * Sqrt( 2 * H * R - H * H )", "Winkel Alpha = 2 * Arcsin( S / ( R * 2 ))", "Bogenlänge b" + kB3},
     {"Sehnenlänge s = S", "Winkel Alpha = A", "Bogenlänge b = B"}, "Arcsin = Arcussinus | Sqrt = Quadratwurzel"},
    {"C8_En", 8, true, {"Radius r = R", "Chord length s = S", ""},
     {"Angle alpha = 2 * Arcsin( Chord / ( r * 2 ))", "Height h = r - Sqrt ( r * r - (( Chord / 2 ) * ( Chord / 2)) )",
      "Arc length b = ( r * Pi * Alpha ) / 180"},
     {"Angle alpha = 2 * Arcsin( S / ( R * 2 ))", "Height h" + kH2, "Arc length b" + kB3},
     {"Angle alpha = A", "Height h = H", "Arc length b = B"}, "Arcsin = arcsine | Sqrt = square root"},
    {"C9_De", 9, false, {"Radius r = R", "Sehnenlänge s = S", ""},
     {"Winkel Alpha = 2 * Arcsin( Sehne / ( r * 2 ))", "Höhe h = r - Sqrt ( r * r - (( Sehne / 2 ) * ( Sehne / 2)) )",
      "Bogenlänge b = ( r * Pi * Alpha ) / 180"},
     {"Winkel Alpha = 2 * Arcsin( S / ( R * 2 ))", "Höhe h" + kH2, "Bogenlänge b" + kB3},
     {"Winkel Alpha = A", "Höhe h = H", "Bogenlänge b = B"}, "Arcsin = Arcussinus | Sqrt = Quadratwurzel"},
    {"C10_En", 10, true, {"Angle alpha = A", "Arc length b = B", ""},
     {"Radius r = ( Arc length * 180 ) / ( Alpha * Pi )", "Chord length s = r * 2 * Sin( Alpha / 2 )",
      "Height h = r - Sqrt( r * r - (( Chord / 2) * ( Chord / 2 )) )"},
     {"Radius r = ( B * 180 ) / ( A * 3,14159 )", "Chord length s" + kS4, "Height h" + kH11},
     {"Radius r = R", "Chord length s = S", "Height h = H"}, "Sin = sine | Sqrt = square root"},
    {"C10_De", 10, false, {"Winkel Alpha = A", "Bogenlänge b = B", ""},
     {"Radius r = ( Bogenmaß * 180 ) / ( Alpha * Pi )", "Sehnenlänge s = r * 2 * Sin( Alpha / 2 )",
      "Höhe h = r - Sqrt( r * r - (( Sehne / 2) * ( Sehne / 2 )) )"},
     {"Radius r = ( B * 180 ) / ( A * 3,14159 )", "Sehnenlänge s" + kS4, "Höhe h" + kH11},
     {"Radius r = R", "Sehnenlänge s = S", "Höhe h = H"}, "Sin = Sinus | Sqrt = Quadratwurzel"},
    {"C11_En", 11, true, {"Radius r = R", "Arc length b = B", ""},
     {"Angle alpha = ( Arc length * 180 ) / ( r * Pi )", "Chord length s = r * 2 * Sin( Alpha / 2 )",
      "Height h = r - Sqrt( r * r - (( Chord / 2) * ( Chord / 2 )) )"},
     {"Angle alpha = ( B * 180 ) / ( R * 3,14159 )", "Chord length s" + kS4, "Height h" + kH11},
     {"Angle alpha = A", "Chord length s = S", "Height h = H"}, "Sin = sine | Sqrt = square root"},
    {"C11_De", 11, false, {"Radius r = R", "Bogenlänge b = B", ""},
     {"Winkel Alpha = ( Bogenmaß * 180 ) / ( r * Pi )", "Sehnenlänge s = r * 2 * Sin( Alpha / 2 )",
      "Höhe h = r - Sqrt( r * r - (( Sehne / 2) * ( Sehne / 2 )) )"},
     {"Winkel Alpha = ( B * 180 ) / ( R * 3,14159 )", "Sehnenlänge s" + kS4, "Höhe h" + kH11},
     {"Winkel Alpha = A", "Sehnenlänge s = S", "Höhe h = H"}, "Sin = Sinus | Sqrt = Quadratwurzel"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Alle, KreisabschnittRechenwegTest, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Cases 4 and 5, 6 and 7, 8 and 9 share the same two given values, so each pair has to write the
// same text. The table above lists these numbers in one language each; this test carries their
// given, formula and inserted lines over to the other.
TEST(KreisabschnittRechenweg, PairedCasesWriteTheSameLines)
{
    for (bool en : {true, false})
        for (int a : {4, 6, 8}) {
            // New for each pair, so no line of an earlier pair can make two results look equal.
            RechenwegZeilen z1, z2;
            RechenwegSchreiben(z1, KreisabschnittRechenwegFall(a, Seite(en), en));
            RechenwegSchreiben(z2, KreisabschnittRechenwegFall(a + 1, Seite(en), en));
            EXPECT_EQ(z1.Formel, z2.Formel) << a;
            EXPECT_EQ(z1.Eingesetzt, z2.Eingesetzt) << a;
            EXPECT_EQ(z1.Gegeben, z2.Gegeben) << a;
        }
    // Valid cases run from 1 to 11. The numbers just outside, 0 and 12, must ask for nothing
    // instead of falling back on a neighbour's formulas.
    EXPECT_TRUE(KreisabschnittRechenwegFall(0, Seite(true), true).Gesucht.empty());
    EXPECT_TRUE(KreisabschnittRechenwegFall(12, Seite(true), true).Gesucht.empty());
}

// In gon the half circle of the arc formulas is 200 and the legend says the
// angle functions take gon; degrees keep 180.
TEST(KreisabschnittRechenweg, GonWritesItsOwnHalfCircle)
{
    G.Sprache = "EN";
    KreisabschnittSeitenTexte t = Seite(true);
    t.radius = "10.000";
    t.alpha = "80.000";
    // Switches the page to gon, with 400 to the full circle. The text 80.000 stays as it is but
    // now means 72 degrees, so the arc is 10 * 3.14159 * 80 / 200 = 12.57 and not the 13.96 that a
    // divisor of 180 would give.
    t.vollkreis360 = false;
    RechenwegZeilen z;
    RechenwegSchreiben(z, KreisabschnittRechenwegFall(2, t, true));
    EXPECT_EQ(z.Formel[3], "Arc length b = ( r * Pi * Alpha ) / 200");
    EXPECT_EQ(z.Eingesetzt[3], "Arc length b = ( 10.000 * 3,14159 * 80.000 ) / 200");
    // The chord formula contains no half circle, so its line reads the same in both units; only
    // the legend tells the reader that Sin takes gon here.
    EXPECT_EQ(z.Eingesetzt[1], "Chord length s = 10.000 * 2 * Sin( 80.000 / 2 )");
    EXPECT_EQ(z.Legende, "Sin = sine | Sqrt = square root | Trigonometric functions in gon (right angle = 100)");
    // The same z is written again, and the lines of case 11 replace those of case 2. Solved for
    // the angle, the half circle moves from the divisor to the numerator.
    RechenwegSchreiben(z, KreisabschnittRechenwegFall(11, t, true));
    EXPECT_EQ(z.Formel[1], "Angle alpha = ( Arc length * 200 ) / ( r * Pi )");

    t.vollkreis360 = true;
    RechenwegSchreiben(z, KreisabschnittRechenwegFall(2, t, true));
    EXPECT_EQ(z.Eingesetzt[3], "Arc length b = ( 10.000 * 3,14159 * 80.000 ) / 180");
    EXPECT_EQ(z.Legende, "Sin = sine | Sqrt = square root");
    // G outlives the test, and this one runs without a fixture, so it sets German by hand at the
    // end. EXPECT checks do not return early, so this line is reached even after a mismatch.
    G.Sprache = "DE";
}

// ---- The four areas ----------------------------------------------------------------

class KreisabschnittFlaechenTest : public test::TextTest {};

const std::string T(34, '_');

// r 10, alpha 90 at four decimals.
KreisabschnittFlaechenFelder Viertelkreis()
{
    // Segment, circle without segment, sector, circle without sector, each as field text and
    // number. The sector is 100 * Pi / 4 = 78.5398, the segment is that less the triangle of 50 =
    // 28.5398, and the other two are the circle of 314.1593 less each of them.
    return {{"28.5398", 28.5398163397L}, {"285.6194", 285.619449019L}, {"78.5398", 78.5398163397L},
            {"235.6194", 235.619449019L}};
}

TEST_F(KreisabschnittFlaechenTest, QuarterCircleWithoutBodyEnglish)
{
    // Two decimals are set, yet the areas appear with the four of their field texts: a field's
    // text is carried over, not formatted anew.
    SetzeUmgebung({"EN", '.', 2});
    // An empty length leaves the volume lines out, so each area takes seven lines and one empty
    // line ends the list, 29 in all. Without a third argument the angle counts in degrees and the
    // formulas divide by 360.
    ErwarteZeilen(KreisabschnittFlaechenZeilen(Viertelkreis(), {"Length of the body", {"", 0}}),
                  {"", T, "", "Area of the circular segment:", "",
                   " Formula: (( r * r * Alpha * Pi) / 360) - ( Chord length * ( r - Height ) / 2 )",
                   " Area of the circular segment = 28.5398",
                   "", T, "", "Area without the circular segment:", "",
                   " Formula: ((( r + r )*( r + r ) * Pi ) / 4 ) - ((( r * r * Alpha * Pi ) / 360 )-( Chord length * "
                   "( r - Height ) / 2 ))",
                   " Area without the circular segment = 285.6194",
                   "", T, "", "Area of the circular sector:", "", " Formula: ( (Arc length) * ( r + r ) ) / 4",
                   " Area of the circular sector = 78.5398",
                   "", T, "", "Area without the circular sector:", "",
                   " Formula: ( ( ( r + r ) * ( r + r ) * Pi) / 4 ) - (( Arc length * ( r + r )) / 4)",
                   " Area without the circular sector = 235.6194", ""});
}

TEST_F(KreisabschnittFlaechenTest, GonDividesBy400)
{
    SetzeUmgebung({"DE", ',', 2});
    const auto z = KreisabschnittFlaechenZeilen(Viertelkreis(), {"Länge des Körpers", {"", 0}}, false);
    // A formula is the sixth line of its area, so index 5 belongs to the segment and 7 + 5 = 12 to
    // the circle without it.
    EXPECT_EQ(z[5], " Formel: (( r * r * Alpha * Pi) / 400) - ( Sehne * ( r - Hoehe ) / 2 )");
    EXPECT_NE(z[12].find("* Pi ) / 400 )-( Sehne"), std::string::npos) << z[12];
}

TEST_F(KreisabschnittFlaechenTest, QuarterCircleWithBodyGerman)
{
    SetzeUmgebung({"DE", ',', 2});
    const auto z = KreisabschnittFlaechenZeilen(Viertelkreis(), {"Länge des Körpers", {"2,00", 2}});
    // Each area is followed by the volume of a body of that cross-section.
    ErwarteZeilen({z.begin() + 7, z.begin() + 12},
                  {"", "Volumen Kreisabschnitt :", "", " Länge des Körpers = 2,00", " Volumen des Körpers = 57,08"});
    ErwarteZeilen({z.end() - 6, z.end()}, {"", "Volumen ohne Kreisausschnitt :", "", " Länge des Körpers = 2,00",
                                           " Volumen des Körpers = 471,24", ""});
    // Seven lines of area plus five of volume, four times, and the closing empty line: 49.
    EXPECT_EQ(z.size(), 4u * 12u + 1u);
}

TEST_F(KreisabschnittFlaechenTest, NoRadiusLeavesValueLinesOpen)
{
    SetzeUmgebung({"DE", '.', 2});
    // The length of 2 is present, so it is the empty areas that keep the volumes out.
    const auto z = KreisabschnittFlaechenZeilen({}, {"Länge des Körpers", {"2.00", 2}});
    // Empty fields: no volumes, and the value lines end in " = ".
    ASSERT_EQ(z.size(), 4u * 7u + 1u);
    EXPECT_EQ(z[6], " Fläche Kreisabschnitt : = ");
    EXPECT_EQ(z[13], " Fläche ohne Kreisabschnitt : = ");
    EXPECT_EQ(z[20], " Fläche Kreisausschnitt : = ");
    EXPECT_EQ(z[27], " Fläche ohne Kreisausschnitt : = ");
}

}  // namespace
}  // namespace cf
