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

const std::string T(34, '_');
const std::string K(16, '_');

class RechenwegKoerperTest : public test::TextTest {
protected:
    // Writes the case into a store emptied first, as a solving computation does.
    RechenwegZeilen Store(int32_t modul, int fall, const KoerperSeitenStand& s, bool en)
    {
        RechenwegZeilen r;
        RechenwegSchreiben(r, KoerperRechenwegFall(modul, fall, s, en));
        return r;
    }
};

const KoerperSeitenStand PyramideDe{{"Länge a", "Länge b", "Höhe h", "Seitenkante s", "Fläche A", "Volumen"},
                                    {"8,000", "8,000", "12,000", "13,266", "64,000", "256,000"}};

TEST_F(RechenwegKoerperTest, PyramidSquareBaseNamesBothSidesAndKeepsTheFixedLineCount)
{
    SetzeUmgebung({"DE", ',', 3});
    FamilienEingaben e;
    e.Zusatzzeilen = KoerperZusatzZeilen(ModulPyramide, "366,766", "", false);
    const auto block = PosListeFamilie(ModulPyramide, Store(ModulPyramide, 7, PyramideDe, false), e);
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

TEST_F(RechenwegKoerperTest, PyramidLateralAreaKeepsItsGermanFormulaInEnglish)
{
    EXPECT_EQ(KoerperZusatzZeilen(ModulPyramide, "1.5", "", true),
              (std::vector<std::string>{
                  "", T, "", "The surface area :",
                  " Formel: a * Sqrt((( b * b ) / 4 ) + ( h * h )) + b * Sqrt((( a * a ) / 4 ) + ( h * h ))",
                  "The surface area = 1.5"}));
}

TEST_F(RechenwegKoerperTest, PyramidEdgeFromAreaWritesItsOwnSpacing)
{
    // Cases 2 and 9 write "/4 )" after a's square, case 13 "/ 4 )".
    const KoerperSeitenStand s{{"a", "b", "h", "s", "A", "V"}, {"6", "8", "12", "13", "48", "192"}};
    EXPECT_EQ(Store(ModulPyramide, 9, s, true).Eingesetzt[2],
              "h = Sqrt(( 13 * 13 ) - (( 6 * 6 ) /4 ) - (( 8 * 8 ) / 4 ))");
    EXPECT_EQ(Store(ModulPyramide, 13, s, true).Eingesetzt[2],
              "h = Sqrt(( 13 * 13 ) - (( 6 * 6 ) / 4 ) - (( 8 * 8 ) / 4 ))");
}

const KoerperSeitenStand HohlEn{{"", "Diameter D", "Diameter d", "Height h", "Volume", ""},
                                {"", "4.000", "2.000", "1.000", "9.425", ""}};

TEST_F(RechenwegKoerperTest, HollowCylinderOuterDiameterIsTheRootOfItsSquare)
{
    SetzeUmgebung({"EN", '.', 3});
    const RechenwegZeilen r = Store(ModulHohlzylinder, 4, HohlEn, true);
    EXPECT_EQ(r.Gegeben[1], "Diameter d = 2.000");
    EXPECT_EQ(r.Gegeben[3], "Volume = 9.425");
    EXPECT_EQ(r.Formel[1], "Diameter D = Sqrt(( 4 * Volume ) / ( Pi * h ) + ( d * d ))");
    EXPECT_EQ(r.Eingesetzt[1], "Diameter D = Sqrt(( 4 * 9.425 ) / ( 3,14159 * 1.000 ) + ( 2.000 * 2.000 ))");
    EXPECT_EQ(r.Ergebnis[1], "Diameter D = 4.000");
    EXPECT_EQ(r.Legende, "Sqrt = square root");
    EXPECT_EQ(Store(ModulHohlzylinder, 4, HohlEn, false).Formel[1],
              "Diameter D = Sqrt(( 4 * Volumen ) / ( Pi * h ) + ( d * d ))");
    EXPECT_EQ(Store(ModulHohlzylinder, 1, HohlEn, true).Legende, "") << "case 1 has no legend word";
}

struct ZeileFall {
    const char* name;
    int32_t modul;
    int fall;
    bool englisch;
    int zeile;  // of Formel, or Eingesetzt with eingesetzt
    bool eingesetzt;
    const char* soll;
};

class RechenwegKoerperZeile : public RechenwegKoerperTest, public ::testing::WithParamInterface<ZeileFall> {};

TEST_P(RechenwegKoerperZeile, Line)
{
    const ZeileFall& c = GetParam();
    SetzeUmgebung({c.englisch ? "EN" : "DE", ',', 3});
    const KoerperSeitenStand s{{"c1", "c2", "c3", "c4", "c5", "c6"}, {"t1", "t2", "t3", "t4", "t5", "t6"}};
    const RechenwegZeilen r = Store(c.modul, c.fall, s, c.englisch);
    EXPECT_EQ(c.eingesetzt ? r.Eingesetzt[c.zeile] : r.Formel[c.zeile], c.soll);
}

INSTANTIATE_TEST_SUITE_P(
    Quirks, RechenwegKoerperZeile,
    ::testing::Values(
        ZeileFall{"ZylinderFall4VolumenAuchEnglisch", ModulZylinder, 4, true, 1, false, "c4 = Volumen / h"},
        ZeileFall{"KegelFall5Arae", ModulKegel, 5, true, 1, false, "c5 = ( Arae A * h ) / 3"},
        ZeileFall{"KegelFall5Deutsch", ModulKegel, 5, false, 1, false, "c5 = ( Grundfläche A * h ) / 3"},
        ZeileFall{"KegelFall8KlammerZuviel", ModulKegel, 8, true, 2, true,
                  "c1 = Sqrt(( t5 * 12 ) / ( 3,14159 * t2 )))"},
        ZeileFall{"KegelFall8ZweiLeerzeichen", ModulKegel, 8, false, 1, false, "c2 = ( 3 *  Volumen ) / A"},
        ZeileFall{"KugelFall3Englisch", ModulKugel, 3, true, 1, true, "c2 = 3.te root of (( 6 * t4 ) / 3,14159 )"},
        ZeileFall{"KugelFall3Deutsch", ModulKugel, 3, false, 1, true,
                  "c2 = 3.te Wurzel aus (( 6 * t4 ) / 3,14159 )"},
        ZeileFall{"KugelFall1", ModulKugel, 1, true, 1, false, "c4 = ( D * D * D * Pi) / 6 "},
        ZeileFall{"PrismaFall3", ModulPrisma, 3, true, 1, true, "c3 = t5 / ( t1 * t2 )"},
        ZeileFall{"PrismaFall3Deutsch", ModulPrisma, 3, false, 1, false, "c3 = Volumen / ( a * b )"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(RechenwegKoerperTest, SurfaceBlocksOfPrismCylinderAndCone)
{
    EXPECT_EQ(KoerperZusatzZeilen(ModulPrisma, "192,000", "", false),
              (std::vector<std::string>{"", T, "", "Oberfläche :",
                                        " Formel:  2 * (( a * b ) + ( b * h ) + ( a * h ))", " Oberfläche = 192,000"}));
    EXPECT_EQ(KoerperZusatzZeilen(ModulZylinder, "18.850", "25.133", true),
              (std::vector<std::string>{"", T, "", "Curved surface area :", " Formular:  D * Pi * h",
                                        " Curved surface area = 18.850", "", T, "", "Surface area :",
                                        " Formular: D * Pi * ( h + ( D / 2 ))", " Surface area = 25.133"}));
    const auto kegel = KoerperZusatzZeilen(ModulKegel, "204.204", "282.743", false);
    ASSERT_EQ(kegel.size(), 12u);
    EXPECT_EQ(kegel[4], " Formel: ( D * Pi * Seitenkante s ) / 2");
    EXPECT_EQ(kegel[5], " Mantel = 204.204");
    EXPECT_EQ(kegel[11], " Oberfläche = 282.743");
    EXPECT_TRUE(KoerperZusatzZeilen(ModulHohlzylinder, "1", "2", true).empty());
    EXPECT_TRUE(KoerperZusatzZeilen(ModulKugel, "1", "2", true).empty());
}

TEST_F(RechenwegKoerperTest, UnknownCaseWritesNothing)
{
    const RechenwegFall f = KoerperRechenwegFall(ModulKegel, 9, PyramideDe, false);
    EXPECT_TRUE(f.Gegeben.empty());
    EXPECT_TRUE(f.Gesucht.empty());
}

}  // namespace
}  // namespace cf
