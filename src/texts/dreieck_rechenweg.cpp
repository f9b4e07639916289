/*
 * Builds the worked solution of a triangle from tables: a row names the given quantities, the
 * sought ones with their formulas, and the function words to list. RDreieckRechenweg and
 * SDreieckRechenweg choose the row, and Bauen fills it with the page's captions and field texts.
 * No quantity is calculated here; the results are the texts passed in. Sought entries stand in
 * solving order, so a formula uses only given quantities or ones found above it.
 * DreieckBlockZeilen does not use these tables and lists fields for the position list.
 */
#include "texts/dreieck_rechenweg.h"

#include "core/textpaar.h"
#include "texts/positionsliste.h"

#include <cstring>

namespace cf {

namespace {

// Quantities: the index into the page's captions and texts.
enum G : int { a, b, c, Al, Be, Ga, Keine = -1 };

// A formula in symbols and its inserted form, %1 .. %6 the texts of a, b, c,
// Alpha, Beta, Gamma; %7 and %8 the right angle and the half circle in the
// unit the angles are shown in (90 and 180, or 100 and 200 gon), in both
// forms. The spacing is the program's own and is kept exactly.
struct Formel {
    // Bauen passes blanks for %1 to %6 in this form, so only %7 and %8 may appear in it.
    const char* symbole;
    const char* eingesetzt;
};

// Right triangle.
constexpr Formel d1{" = Sqrt( (a * a) + (b * b) )", " = Sqrt( ( %1 * %1 ) + ( %2 * %2 ) )"};
// With a = 3 and b = 4 this is 36.87 degrees, and d3 gives the other 53.13.
constexpr Formel d2{" = Arctan( a / b )", " = Arctan( %1 / %2 )"};
constexpr Formel d3{" = Arctan( b / a )", " = Arctan( %2 / %1 )"};
constexpr Formel d4{" = Sqrt( (c * c) - (b * b) )", " = Sqrt( ( %3 * %3 ) - ( %2 * %2 ) )"};
constexpr Formel d5{" = Sqrt( (c * c) - (a * a) )", " = Sqrt( ( %3 * %3 ) - ( %1 * %1 ) )"};
// Also serves rows where Beta is given; these find Alpha through d8 first.
constexpr Formel d6{" = a / Tan( Alpha )", " = %1 / Tan( %4 )"};
// For one and the same angle this reads 90 - 36.87 in degrees and 100 - 40.97 in gon.
constexpr Formel d7{" = %7 - Alpha", " = %7 - %4"};
constexpr Formel d8{" = %7 - Beta", " = %7 - %5"};
// Tan( Alpha ) is a / b.
constexpr Formel d9{" = b * Tan( Alpha )", " = %2 * Tan( %4 )"};
constexpr Formel d10{" = c * Sin( Alpha )", " = %3 * Sin( %4 )"};

// Any triangle.
constexpr Formel t1{" = Arccos( ((a * a) + (c * c) - (b * b)) / (2 * a * c) )",
                    " = Arccos( ((%1 * %1) + (%3 * %3) - (%2 * %2)) / ( 2 *%1 * %3))"};
// Sides 3, 4 and 5 give (9 + 16 - 25) / 24 = 0, hence 90 degrees.
constexpr Formel t2{" = Arccos( ((a * a) + (b * b) - (c * c)) / (2 * a * b) )",
                    " = Arccos( ((%1 * %1) + (%2 * %2) - (%3 * %3)) / ( 2 *%1 * %2))"};
// Once two angles are known, the angle sum replaces a third Arccos: 180 - (53.13 + 90) = 36.87.
constexpr Formel t3{" = %8 - ( Beta + Gamma )", " = %8 - ( %5 + %6 )"};
constexpr Formel t4{" = Arccos( ((b * b) + (c * c) - (a * a)) / (2 * b * c) )",
                    " = Arccos( ((%2 * %2) + (%3 * %3) - (%1 * %1)) / ( 2 *%2 * %3))"};
constexpr Formel t5{" = %8 - ( Alpha + Gamma )", " = %8 - ( %4 + %6 )"};
constexpr Formel t6{" = %8 - ( Alpha + Beta )", " = %8 - ( %4 + %5 )"};
// At Gamma = 90 degrees the cosine term is zero, and a = 3, b = 4 give 5 as in d1.
constexpr Formel t7{" = Sqrt( ( a * a ) + ( b * b ) - ( ( 2 * a * b ) * Cos( Gamma )) )",
                    " = Sqrt( (%1 * %1) + (%2 * %2) - ( ( 2 * %1 * %2) * Cos( %6 )) )"};
constexpr Formel t8{" = Sqrt( ( a * a ) + ( c * c ) - ( ( 2 * a * c ) * Cos( Beta )) )",
                    " = Sqrt( (%1 * %1) + (%3 * %3) - ( ( 2 * %1 * %3) * Cos( %5 )) )"};
// With a = 3, Sin(Beta) = 0.8 and Sin(Alpha) = 0.6 this is 3 * 0.8 / 0.6 = 4.
constexpr Formel t9{" = ( a * Sin(Beta) / Sin(Alpha))", " = ( %1 * Sin( %5) / Sin( %4 ))"};
// The third side from a in cases 9 to 11 and in cases 14 to 16: the two
// inserted forms differ by one blank.
constexpr Formel t10a{" = ( a * Sin(Gamma) / Sin(Alpha))", " = ( %1 * Sin( %6) / Sin( %4 ))"};
// Used where b is the given side, so t12 has to stand before it in the row to supply a.
constexpr Formel t10b{" = ( a * Sin(Gamma) / Sin(Alpha))", " = ( %1 * Sin( %6 ) / Sin( %4 ))"};
constexpr Formel t11{" = Sqrt( (b * b) + (c * c) - ((2 * b * c) * Cos(Alpha)) )",
                     " = Sqrt( (%2 * %2) + (%3 * %3) - ( ( 2 * %2 * %3) * Cos( %4 )) )"};
constexpr Formel t12{" = ( b * Sin(Alpha) / Sin(Beta))", " = ( %2 * Sin( %4 ) / Sin( %5 ))"};
// This and t14 both start from the given c, so neither needs the other's result.
constexpr Formel t13{" = ( c * Sin(Alpha) / Sin(Gamma))", " = ( %3 * Sin( %4 ) / Sin( %6 ))"};
constexpr Formel t14{" = ( c * Sin(Beta) / Sin(Gamma))", " = ( %3 * Sin( %5 ) / Sin( %6 ))"};

// One line of the solution: the index of its caption and text, and the formula that leads to it.
struct Gesucht {
    int groesse;
    const Formel* formel;
};

// Unused places in gegeben hold Keine and those in woerter nullptr, and both are skipped. The
// three places in gesucht must be filled, as Bauen follows each formula pointer without a test.
struct Fall {
    int gegeben[3];
    Gesucht gesucht[3];
    const char* woerter[3];
};

// clang-format off
// Right triangle: cases 1 to 3, then the Alpha and the Beta forms of 4 to 6.
const Fall kRechtw[9] = {
    {{a, b, Keine},  {{c, &d1}, {Al, &d2}, {Be, &d3}},  {"sqrt", "Arctan", nullptr}},
    {{b, c, Keine},  {{a, &d4}, {Al, &d2}, {Be, &d3}},  {"sqrt", "Arctan", nullptr}},
    {{a, c, Keine},  {{b, &d5}, {Al, &d2}, {Be, &d3}},  {"sqrt", "Arctan", nullptr}},
    {{a, Al, Keine}, {{b, &d6}, {c, &d1}, {Be, &d7}},   {"sqrt", "tan", nullptr}},
    {{b, Al, Keine}, {{a, &d9}, {c, &d1}, {Be, &d7}},   {"sqrt", "tan", nullptr}},
    {{c, Al, Keine}, {{a, &d10}, {b, &d5}, {Be, &d7}},  {"sqrt", "sin", nullptr}},
    {{a, Be, Keine}, {{Al, &d8}, {b, &d6}, {c, &d1}},   {"sqrt", "tan", nullptr}},
    {{b, Be, Keine}, {{Al, &d8}, {a, &d9}, {c, &d1}},   {"sqrt", "tan", nullptr}},
    {{c, Be, Keine}, {{Al, &d8}, {a, &d10}, {b, &d5}},  {"sqrt", "sin", nullptr}},
};

// Rows that share the same given quantities differ in which angles come from Arccos and which from
// the angle sum; the fourth row uses Arccos for all three. The words are written out per row and
// not derived from the formulas, so a changed formula needs its words checked as well.
const Fall kBeliebig[19] = {
    {{a, b, c},    {{Be, &t1}, {Ga, &t2}, {Al, &t3}},   {"Arccos", nullptr, nullptr}},
    {{a, b, c},    {{Al, &t4}, {Ga, &t2}, {Be, &t5}},   {"Arccos", nullptr, nullptr}},
    {{a, b, c},    {{Al, &t4}, {Be, &t1}, {Ga, &t6}},   {"Arccos", nullptr, nullptr}},
    {{a, b, c},    {{Al, &t4}, {Be, &t1}, {Ga, &t2}},   {"Arccos", nullptr, nullptr}},
    {{a, b, Ga},   {{c, &t7}, {Be, &t1}, {Al, &t3}},    {"sqrt", "cos", nullptr}},
    {{a, b, Ga},   {{c, &t7}, {Al, &t4}, {Be, &t5}},    {"sqrt", "cos", nullptr}},
    {{a, c, Be},   {{b, &t8}, {Ga, &t2}, {Al, &t3}},    {"sqrt", "cos", "Arccos"}},
    {{a, c, Be},   {{b, &t8}, {Al, &t4}, {Ga, &t6}},    {"sqrt", "cos", "Arccos"}},
    {{a, Al, Be},  {{Ga, &t6}, {b, &t9}, {c, &t10a}},   {"sin", nullptr, nullptr}},
    {{a, Al, Ga},  {{Be, &t5}, {b, &t9}, {c, &t10a}},   {"sin", nullptr, nullptr}},
    {{a, Be, Ga},  {{Al, &t3}, {b, &t9}, {c, &t10a}},   {"sin", nullptr, nullptr}},
    {{b, c, Al},   {{a, &t11}, {Ga, &t2}, {Be, &t5}},   {"Sqrt", "Arccos", nullptr}},
    {{b, c, Al},   {{a, &t11}, {Be, &t1}, {Ga, &t6}},   {"Sqrt", "Arccos", nullptr}},
    {{b, Al, Be},  {{Ga, &t6}, {a, &t12}, {c, &t10b}},  {"Sin", nullptr, nullptr}},
    {{b, Al, Ga},  {{Be, &t5}, {a, &t12}, {c, &t10b}},  {"Sin", nullptr, nullptr}},
    {{b, Be, Ga},  {{Al, &t3}, {a, &t12}, {c, &t10b}},  {"Sin", nullptr, nullptr}},
    {{c, Al, Be},  {{Ga, &t6}, {a, &t13}, {b, &t14}},   {"Sin", nullptr, nullptr}},
    {{c, Al, Ga},  {{Be, &t5}, {a, &t13}, {b, &t14}},   {"Sin", nullptr, nullptr}},
    {{c, Be, Ga},  {{Al, &t3}, {a, &t13}, {b, &t14}},   {"Sin", nullptr, nullptr}},
};
// clang-format on

RechenwegFall Bauen(const Fall& f, const DreieckRechenwegTexte& t)
{
    const WinkelKonstanten k = WinkelKonstantenFuer(t.vollkreis360);
    RechenwegFall r;
    // Keine is -1 and must not reach the arrays as an index.
    for (int g : f.gegeben)
        if (g != Keine)
            r.Gegeben.push_back({t.caption[g], t.text[g]});
    // The six empty strings keep the two unit constants at places %7 and %8, so both forms share
    // one numbering.
    for (const Gesucht& s : f.gesucht)
        r.Gesucht.push_back(
            {t.caption[s.groesse], Einsetzen(s.formel->symbole, {"", "", "", "", "", "", k.rechterWinkel, k.halbkreis}),
             Einsetzen(s.formel->eingesetzt, {t.text[a], t.text[b], t.text[c], t.text[Al], t.text[Be], t.text[Ga],
                                              k.rechterWinkel, k.halbkreis}),
             t.text[s.groesse]});
    for (const char* w : f.woerter)
        if (w)
            r.Funktionswoerter.push_back(w);
    if (!t.vollkreis360)
        r.Funktionswoerter.push_back(kGonWort);
    return r;
}

// These have static storage, so DreieckBlockZeilen can keep a pointer to the chosen one.
const TextPaar kUmkreis{"Umkreis :", "Circumcircle:"};
const TextPaar kInnkreis{"Inkreis :", "Incircle:"};
const TextPaar kPrisma{"Grundfläche x Länge :", "Base area x length:"};

}  // namespace

std::optional<RechenwegFall> RDreieckRechenweg(int fall, bool betaGegeben, const DreieckRechenwegTexte& t)
{
    if (fall < 1 || fall > 6)
        return std::nullopt;
    // The Beta forms of cases 4 to 6 are rows 6 to 8, so case 4 reads row 3 with Alpha and row 6
    // with Beta. In cases 1 to 3 betaGegeben has no effect.
    const int zeile = fall >= 4 && betaGegeben ? fall + 2 : fall - 1;
    return Bauen(kRechtw[zeile], t);
}

std::optional<RechenwegFall> SDreieckRechenweg(int fall, const DreieckRechenwegTexte& t)
{
    // Keeps the index below within the 19 rows.
    if (fall < 1 || fall > 19)
        return std::nullopt;
    return Bauen(kBeliebig[fall - 1], t);
}

std::vector<std::string> DreieckBlockZeilen(const DreieckBlockEingaben& e)
{
    std::vector<std::string> z = {PosTrenner, "", "", " " + PosFeldZeile(e.LabelRDhoehe, e.NumEditRDhoehe),
                                  " " + PosFeldZeile(e.LabelFlaeche, e.NumEditFlaeche)};
    // Stays null when the view has no lines of its own, which ends the block after the area.
    const TextPaar* titel = nullptr;
    int zeilen = 3;
    if (e.ansicht == "Umkreis")
        titel = &kUmkreis;
    else if (e.ansicht == "Innkreis")
        titel = &kInnkreis;
    else if (e.ansicht == "D_prisma")
        titel = &kPrisma, zeilen = 4;
    // Any text other than the three tested, "Dreieck" among them, leaves the block at its first
    // five lines.
    if (!titel)
        return z;
    z.insert(z.end(), {"", PosTrenner, "", titel->Text(), ""});
    // zeilen must not exceed 4, the size of both field arrays. A circle view comes to 5 + 5 + 3 =
    // 13 lines, the prism to 14.
    for (int i = 0; i < zeilen; ++i)
        z.push_back(" " + PosFeldZeile(e.Label_Real[i], e.NumEdi_Real[i]));
    return z;
}

}  // namespace cf
