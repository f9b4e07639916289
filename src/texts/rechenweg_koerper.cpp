/*
 * Builds the worked solution of a solid by quoting, not by calculating: fixed tables supply the
 * formula texts, and the texts of the page's fields are put into them. KoerperRechenwegFall looks
 * up the entry for a body and case, sorts its rows into given and searched ones and fills in the
 * formula of each searched row. KoerperZusatzZeilen makes a similar lookup in a second table for
 * the surface blocks. Since the numbers come from the fields, the page must already hold its
 * results when either builder runs.
 */
#include "texts/rechenweg_koerper.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "texts/positionsliste.h"

#include <algorithm>
#include <vector>

namespace cf {

namespace {

// A formula: its text after the caption, and the inserted form with %1 to %8
// standing for the texts of NumEdit_Koerper1 to 8.
struct Formel {
    // Begins with a blank and the equals sign in every entry, since it follows the caption.
    TextPaar text;
    // Begins with the equals sign alone; KoerperRechenwegFall adds the blank in front. The digit
    // after % is a row of the page, so the same symbol has different numbers from body to body: h
    // is %3 in the prism but %4 in the hollow cylinder.
    TextPaar eingesetzt;
};

// Formulas without words of the language.
constexpr Formel Neutral(const char* text, const char* eingesetzt)
{
    // Both languages get the same string. A formula with a word such as "Volumen" in it has to be
    // written out as a full pair instead.
    return Formel{{text, text}, {eingesetzt, eingesetzt}};
}

// Row 0 in a searched entry: the pyramid's square base, both sides at once.
constexpr int BeideSeiten = 0;

// A row to be computed and the formula that derives it. The pointer is followed without a test, so
// every entry needs a formula; the constants below outlive the tables' use of them.
struct Gesucht {
    int zeile;
    const Formel* formel;
};

// One way to solve one body. Case numbers start again at 1 for each body, so only modul and fall
// together identify an entry.
struct Fall {
    int32_t modul;
    int fall;
    // Rows count from 1 and must ascend, because a typed row is inserted before the first larger
    // number.
    std::vector<int> gegeben;
    // In the order of derivation, not of the rows: each formula needs only given rows or rows
    // searched before it.
    std::vector<Gesucht> gesucht;
    bool wurzel;  // legend word "Sqrt"
};

// ---- Prism -------------------------------------------------------------------------
const Formel p1 = Neutral(" = Sqrt( ( b * b ) + ( a * a ) + ( h * h ) )",
                          "= Sqrt( ( %2 * %2 ) + ( %1 * %1 ) + ( %3 * %3 ) )");
// With a = 3, b = 4 and h = 12 this gives 144, and p1 gives D = Sqrt( 16 + 9 + 144 ) = 13.
const Formel p2 = Neutral(" = b * a * h", "= %2 * %1 * %3");
// p1 solved for h: 169 - 9 - 16 = 144, whose root is 12. p5 and p7 do the same for a and b.
const Formel p3 = Neutral(" = Sqrt( ( D * D ) - ( a * a ) - ( b * b ) )",
                          "= Sqrt( ( %4 * %4 ) - ( %1 * %1 ) - ( %2 * %2 ) )");
// p2 solved for h: 144 / ( 3 * 4 ) = 12. p6 and p8 are its counterparts for a and b.
const Formel p4{{" = Volumen / ( a * b )", " = Volume / ( a * b )"}, {"= %5 / ( %1 * %2 )", "= %5 / ( %1 * %2 )"}};
const Formel p5 = Neutral(" = Sqrt( ( D * D ) - ( h * h ) - ( b * b ) )",
                          "= Sqrt( ( %4 * %4 ) - ( %3 * %3 ) - ( %2 * %2 ) )");
const Formel p6{{" = Volumen / ( b * h )", " = Volume / ( b * h )"}, {"= %5 / ( %2 * %3 )", "= %5 / ( %2 * %3 )"}};
const Formel p7 = Neutral(" = Sqrt( ( D * D ) - ( h * h ) - ( a * a ) )",
                          "= Sqrt( ( %4 * %4 ) - ( %3 * %3 ) - ( %1 * %1 ) )");
const Formel p8{{" = Volumen / ( a * h )", " = Volume / ( a * h )"}, {"= %5 / ( %1 * %3 )", "= %5 / ( %1 * %3 )"}};

// ---- Cylinder ------------------------------------------------------------------------
const Formel z1 = Neutral(" = ((( D * D ) * Pi ) / 4 )", "= ((( %2 * %2 ) * 3,14159 ) / 4 )");
// Starts from A, not from D, so A must be known first: case 1 derives it with z1, case 3 has it
// given.
const Formel z2 = Neutral(" = A * h", "= %4 * %3");
const Formel z3{{" = Volumen / A", " = Volume / A"}, {"= %5 / %4", "= %5 / %4"}};
// z1 solved for D: with A = 3,14159 the bracket is 1, times 4 is 4, and D is 2. z6 states the same
// relation in another form for case 5.
const Formel z4 = Neutral(" = Sqrt( ( A / Pi ) * 4 )", "= Sqrt( ( %4 / 3,14159 ) * 4 )");
// Case 4 needs this step first, because z4 can give D only once A is known.
const Formel z5{{" = Volumen / h", " = Volume / h"}, {"= %5 / %3", "= %5 / %3"}};
const Formel z6 = Neutral(" = Sqrt(( 4 * A ) / Pi )", "= Sqrt(( 4 * %4 ) / 3,14159 )");

// ---- Hollow cylinder -------------------------------------------------------------------
const Formel h1 = Neutral(" = (( Pi * h ) / 4 ) * (( D * D ) - ( d * d ))",
                          "= (( 3,14159 * %4 ) / 4 ) * (( %2 * %2 ) - ( %3 * %3 ))");
// h1 solved for h. With D = 4, d = 2 and a volume of 47,12385 it is 188,4954 / ( 3,14159 * 12 ) =
// 5.
const Formel h2{{" = ( 4 * Volumen ) / ( Pi * (( D * D ) - ( d * d )) )",
                 " = ( 4 * Volume ) / ( Pi * (( D * D ) - ( d * d )) )"},
                {"= ( 4 * %5 ) / ( 3,14159 * (( %2 * %2 ) - ( %3 * %3 )) )",
                 "= ( 4 * %5 ) / ( 3,14159 * (( %2 * %2 ) - ( %3 * %3 )) )"}};
// The inner quotient is the difference of the two squares: for a volume of 47,12385 and h = 5 it
// is 12, so D = 4 leaves 16 - 12 = 4 and d = 2.
const Formel h3{{" = Sqrt(( D * D ) - (( 4 * Volumen ) / ( Pi * h )))",
                 " = Sqrt(( D * D ) - (( 4 * Volume ) / ( Pi * h )))"},
                {"= Sqrt(( %2 * %2 ) - (( 4 * %5 ) / ( 3,14159 * %4 )))",
                 "= Sqrt(( %2 * %2 ) - (( 4 * %5 ) / ( 3,14159 * %4 )))"}};
// The outer diameter is the root of its square.
const Formel h4{{" = Sqrt(( 4 * Volumen ) / ( Pi * h ) + ( d * d ))", " = Sqrt(( 4 * Volume ) / ( Pi * h ) + ( d * d ))"},
                {"= Sqrt(( 4 * %5 ) / ( 3,14159 * %4 ) + ( %3 * %3 ))",
                 "= Sqrt(( 4 * %5 ) / ( 3,14159 * %4 ) + ( %3 * %3 ))"}};

// ---- Pyramid -----------------------------------------------------------------------------
const Formel y1 = Neutral(" = Sqrt(( h * h ) + ((( a * a ) + ( b * b )) / 4 ))",
                          "= Sqrt(( %3 * %3 ) + ((( %1 * %1 ) + ( %2 * %2 )) / 4 ))");
const Formel y2 = Neutral(" = a * b", "= %1 * %2");
// With a = 6, b = 8 and h = 12 the volume is 576 / 3 = 192.
const Formel y3 = Neutral(" = ( a * b * h ) / 3", "= ( %1 * %2 * %3 ) / 3");
// y1 solved for h: with s = 13, a = 6 and b = 8 it is 169 - 9 - 16 = 144, so h = 12.
const Formel y4 = Neutral(" = Sqrt(( s * s ) - (( a * a ) / 4 ) - (( b * b ) / 4 ))",
                          "= Sqrt(( %4 * %4 ) - (( %1 * %1 ) /4 ) - (( %2 * %2 ) / 4 ))");
// The same formula as y4 with other spacing in the inserted form. Case 13 uses this one, cases 2
// and 9 use y4.
const Formel y4b = Neutral(" = Sqrt(( s * s ) - (( a * a ) / 4 ) - (( b * b ) / 4 ))",
                           "= Sqrt(( %4 * %4 ) - (( %1 * %1 ) / 4 ) - (( %2 * %2 ) / 4 ))");
// Divides by the base area, which case 3 therefore derives first: 192 * 3 / 48 = 12.
const Formel y5{{" = ( Volumen * 3 ) / Fläche A", " = ( Volume * 3 ) / Area A"}, {"= ( %6 * 3 ) / %5", "= ( %6 * 3 ) / %5"}};
// y1 times 4, solved for b: 676 - 36 - 576 = 64 gives b = 8. y12 is the counterpart for a.
const Formel y6 = Neutral(" = Sqrt((( s * s ) * 4 ) - ( a * a ) - ( 4 * ( h * h )))",
                          "= Sqrt((( %4 * %4 ) * 4 ) - ( %1 * %1 ) - ( 4 * ( %3 * %3 )))");
const Formel y7{{" = Fläche A / a", " = Area A / a"}, {"= %5 / %1", "= %5 / %1"}};
const Formel y8{{" = Fläche A / b", " = Area A / b"}, {"= %5 / %2", "= %5 / %2"}};
// Holds for a square base only, where one root serves both sides: an area of 36 gives 6 for a and
// for b.
const Formel y9{{" = Sqrt( Fläche A )", " = Sqrt( Area A )"}, {"= Sqrt( %5 )", "= Sqrt( %5 )"}};
// Does without the base area, which case 8 derives only at the end: 576 / ( 6 * 12 ) = 8.
const Formel y10{{" = ( 3 * Volumen ) / ( a * h )", " = ( 3 * Volume ) / ( a * h )"},
                 {"= ( 3 * %6 ) / ( %1 * %3 )", "= ( 3 * %6 ) / ( %1 * %3 )"}};
// Needs both sides, so cases 10 and 14 first derive the missing one from the base area.
const Formel y11{{" = ( 3 * Volumen ) / ( a * b )", " = ( 3 * Volume ) / ( a * b )"},
                 {"= ( 3 * %6 ) / ( %1 * %2 )", "= ( 3 * %6 ) / ( %1 * %2 )"}};
const Formel y12 = Neutral(" = Sqrt((( s * s ) * 4 ) - ( b * b ) - ( 4 * ( h * h )))",
                           "= Sqrt((( %4 * %4 ) * 4 ) - ( %2 * %2 ) - ( 4 * ( %3 * %3 )))");
const Formel y13{{" = ( 3 * Volumen ) / ( b * h )", " = ( 3 * Volume ) / ( b * h )"},
                 {"= ( 3 * %6 ) / ( %2 * %3 )", "= ( 3 * %6 ) / ( %2 * %3 )"}};

// ---- Cone ----------------------------------------------------------------------------------
const Formel c1 = Neutral(" = Sqrt(( h * h ) + (( D * D ) / 4 ))", "= Sqrt(( %2 * %2 ) + (( %1 * %1 ) / 4 ))");
const Formel c2 = Neutral(" = ( D * D * Pi ) / 4", "= ( %1 * %1 * 3,14159 ) / 4");
// c7 has the same texts; it serves case 5, where the volume is derived before D.
const Formel c3{{" = ( Grundfläche A * h ) / 3", " = ( Base area A * h ) / 3"}, {"= ( %4 * %2 ) / 3", "= ( %4 * %2 ) / 3"}};
// c1 solved for h: with s = 5 and D = 6 it is 25 - 9 = 16, so h = 4.
const Formel c4 = Neutral(" = Sqrt(( s * s ) - (( D * D ) / 4 ))", "= Sqrt(( %3 * %3 ) - (( %1 * %1 ) / 4 ))");
const Formel c5{{" = ( 3 * Volumen ) / Grundfläche A", " = ( 3 * Volume ) / Base area A"},
                {"= ( 3 * %5 ) / %4", "= ( 3 * %5 ) / %4"}};
// The root is only the radius, hence the factor 2: with s = 5 and h = 4 it is 2 * 3 = 6.
const Formel c6 = Neutral(" = 2 * Sqrt(( s * s ) - ( h * h ))", "= 2 * Sqrt(( %3 * %3 ) - ( %2 * %2 ))");
const Formel c7{{" = ( Grundfläche A * h ) / 3", " = ( Base area A * h ) / 3"}, {"= ( %4 * %2 ) / 3", "= ( %4 * %2 ) / 3"}};
const Formel c8 = Neutral(" = Sqrt(( A * 4 ) / Pi )", "= Sqrt(( %4 * 4 ) / 3,14159 )");
// Follows from the volume D * D * Pi * h / 12: with 37,69908 and h = 4 the quotient is 36 and D is
// 6. c11 repeats the texts for case 8.
const Formel c9{{" = Sqrt(( Volumen * 12 ) / ( Pi * h ))", " = Sqrt(( Volume * 12 ) / ( Pi * h ))"},
                {"= Sqrt(( %5 * 12 ) / ( 3,14159 * %2 ))", "= Sqrt(( %5 * 12 ) / ( 3,14159 * %2 ))"}};
// Comes before c11 in case 8, since c11 needs this h.
const Formel c10{{" = ( 3 *  Volumen ) / A", " = ( 3 *  Volume ) / A"}, {"= ( 3 * %5 ) / %4", "= ( 3 * %5 ) / %4"}};
const Formel c11{{" = Sqrt(( Volumen * 12 ) / ( Pi * h ))", " = Sqrt(( Volume * 12 ) / ( Pi * h ))"},
                 {"= Sqrt(( %5 * 12 ) / ( 3,14159 * %2 ))", "= Sqrt(( %5 * 12 ) / ( 3,14159 * %2 ))"}};

// ---- Ball ----------------------------------------------------------------------------------
const Formel b1 = Neutral(" = ( D * D * D * Pi) / 6 ", "= ( %2 * %2 * %2 * 3,14159 ) / 6");
const Formel b2 = Neutral(" = D * D * Pi", "= %2 * %2 * 3,14159");
// b2 solved for D: a surface of 12,56636 divided by 3,14159 is 4, so D = 2.
const Formel b3{{" = Sqrt( Oberfläche O / Pi )", " = Sqrt( Surface area O / Pi )"},
                {"= Sqrt( %3 / 3,14159 )", "= Sqrt( %3 / 3,14159 )"}};
// The cube root is put in words, so case 3 of the ball needs no "Sqrt" in the legend. A volume of
// about 4,18879 gives 8 under the root and D = 2.
const Formel b4{{" = 3.te Wurzel aus (( 6 * Volumen ) / Pi )", " = Cube root of (( 6 * Volume ) / Pi )"},
                {"= 3.te Wurzel aus (( 6 * %4 ) / 3,14159 )", "= Cube root of (( 6 * %4 ) / 3,14159 )"}};

// ---- Truncated cone: D 1, d 2, h 3, s 4, A1 5, A2 6, V 7 -------------------------------
const Formel k1 = Neutral(" = Sqrt( ( h * h ) + ( (( D - d ) / 2 ) * ( ( D - d ) / 2 )) )",
                          "= Sqrt(( %3 * %3 ) + ( (( %1 - %2 ) / 2 ) * ( ( %1 - %2 ) / 2 )) )");
// Case 3 has always named the rows by number in its symbols.
const Formel k2 = Neutral(" = Sqrt(( K3 * K3 ) + ( (( K1 - K2 ) / 2 ) * ( ( K1 - K2 ) / 2 )))",
                          "= Sqrt(( %3 * %3 ) + ( (( %1 - %2 ) / 2 ) * ( ( %1 - %2 ) / 2 )))");
// k1 solved for h: with D = 10, d = 4 and s = 5 half the difference is 3, and 25 - 9 = 16 gives h
// = 4.
const Formel k3 = Neutral(" = Sqrt( ( s * s ) - ( (( D - d ) / 2 ) * ( ( D - d ) / 2 )) )",
                          "= Sqrt(( %4 * %4 ) - ( (( %1 - %2 ) / 2 ) * ( ( %1 - %2 ) / 2 )) )");
// k7 solved for h: with D = 10, d = 4 and a volume of 163,36268 it is 624 / ( 100 + 16 + 40 ) = 4.
const Formel k4{{" = (( Volumen * 12 ) / Pi ) / (( D * D ) + ( d * d ) + ( D * d ))",
                 " = (( Volume * 12 ) / Pi ) / (( D * D ) + ( d * d ) + ( D * d ))"},
                {"= (( %7 * 12 ) / 3,14159 ) / (( %1 * %1 ) + ( %2 * %2 ) + ( %1 * %2 ))",
                 "= (( %7 * 12 ) / 3,14159 ) / (( %1 * %1 ) + ( %2 * %2 ) + ( %1 * %2 ))"}};
const Formel k5 = Neutral(" = ( D * D * Pi ) / 4 ", "= ( %1 * %1 * 3,14159 ) / 4");
const Formel k6 = Neutral(" = ( d * d * Pi ) / 4 ", "= ( %2 * %2 * 3,14159 ) / 4");
const Formel k7 = Neutral(" = (( Pi * h ) / 12 ) * (( D * D ) + ( d * d ) + ( D * d ))",
                          "= (( 3,14159 * %3 ) / 12 ) * (( %1 * %1 ) + ( %2 * %2 ) + ( %1 * %2 ))");
// k5 solved for D: 4 * 78,53975 / 3,14159 = 100 gives D = 10. k9 does the same for d from row 6.
const Formel k8 = Neutral(" = Sqrt(( 4 * A1 ) / Pi )", "= Sqrt(( 4 * %5 ) / 3,14159 )");
const Formel k9 = Neutral(" = Sqrt(( 4 * A2 ) / Pi )", "= Sqrt(( 4 * %6 ) / 3,14159 )");

// The table that KoerperRechenwegFall searches from front to back. No pair of body and case may
// occur twice, because the search does not stop at a hit and would add the rows of both entries.
const std::vector<Fall>& Faelle()
{
    // Built at the first call and kept from then on. The last value is true just where one of the
    // entry's formulas contains "Sqrt", so it has to be checked again when a formula is exchanged.
    static const std::vector<Fall> f = {
        {ModulPrisma, 1, {1, 2, 3}, {{4, &p1}, {5, &p2}}, true},
        {ModulPrisma, 2, {1, 2, 4}, {{3, &p3}, {5, &p2}}, true},
        {ModulPrisma, 3, {1, 2, 5}, {{3, &p4}, {4, &p1}}, true},
        {ModulPrisma, 4, {2, 3, 4}, {{1, &p5}, {5, &p2}}, true},
        {ModulPrisma, 5, {2, 3, 5}, {{1, &p6}, {4, &p1}}, true},
        {ModulPrisma, 6, {1, 3, 4}, {{2, &p7}, {5, &p2}}, true},
        {ModulPrisma, 7, {1, 3, 5}, {{2, &p8}, {4, &p1}}, true},

        {ModulZylinder, 1, {2, 3}, {{4, &z1}, {5, &z2}}, false},
        {ModulZylinder, 2, {2, 5}, {{4, &z1}, {3, &z3}}, false},
        {ModulZylinder, 3, {3, 4}, {{2, &z4}, {5, &z2}}, true},
        {ModulZylinder, 4, {3, 5}, {{4, &z5}, {2, &z4}}, true},
        {ModulZylinder, 5, {4, 5}, {{2, &z6}, {3, &z3}}, true},

        {ModulHohlzylinder, 1, {2, 3, 4}, {{5, &h1}}, false},
        {ModulHohlzylinder, 2, {2, 3, 5}, {{4, &h2}}, false},
        {ModulHohlzylinder, 3, {2, 4, 5}, {{3, &h3}}, true},
        {ModulHohlzylinder, 4, {3, 4, 5}, {{2, &h4}}, true},

        {ModulPyramide, 1, {1, 2, 3}, {{4, &y1}, {5, &y2}, {6, &y3}}, true},
        {ModulPyramide, 2, {1, 2, 4}, {{3, &y4}, {5, &y2}, {6, &y3}}, true},
        {ModulPyramide, 3, {1, 2, 6}, {{5, &y2}, {3, &y5}, {4, &y1}}, true},
        {ModulPyramide, 4, {1, 3, 4}, {{2, &y6}, {5, &y2}, {6, &y3}}, true},
        {ModulPyramide, 5, {1, 3, 5}, {{2, &y7}, {4, &y1}, {6, &y3}}, true},
        {ModulPyramide, 6, {2, 3, 5}, {{1, &y8}, {4, &y1}, {6, &y3}}, true},
        {ModulPyramide, 7, {3, 5}, {{BeideSeiten, &y9}, {4, &y1}, {6, &y3}}, true},
        {ModulPyramide, 8, {1, 3, 6}, {{2, &y10}, {4, &y1}, {5, &y2}}, true},
        {ModulPyramide, 9, {1, 4, 5}, {{2, &y7}, {3, &y4}, {6, &y3}}, true},
        {ModulPyramide, 10, {1, 5, 6}, {{2, &y7}, {3, &y11}, {4, &y1}}, true},
        {ModulPyramide, 11, {2, 3, 4}, {{1, &y12}, {5, &y2}, {6, &y3}}, true},
        {ModulPyramide, 12, {2, 3, 6}, {{1, &y13}, {4, &y1}, {5, &y2}}, true},
        {ModulPyramide, 13, {2, 4, 5}, {{1, &y8}, {3, &y4b}, {6, &y3}}, true},
        {ModulPyramide, 14, {2, 5, 6}, {{1, &y8}, {3, &y11}, {4, &y1}}, true},

        {ModulKegel, 1, {1, 2}, {{3, &c1}, {4, &c2}, {5, &c3}}, true},
        {ModulKegel, 2, {1, 3}, {{2, &c4}, {4, &c2}, {5, &c3}}, true},
        {ModulKegel, 3, {1, 5}, {{4, &c2}, {2, &c5}, {3, &c1}}, true},
        {ModulKegel, 4, {2, 3}, {{1, &c6}, {4, &c2}, {5, &c3}}, true},
        {ModulKegel, 5, {2, 4}, {{5, &c7}, {1, &c8}, {3, &c1}}, true},
        {ModulKegel, 6, {2, 5}, {{1, &c9}, {3, &c1}, {4, &c2}}, true},
        {ModulKegel, 7, {3, 4}, {{1, &c8}, {2, &c4}, {5, &c3}}, true},
        {ModulKegel, 8, {4, 5}, {{2, &c10}, {1, &c11}, {3, &c1}}, true},

        {ModulKugel, 1, {2}, {{4, &b1}, {3, &b2}}, false},
        {ModulKugel, 2, {3}, {{2, &b3}, {4, &b1}}, true},
        {ModulKugel, 3, {4}, {{2, &b4}, {3, &b2}}, false},

        {ModulKegelstumpf, 1, {1, 2, 3}, {{4, &k1}, {5, &k5}, {6, &k6}, {7, &k7}}, true},
        {ModulKegelstumpf, 2, {1, 2, 4}, {{3, &k3}, {5, &k5}, {6, &k6}, {7, &k7}}, true},
        {ModulKegelstumpf, 3, {1, 2, 7}, {{3, &k4}, {5, &k5}, {6, &k6}, {4, &k2}}, true},
        {ModulKegelstumpf, 4, {3, 5, 6}, {{1, &k8}, {2, &k9}, {4, &k1}, {7, &k7}}, true},
        {ModulKegelstumpf, 5, {5, 6, 7}, {{1, &k8}, {2, &k9}, {3, &k4}, {4, &k1}}, true},
    };
    return f;
}

// ---- Extra blocks of the position list ------------------------------------------------------

struct Flaeche {
    // The three texts become three lines of the block, the last of them joined to the field's text
    // without a blank between, which is why wert ends in one.
    TextPaar ueberschrift;
    TextPaar formel;
    TextPaar wert;  // followed by the field's text
};

// The position in the list decides which value is shown: the first area takes plus1, the second
// plus2.
struct Zusatz {
    int32_t modul;
    std::vector<Flaeche> flaechen;  // 1: NumEditKoerperplus1, 2: ...plus2
};

// The truncated pyramid stands only in this table; Faelle has no case for it.
const std::vector<Zusatz>& Zusaetze()
{
    static const std::vector<Zusatz> z = {
        {ModulPrisma,
         {{{"Oberfläche :", "Surface area:"},
           {" Formel:  2 * (( a * b ) + ( b * h ) + ( a * h ))", " Formula:  2 * (( a * b ) + ( b * h ) + ( a * h ))"},
           {" Oberfläche = ", " Surface area = "}}}},
        {ModulZylinder,
         {{{"Mantelfläche :", "Lateral surface:"},
           {" Formel: D * Pi * h", " Formula: D * Pi * h"},
           {" Mantelfläche = ", " Lateral surface = "}},
          {{"Oberfläche :", "Surface area:"},
           {" Formel: D * Pi * ( h + ( D / 2 ))", " Formula: D * Pi * ( h + ( D / 2 ))"},
           {" Oberfläche = ", " Surface area = "}}}},
        {ModulPyramide,
         {{{"Mantel :", "Lateral surface:"},
           {" Formel: a * Sqrt((( b * b ) / 4 ) + ( h * h )) + b * Sqrt((( a * a ) / 4 ) + ( h * h ))",
            " Formula: a * Sqrt((( b * b ) / 4 ) + ( h * h )) + b * Sqrt((( a * a ) / 4 ) + ( h * h ))"},
           {" Mantel = ", " Lateral surface = "}}}},
        {ModulKegel,
         {{{"Mantelfläche :", "Lateral surface:"},
           {" Formel: ( D * Pi * Seitenkante s ) / 2", " Formula: ( D * Pi * Slant height s ) / 2"},
           {" Mantel = ", " Lateral surface = "}},
          {{"Oberfläche :", "Surface area:"},
           {" Formel: (( D * Pi ) / 2 ) * ( Sqrt(( h * h ) + ( D * D ) / 4 ) + ( D / 2 ))",
            " Formula: (( D * Pi ) / 2 ) * ( Sqrt(( h * h ) + ( D * D ) / 4 ) + ( D / 2 ))"},
           {" Oberfläche = ", " Surface area = "}}}},
        // The whole surface is the two bases and the curved surface.
        {ModulKegelstumpf,
         {{{"Mantelfläche :", "Lateral surface:"},
           {" Formel: (( Pi * s ) / 2 ) * ( D + d )", " Formula: (( Pi * s ) / 2 ) * ( D + d )"},
           {" Mantel = ", " Lateral surface = "}},
          {{"Oberfläche :", "Surface area:"},
           {" Formel:  (( Pi / 4 ) * (( D * D ) + ( d * d )) ) + (( Pi * s ) / 2 ) * ( D + d )",
            " Formula: (( Pi / 4 ) * (( D * D ) + ( d * d )) ) + (( Pi * s ) / 2 ) * ( D + d )"},
           {" Oberfläche = ", " Surface area = "}}}},
        // Each pair of opposite faces rises over half the other pair's
        // difference.
        {ModulPyramidenstumpf,
         {{{"Mantel :", "Lateral surface:"},
           {" Formel: ( L1 + L2 ) * Sqrt(((( B1 - B2 ) * ( B1 - B2 )) / 4 ) + ( h * h )) + ( B1 + B2 ) * "
            "Sqrt(((( L1 - L2 ) * ( L1 - L2 )) / 4 ) + ( h * h ))",
            " Formula: ( L1 + L2 ) * Sqrt(((( B1 - B2 ) * ( B1 - B2 )) / 4 ) + ( h * h )) + ( B1 + B2 ) * "
            "Sqrt(((( L1 - L2 ) * ( L1 - L2 )) / 4 ) + ( h * h ))"},
           {" Mantel = ", " Lateral surface = "}}}},
    };
    return z;
}

}  // namespace

// Given rows come first, extended by those the user typed; then each remaining searched row gets
// its caption, the formula in symbols, the inserted form and the result. In prism case 4 with row
// 5 typed, the given rows become 2, 3, 4, 5 and only row 1 keeps a formula.
RechenwegFall KoerperRechenwegFall(int32_t modulNr, int fall, const KoerperSeitenStand& seite, bool englisch)
{
    RechenwegFall r;
    for (const Fall& f : Faelle()) {
        if (f.modul != modulNr || f.fall != fall)
            continue;
        const auto& t = seite.text;
        // The test for BeideSeiten must come first, since row 0 would otherwise index element -1.
        const auto getippt = [&seite](int zeile) { return zeile != BeideSeiten && seite.getippt[zeile - 1]; };
        // A copy, because the table entry is shared by later calls and must not grow.
        std::vector<int> gegeben = f.gegeben;
        // Puts a typed row in its place: with 1, 3, 4 given and row 2 typed, the first larger
        // number is 3 and the list becomes 1, 2, 3, 4. If none is larger, the row goes to the end.
        for (const Gesucht& g : f.gesucht)
            if (getippt(g.zeile))
                gegeben.insert(std::find_if(gegeben.begin(), gegeben.end(), [&g](int z) { return z > g.zeile; }),
                               g.zeile);
        for (int z : gegeben)
            r.Gegeben.push_back({seite.caption[z - 1], t[z - 1]});
        for (const Gesucht& g : f.gesucht) {
            // Already listed among the given rows, so a formula here would claim to derive a typed
            // value.
            if (getippt(g.zeile))
                continue;
            // The square base names both sides and shows the first one's value.
            const int zeile = g.zeile == BeideSeiten ? 1 : g.zeile;
            // Joins the captions of rows 1 and 2 with an equals sign, so the formula after it
            // reads as one chain for both sides.
            const std::string caption = g.zeile == BeideSeiten ? seite.caption[0] + " = " + seite.caption[1]
                                                                 : seite.caption[zeile - 1];
            // All eight texts are passed whatever the body uses, so %n is always row n. Results
            // derived earlier in the case are inserted as the page shows them, with its rounding.
            const std::string eingesetzt =
                " " + Einsetzen(g.formel->eingesetzt.Text(englisch), {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]});
            r.Gesucht.push_back({caption, g.formel->text.Text(englisch), eingesetzt, t[zeile - 1]});
        }
        if (f.wurzel)
            r.Funktionswoerter = {"Sqrt"};
    }
    return r;
}

// Each area gives six lines: a blank one, the separator, another blank one, heading, formula and
// value. The cylinder thus gives twelve, a body without an entry an empty list.
std::vector<std::string> KoerperZusatzZeilen(int32_t modulNr, const std::string& plus1, const std::string& plus2,
                                             bool englisch)
{
    std::vector<std::string> zeilen;
    for (const Zusatz& z : Zusaetze()) {
        if (z.modul != modulNr)
            continue;
        // Pointers to the caller's strings, used only during this call.
        const std::string* werte[] = {&plus1, &plus2};
        // The bound of 2 guards werte, which has just two elements; a third area would be left
        // out.
        for (size_t i = 0; i < z.flaechen.size() && i < 2; ++i) {
            const Flaeche& f = z.flaechen[i];
            zeilen.insert(zeilen.end(), {"", PosTrenner, ""});
            zeilen.push_back(f.ueberschrift.Text(englisch));
            zeilen.push_back(f.formel.Text(englisch));
            zeilen.push_back(f.wert.Text(englisch) + *werte[i]);
        }
    }
    return zeilen;
}

}  // namespace cf
