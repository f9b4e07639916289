// The trapeze's position-list block: the field lines in both languages, the
// body volume only when length and area are both above 0.

#include "texts/posliste_trapez.h"

#include "texts/texts_umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// Builds a complete input in which only the body length and the numeric area vary. The area's text
// stays 32.00 whatever number is passed, so a case can set the number to 0 without changing the
// printed field line.
TrapezListeEingaben Seite(const char* laenge, long double laengeWert, long double flaeche = 32)
{
    TrapezListeEingaben e;
    // One consistent trapeze: the mean side is (10 + 6) / 2 = 8 and the area 8 * 4 = 32.
    e.seiten = {{{"Große Seitenlänge L1", {"10.00", 10}},
                 {"Kleine Seitenlänge L2", {"6.00", 6}},
                 {"Mittlere Seitenlänge Lm", {"8.00", 8}},
                 {"Breite b", {"4.00", 4}},
                 {"Fläche A", {"32.00", flaeche}},
                 {"X1", {"2.00", 2}},
                 {"X2", {"2.00", 2}}}};
    // With X1 = 2 and b = 4 the base angle is atan(4 / 2) = 63.43 degrees, and its partner is 180
    // - 63.43 = 116.57.
    e.winkel = {{{"Alpha", {"63.43", 63.43L}},
                 {"Beta", {"63.43", 63.43L}},
                 {"Gamma", {"116.57", 116.57L}},
                 {"Delta", {"116.57", 116.57L}}}};
    e.umfang = {"Umfang", {"24.94", 24.94L}};
    e.laenge = {"Länge des Körpers", {laenge, laengeWert}};
    return e;
}

// The rows shared by every case, after the title and its two blanks. They stay German in the
// English cases too, because the captions come from the input and are not translated by the block.
const std::vector<std::string> kFelder = {
    "Große Seitenlänge L1 = 10.00", "Kleine Seitenlänge L2 = 6.00", "Mittlere Seitenlänge Lm = 8.00",
    "Breite b = 4.00", "Fläche A = 32.00", "X1 = 2.00", "X2 = 2.00", "", "__________________________________", "",
    "", "Alpha = 63.43", "Beta = 63.43", "Gamma = 116.57", "Delta = 116.57", "", "", "Umfang = 24.94"};

// Puts the expected block together from title, two blanks, the shared rows and the tail of the
// case; an empty tail means that the block ends with the perimeter.
std::vector<std::string> Block(const char* titel, std::vector<std::string> rest)
{
    std::vector<std::string> z = {titel, "", ""};
    z.insert(z.end(), kFelder.begin(), kFelder.end());
    z.insert(z.end(), rest.begin(), rest.end());
    return z;
}

struct ListenFall {
    const char* name;
    const char* sprache;
    const char* laenge;
    long double laengeWert;
    long double flaeche;
    std::vector<std::string> soll;
};

class TrapezListe : public test::TextTest, public ::testing::WithParamInterface<ListenFall> {};

TEST_P(TrapezListe, WholeBlock)
{
    const auto& c = GetParam();
    SetzeUmgebung({c.sprache, '.', 2});
    ErwarteZeilen(PosListeTrapezBlock(Seite(c.laenge, c.laengeWert, c.flaeche)).Zeilen, c.soll);
}

// The volume is area times length, 32 * 100 = 3200.00, and only its caption and the title follow
// the language. In the last case the area number is 0, and then the separator and the length line
// disappear together with the volume, although a length was given.
INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezListe,
    ::testing::Values(
        ListenFall{"GermanWithoutLength", "DE", "", 0, 32, Block("Trapez", {})},
        ListenFall{"EnglishWithoutLength", "EN", "", 0, 32, Block("Trapezoid", {})},
        ListenFall{"GermanWithLength", "DE", "100.00", 100, 32,
                   Block("Trapez", {"", "__________________________________", "", "Länge des Körpers = 100.00",
                                    "Volumen des Körpers = 3200.00", ""})},
        ListenFall{"EnglishWithLength", "EN", "100.00", 100, 32,
                   Block("Trapezoid", {"", "__________________________________", "", "Länge des Körpers = 100.00",
                                     "Volume of the body = 3200.00", ""})},
        ListenFall{"LengthWithoutAreaNoVolume", "DE", "100.00", 100, 0, Block("Trapez", {})}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf
