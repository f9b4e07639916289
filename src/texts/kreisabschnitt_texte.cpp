/*
 * Supplies the texts for a circular segment: the worked solution of a case, and the block of areas
 * with their volumes. KreisabschnittRechenwegFall reads a row of kFaelle and uses Caption and
 * FeldText to turn its quantities into the page's texts; the results are those texts, not
 * calculated here. KreisabschnittFlaechenZeilen walks kFlaechen and picks each area's field
 * through a member pointer. Both take the circle constant in the unit the caller names, so the
 * unit flag must match the angle text shown.
 */
#include "texts/kreisabschnitt_texte.h"

#include "core/textpaar.h"

namespace cf {

namespace {

// Formula texts after the searched caption; the inserted forms take the
// field texts r %1, alpha %2, s %3, b %4, h %5; %6 is the half circle in the
// unit alpha is shown in (180, or 200 gon), in both forms. Pi is written as
// in every worked formula of the program, with a comma.
struct Formel {
    // Only %6 gets a value in this form; the quantities are written as words, which is why it
    // exists in two languages.
    TextPaar text;
    // One form serves both languages, since it holds only field texts, numbers and function names.
    const char* eingesetzt;
};

// clang-format off
const Formel k1{{" = Sehne / 2 / Sin( Alpha / 2 )", " = Chord / 2 / Sin( Alpha / 2 )"},
                " = %3 / 2 / Sin( %2 / 2 )"};
// For r = 10 and a chord of 10 this is 10 - Sqrt( 100 - 25 ) = 1.34.
const Formel k2{{" = r - Sqrt ( r * r - (( Sehne / 2 ) * ( Sehne / 2)) )",
                 " = r - Sqrt ( r * r - (( Chord / 2 ) * ( Chord / 2)) )"},
                " = %1 - Sqrt ( %1 * %1 - (( %3 / 2 ) * ( %3 / 2 )) )"};
// r = 10 and 60 degrees give 10 * 3,14159 * 60 / 180 = 10.47. In gon, 66.67 / 200 is the same
// fraction.
const Formel k3{{" = ( r * Pi * Alpha ) / %6", " = ( r * Pi * Alpha ) / %6"},
                " = ( %1 * 3,14159 * %2 ) / %6"};
// r = 10 and 60 degrees give 10 * 2 * 0.5 = 10; k1 is the same relation solved for r.
const Formel k4{{" = r * 2 * Sin( Alpha / 2 )", " = r * 2 * Sin( Alpha / 2 )"},
                " = %1 * 2 * Sin( %2 / 2 )"};
// A height of 1.34 at 60 degrees leads back to r = 10, as 1 - Cos( 30 ) is 0.134.
const Formel k5{{" = Höhe h / ( 1 - Cos( Alpha / 2 ))", " = Height h / ( 1 - Cos( Alpha / 2 ))"},
                " = %5 / ( 1 - Cos( %2 / 2 ))"};
// Needs no angle: a height of 1.34 and a chord of 10 give 0.67 + 9.33 = 10.
const Formel k6{{" = ( Höhe / 2 ) + ( Sehne * Sehne / ( 8 * Höhe ))",
                 " = ( Height / 2 ) + ( Chord * Chord / ( 8 * Height ))"},
                " = ( %5 / 2 ) + ( %3 * %3 / ( 8 * %5 ))"};
// A chord of 10 at r = 10 gives 2 * Arcsin( 0.5 ) = 60 degrees.
const Formel k7{{" = 2 * Arcsin( Sehne / ( r * 2))", " = 2 * Arcsin( Chord / ( r * 2))"},
                " = 2 * Arcsin( %3 / ( %1 * 2 ))"};
// r = 10 and a height of 1.34 give 2 * Sqrt( 26.8 - 1.8 ) = 10.
const Formel k8{{" = 2 * Sqrt( 2 * Höhe * r - Höhe * Höhe )", " = 2 * Sqrt( 2 * Height * r - Height * Height )"},
                " = 2 * Sqrt( 2 * %5 * %1 - %5 * %5 )"};
// Same relation as k7; the symbolic texts differ by one blank, while the inserted forms are equal.
const Formel k9{{" = 2 * Arcsin( Sehne / ( r * 2 ))", " = 2 * Arcsin( Chord / ( r * 2 ))"},
                " = 2 * Arcsin( %3 / ( %1 * 2 ))"};
const Formel k10{{" = ( Bogenmaß * %6 ) / ( Alpha * Pi )", " = ( Arc length * %6 ) / ( Alpha * Pi )"},
                 " = ( %4 * %6 ) / ( %2 * 3,14159 )"};
// Same relation as k2 with other blanks, used by the two cases that start from the arc length.
const Formel k11{{" = r - Sqrt( r * r - (( Sehne / 2) * ( Sehne / 2 )) )",
                  " = r - Sqrt( r * r - (( Chord / 2) * ( Chord / 2 )) )"},
                 " = %1 - Sqrt( %1 * %1 - (( %3 / 2 ) * ( %3 / 2 )) )"};
// k3 solved for the angle: an arc of 10.47 at r = 10 gives 60 degrees. k10 solves it for r.
const Formel k12{{" = ( Bogenmaß * %6 ) / ( r * Pi )", " = ( Arc length * %6 ) / ( r * Pi )"},
                 " = ( %4 * %6 ) / ( %1 * 3,14159 )"};
// clang-format on

enum Groesse { R, Alpha, S, B, H };

// A sought quantity with its formula; the pointer refers to one of the constants above.
struct Gesucht {
    Groesse groesse;
    const Formel* formel;
};

// The sought entries stand in solving order: in case 1 k1 yields r first, and k2 and k3 then use
// it. The three formula pointers must be set, as they are followed without a test.
struct FallZeile {
    Groesse gegeben[2];
    Gesucht gesucht[3];
    const char* woerter[2];  // nullptr: no second word
};

// Cases 1..11; 4 and 5, 6 and 7, 8 and 9 solve the same pair.
const FallZeile kFaelle[11] = {
    {{Alpha, S}, {{R, &k1}, {H, &k2}, {B, &k3}}, {"Sin", "Sqrt"}},
    {{R, Alpha}, {{S, &k4}, {H, &k2}, {B, &k3}}, {"Sin", "Sqrt"}},
    {{Alpha, H}, {{R, &k5}, {S, &k4}, {B, &k3}}, {"Sin", "Cos"}},
    {{S, H}, {{R, &k6}, {Alpha, &k7}, {B, &k3}}, {"Arcsin", nullptr}},
    {{S, H}, {{R, &k6}, {Alpha, &k7}, {B, &k3}}, {"Arcsin", nullptr}},
    {{R, H}, {{S, &k8}, {Alpha, &k7}, {B, &k3}}, {"Arcsin", "Sqrt"}},
    {{R, H}, {{S, &k8}, {Alpha, &k7}, {B, &k3}}, {"Arcsin", "Sqrt"}},
    {{R, S}, {{Alpha, &k9}, {H, &k2}, {B, &k3}}, {"Arcsin", "Sqrt"}},
    {{R, S}, {{Alpha, &k9}, {H, &k2}, {B, &k3}}, {"Arcsin", "Sqrt"}},
    {{Alpha, B}, {{R, &k10}, {S, &k4}, {H, &k11}}, {"Sin", "Sqrt"}},
    {{R, B}, {{Alpha, &k12}, {S, &k4}, {H, &k11}}, {"Sin", "Sqrt"}},
};

// Returns a reference into t, so the result is valid only as long as t is.
const std::string& Caption(const KreisabschnittSeitenTexte& t, Groesse g)
{
    switch (g) {
    case R: return t.labelRadius;
    case Alpha: return t.labelAlpha;
    case S: return t.labelSehne;
    case B: return t.labelBogen;
    // H leaves the switch and takes the return below it, which gives the function a return value
    // on each path.
    case H: break;
    }
    return t.labelHoehe;
}

const std::string& FeldText(const KreisabschnittSeitenTexte& t, Groesse g)
{
    switch (g) {
    case R: return t.radius;
    case Alpha: return t.alpha;
    case S: return t.sehne;
    case B: return t.bogen;
    case H: break;
    }
    return t.hoehe;
}

// The four areas in the block's order.
struct FlaechenZeile {
    // Names the member to read, so one loop can serve the four areas without a branch for each.
    FeldStand KreisabschnittFlaechenFelder::*feld;
    TextPaar ueberschrift;
    // %1 is the full circle and occurs only in the two segment formulas; the sector formulas use
    // the arc length. For r = 10 and 60 degrees the segment is 52.36 - 43.30 = 9.06.
    TextPaar formel;
    TextPaar wert;
    TextPaar volumen;
};

// Each area has a heading of its own in both languages: the circle without
// the segment is named as the page's label names it, so the two "without"
// areas cannot be mistaken for one another.
const FlaechenZeile kFlaechen[4] = {
    {&KreisabschnittFlaechenFelder::abschnitt,
     {"Fläche Kreisabschnitt :", "Area of the circular segment:"},
     {" Formel: (( r * r * Alpha * Pi) / %1) - ( Sehne * ( r - Hoehe ) / 2 )",
      " Formula: (( r * r * Alpha * Pi) / %1) - ( Chord length * ( r - Height ) / 2 )"},
     {" Fläche Kreisabschnitt : = ", " Area of the circular segment = "},
     {"Volumen Kreisabschnitt :", "Volume of the circular segment:"}},
    {&KreisabschnittFlaechenFelder::ohneAbschnitt,
     {"Fläche ohne Kreisabschnitt :", "Area without the circular segment:"},
     {" Formel: ((( r + r )*( r + r ) * Pi ) / 4 ) - ((( r * r * Alpha * Pi ) / %1 )-( Sehne * ( r - Hoehe ) / 2 ))",
      " Formula: ((( r + r )*( r + r ) * Pi ) / 4 ) - ((( r * r * Alpha * Pi ) / %1 )-( Chord length * ( r - "
      "Height ) / 2 ))"},
     {" Fläche ohne Kreisabschnitt : = ", " Area without the circular segment = "},
     {"Volumen ohne Kreisabschnitt :", "Volume without the circular segment:"}},
    {&KreisabschnittFlaechenFelder::ausschnitt,
     {"Fläche Kreisausschnitt :", "Area of the circular sector:"},
     {" Formel: ( (Bogen) * ( r + r ) ) / 4", " Formula: ( (Arc length) * ( r + r ) ) / 4"},
     {" Fläche Kreisausschnitt : = ", " Area of the circular sector = "},
     {"Volumen Kreisausschnitt :", "Volume of the circular sector:"}},
    {&KreisabschnittFlaechenFelder::ohneAusschnitt,
     {"Fläche ohne Kreisausschnitt :", "Area without the circular sector:"},
     {" Formel: ( ( ( r + r ) * ( r + r ) * Pi) / 4 ) - (( Bogen * ( r + r )) / 4)",
      " Formula: ( ( ( r + r ) * ( r + r ) * Pi) / 4 ) - (( Arc length * ( r + r )) / 4)"},
     {" Fläche ohne Kreisausschnitt : = ", " Area without the circular sector = "},
     {"Volumen ohne Kreisausschnitt :", "Volume without the circular sector:"}},
};

}  // namespace

RechenwegFall KreisabschnittRechenwegFall(int fall, const KreisabschnittSeitenTexte& t, bool englisch)
{
    RechenwegFall f;
    // An unknown case gives an empty result, without given or sought entries, and keeps the index
    // below inside the table.
    if (fall < 1 || fall > 11)
        return f;
    const char* halbkreis = WinkelKonstantenFuer(t.vollkreis360).halbkreis;
    const FallZeile& z = kFaelle[fall - 1];
    for (Groesse g : z.gegeben)
        f.Gegeben.push_back({Caption(t, g), FeldText(t, g)});
    // Five empty strings keep the half circle at place %6, matching the inserted form. The
    // symbolic text follows the englisch argument, and the captions come from t as they are.
    for (const Gesucht& g : z.gesucht)
        f.Gesucht.push_back(
            {Caption(t, g.groesse), Einsetzen(g.formel->text.Text(englisch), {"", "", "", "", "", halbkreis}),
             Einsetzen(g.formel->eingesetzt, {t.radius, t.alpha, t.sehne, t.bogen, t.hoehe, halbkreis}),
             FeldText(t, g.groesse)});
    for (const char* w : z.woerter)
        if (w)
            f.Funktionswoerter.push_back(w);
    // Only in gon is this extra word added, after the function names.
    if (!t.vollkreis360)
        f.Funktionswoerter.push_back(kGonWort);
    return f;
}

std::vector<std::string> KreisabschnittFlaechenZeilen(const KreisabschnittFlaechenFelder& felder,
                                                      const KreisabschnittKoerper& koerper, bool vollkreis360)
{
    // The area formulas divide by the full circle, not by the half circle of the worked solution.
    const char* vollkreis = WinkelKonstantenFuer(vollkreis360).vollkreis;
    std::vector<std::string> z;
    for (const FlaechenZeile& f : kFlaechen) {
        const FeldStand& feld = felder.*(f.feld);
        // Seven lines per area, the last joining the label with the field's own text.
        z.insert(z.end(), {"", PosTrenner, "", f.ueberschrift.Text(), "", Einsetzen(f.formel.Text(), {vollkreis}),
                        f.wert.Text() + feld.Text});
        // The volume lines appear only when both the length and this area are above zero, decided
        // anew for each area. The length line shows the field's text, while the volume line
        // receives the Genau() values. With four volumes the block has 4 * (7 + 5) + 1 = 49 lines,
        // without any 29.
        if (koerper.laenge.Wert > 0 && feld.Wert > 0)
            z.insert(z.end(), {"", f.volumen.Text(), "", " " + PosFeldZeile(koerper.caption, koerper.laenge.Text),
                               " " + PosVolumenZeile(koerper.laenge.Genau(), feld.Genau())});
    }
    z.push_back("");
    return z;
}

}  // namespace cf
