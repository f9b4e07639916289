// The bodies' worked formulas and position-list entries, line by line: the
// cases with their quirks kept, the mended hollow-cylinder line, the extra
// surface blocks, both languages and both separators.

#include "texts/rechenweg_koerper.h"

#include "texts/rechenweg_familie.h"
#include "texts/texts_umgebung.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// The long rule stands before the calculation and before each extra surface block, the short one
// before the legend. Their lengths are part of the expected text, so one underscore more or less
// in the output fails the block tests.
const std::string T(34, '_');
const std::string K(16, '_');

class RechenwegKoerperTest : public test::TextTest {
protected:
    // Writes the case into a store emptied first, as a solving computation does.
    RechenwegZeilen Store(int32_t modul, int fall, const KoerperSeitenStand& s, bool en)
    {
        // Each call starts with its own store and returns it by value, so two calls within one
        // test do not affect each other and a test can read a single slot straight from the
        // result.
        RechenwegZeilen r;
        // Two steps run here: the module and case number select the texts, then these are written
        // into the numbered slots. Tests of unknown cases call the first step alone and look at
        // its lists.
        RechenwegSchreiben(r, KoerperRechenwegFall(modul, fall, s, en));
        return r;
    }
};

// Captions and value texts are matched by position: a, b, h, s, A, V. The figures fit together: 8
// * 8 = 64, 64 * 12 / 3 = 256, and the edge is the root of 144 + ( 64 + 64 ) / 4 = 176, about
// 13,266.
const KoerperSeitenStand PyramideDe{{"Länge a", "Länge b", "Höhe h", "Seitenkante s", "Fläche A", "Volumen"},
                                    {"8,000", "8,000", "12,000", "13,266", "64,000", "256,000"}};

// Case 7 is given height and area alone, so the base is taken as square and one line names both
// sides: the root of 64 is 8. Edge and volume come after it because they need the sides.
TEST_F(RechenwegKoerperTest, PyramidSquareBaseNamesBothSidesAndKeepsTheFixedLineCount)
{
    SetzeUmgebung({"DE", ',', 3});
    FamilienEingaben e;
    // The surface value goes in as finished text and comes out unchanged in the last line. The
    // pyramid has one extra block, so the second value stays empty.
    e.Zusatzzeilen = KoerperZusatzZeilen(ModulPyramide, "366,766", "", false);
    // Case 7 has two given values but three given lines. The expected block therefore has a line
    // of a single blank after the area, before the empty line that closes the section.
    const auto block = PosListeFamilie(ModulPyramide, Store(ModulPyramide, 7, PyramideDe, false), e);
    // This must be an assertion that stops the test, because the next statement dereferences the
    // result and an empty one has no lines to read.
    ASSERT_TRUE(block);
    ErwarteZeilen(
        block->Zeilen,
        {"Pyramide", "", "",
         "Gegeben:", " Höhe h = 12,000", " Fläche A = 64,000", " ", "",
         "Gesucht:", " Länge a = Länge b", " Seitenkante s", " Volumen", "",
         T, "", "",
         "Rechenweg:",
         " Länge a = Länge b = Sqrt( Fläche A )",
         " Länge a = Länge b = Sqrt( 64,000 )",
         " Länge a = Länge b = 8,000",
         "",
         " Seitenkante s = Sqrt(( h * h ) + ((( a * a ) + ( b * b )) / 4 ))",
         " Seitenkante s = Sqrt(( 12,000 * 12,000 ) + ((( 8,000 * 8,000 ) + ( 8,000 * 8,000 )) / 4 ))",
         " Seitenkante s = 13,266",
         "",
         " Volumen = ( a * b * h ) / 3",
         " Volumen = ( 8,000 * 8,000 * 12,000 ) / 3",
         " Volumen = 256,000",
         "",
         K, "Zeichenerklärung:", " Sqrt = Quadratwurzel",
         "", T, "",
         "Mantel :",
         " Formel: a * Sqrt((( b * b ) / 4 ) + ( h * h )) + b * Sqrt((( a * a ) / 4 ) + ( h * h ))",
         " Mantel = 366,766"});
}

// The square base with a volume the user typed beside height and area: the
// body kept it, so it is a given value, in the order of the rows, and no
// line computes it; the blank given line of the case is used up.
TEST_F(RechenwegKoerperTest, ATypedValueTheCaseWouldComputeIsGiven)
{
    // The environment is set before any text is built, with the comma that the page's values
    // already use.
    SetzeUmgebung({"DE", ',', 3});
    // The page constant is shared with other tests, so the changes go into a copy.
    KoerperSeitenStand s = PyramideDe;
    // The typed volume differs from the computed 256,000 in the last digit. If the case still
    // wrote its own result, the comparison would show it.
    s.text[5] = "256,001";
    // The flags follow the row order of the captions: height, area and volume are typed. The
    // pyramid uses six rows, so the last two of the eight flags stay false.
    s.getippt = {false, false, true, false, true, true, false, false};
    // No extra lines are passed in, so the block has to end with the legend. The volume's three
    // calculation lines are gone, while the legend stays because side and edge still need a root.
    const auto block = PosListeFamilie(ModulPyramide, Store(ModulPyramide, 7, s, false), {});
    ASSERT_TRUE(block);
    ErwarteZeilen(block->Zeilen,
                  {"Pyramide", "", "",
                   "Gegeben:", " Höhe h = 12,000", " Fläche A = 64,000", " Volumen = 256,001", "",
                   "Gesucht:", " Länge a = Länge b", " Seitenkante s", "",
                   T, "", "",
                   "Rechenweg:",
                   " Länge a = Länge b = Sqrt( Fläche A )",
                   " Länge a = Länge b = Sqrt( 64,000 )",
                   " Länge a = Länge b = 8,000",
                   "",
                   " Seitenkante s = Sqrt(( h * h ) + ((( a * a ) + ( b * b )) / 4 ))",
                   " Seitenkante s = Sqrt(( 12,000 * 12,000 ) + ((( 8,000 * 8,000 ) + ( 8,000 * 8,000 )) / 4 ))",
                   " Seitenkante s = 13,266",
                   "",
                   K, "Zeichenerklärung:", " Sqrt = Quadratwurzel"});

    // A typed edge as well: both given, in the rows' order.
    s.getippt[3] = true;
    // The edge moves from searched to given as well. That makes four given values, one more than
    // the case's three lines, so the extra one needs a slot of its own.
    const RechenwegZeilen z = Store(ModulPyramide, 7, s, false);
    EXPECT_EQ(z.Gegeben[1], "Höhe h = 12,000");
    // The edge takes slot 2 and pushes the area to slot 3: the order is that of the rows on the
    // page, although its flag was set last.
    EXPECT_EQ(z.Gegeben[2], "Seitenkante s = 13,266");
    EXPECT_EQ(z.Gegeben[3], "Fläche A = 64,000");
    EXPECT_EQ(z.Gegeben[4], "Volumen = 256,001");
    EXPECT_EQ(z.Gesucht[1], "Länge a = Länge b");
    // The entry for the two equal sides is the one left to search for. An edge or volume still
    // listed here would appear as given and as searched at once.
    EXPECT_EQ(z.Gesucht[2], "");
}

TEST_F(RechenwegKoerperTest, PyramidLateralAreaInBothLanguages)
{
    // The language comes from the last argument; this test sets no environment of its own. The
    // block opens with an empty line, a rule and another empty line, so it can be appended
    // directly after the legend.
    EXPECT_EQ(KoerperZusatzZeilen(ModulPyramide, "1.5", "", true),
              (std::vector<std::string>{
                  "", T, "", "Lateral surface:",
                  " Formula: a * Sqrt((( b * b ) / 4 ) + ( h * h )) + b * Sqrt((( a * a ) / 4 ) + ( h * h ))",
                  " Lateral surface = 1.5"}));
    // In German the heading has a blank before the colon, in English it has none. The value keeps
    // whichever separator it was passed with.
    EXPECT_EQ(KoerperZusatzZeilen(ModulPyramide, "1,5", "", false),
              (std::vector<std::string>{
                  "", T, "", "Mantel :",
                  " Formel: a * Sqrt((( b * b ) / 4 ) + ( h * h )) + b * Sqrt((( a * a ) / 4 ) + ( h * h ))",
                  " Mantel = 1,5"}));
}

TEST_F(RechenwegKoerperTest, PyramidEdgeFromAreaWritesItsOwnSpacing)
{
    // Cases 2 and 9 write "/4 )" after a's square, case 13 "/ 4 )".
    const KoerperSeitenStand s{{"a", "b", "h", "s", "A", "V"}, {"6", "8", "12", "13", "48", "192"}};
    // The second formula group is the height: 169 - 36 / 4 - 64 / 4 = 144, whose root is 12. The
    // numbers stand in the line exactly as the page holds them, without added decimals.
    EXPECT_EQ(Store(ModulPyramide, 9, s, true).Eingesetzt[2],
              "h = Sqrt(( 13 * 13 ) - (( 6 * 6 ) /4 ) - (( 8 * 8 ) / 4 ))");
    // The page is the same and the expected line differs from the one above by a single blank.
    // Sharing one string between the two cases would break one of these checks.
    EXPECT_EQ(Store(ModulPyramide, 13, s, true).Eingesetzt[2],
              "h = Sqrt(( 13 * 13 ) - (( 6 * 6 ) / 4 ) - (( 8 * 8 ) / 4 ))");
}

// The hollow cylinder uses the second to fifth row, and the first and last stay empty. The volume
// fits: Pi * ( 16 - 4 ) / 4 * 1 = 9.425.
const KoerperSeitenStand HohlEn{{"", "Diameter D", "Diameter d", "Height h", "Volume", ""},
                                {"", "4.000", "2.000", "1.000", "9.425", ""}};

TEST_F(RechenwegKoerperTest, HollowCylinderOuterDiameterIsTheRootOfItsSquare)
{
    // With the page's numbers, 4 * 9.425 / Pi is about 12, plus 2 * 2 gives 16, and the root is 4.
    SetzeUmgebung({"EN", '.', 3});
    const RechenwegZeilen r = Store(ModulHohlzylinder, 4, HohlEn, true);
    EXPECT_EQ(r.Gegeben[1], "Diameter d = 2.000");
    EXPECT_EQ(r.Gegeben[3], "Volume = 9.425");
    // The square of d has to stand inside the root. With the bracket closed before it, the same
    // numbers would give about 3.46 + 4 = 7.46 instead of 4.
    EXPECT_EQ(r.Formel[1], "Diameter D = Sqrt(( 4 * Volume ) / ( Pi * h ) + ( d * d ))");
    EXPECT_EQ(r.Eingesetzt[1], "Diameter D = Sqrt(( 4 * 9.425 ) / ( 3,14159 * 1.000 ) + ( 2.000 * 2.000 ))");
    EXPECT_EQ(r.Ergebnis[1], "Diameter D = 4.000");
    EXPECT_EQ(r.Legende, "Sqrt = square root");
    // The flag changes the word inside the formula, from Volume to Volumen. The caption on the
    // left stays English because it is taken from the page, not from the language flag.
    EXPECT_EQ(Store(ModulHohlzylinder, 4, HohlEn, false).Formel[1],
              "Diameter D = Sqrt(( 4 * Volumen ) / ( Pi * h ) + ( d * d ))");
    EXPECT_EQ(Store(ModulHohlzylinder, 1, HohlEn, true).Legende, "") << "case 1 has no legend word";
}

// One row checks a single line of one case, for tests where the whole block would say too little
// about which detail matters. The name becomes part of the test's name.
struct ZeileFall {
    const char* name;
    int32_t modul;
    int fall;
    bool englisch;
    // Counts formula groups from 1, as the store does. The same number serves for the formula and
    // for the line with the values put in.
    int zeile;  // of Formel, or Eingesetzt with eingesetzt
    bool eingesetzt;
    const char* soll;
};

// Deriving from the fixture above brings in the helper that builds and fills the store.
class RechenwegKoerperZeile : public RechenwegKoerperTest, public ::testing::WithParamInterface<ZeileFall> {};

TEST_P(RechenwegKoerperZeile, Line)
{
    const ZeileFall& c = GetParam();
    SetzeUmgebung({c.englisch ? "EN" : "DE", ',', 3});
    // Placeholders replace real captions and values, so the line itself shows which row was used.
    // In "c3 = t5 / ( t1 * t2 )" the third row is computed from the fifth, first and second; with
    // equal numbers such as 8 and 8 a mix-up would stay hidden.
    const KoerperSeitenStand s{{"c1", "c2", "c3", "c4", "c5", "c6"}, {"t1", "t2", "t3", "t4", "t5", "t6"}};
    const RechenwegZeilen r = Store(c.modul, c.fall, s, c.englisch);
    // Both branches give a std::string, so the comparison with the expected literal is by content,
    // not by pointer.
    EXPECT_EQ(c.eingesetzt ? r.Eingesetzt[c.zeile] : r.Formel[c.zeile], c.soll);
}

// Blanks are the point of several rows: the sphere's case 1 ends in one, and the German cone
// formula has two after the asterisk. Other rows hold a word that depends on the language, such as
// Volume or Volumen, and come once for each language.
INSTANTIATE_TEST_SUITE_P(
    Quirks, RechenwegKoerperZeile,
    ::testing::Values(
        ZeileFall{"ZylinderFall4Englisch", ModulZylinder, 4, true, 1, false, "c4 = Volume / h"},
        ZeileFall{"ZylinderFall4Deutsch", ModulZylinder, 4, false, 1, false, "c4 = Volumen / h"},
        ZeileFall{"KegelFall5Arae", ModulKegel, 5, true, 1, false, "c5 = ( Base area A * h ) / 3"},
        ZeileFall{"KegelFall5Deutsch", ModulKegel, 5, false, 1, false, "c5 = ( Grundfläche A * h ) / 3"},
        ZeileFall{"KegelFall8KlammernPaarweise", ModulKegel, 8, true, 2, true,
                  "c1 = Sqrt(( t5 * 12 ) / ( 3,14159 * t2 ))"},
        ZeileFall{"KegelFall8ZweiLeerzeichen", ModulKegel, 8, false, 1, false, "c2 = ( 3 *  Volumen ) / A"},
        ZeileFall{"KugelFall3Englisch", ModulKugel, 3, true, 1, true, "c2 = Cube root of (( 6 * t4 ) / 3,14159 )"},
        ZeileFall{"KugelFall3Deutsch", ModulKugel, 3, false, 1, true,
                  "c2 = 3.te Wurzel aus (( 6 * t4 ) / 3,14159 )"},
        ZeileFall{"KugelFall1", ModulKugel, 1, true, 1, false, "c4 = ( D * D * D * Pi) / 6 "},
        ZeileFall{"PrismaFall3", ModulPrisma, 3, true, 1, true, "c3 = t5 / ( t1 * t2 )"},
        ZeileFall{"PrismaFall3Deutsch", ModulPrisma, 3, false, 1, false, "c3 = Volumen / ( a * b )"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(RechenwegKoerperTest, SurfaceBlocksOfPrismCylinderAndCone)
{
    // The prism's single value is its full surface area and still goes in as the first argument.
    // For cylinder and cone the first argument is the lateral surface and the second the full one.
    EXPECT_EQ(KoerperZusatzZeilen(ModulPrisma, "192,000", "", false),
              (std::vector<std::string>{"", T, "", "Oberfläche :",
                                        " Formel:  2 * (( a * b ) + ( b * h ) + ( a * h ))", " Oberfläche = 192,000"}));
    // Two blocks of six lines follow each other, and each brings its own rule and empty lines.
    EXPECT_EQ(KoerperZusatzZeilen(ModulZylinder, "18.850", "25.133", true),
              (std::vector<std::string>{"", T, "", "Lateral surface:", " Formula: D * Pi * h",
                                        " Lateral surface = 18.850", "", T, "", "Surface area:",
                                        " Formula: D * Pi * ( h + ( D / 2 ))", " Surface area = 25.133"}));
    const auto kegel = KoerperZusatzZeilen(ModulKegel, "204.204", "282.743", false);
    // The size is asserted first because the checks below read up to index 11, which would lie
    // outside a shorter vector.
    ASSERT_EQ(kegel.size(), 12u);
    // Within a block of six lines the formula is at index 4 and the value at 5. The second block
    // starts at 6, so its value is at 11.
    EXPECT_EQ(kegel[4], " Formel: ( D * Pi * Seitenkante s ) / 2");
    EXPECT_EQ(kegel[5], " Mantel = 204.204");
    EXPECT_EQ(kegel[11], " Oberfläche = 282.743");
    // These two modules add no blocks even when both values are filled, so the module decides and
    // not the presence of a value.
    EXPECT_TRUE(KoerperZusatzZeilen(ModulHohlzylinder, "1", "2", true).empty());
    EXPECT_TRUE(KoerperZusatzZeilen(ModulKugel, "1", "2", true).empty());
}

TEST_F(RechenwegKoerperTest, UnknownCaseWritesNothing)
{
    // The pyramid's page is enough here, since nothing of it should reach the result: a case
    // number without an entry gives empty lists instead of an error.
    const RechenwegFall f = KoerperRechenwegFall(ModulKegel, 9, PyramideDe, false);
    EXPECT_TRUE(f.Gegeben.empty());
    EXPECT_TRUE(f.Gesucht.empty());
}

// ---- Truncated cone and truncated pyramid --------------------------------------------------

const KoerperSeitenStand KegelstumpfDe{
    {"Durchmesser D", "Durchmesser d", "Höhe h", "Seitenkante s", "Fläche A1", "Fläche A2", "Volumen", ""},
    {"10,000", "6,000", "3,000", "3,606", "78,540", "28,274", "153,938", ""}};

// The numbers can be followed through the block: the edge is the root of 9 + 2 * 2 = 13, about
// 3,606, and the volume is Pi * 3 / 12 * ( 100 + 36 + 60 ) = 153,938. The full surface adds both
// circles to the lateral surface: 78,540 + 28,274 + 90,617, about 197,432.
TEST_F(RechenwegKoerperTest, TruncatedConeBlockWithBothSurfaces)
{
    SetzeUmgebung({"DE", ',', 3});
    FamilienEingaben e;
    // Both surfaces are passed, so two blocks follow the legend. Here the German heading is
    // "Mantelfläche :" while the result line says "Mantel", unlike the pyramid, which uses the
    // short word in both.
    e.Zusatzzeilen = KoerperZusatzZeilen(ModulKegelstumpf, "90,617", "197,432", false);
    const auto block = PosListeFamilie(ModulKegelstumpf, Store(ModulKegelstumpf, 1, KegelstumpfDe, false), e);
    ASSERT_TRUE(block);
    ErwarteZeilen(
        block->Zeilen,
        {"Kegelstumpf", "", "",
         "Gegeben:", " Durchmesser D = 10,000", " Durchmesser d = 6,000", " Höhe h = 3,000", "",
         "Gesucht:", " Seitenkante s", " Fläche A1", " Fläche A2", " Volumen", "",
         T, "", "",
         "Rechenweg:",
         " Seitenkante s = Sqrt( ( h * h ) + ( (( D - d ) / 2 ) * ( ( D - d ) / 2 )) )",
         " Seitenkante s = Sqrt(( 3,000 * 3,000 ) + ( (( 10,000 - 6,000 ) / 2 ) * ( ( 10,000 - 6,000 ) / 2 )) )",
         " Seitenkante s = 3,606",
         "",
         " Fläche A1 = ( D * D * Pi ) / 4 ",
         " Fläche A1 = ( 10,000 * 10,000 * 3,14159 ) / 4",
         " Fläche A1 = 78,540",
         "",
         " Fläche A2 = ( d * d * Pi ) / 4 ",
         " Fläche A2 = ( 6,000 * 6,000 * 3,14159 ) / 4",
         " Fläche A2 = 28,274",
         "",
         " Volumen = (( Pi * h ) / 12 ) * (( D * D ) + ( d * d ) + ( D * d ))",
         " Volumen = (( 3,14159 * 3,000 ) / 12 ) * (( 10,000 * 10,000 ) + ( 6,000 * 6,000 ) + ( 10,000 * 6,000 ))",
         " Volumen = 153,938",
         "",
         K, "Zeichenerklärung:", " Sqrt = Quadratwurzel",
         "", T, "",
         "Mantelfläche :", " Formel: (( Pi * s ) / 2 ) * ( D + d )", " Mantel = 90,617",
         "", T, "",
         "Oberfläche :", " Formel:  (( Pi / 4 ) * (( D * D ) + ( d * d )) ) + (( Pi * s ) / 2 ) * ( D + d )",
         " Oberfläche = 197,432"});
}

// Given rows, searched rows and each searched quantity's two lines, by case.
struct KegelstumpfFall {
    int fall;
    bool englisch;
    // Captions alone, three for each case. The test builds the value part from the caption's
    // digit.
    std::vector<std::string> gegeben;
    // Four lines for each case, in the order in which they are solved. The searched entry and the
    // result line are derived from the first two characters, so they need no lists of their own.
    std::vector<std::string> formel;      // "caption + formula"
    std::vector<std::string> eingesetzt;
};

class KegelstumpfRechenweg : public RechenwegKoerperTest, public ::testing::WithParamInterface<KegelstumpfFall> {};

TEST_P(KegelstumpfRechenweg, GivenSearchedAndFormulas)
{
    const KegelstumpfFall& c = GetParam();
    SetzeUmgebung({c.englisch ? "EN" : "DE", '.', 3});
    // All eight rows are filled although the cases name the first seven. Text from a wrong row
    // would show its own number.
    const KoerperSeitenStand s{{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"},
                               {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}};
    const RechenwegZeilen r = Store(ModulKegelstumpf, c.fall, s, c.englisch);
    // Store slots count from 1 and the vectors from 0, hence k - 1. The caption "c4" without its
    // first letter is "4", so the expected line is "c4 = t4".
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(r.Gegeben[k], c.gegeben[k - 1] + " = t" + c.gegeben[k - 1].substr(1));
    for (int k = 1; k <= 4; ++k) {
        // The four groups share the same checks, so the trace adds the group number to a failure
        // message.
        SCOPED_TRACE(k);
        // This relies on captions of exactly two characters. A row called c10 would be cut to c1.
        const std::string caption = c.formel[k - 1].substr(0, 2);
        EXPECT_EQ(r.Gesucht[k], caption);
        EXPECT_EQ(r.Formel[k], c.formel[k - 1]);
        EXPECT_EQ(r.Eingesetzt[k], c.eingesetzt[k - 1]);
        EXPECT_EQ(r.Ergebnis[k], caption + " = t" + caption.substr(1));
    }
    // Every truncated cone case takes at least one root, for the edge, the height or a diameter,
    // so the legend is expected without exception.
    EXPECT_EQ(r.Legende, c.englisch ? "Sqrt = square root" : "Sqrt = Quadratwurzel");
}

// The names ending in t hold the same formula with the row texts put in. This pair also differs in
// a blank: the formula starts "Sqrt( (", the inserted line "Sqrt((".
const std::string kS = "c4 = Sqrt( ( h * h ) + ( (( D - d ) / 2 ) * ( ( D - d ) / 2 )) )";
const std::string kSt = "c4 = Sqrt(( t3 * t3 ) + ( (( t1 - t2 ) / 2 ) * ( ( t1 - t2 ) / 2 )) )";
// Both area formulas end in a blank and their inserted lines do not. The comparison is exact, so
// trimming the strings would break the tests.
const std::string kA1 = "c5 = ( D * D * Pi ) / 4 ";
const std::string kA1t = "c5 = ( t1 * t1 * 3,14159 ) / 4";
const std::string kA2 = "c6 = ( d * d * Pi ) / 4 ";
const std::string kA2t = "c6 = ( t2 * t2 * 3,14159 ) / 4";
const std::string kV = "c7 = (( Pi * h ) / 12 ) * (( D * D ) + ( d * d ) + ( D * d ))";
const std::string kVt = "c7 = (( 3,14159 * t3 ) / 12 ) * (( t1 * t1 ) + ( t2 * t2 ) + ( t1 * t2 ))";
// Just the inserted height line is shared. Its formula contains the word Volume or Volumen, so the
// rows write that one out. With the page's numbers: 153,938 * 12 / Pi is about 588, and 588 / 196
// = 3.
const std::string kHt = "c3 = (( t7 * 12 ) / 3,14159 ) / (( t1 * t1 ) + ( t2 * t2 ) + ( t1 * t2 ))";

// Each group uses given values or results of earlier groups. Case 4 finds both diameters from the
// areas before edge and volume; case 3 needs the height before the edge, which therefore comes
// last. Case 5 occurs in both languages, so the generated name carries the language to stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Kegelstumpf, KegelstumpfRechenweg,
    ::testing::Values(
        KegelstumpfFall{1, true, {"c1", "c2", "c3"}, {kS, kA1, kA2, kV}, {kSt, kA1t, kA2t, kVt}},
        KegelstumpfFall{2,
                        false,
                        {"c1", "c2", "c4"},
                        {"c3 = Sqrt( ( s * s ) - ( (( D - d ) / 2 ) * ( ( D - d ) / 2 )) )", kA1, kA2, kV},
                        {"c3 = Sqrt(( t4 * t4 ) - ( (( t1 - t2 ) / 2 ) * ( ( t1 - t2 ) / 2 )) )", kA1t, kA2t, kVt}},
        // Case 3 names the rows by number in its edge formula.
        KegelstumpfFall{3,
                        true,
                        {"c1", "c2", "c7"},
                        {"c3 = (( Volume * 12 ) / Pi ) / (( D * D ) + ( d * d ) + ( D * d ))", kA1, kA2,
                         "c4 = Sqrt(( K3 * K3 ) + ( (( K1 - K2 ) / 2 ) * ( ( K1 - K2 ) / 2 )))"},
                        {kHt, kA1t, kA2t, "c4 = Sqrt(( t3 * t3 ) + ( (( t1 - t2 ) / 2 ) * ( ( t1 - t2 ) / 2 )))"}},
        KegelstumpfFall{4,
                        false,
                        {"c3", "c5", "c6"},
                        {"c1 = Sqrt(( 4 * A1 ) / Pi )", "c2 = Sqrt(( 4 * A2 ) / Pi )", kS, kV},
                        {"c1 = Sqrt(( 4 * t5 ) / 3,14159 )", "c2 = Sqrt(( 4 * t6 ) / 3,14159 )", kSt, kVt}},
        KegelstumpfFall{5,
                        false,
                        {"c5", "c6", "c7"},
                        {"c1 = Sqrt(( 4 * A1 ) / Pi )", "c2 = Sqrt(( 4 * A2 ) / Pi )",
                         "c3 = (( Volumen * 12 ) / Pi ) / (( D * D ) + ( d * d ) + ( D * d ))", kS},
                        {"c1 = Sqrt(( 4 * t5 ) / 3,14159 )", "c2 = Sqrt(( 4 * t6 ) / 3,14159 )", kHt, kSt}},
        KegelstumpfFall{5,
                        true,
                        {"c5", "c6", "c7"},
                        {"c1 = Sqrt(( 4 * A1 ) / Pi )", "c2 = Sqrt(( 4 * A2 ) / Pi )",
                         "c3 = (( Volume * 12 ) / Pi ) / (( D * D ) + ( d * d ) + ( D * d ))", kS},
                        {"c1 = Sqrt(( 4 * t5 ) / 3,14159 )", "c2 = Sqrt(( 4 * t6 ) / 3,14159 )", kHt, kSt}}),
    [](const auto& i) { return "Fall" + std::to_string(i.param.fall) + (i.param.englisch ? "En" : "De"); });

TEST_F(RechenwegKoerperTest, TruncatedConeOtherCasesWriteNothing)
{
    // The numbers on either side of the tested range 1 to 5 have no entry, so neither a given nor
    // a searched line may appear.
    for (int fall : {0, 6}) {
        const RechenwegFall f = KoerperRechenwegFall(ModulKegelstumpf, fall, KegelstumpfDe, false);
        EXPECT_TRUE(f.Gegeben.empty());
        EXPECT_TRUE(f.Gesucht.empty());
    }
}

TEST_F(RechenwegKoerperTest, TruncatedConeSurfacesInEnglish)
{
    // The English formula of the full surface has one blank after the colon where the German one
    // has two. The formulas themselves are the same in both languages.
    EXPECT_EQ(KoerperZusatzZeilen(ModulKegelstumpf, "90.617", "197.432", true),
              (std::vector<std::string>{
                  "", T, "", "Lateral surface:", " Formula: (( Pi * s ) / 2 ) * ( D + d )",
                  " Lateral surface = 90.617", "", T, "", "Surface area:",
                  " Formula: (( Pi / 4 ) * (( D * D ) + ( d * d )) ) + (( Pi * s ) / 2 ) * ( D + d )",
                  " Surface area = 197.432"}));
}

// The truncated pyramid's store holds only what its run wrote: three given
// values and one formula give exactly those lines.
TEST_F(RechenwegKoerperTest, TruncatedPyramidBlockWritesOnlyFilledLines)
{
    SetzeUmgebung({"EN", '.', 3});
    // The store is filled by hand here, so the test covers how the position list reads the slots,
    // not how a case is chosen.
    RechenwegZeilen z;
    z.Gegeben[1] = "Length L1 = 4.000";
    z.Gegeben[2] = "Width B1 = 3.000";
    // Slots 3 and 4 stay empty on purpose: the height has to follow the width directly, without a
    // gap in the block.
    z.Gegeben[5] = "Height h = 6.000";
    z.Gesucht[1] = "Area A1";
    // Formula, inserted line and result share index 1, which is what holds a group together: 4 * 3
    // = 12.
    z.Formel[1] = "Area A1 = L1 * B1";
    z.Eingesetzt[1] = "Area A1 = 4.000 * 3.000";
    z.Ergebnis[1] = "Area A1 = 12.000";
    z.Legende = "Sqrt = square root";
    FamilienEingaben e;
    e.Zusatzzeilen = KoerperZusatzZeilen(ModulPyramidenstumpf, "63.653", "", true);
    const auto block = PosListeFamilie(ModulPyramidenstumpf, z, e);
    ASSERT_TRUE(block);
    // The long formula is written as two adjacent literals, which the compiler joins, so it counts
    // as one line of the block.
    ErwarteZeilen(
        block->Zeilen,
        {"Truncated pyramid", "", "",
         "Given:", " Length L1 = 4.000", " Width B1 = 3.000", " Height h = 6.000", "",
         "Required:", " Area A1", "",
         T, "", "",
         "Calculation:",
         " Area A1 = L1 * B1", " Area A1 = 4.000 * 3.000", " Area A1 = 12.000", "",
         K, "Explanation of symbols:", " Sqrt = square root",
         "", T, "",
         "Lateral surface:",
         " Formula: ( L1 + L2 ) * Sqrt(((( B1 - B2 ) * ( B1 - B2 )) / 4 ) + ( h * h )) + ( B1 + B2 ) * "
         "Sqrt(((( L1 - L2 ) * ( L1 - L2 )) / 4 ) + ( h * h ))",
         " Lateral surface = 63.653"});
    // Index 5 is the value line of the block. The German word and the comma show that the language
    // flag and the passed text are taken over separately.
    EXPECT_EQ(KoerperZusatzZeilen(ModulPyramidenstumpf, "63,653", "", false)[5], " Mantel = 63,653");
}

}  // namespace
}  // namespace cf
