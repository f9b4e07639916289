/*
 * Writes out the worked formulas of circle, annulus, rectangle and parallelogram as text. The
 * caller names which values were known; the matching case lists them as given and pairs each
 * searched value with its formula in symbols and the same formula with field texts put in. Nothing
 * is calculated here, so the page's fields must already show their results. All four figures share
 * one FlaechenSeite, whose members d and u change meaning from figure to figure.
 */
#include "texts/rechenweg_flaechen.h"

#include "core/textpaar.h"

namespace cf {

namespace {

// The number of pi in the inserted forms keeps its comma in both languages.
const char* const kPiText = "3,14159";

RechenwegGegebenWert Geg(const FlaechenZeile& z) { return {z.Caption, z.Text}; }

// Both formula texts must bring their own leading " = ", because RechenwegSchreiben puts only the
// caption before them; the result text gets its " = " there.
RechenwegGesuchterWert S(const FlaechenZeile& z, std::string formel, std::string eingesetzt)
{
    return {z.Caption, std::move(formel), std::move(eingesetzt), z.Text};
}

// The language comes from the caller, so a kept builder can be run again after a change of
// language.
std::string Sprache(const TextPaar& t, bool englisch) { return t.Text(englisch); }

// ---- Rectangle formulas ------------------------------------------------------------

const TextPaar kR4{" = Sqrt( ( Eckenmaß * Eckenmaß ) - ( L * L ) )",
                   " = Sqrt( ( Diagonal * Diagonal ) - ( L * L ) )"};
// kR4 to kR6 solve for the width b with L known; kR7 to kR9 are their mirror images, solving for L
// with b known.
const TextPaar kR5{" = Fläche / L", " = Area / L"};
const TextPaar kR6{" = ( Umfang - ( 2 * L ) ) / 2", " = ( Perimeter - ( 2 * L ) ) / 2"};
const TextPaar kR7{" = Sqrt( ( Eckenmaß * Eckenmaß ) - ( b * b ) )",
                   " = Sqrt( ( Diagonal * Diagonal ) - ( b * b ) )"};
const TextPaar kR8{" = Fläche / b", " = Area / b"};
const TextPaar kR9{" = ( Umfang - ( 2 * b ) ) / 2", " = ( Perimeter - ( 2 * b ) ) / 2"};

// ---- Parallelogram formulas ----------------------------------------------------------

const TextPaar kP1{" = 2 * ( Länge L + Seitenlänge L1 )", " = 2 * ( Length L + Side length L1 )"};
// kP3 and kP6 are this formula turned round, as kP4 and kP5 are kP1 turned round.
const TextPaar kP2{" = Länge L * Breite b", " = Length L * Width b"};
const TextPaar kP3{" = Fläche / Länge L", " = Area / Length L"};
const TextPaar kP4{" = ( Umfang / 2 ) - Länge L", " = ( Perimeter / 2 ) - Length L"};
const TextPaar kP5{" = ( Umfang / 2 ) - Seitenlänge L1", " = ( Perimeter / 2 ) - Side length L1"};
const TextPaar kP6{" = Fläche / Breite b", " = Area / Width b"};

// ---- Circle and annulus formulas -------------------------------------------------------

const TextPaar kKreisAusA{" = Sqrt( ( 4 * Fläche ) / Pi )", " = Sqrt( ( 4 * Area ) / Pi )"};
const TextPaar kRingInnen{" = Sqrt( ( D * D ) - (( 4 * Fläche ) / Pi ) )",
                          " = Sqrt( ( D * D ) - (( 4 * Area ) / Pi ) )"};
const TextPaar kRingAussen{" = Sqrt( (( 4 * Fläche ) / Pi ) + ( d * d ) )",
                           " = Sqrt( (( 4 * Area ) / Pi ) + ( d * d ) )"};

}  // namespace

RechenwegFall KreisRechenweg(KreisQuelle quelle, const FlaechenSeite& s, bool englisch)
{
    const std::string& D = s.d.Text;
    const std::string& U = s.u.Text;
    const std::string& A = s.flaeche.Text;
    // RechenwegZeilenBauSchreiben later searches the inserted forms for exactly this spelling to
    // put in the system's decimal separator; written differently, pi would keep its comma.
    const std::string pi = kPiText;
    switch (quelle) {
    case KreisQuelle::D:
        return {{Geg(s.d)},
                {S(s.u, " = D * Pi", " = " + D + " * " + pi),
                 S(s.flaeche, " = ( D * D * Pi ) / 4", " = ( " + D + " * " + D + " * " + pi + " ) / 4")},
                {}};
    // The diameter comes first because the area formula uses it: with U shown as 31,42 the first
    // line reads " = 31,42 / 3,14159", and the area then takes the text of the diameter field.
    case KreisQuelle::Umfang:
        // The area's inserted form keeps the word Pi, as the window always wrote it.
        return {{Geg(s.u)},
                {S(s.d, " = U / Pi", " = " + U + " / " + pi),
                 S(s.flaeche, " = ( D * D * Pi ) / 4", " = ( " + D + " * " + D + " * Pi ) / 4")},
                {}};
    case KreisQuelle::Flaeche:
        return {{Geg(s.flaeche)},
                {S(s.d, Sprache(kKreisAusA, englisch), " = Sqrt( ( 4 * " + A + " ) / " + pi + " )"),
                 S(s.u, " = D * Pi", " = " + D + " * " + pi + " ")},
                {"sqrt"}};
    }
    // An unlisted source gives an empty case, which writes no lines into the store.
    return {};
}

RechenwegFall KreisringRechenweg(KreisringRegel regel, const FlaechenSeite& s, bool englisch)
{
    const std::string& D = s.d.Text;
    // For the annulus, u holds the inner diameter, not a circumference.
    const std::string& d = s.u.Text;
    const std::string& A = s.flaeche.Text;
    const std::string pi = kPiText;
    switch (regel) {
    case KreisringRegel::FlaecheAusDd:
        return {{Geg(s.d), Geg(s.u)},
                {S(s.flaeche, " = ( ( D * D * Pi ) / 4 ) - ( ( d * d * Pi ) /4 )",
                   " = ( ( " + D + " * " + D + " * " + pi + " ) / 4 ) - ( ( " + d + " * " + d + " * " + pi +
                       " ) / 4 )")},
                {}};
    // With D shown as 10 and the area as 50, the inserted form reads " = Sqrt( ( 10 * 10 ) - (( 4
    // * 50 ) / 3,14159 ) )".
    case KreisringRegel::InnenAusDA:
        return {{Geg(s.d), Geg(s.flaeche)},
                {S(s.u, Sprache(kRingInnen, englisch),
                   " = Sqrt( ( " + D + " * " + D + " ) - (( 4 * " + A + " ) / " + pi + " ) )")},
                {"sqrt"}};
    case KreisringRegel::AussenAusdA:
        // Two blanks before the first closing parenthesis, as the list has always shown it.
        return {{Geg(s.u), Geg(s.flaeche)},
                {S(s.d, Sprache(kRingAussen, englisch),
                   " = Sqrt( (( 4 * " + A + "  ) / " + pi + " ) + ( " + d + " * " + d + " ) )")},
                {"sqrt"}};
    case KreisringRegel::Keine:
        break;
    }
    return {};
}

RechenwegFall RechteckRechenweg(int fall, const FlaechenSeite& s, bool englisch)
{
    const std::string& L = s.laenge.Text;
    // For the rectangle, d holds the width and u the diagonal.
    const std::string& b = s.d.Text;
    const std::string& e = s.u.Text;
    const std::string& A = s.flaeche.Text;
    const std::string& P = s.umfang.Text;
    // r1 to r3 always put in the length and width fields, computed or typed.
    const auto r1 = [&] {
        return S(s.u, " = Sqrt( ( L * L ) + ( b * b ) )",
                 " = Sqrt( ( " + L + " * " + L + " ) + ( " + b + " * " + b + " ) )");
    };
    const auto r2 = [&] { return S(s.flaeche, " = L * b", " = " + L + " * " + b); };
    const auto r3 = [&] { return S(s.umfang, " = 2*( L + b )", " = 2*( " + L + " + " + b + " )"); };
    const auto t = [&](const TextPaar& p) { return Sprache(p, englisch); };
    RechenwegFall r;
    // Each case pairs one side with a second known value and yields three searched values, the
    // fixed count in the rectangle's row of RechenwegFamilie; a fourth would not be printed. The
    // missing side comes first, since the lines after it use its field text.
    switch (fall) {
    case 1:
        r = {{Geg(s.laenge), Geg(s.d)}, {r1(), r2(), r3()}, {}};
        break;
    case 2:
        r = {{Geg(s.laenge), Geg(s.u)},
             {S(s.d, t(kR4), " = Sqrt( ( " + e + " * " + e + " ) - ( " + L + " * " + L + " ) )"), r2(), r3()},
             {}};
        break;
    case 3:
        r = {{Geg(s.laenge), Geg(s.flaeche)}, {S(s.d, t(kR5), " = " + A + " / " + L), r1(), r3()}, {}};
        break;
    // With a perimeter of 20 and L of 6 this gives " = ( 20 - ( 2 * 6 ) ) / 2", a width of 4.
    case 4:
        r = {{Geg(s.laenge), Geg(s.umfang)}, {S(s.d, t(kR6), " = ( " + P + " - ( 2 * " + L + " ) ) / 2"), r1(), r2()},
             {}};
        break;
    case 5:
        r = {{Geg(s.d), Geg(s.u)},
             {S(s.laenge, t(kR7), " = Sqrt( ( " + e + " * " + e + " ) - ( " + b + " * " + b + " ) )"), r2(), r3()},
             {}};
        break;
    case 6:
        r = {{Geg(s.d), Geg(s.flaeche)}, {S(s.laenge, t(kR8), " = " + A + " / " + b), r1(), r3()}, {}};
        break;
    case 7:
        r = {{Geg(s.d), Geg(s.umfang)}, {S(s.laenge, t(kR9), " = ( " + P + " - ( 2 * " + b + " ) ) / 2"), r1(), r2()},
             {}};
        break;
    default:
        return {};
    }
    // Set once for all seven cases, as each contains a root: cases 2 and 5 in the side's formula,
    // the others through r1.
    r.Funktionswoerter = {"sqrt"};
    return r;
}

RechenwegFall RauteRechenweg(int fall, const FlaechenSeite& s, bool englisch)
{
    const std::string& L = s.laenge.Text;
    // For the parallelogram, d holds the side length L1 and u the width b. Perimeter links L with
    // L1 and area links L with b, so two known values of one relation give just the third.
    const std::string& L1 = s.d.Text;
    const std::string& b = s.u.Text;
    const std::string& A = s.flaeche.Text;
    const std::string& P = s.umfang.Text;
    const auto t = [&](const TextPaar& p) { return Sprache(p, englisch); };
    switch (fall) {
    case 1:
        return {{Geg(s.laenge), Geg(s.d)}, {S(s.umfang, t(kP1), " = 2 * ( " + L + " + " + L1 + " )")}, {}};
    case 2:
        return {{Geg(s.laenge), Geg(s.u)}, {S(s.flaeche, t(kP2), " = " + L + " * " + b)}, {}};
    case 3:
        return {{Geg(s.laenge), Geg(s.flaeche)}, {S(s.u, t(kP3), " = " + A + " / " + L)}, {}};
    // A perimeter of 30 and L of 10 give " = ( 30 / 2 ) - 10", a side length of 5.
    case 4:
        return {{Geg(s.laenge), Geg(s.umfang)}, {S(s.d, t(kP4), " = ( " + P + " / 2 ) - " + L)}, {}};
    case 5:
        return {{Geg(s.d), Geg(s.umfang)}, {S(s.laenge, t(kP5), " = ( " + P + " / 2 ) - " + L1)}, {}};
    case 6:
        return {{Geg(s.u), Geg(s.flaeche)}, {S(s.laenge, t(kP6), " = " + A + " / " + b)}, {}};
    default:
        return {};
    }
}

}  // namespace cf
