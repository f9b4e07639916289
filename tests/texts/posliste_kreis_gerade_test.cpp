// The block of circles and lines in both languages and separators, with the
// setting line following the button state.

#include "texts/posliste_kreis_gerade.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

class PosListeKreisGeradeTest : public test::TextTest {};

TEST_F(PosListeKreisGeradeTest, EnglishWithPointP1Above)
{
    // Language, decimal separator and decimals have to be set before the block is built, because
    // its title, setting text and centre figures follow them.
    SetzeUmgebung({"EN", '.', 3});
    PosKreisGeradeEingaben e;
    e.Label_Riemen2 = "Diameter D1";  e.Num_Riem_D1 = {"40.000", 40};
    e.Label_Riemen3 = "Diameter D2";  e.Num_Riem_D2 = {"20.000", 20};
    e.Label_Riemen1 = "Length L";     e.Num_Riem_L = {"60.000", 60};
    // The point texts carry a comma although the separator here is a point, so the expected lines
    // show that they are copied and not reformatted.
    e.Label_P1 = "Point P1 to the center of D1";  e.Edi_P1 = "X110,000 Y-32,679";
    e.Label_P2 = "Point P2 to the center of D1";  e.Edi_P2 = "X155,000 Y-58,660";
    // The centre comes in as a bare number with no text beside it, so the block formats it: 100
    // with three decimals gives 100.000.
    e.Label_Riemen_X = "Center on the X-axis (D1)";  e.x0 = 100;
    e.Label_Riemen_Y = "Center on the Y-axis (D1)";  e.y0 = -50;
    e.p1Oben = true;
    const PosBlock b = PosListeKreisGerade(e);
    EXPECT_EQ(b.Titel, "Circles and lines");
    ErwarteZeilen(b.Zeilen, {"Circles and lines", "", "", "Diameter D1 = 40.000",
                             "Diameter D2 = 20.000", "Length L = 60.000", "", PosTrenner, "", "",
                             "Point P1 to the center of D1 = X110,000 Y-32,679",
                             "Point P2 to the center of D1 = X155,000 Y-58,660", "", PosTrenner, "", "",
                             "Center on the X-axis (D1) = 100.000", "Center on the Y-axis (D1) = -50.000", "",
                             PosTrenner, "", "", "Setting = P1 above"});
}

struct EinstellungFall {
    const char* name;
    const char* sprache;
    char trenner;
    int stellen;
    bool p1Oben;
    const char* mitteX;
    // Holds the whole line and not just the state, because in German the word before the equals
    // sign changes too: Einstellung for above, STATUS for below.
    const char* einstellung;
};

class PosListeKreisGeradeEinstellung : public test::TextTest,
                                       public ::testing::WithParamInterface<EinstellungFall> {};

TEST_P(PosListeKreisGeradeEinstellung, CentreAndSettingLines)
{
    const EinstellungFall& c = GetParam();
    SetzeUmgebung({c.sprache, c.trenner, c.stellen});
    PosKreisGeradeEingaben e;
    // x0 and y0 keep their defaults, so the centre shows as a zero whose form varies with the
    // case: 2 decimals give 0,00 and 8 give 0,00000000.
    e.Label_Riemen_X = "X";
    e.Label_Riemen_Y = "Y";
    e.p1Oben = c.p1Oben;
    const PosBlock b = PosListeKreisGerade(e);
    // Ends the test on a wrong count, since the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_EQ(b.Zeilen.size(), 23u);
    // The wrap in std::string makes this a comparison of text; two const char pointers would
    // compare addresses.
    EXPECT_EQ(b.Zeilen[0], std::string(c.sprache) == "EN" ? "Circles and lines"
                                                          : "Kreise und Geraden zueinander");
    // Rows 0 to 15 hold the title, the sizes, the two points and two separator groups, which puts
    // the X centre at 16.
    EXPECT_EQ(b.Zeilen[16], std::string("X = ") + c.mitteX);
    EXPECT_EQ(b.Zeilen[22], c.einstellung);
}

INSTANTIATE_TEST_SUITE_P(
    KreisGerade, PosListeKreisGeradeEinstellung,
    ::testing::Values(EinstellungFall{"GermanAboveComma", "DE", ',', 2, true, "0,00", "Einstellung = P1 oben"},
                      EinstellungFall{"GermanBelowPoint", "DE", '.', 3, false, "0.000", "STATUS = P1 unten"},
                      EinstellungFall{"EnglishBelowComma", "EN", ',', 8, false, "0,00000000", "Setting = P1 below"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cf
