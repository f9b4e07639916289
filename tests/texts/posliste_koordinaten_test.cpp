/*
 * Checks whole position-list blocks for bolt circle, regular polygon, ellipse, arbitrary polygon
 * and cylindrical development. A helper or the test itself fills an input structure with captions,
 * fields and the coordinate lines of the page; the builder turns it into title, values and
 * coordinate list, which are compared line by line. A field is a pair of text and number: the text
 * is what a value line shows, and numbers serve for volumes, corner lines and titles. The language
 * and number format are shared state and have to be set before the builder runs.
 */
#include "texts/posliste_koordinaten.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;
using Zeilen = std::vector<std::string>;

const std::string T(34, '_');

class PosListeKoordinatenTest : public test::TextTest {};

// ---- Bolt circle ---------------------------------------------------------------

PosLochkreisEingaben LochkreisEN()
{
    // Consistent sizes: diameter 100 gives a radius of 50, and steps of 90 from a start angle of 0
    // put the holes at (50, 0), (0, 50), (-50, 0) and (0, -50). Both offsets are empty and have to
    // be listed as 0, without decimals.
    PosLochkreisEingaben e;
    e.Label15 = "Bolt circle diameter";   e.Num_GL_D = {"100,00", 100};
    e.Label_GL_Alpha = "Pitch angle";     e.Num_GL_Alpha = {"90,00", 90};
    // A separate flag, not the field's content, decides whether the pitch angle gets a line.
    e.Num_GL_AlphaSichtbar = true;
    e.Label_GL_14 = "Start angle";        e.Num_GL_Chi = {"0,00", 0};
    e.Label_GL_Anzahl = "Number of holes"; e.Num_GL_Anzahl = {"4", 4};
    e.Label3 = "X-Offset";                e.NumEdit_GL_X = {"", 0};
    e.Label2 = "Y-Offset";                e.NumEdit_GL_Y = {"", 0};
    // Heading and points go into the block unchanged as its last part. Whether they carry N
    // numbers is settled in these lines and not by the builder.
    e.Memo_GL = {"A regular bolt circle with 4 holes", "N1 X50,00 Y0,00", "N2 X0,00 Y50,00",
                 "N3 X-50,00 Y0,00", "N4 X0,00 Y-50,00"};
    return e;
}

TEST_F(PosListeKoordinatenTest, BoltCircleEnglishCommaTwoDecimalsNumbered)
{
    SetzeUmgebung({"EN", ',', 2});
    const PosBlock b = PosListeLochkreis(LochkreisEN());
    EXPECT_EQ(b.Titel, "Regular bolt circle");
    ErwarteZeilen(b.Zeilen, {"Regular bolt circle", "", "",
                             "Bolt circle diameter = 100,00", "Pitch angle = 90,00", "",
                             "Start angle = 0,00", "Number of holes = 4", "", "",
                             "X-Offset = 0", "Y-Offset = 0", "", "",
                             "A regular bolt circle with 4 holes", "N1 X50,00 Y0,00", "N2 X0,00 Y50,00",
                             "N3 X-50,00 Y0,00", "N4 X0,00 Y-50,00"});
}

TEST_F(PosListeKoordinatenTest, BoltCircleGermanPointEightDecimalsNotNumberedAngleHidden)
{
    SetzeUmgebung({"DE", '.', 8});
    PosLochkreisEingaben e;
    e.Label15 = "Lochkreis-Durchmesser"; e.Num_GL_D = {"80.00000000", 80};
    e.Label_GL_Alpha = "Teilungswinkel";  e.Num_GL_Alpha = {"120.00000000", 120};
    // The angle holds 120 but is hidden, so its line is missing altogether: the empty line follows
    // the diameter directly.
    e.Num_GL_AlphaSichtbar = false;
    e.Label_GL_14 = "Startwinkel";        e.Num_GL_Chi = {"30.00000000", 30};
    e.Label_GL_Anzahl = "Anzahl Bohrungen"; e.Num_GL_Anzahl = {"1", 1};
    e.Label3 = "X-Versatz";               e.NumEdit_GL_X = {"12.50000000", 12.5L};
    e.Label2 = "Y-Versatz";               e.NumEdit_GL_Y = {"-3.00000000", -3};
    // Radius 40 at 30 degrees, moved by the offsets: 34.64101615 + 12.5 = 47.14101615 and 20 - 3 =
    // 17.
    e.Memo_GL = {"Ein Regelmäßiger Lochkreis mit 1 Bohrung", "X47.14101615 Y17.00000000"};
    ErwarteZeilen(PosListeLochkreis(e).Zeilen,
                  {"Regelmäßiger Lochkreis", "", "",
                   "Lochkreis-Durchmesser = 80.00000000", "",
                   "Startwinkel = 30.00000000", "Anzahl Bohrungen = 1", "", "",
                   "X-Versatz = 12.50000000", "Y-Versatz = -3.00000000", "", "",
                   "Ein Regelmäßiger Lochkreis mit 1 Bohrung", "X47.14101615 Y17.00000000"});
}

TEST_F(PosListeKoordinatenTest, BoltCircleListIsRebuiltOnlyWithADiameter)
{
    auto e = LochkreisEN();
    EXPECT_TRUE(LochkreisListeNeuBauen(e));
    // Text and number are emptied together, as in a cleared field.
    e.Num_GL_D = {"", 0};
    EXPECT_FALSE(LochkreisListeNeuBauen(e));
}

// ---- Regular polygon and ellipse --------------------------------------------------

PosRegVieleckEingaben SechseckEN()
{
    // A hexagon in a circle of 100: the side equals the radius of 50, the incircle is 100 * cos 30
    // = 86.60, and the area is 1.5 * Sqrt( 3 ) * 2500 = 6495.19. EllipseDaten starts from this
    // page too, so a change here reaches the ellipse tests.
    PosRegVieleckEingaben e;
    // ModulNr chooses the layout: 1 is the regular polygon, 24 the ellipse, and the other numbers
    // tried below give no block.
    e.ModulNr = 1;
    e.Label_nek_D = "Circumcircle D";  e.Num_nDurchmesser = {"100,00", 100};
    e.Label_nek_1 = "Incircle d";      e.Num_nInnkreis = {"86,60", 86.6025403784L};
    e.Label_nek_2 = "Angle Alpha";     e.Num_nAlpha = {"60,00", 60};
    e.Label_nek_3 = "Side length s";   e.Num_nSehne = {"50,00", 50};
    e.Label_nek_4 = "Area A";          e.Num_nFlaeche = {"6495,19", 6495.19L};
    e.Label_elly1 = "Diameter D";      // ellipse captions, not read for module 1
    e.Label_elly2 = "Diameter d";
    e.Label_elly3 = "Circumference";
    e.Label_Neck1 = "Start angle";     e.Num_nChi = {"0,00", 0};
    e.LabelAnzahl_N = "Number of corners"; e.Num_nAnzahl = {"6", 6};
    // A length above zero brings in the length and volume lines: 6495.19 * 10 = 64951.90.
    e.Label_Lang_n = "Length of body"; e.NumEdi_Lang_Neck = {"10,00", 10};
    e.Label12 = "X-Offset";            e.NumEdit_nXmitte = {"", 0};
    e.Label13 = "Y-Offset";            e.NumEdit_nYmitte = {"", 0};
    e.Memo1 = {"Regular polygon with 6 sides", "Counterclockwise ( G3 )", "N1 X50,00 Y0,00",
               "N2 X25,00 Y43,30", "N3 X-25,00 Y43,30", "N4 X-50,00 Y0,00", "N5 X-25,00 Y-43,30",
               "N6 X25,00 Y-43,30"};
    return e;
}

TEST_F(PosListeKoordinatenTest, RegularPolygonEnglishCommaTwoDecimalsNumberedWithVolume)
{
    SetzeUmgebung({"EN", ',', 2});
    const auto b = PosListeRegVieleck(SechseckEN());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Titel, "Regular polygon with 6 sides");
    // With a volume, three empty lines precede the length and two more come before the separator.
    // Without one, as in the next test, two empty lines lead straight to the separator.
    ErwarteZeilen(b->Zeilen, {"Regular polygon with 6 sides", "", "",
                              "Circumcircle D = 100,00", "Incircle d = 86,60", "Angle Alpha = 60,00",
                              "Side length s = 50,00", "Area A = 6495,19", "",
                              "Start angle = 0,00", "Number of corners = 6",
                              "", "", "", "Length of body = 10,00", "Volume of the body = 64951,90",
                              "", "", T, "", "",
                              "X-Offset = 0", "Y-Offset = 0", "", "",
                              "Regular polygon with 6 sides", "Counterclockwise ( G3 )", "N1 X50,00 Y0,00",
                              "N2 X25,00 Y43,30", "N3 X-25,00 Y43,30", "N4 X-50,00 Y0,00",
                              "N5 X-25,00 Y-43,30", "N6 X25,00 Y-43,30"});
}

TEST_F(PosListeKoordinatenTest, RegularPolygonGermanPointEightDecimalsNotNumberedNoVolume)
{
    SetzeUmgebung({"DE", '.', 8});
    PosRegVieleckEingaben e;
    e.ModulNr = 1;
    e.Label_nek_D = "Umkreis D";      e.Num_nDurchmesser = {"20.00000000", 20};
    e.Label_nek_1 = "Innkreis d";     e.Num_nInnkreis = {"14.14213562", 14.142135623L};
    e.Label_nek_2 = "Winkel Alpha";   e.Num_nAlpha = {"90.00000000", 90};
    e.Label_nek_3 = "Seitenlänge s";  e.Num_nSehne = {"14.14213562", 14.142135623L};
    e.Label_nek_4 = "Fläche A";       e.Num_nFlaeche = {"200.00000000", 200};
    e.Label_Neck1 = "Startwinkel";    e.Num_nChi = {"90.00000000", 90};
    e.LabelAnzahl_N = "Anzahl Ecken"; e.Num_nAnzahl = {"4", 4};
    e.Label_Lang_n = "Länge des Körpers"; e.NumEdi_Lang_Neck = {"", 0};
    e.Label12 = "X-Versatz";          e.NumEdit_nXmitte = {"5.00000000", 5};
    e.Label13 = "Y-Versatz";          e.NumEdit_nYmitte = {"", 0};
    // The square starts at 90 degrees and runs clockwise around (5, 0), so its first corner is (5,
    // 10) and the second (15, 0).
    e.Memo1 = {"Regelmäßiges Vieleck mit 4 Ecken", "Im Uhrzeigersinn ( G2 )", "X5.00000000 Y10.00000000",
               "X15.00000000 Y0.00000000", "X5.00000000 Y-10.00000000", "X-5.00000000 Y0.00000000"};
    ErwarteZeilen(PosListeRegVieleck(e)->Zeilen,
                  {"Regelmäßiges Vieleck mit 4 Ecken", "", "",
                   "Umkreis D = 20.00000000", "Innkreis d = 14.14213562", "Winkel Alpha = 90.00000000",
                   "Seitenlänge s = 14.14213562", "Fläche A = 200.00000000", "",
                   "Startwinkel = 90.00000000", "Anzahl Ecken = 4",
                   "", "", T, "", "",
                   "X-Versatz = 5.00000000", "Y-Versatz = 0", "", "",
                   "Regelmäßiges Vieleck mit 4 Ecken", "Im Uhrzeigersinn ( G2 )", "X5.00000000 Y10.00000000",
                   "X15.00000000 Y0.00000000", "X5.00000000 Y-10.00000000", "X-5.00000000 Y0.00000000"});
}

PosRegVieleckEingaben EllipseDaten(const char* trenner)
{
    // Field texts built with the separator under test.
    auto t = [trenner](const char* ganz, const char* dezimal) { return std::string(ganz) + trenner + dezimal; };
    // What is not replaced below stays as in the hexagon. That includes the English captions,
    // which the German test overwrites itself, and the circumcircle of 100, which the ellipse
    // block does not list.
    PosRegVieleckEingaben e = SechseckEN();
    e.ModulNr = 24;
    // The ellipse reuses the polygon's fields under captions of its own: the incircle field holds
    // D, the angle field d and the side field the circumference. The area is Pi * 30 * 20 =
    // 1884.95559215.
    e.Label_elly1 = "Diameter D";    e.Num_nInnkreis = {t("60", "00000000"), 60};
    e.Label_elly2 = "Diameter d";    e.Num_nAlpha = {t("40", "00000000"), 40};
    e.Label_elly3 = "Circumference"; e.Num_nSehne = {t("158", "65439589"), 158.65439589L};
    e.Label_nek_4 = "Area A";        e.Num_nFlaeche = {t("1884", "95559215"), 1884.95559215L};
    e.Num_nChi = {t("0", "00000000"), 0};
    e.Num_nAnzahl = {"20", 20};
    e.NumEdi_Lang_Neck = {t("2", "00000000"), 2};
    e.NumEdit_nXmitte = {t("1", "00000000"), 1};
    e.NumEdit_nYmitte = {t("2", "00000000"), 2};
    e.Memo1 = {"An ellipse through 20 points, Clockwise ( G2 )", "N1 X31" + std::string(trenner) + "00000000 Y2",
               "END X31" + std::string(trenner) + "00000000 Y2"};
    return e;
}

TEST_F(PosListeKoordinatenTest, EllipseEnglishPointEightDecimalsWithVolumeAndNoSeparator)
{
    SetzeUmgebung({"EN", '.', 8});
    const auto b = PosListeRegVieleck(EllipseDaten("."));
    ASSERT_TRUE(b);
    // Unlike the polygon, the ellipse has no separator line. The volume is 1884.95559215 * 2 =
    // 3769.91118430, and its last zero comes from the eight decimals set.
    ErwarteZeilen(b->Zeilen, {"Ellipse through 20 points", "", "",
                              "Diameter D = 60.00000000", "Diameter d = 40.00000000",
                              "Circumference = 158.65439589", "Area A = 1884.95559215", "",
                              "Start angle = 0.00000000", "Number of corners = 20",
                              "", "", "Length of body = 2.00000000", "Volume of the body = 3769.91118430",
                              "", "",
                              "X-Offset = 1.00000000", "Y-Offset = 2.00000000", "", "",
                              "An ellipse through 20 points, Clockwise ( G2 )", "N1 X31.00000000 Y2",
                              "END X31.00000000 Y2"});
}

TEST_F(PosListeKoordinatenTest, EllipseGermanCommaWithoutVolume)
{
    SetzeUmgebung({"DE", ',', 8});
    auto e = EllipseDaten(",");
    // The length of 2 is still there, but without an area both the length line and the volume line
    // drop out, and the area line ends after its equals sign.
    e.Num_nFlaeche = {"", 0};
    e.Label_elly1 = "Durchmesser D";
    e.Label_elly2 = "Durchmesser d";
    e.Label_elly3 = "Umfang";
    e.Label_nek_4 = "Fläche A";
    e.Label_Neck1 = "Startwinkel";
    e.LabelAnzahl_N = "Anzahl Ecken";
    e.Label12 = "X-Versatz";
    e.Label13 = "Y-Versatz";
    // The title is made by the builder from the number of corners, while this first memo line is
    // only repeated further down, so the two texts may differ.
    e.Memo1[0] = "Eine Ellipse mit 20 Ecken, Im Uhrzeigersinn ( G2 )";
    const auto b = PosListeRegVieleck(e);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Titel, "Ellipse mit 20 Ecken");
    ErwarteZeilen(b->Zeilen, {"Ellipse mit 20 Ecken", "", "",
                              "Durchmesser D = 60,00000000", "Durchmesser d = 40,00000000",
                              "Umfang = 158,65439589", "Fläche A = ", "",
                              "Startwinkel = 0,00000000", "Anzahl Ecken = 20",
                              "", "",
                              "X-Versatz = 1,00000000", "Y-Versatz = 2,00000000", "", "",
                              "Eine Ellipse mit 20 Ecken, Im Uhrzeigersinn ( G2 )", "N1 X31,00000000 Y2",
                              "END X31,00000000 Y2"});
}

TEST_F(PosListeKoordinatenTest, RegularPolygonBuilderChangesNothingForOtherModules)
{
    SetzeUmgebung({"EN", '.', 2});
    auto e = SechseckEN();
    // None of these numbers is 1 or 24. The page is otherwise complete and the second argument is
    // 1, so only the module number can be the reason for a refusal.
    for (int32_t n : {0, 2, 3, 20, 100}) {
        e.ModulNr = n;
        EXPECT_FALSE(PosListeRegVieleck(e)) << n;
        EXPECT_FALSE(RegVieleckListeNeuBauen(e, 1)) << n;
    }
}

// The second argument counts for the ellipse alone. A polygon with a diameter is rebuilt even at
// 0, and one with diameter 0 is not rebuilt even at 1; the ellipse follows the argument both
// times.
TEST_F(PosListeKoordinatenTest, WhenTheListIsRebuilt)
{
    auto polygon = SechseckEN();
    EXPECT_TRUE(RegVieleckListeNeuBauen(polygon, 0)) << "regular polygon: by its diameter";
    polygon.Num_nDurchmesser = {"0,00", 0};
    EXPECT_FALSE(RegVieleckListeNeuBauen(polygon, 1));
    auto ellipse = EllipseDaten(",");
    EXPECT_TRUE(RegVieleckListeNeuBauen(ellipse, 1)) << "ellipse: while a result stands";
    EXPECT_FALSE(RegVieleckListeNeuBauen(ellipse, 0));
}

TEST_F(PosListeKoordinatenTest, TitleLongerThanTheEditsSeventyCharactersIsKeptWhole)
{
    SetzeUmgebung({"EN", '.', 2});
    auto e = SechseckEN();
    // The count in the title comes from the number and not from the text "x". It is written out in
    // full, without an exponent, as 1 and fifty zeros.
    e.Num_nAnzahl = {"x", 1e50L};
    const auto b = PosListeRegVieleck(e);
    const std::string soll = "Regular polygon with 1" + std::string(50, '0') + " sides";
    // Guards the premise: 22 characters, 50 zeros and 6 more make 78. If the wording ever shrank
    // below the limit, the test would prove nothing.
    ASSERT_GT(soll.size(), 70u);
    EXPECT_EQ(b->Titel, soll);
    EXPECT_EQ(b->Zeilen[0], soll);
}

// ---- Arbitrary polygon ---------------------------------------------------------

// Corners (0,0), (10,0), (10,5), (0,5), closed: rows 1..4 carry the lines,
// row 5 is the closing copy.
PosBVieleckEingaben RechteckPolygonEN()
{
    PosBVieleckEingaben e;
    // The count includes the closing copy of the first corner, so 5 rows make a title with 4
    // corners.
    e.BVieleckAnzahl = 5;
    // Each row holds a corner's x and y, then length and angle of the line that leaves it. From
    // (0, 5) back to (0, 0) this is 5 at -90 degrees.
    const double ecken[5][4] = {{0, 0, 10, 0}, {10, 0, 5, 90}, {10, 5, 10, 180}, {0, 5, 5, -90}, {0, 0, 0, 0}};
    // The table is filled from index 1; row 0 is not used.
    for (int k = 0; k < 5; ++k)
        e.BVieleckEcken[k + 1] = {ecken[k][0], ecken[k][1], ecken[k][2], ecken[k][3]};
    e.Memo_Be = {"N1 X0,00 Y0,00", "N2 X10,00 Y0,00", "N3 X10,00 Y5,00", "N4 X0,00 Y5,00", "END  X0,00 Y0,00"};
    e.Label35 = "Area :";          e.NumEdit_Flaeche = {"50,00", 50};
    e.Label36 = "Perimeter :"; e.NumEdit_Gesmtumfang = {"30,00", 30};
    e.Label27 = "Width";           e.NumEdit_BL_Laenge = {"10,00", 10};
    e.Label28 = "Height";          e.NumEdit_BL_Hoehe = {"5,00", 5};
    e.Label29 = "Area";            e.NumEdit_BL_Flaeche = {"50,00", 50};
    // Volume 50 * 2 = 100.00, taken from the polygon's area and not from that of the bounding
    // rectangle, which happens to be equal here. The triangle below has 6 against 12.
    e.Label_Bneck = "Length of body"; e.NumEdi_Bneck = {"2,00", 2};
    return e;
}

TEST_F(PosListeKoordinatenTest, PolygonEnglishCommaTwoDecimalsWithVolume)
{
    SetzeUmgebung({"EN", ',', 2});
    const PosBlock b = PosListeBVieleck(RechteckPolygonEN());
    EXPECT_EQ(b.Titel, "Any polygon with 4 corners");
    // A line is described at the corner it ends in, so memo line k shows table row k counted from
    // zero: N2 has length 10 and angle 0 from row 1, and END has 5 and -90 from row 4. The
    // starting point has no line leading to it.
    ErwarteZeilen(b.Zeilen, {"Any polygon with 4 corners", "", "",
                             "N1 X0,00 Y0,00 ..... ( starting point )",
                             "N2 X10,00 Y0,00 ..... length of the line: 10,00 ..... angle: 0,00°",
                             "N3 X10,00 Y5,00 ..... length of the line: 5,00 ..... angle: 90,00°",
                             "N4 X0,00 Y5,00 ..... length of the line: 10,00 ..... angle: 180,00°",
                             "END  X0,00 Y0,00 ..... length of the line: 5,00 ..... angle: -90,00°",
                             "", "", "Area : 50,00", "Perimeter : 30,00",
                             "", "", "Bounding rectangle:", "------------------------",
                             "Width: 10,00", "Height: 5,00", "Area: 50,00",
                             "", T, "", "Length of body = 2,00", "Volume of the body = 100,00", ""});
}

TEST_F(PosListeKoordinatenTest, PolygonGermanPointEightDecimalsWithoutVolume)
{
    SetzeUmgebung({"DE", '.', 8});
    PosBVieleckEingaben e;
    e.BVieleckAnzahl = 4;
    e.BVieleckEcken[1] = {0, 0, 3, 0};
    e.BVieleckEcken[2] = {3, 0, 4, 90};
    // The 3-4-5 triangle: the last side runs from (3, 4) back to the origin, 5 long, down and to
    // the left, hence an angle beyond -90.
    e.BVieleckEcken[3] = {3, 4, 5, -126.86989764584402};
    e.BVieleckEcken[4] = {0, 0, 0, 0};
    e.Memo_Be = {"N1 X0.00000000 Y0.00000000", "N2 X3.00000000 Y0.00000000", "N3 X3.00000000 Y4.00000000",
                 "END  X0.00000000 Y0.00000000"};
    e.Label35 = "Fläche :";  e.NumEdit_Flaeche = {"6.00000000", 6};
    e.Label36 = "Umfang :";  e.NumEdit_Gesmtumfang = {"12.00000000", 12};
    e.Label27 = "Breite";    e.NumEdit_BL_Laenge = {"3.00000000", 3};
    e.Label28 = "Höhe";      e.NumEdit_BL_Hoehe = {"4.00000000", 4};
    e.Label29 = "Fläche";    e.NumEdit_BL_Flaeche = {"12.00000000", 12};
    e.Label_Bneck = "Länge des Körpers"; e.NumEdi_Bneck = {"", 0};
    // Without a length the block stops at the bounding rectangle, with no empty line to end it. In
    // German the rectangle's captions have a blank before the colon, in English they have none.
    ErwarteZeilen(PosListeBVieleck(e).Zeilen,
                  {"Beliebiges Vieleck mit 3 Ecken", "", "",
                   "N1 X0.00000000 Y0.00000000 ..... ( Startpunkt )",
                   "N2 X3.00000000 Y0.00000000 ..... Länge der Linie: 3.00000000 ..... Winkel: 0.00000000°",
                   "N3 X3.00000000 Y4.00000000 ..... Länge der Linie: 4.00000000 ..... Winkel: 90.00000000°",
                   "END  X0.00000000 Y0.00000000 ..... Länge der Linie: 5.00000000 ..... Winkel: -126.86989765°",
                   "", "", "Fläche : 6.00000000", "Umfang : 12.00000000",
                   "", "", "Umgebendes Rechteck:", "------------------------",
                   "Breite : 3.00000000", "Höhe : 4.00000000", "Fläche : 12.00000000"});
}

TEST_F(PosListeKoordinatenTest, PolygonLineValuesGoThroughFifteenDigitsBeforeRounding)
{
    // 2.675 and 1.005 are stored just below their decimal value; the general
    // text form brings them back, so the half rounds up.
    SetzeUmgebung({"EN", ',', 2});
    PosBVieleckEingaben e;
    e.BVieleckAnzahl = 2;
    e.BVieleckEcken[1] = {0, 0, 2.675, 1.005};
    e.Memo_Be = {"N1 X0,00 Y0,00", "N2 X2,67 Y0,03"};
    // Index 4 is the second memo line, after the title and two empty lines. Rounding the stored
    // 2.675 directly would give 2.67.
    EXPECT_EQ(PosListeBVieleck(e).Zeilen[4], "N2 X2,67 Y0,03 ..... length of the line: 2,68 ..... angle: 1,01°");
}

// A row count outside the table, with a name for the test output.
struct EckenzahlFall {
    const char* name;
    int32_t anzahl;
};

class PolygonEckenzahlTest : public PosListeKoordinatenTest,
                             public ::testing::WithParamInterface<EckenzahlFall> {};

TEST_P(PolygonEckenzahlTest, InvalidCountWritesNoCornerLinesAndZeroCorners)
{
    SetzeUmgebung({"EN", '.', 2});
    auto e = RechteckPolygonEN();  // stale memo lines must not be carried
    e.BVieleckAnzahl = GetParam().anzahl;
    const PosBlock b = PosListeBVieleck(e);
    EXPECT_EQ(b.Titel, "Any polygon with 0 corners");
    // After the title and its two empty lines the block goes on at once with the two empty lines
    // before the area. Area and perimeter still appear, as they come from their fields and not
    // from the table.
    ErwarteZeilen({b.Zeilen.begin(), b.Zeilen.begin() + 7}, {"Any polygon with 0 corners", "", "", "", "",
                                                              "Area : 50,00", "Perimeter : 30,00"});
}

// Below zero, zero, and one past the end. The largest valid count, BVieleckMaxZeilen itself, is
// used in PolygonNeverReadsPastTheTable.
INSTANTIATE_TEST_SUITE_P(Faelle, PolygonEckenzahlTest,
                         ::testing::Values(EckenzahlFall{"MinusOne", -1}, EckenzahlFall{"Zero", 0},
                                           EckenzahlFall{"BeyondTable", BVieleckMaxZeilen + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PosListeKoordinatenTest, PolygonGermanTitleAndSingleCorner)
{
    SetzeUmgebung({"DE", ',', 2});
    PosBVieleckEingaben e;
    // One row less the closing copy makes 0 corners, yet the single memo line is still written as
    // the starting point, unlike with an invalid count.
    e.BVieleckAnzahl = 1;
    e.Memo_Be = {"N1 X1,00 Y2,00"};
    const PosBlock b = PosListeBVieleck(e);
    EXPECT_EQ(b.Titel, "Beliebiges Vieleck mit 0 Ecken");
    EXPECT_EQ(b.Zeilen[3], "N1 X1,00 Y2,00 ..... ( Startpunkt )");
    EXPECT_EQ(b.Zeilen[4], "");
}

TEST_F(PosListeKoordinatenTest, PolygonNeverReadsPastTheTable)
{
    SetzeUmgebung({"EN", '.', 2});
    PosBVieleckEingaben e;
    e.BVieleckAnzahl = BVieleckMaxZeilen;
    // A length found only in the last row, so the 7.00 below proves that this row is reached.
    e.BVieleckEcken[BVieleckMaxZeilen].Len = 7;
    // Fifty lines more than the limit. Those without a table row have to be cut off, not looked
    // up.
    e.Memo_Be.assign(BVieleckMaxZeilen + 50, "P");
    const PosBlock b = PosListeBVieleck(e);
    // Title, two blanks, memo lines 0..401 (row 401 is the last one read).
    EXPECT_EQ(b.Zeilen[3 + BVieleckMaxZeilen], "P ..... length of the line: 7.00 ..... angle: 0.00°");
    // The empty line right after the last row shows that none of the surplus lines was written.
    EXPECT_EQ(b.Zeilen[3 + BVieleckMaxZeilen + 1], "");
}

// ---- Cylindrical development -----------------------------------------------------

PosAbwicklungEingaben AbwicklungDaten()
{
    // A cylinder of diameter 100 cut at 30 degrees: the height is 100 * tan 30 = 57.74, and the
    // development is 100 * Pi = 314.16 wide. A pitch of 4 gives steps of 78.54, and END closes at
    // the full width.
    PosAbwicklungEingaben e;
    e.Label7 = "Diameter D";            e.NumEdit_Abwik_D = {"100,00", 100};
    e.Label6 = "Cut angle Alpha";       e.NumEdit_Abwik_Alpha = {"30,00", 30};
    e.Label_Abwik_Hoehe = "Circumference"; e.NumEdit_Abwik_Umfang = {"314,16", 314.16L};
    e.Label4 = "Height";                e.NumEdit_Abwik_Hoehe = {"57,74", 57.74L};
    e.Label5 = "Start point";           e.Num_ChiAbwik = {"0,00", 0};
    e.Label_Anzahl_Abwik = "Pitch";     e.NumEdit_Abwik_Teilung = {"4", 4};
    e.Memo_Abwik = {"A cylindrical development with a 4 pitch", "N1 X0,00 Y28,87", "N2 X78,54 Y0,00",
                    "N3 X157,08 Y-28,87", "N4 X235,62 Y0,00", "END X314,16 Y28,87"};
    return e;
}

TEST_F(PosListeKoordinatenTest, DevelopmentEnglishCommaTwoDecimalsNumbered)
{
    SetzeUmgebung({"EN", ',', 2});
    const PosBlock b = PosListeAbwicklung(AbwicklungDaten());
    EXPECT_EQ(b.Titel, "Cylindrical development");
    // The builder adds " in °" to the start point's caption itself; the other captions are printed
    // as they come.
    ErwarteZeilen(b.Zeilen, {"Cylindrical development", "", "",
                             "Diameter D = 100,00", "Cut angle Alpha = 30,00", "Circumference = 314,16",
                             "Height = 57,74", "", "Start point in ° = 0,00", "Pitch = 4", "", "",
                             "A cylindrical development with a 4 pitch", "N1 X0,00 Y28,87", "N2 X78,54 Y0,00",
                             "N3 X157,08 Y-28,87", "N4 X235,62 Y0,00", "END X314,16 Y28,87"});
}

// The start point is named in the unit the field holds it in.
TEST_F(PosListeKoordinatenTest, DevelopmentStartPointInGonNamesGon)
{
    // The page keeps its English captions in both rounds, so the expected line is the same and
    // shows that the unit word gon does not depend on the language.
    for (const char* sprache : {"EN", "DE"}) {
        SetzeUmgebung({sprache, ',', 2});
        PosAbwicklungEingaben e = AbwicklungDaten();
        e.Num_ChiAbwik = {"100,00", 100};
        // 100 stays 100, as the value is not converted; in gon it is a right angle. The flag
        // changes only the word for the unit.
        e.vollkreis360 = false;
        const std::vector<std::string> z = PosListeAbwicklung(e).Zeilen;
        ASSERT_GT(z.size(), 8u);
        // Index 8 is the title, two empty lines, four values and another empty line further down.
        EXPECT_EQ(z[8], "Start point in gon = 100,00") << sprache;
    }
}

TEST_F(PosListeKoordinatenTest, DevelopmentGermanPointEightDecimalsNotNumbered)
{
    SetzeUmgebung({"DE", '.', 8});
    PosAbwicklungEingaben e;
    e.Label7 = "Durchmesser D";     e.NumEdit_Abwik_D = {"50.00000000", 50};
    e.Label6 = "Schnittwinkel";     e.NumEdit_Abwik_Alpha = {"45.00000000", 45};
    e.Label_Abwik_Hoehe = "Umfang"; e.NumEdit_Abwik_Umfang = {"157.07963268", 157.07963268L};
    e.Label4 = "Höhe";              e.NumEdit_Abwik_Hoehe = {"50.00000000", 50};
    // A negative start point keeps its sign.
    e.Label5 = "Startpunkt";        e.Num_ChiAbwik = {"-90.00000000", -90};
    e.Label_Anzahl_Abwik = "Teilung"; e.NumEdit_Abwik_Teilung = {"2", 2};
    e.Memo_Abwik = {"Eine Abwicklung mit einer 2 Teilung", "X0.00000000 Y-25.00000000",
                    "X78.53981634 Y25.00000000", "END X157.07963268 Y-25.00000000"};
    ErwarteZeilen(PosListeAbwicklung(e).Zeilen,
                  {"Zylinderabwicklung", "", "",
                   "Durchmesser D = 50.00000000", "Schnittwinkel = 45.00000000", "Umfang = 157.07963268",
                   "Höhe = 50.00000000", "", "Startpunkt in ° = -90.00000000", "Teilung = 2", "", "",
                   "Eine Abwicklung mit einer 2 Teilung", "X0.00000000 Y-25.00000000",
                   "X78.53981634 Y25.00000000", "END X157.07963268 Y-25.00000000"});
}

}  // namespace
}  // namespace cf
