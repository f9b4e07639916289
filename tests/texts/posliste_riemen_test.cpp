// The belt drive's position-list block in both languages.

#include "texts/posliste_riemen.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

class PosListeRiemenTest : public test::TextTest {};

TEST_F(PosListeRiemenTest, EnglishBlockWithTheRatioSetApart)
{
    // Two decimals are set while the fields carry three, and the expected lines keep three: the
    // block takes the shown text of a field and does not format its number again.
    SetzeUmgebung({"EN", '.', 2});
    PosRiemenEingaben e;
    e.Label_R1 = "Diameter D1";      e.NumEdi_RiemD1 = {"100.000", 100};
    e.Label_R2 = "Diameter D2";      e.NumEdi_RiemD2 = {"200.000", 200};
    e.Label_R3 = "Center distance L"; e.NumEdi_RiemL = {"511.937", 511.937L};
    e.Label_R4 = "Belt length";      e.NumEdi_riemlang = {"1500.000", 1500};
    // A caption with a colon on the page: the list writes no ": =".
    e.Label_R_I = "Speed ratio i:";  e.NumEdi_D1zu = {"2.000", 2};
    const PosBlock b = PosListeRiemen(e);
    EXPECT_EQ(b.Titel, "Belt");
    // The blank row before the last line is what sets the ratio apart from the four sizes.
    ErwarteZeilen(b.Zeilen, {"Belt", "", "", "Diameter D1 = 100.000", "Diameter D2 = 200.000",
                             "Center distance L = 511.937", "Belt length = 1500.000", "", "Speed ratio i = 2.000"});
}

TEST_F(PosListeRiemenTest, GermanBlockKeepsEmptyFieldsAsShown)
{
    SetzeUmgebung({"DE", ',', 2});
    PosRiemenEingaben e;
    e.Label_R1 = "Durchmesser D1";                 e.NumEdi_RiemD1 = {"100,000", 100};
    e.Label_R2 = "Durchmesser D2";                 e.NumEdi_RiemD2 = {"100,000", 100};
    e.Label_R3 = "Länge L";                        e.NumEdi_RiemL = {"300,000", 300};
    // The figures fit together: two equal pulleys of 100 at a distance of 300 need 2 * 300 + pi *
    // 100 = 914.159.
    e.Label_R4 = "Riemenlänge";                    e.NumEdi_riemlang = {"914,159", 914.159L};
    // An empty ratio field still gets its line, which then ends in the equals sign and a blank.
    // The colon of the caption stays in German, while the English test above expects it to be
    // dropped.
    e.Label_R_I = "Übersetzungsverhältnis i:";     e.NumEdi_D1zu = {"", 0};
    const PosBlock b = PosListeRiemen(e);
    EXPECT_EQ(b.Titel, "Riemen");
    // The German block stays as it was carried.
    ErwarteZeilen(b.Zeilen, {"Riemen", "", "", "Durchmesser D1 = 100,000", "Durchmesser D2 = 100,000",
                             "Länge L = 300,000", "Riemenlänge = 914,159", "", "Übersetzungsverhältnis i: = "});
}

}  // namespace
}  // namespace cf
