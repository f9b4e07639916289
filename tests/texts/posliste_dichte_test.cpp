// The density's position-list block: unit words by the checked button, the
// unit caption as it stands, both languages, and no material selected.

#include "texts/posliste_dichte.h"

#include "texts/texts_umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// The page after 10 x 2 of aluminium in cm, captions in the language given.
DichteListeEingaben Seite(bool en, int gewaehlt, const char* einheitCaption)
{
    DichteListeEingaben e;
    e.stoff = en ? "Aluminum" : "Aluminium";
    e.dichteText = en ? "The density is 2,7 kg/dm³" : "Die Dichte beträgt 2,7 kg/dm³";
    e.vorschlag = "2.700";
    // Only the checked button carries the caption under test; the others hold "x", so a caption
    // taken from the wrong button would show in the units line. With gewaehlt at -1 no button is
    // checked and all four hold "x".
    for (int i = 0; i < 4; ++i)
        e.einheiten[static_cast<std::size_t>(i)] = {i == gewaehlt, i == gewaehlt ? einheitCaption : "x"};
    e.a = {en ? "Area A" : "Fläche A", {"10.000", 10}};
    e.h = {en ? "Height h" : "Höhe h", {"2.000", 2}};
    e.v = {en ? "Volume V" : "Volumen V", {"20.000", 20}};
    // 20 cm³ at 2.7 g/cm³ weigh 54 g, 0.054 kg or 0.000054 t. At three decimals the tonnes read
    // 0.000, and the block shows this text although the number is not zero.
    e.tonnen = {en ? "Tonnes" : "Tonnen", {"0.000", 0.000054L}};
    e.kilogramm = {en ? "Kilograms" : "Kilogramm", {"0.054", 0.054L}};
    e.gramm = {en ? "Grams" : "Gramm", {"54.000", 54}};
    return e;
}

struct ListenFall {
    const char* name;
    const char* sprache;
    int gewaehlt;  // Radio_M 0, Radio_dm 1, Radio_cm 2, Radio_mm 3, -1 none
    const char* caption;
    // The whole block from title to closing empty lines; the first entry is also the expected
    // Titel.
    std::vector<std::string> soll;
};

class DichteListe : public test::TextTest, public ::testing::WithParamInterface<ListenFall> {};

TEST_P(DichteListe, WholeBlock)
{
    const ListenFall& c = GetParam();
    SetzeUmgebung({c.sprache, '.', 3});
    // Compared as a std::string, because == on two char pointers would compare addresses and not
    // the letters.
    const bool en = std::string(c.sprache) == "EN";
    const PosBlock b = PosListeDichteBlock(Seite(en, c.gewaehlt, c.caption));
    EXPECT_EQ(b.Titel, c.soll.front());
    ErwarteZeilen(b.Zeilen, c.soll);
}

const char* const T = "__________________________________";

// The checked button alone decides the words behind area, height and volume, such as cm², cm and
// cm³, while the units line repeats the caption as it stands, even "Volume in m³". The figures
// stay the same in each row, as nothing is converted. Without a checked button the words are
// empty, but the blank after the value remains: "Fläche A = 10.000 ".
INSTANTIATE_TEST_SUITE_P(
    Dichte, DichteListe,
    ::testing::Values(
        ListenFall{"GermanCentimetres", "DE", 2, "cm² und cm",
                   {"Dichte", "", "", "Ausgewählter Stoff = Aluminium", "Die Dichte beträgt 2,7 kg/dm³",
                    "Gerechnet wurde mit Dichte = 2.700", "Einheiten = cm² und cm", "", T, "", "",
                    "Fläche A = 10.000 cm²", "Höhe h = 2.000 cm", "Volumen V = 20.000 cm³", "", T, "", "",
                    "Tonnen = 0.000", "Kilogramm = 0.054", "Gramm = 54.000", "", ""}},
        ListenFall{"EnglishMetresWithTheVolumeCaption", "EN", 0, "Volume in m³",
                   {"Density", "", "", "Selected material = Aluminum", "The density is 2,7 kg/dm³",
                    "Calculated with density = 2.700", "Units = Volume in m³", "", T, "", "",
                    "Area A = 10.000 m²", "Height h = 2.000 m", "Volume V = 20.000 m³", "", T, "", "",
                    "Tonnes = 0.000", "Kilograms = 0.054", "Grams = 54.000", "", ""}},
        ListenFall{"Decimetres", "DE", 1, "dm² und dm",
                   {"Dichte", "", "", "Ausgewählter Stoff = Aluminium", "Die Dichte beträgt 2,7 kg/dm³",
                    "Gerechnet wurde mit Dichte = 2.700", "Einheiten = dm² und dm", "", T, "", "",
                    "Fläche A = 10.000 dm²", "Höhe h = 2.000 dm", "Volumen V = 20.000 dm³", "", T, "", "",
                    "Tonnen = 0.000", "Kilogramm = 0.054", "Gramm = 54.000", "", ""}},
        ListenFall{"Millimetres", "EN", 3, "mm² and mm",
                   {"Density", "", "", "Selected material = Aluminum", "The density is 2,7 kg/dm³",
                    "Calculated with density = 2.700", "Units = mm² and mm", "", T, "", "",
                    "Area A = 10.000 mm²", "Height h = 2.000 mm", "Volume V = 20.000 mm³", "", T, "", "",
                    "Tonnes = 0.000", "Kilograms = 0.054", "Grams = 54.000", "", ""}},
        ListenFall{"NoUnitLeavesTheWordsEmpty", "DE", -1, "",
                   {"Dichte", "", "", "Ausgewählter Stoff = Aluminium", "Die Dichte beträgt 2,7 kg/dm³",
                    "Gerechnet wurde mit Dichte = 2.700", "Einheiten = ", "", T, "", "", "Fläche A = 10.000 ",
                    "Höhe h = 2.000 ", "Volumen V = 20.000 ", "", T, "", "", "Tonnen = 0.000", "Kilogramm = 0.054",
                    "Gramm = 54.000", "", ""}}),
    [](const auto& i) { return std::string(i.param.name); });

// A fixture of its own without parameters, since a TEST_F cannot share a suite with the TEST_P
// tests of DichteListe.
class DichteListeOhneStoff : public test::TextTest {};

TEST_F(DichteListeOhneStoff, NoMaterialSelectedEndsTheLineAfterItsEquals)
{
    SetzeUmgebung({"EN", '.', 3});
    // One page with English captions serves both languages below. The words "Selected material"
    // and "Ausgewählter Stoff" are not on the page; they follow the language set when the block is
    // built.
    DichteListeEingaben e = Seite(true, 1, "dm² and dm");
    e.stoff.clear();
    // The material is the fourth line, after the title and two empty ones; at() throws if the
    // block is shorter.
    EXPECT_EQ(PosListeDichteBlock(e).Zeilen.at(3), "Selected material = ");
    SetzeUmgebung({"DE", '.', 3});
    EXPECT_EQ(PosListeDichteBlock(e).Zeilen.at(3), "Ausgewählter Stoff = ");
}

}  // namespace
}  // namespace cf
