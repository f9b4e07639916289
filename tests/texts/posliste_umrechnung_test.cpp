/*
 * Checks the position-list blocks for unit conversion and for degrees and minutes as exact lists
 * of lines, in German and English. Each test first sets language, separator and decimals, then
 * fills an input struct with captions and field states and compares the title and rows that come
 * back. The unit list has two sources, the seven rows of a category or the twenty pressure rows,
 * chosen by a visibility flag. Field texts pass through unchanged; the titles and fixed headings
 * are what the language changes.
 */
#include "texts/posliste_umrechnung.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

// The separator row of 34 underscores. Round brackets matter here: with braces the string would
// hold just the two characters 34 and underscore.
const std::string T(34, '_');

class PosListeUmrechnungTest : public test::TextTest {};

PosEinheitenEingaben EnglischeLaengen()
{
    // Caption i belongs to field i, and the block pairs them by index. The pressure caption is
    // filled in as well, so the title test also shows that it is ignored while the pressure page
    // is hidden.
    PosEinheitenEingaben e;
    e.Kategorie = "Length English";
    e.ButtonDruck = "Pressure";
    e.LabelEinheit = {"Nautical mile", "Geographical mile", "Country mile", "meter", "foot", "yard", "mile"};
    e.NumEditEinheit = {FeldStand{"1.000", 1}, {"0.250", 0.25L}, {"0.247", 0.247L}, {"1852.000", 1852},
                        {"6076.115", 6076.115L}, {"2025.372", 2025.372L}, {"1.151", 1.151L}};
    return e;
}

TEST_F(PosListeUmrechnungTest, UnitListEnglishTitleTakesTheCategoryVerbatim)
{
    SetzeUmgebung({"EN", '.', 3});
    const PosBlock b = PosListeEinheiten(EnglischeLaengen());
    EXPECT_EQ(b.Titel, "Unit conversion - Length English");
    ErwarteZeilen(b.Zeilen, {"Unit conversion - Length English", "", "", "Nautical mile = 1.000",
                             "Geographical mile = 0.250", "Country mile = 0.247", "meter = 1852.000",
                             "foot = 6076.115", "yard = 2025.372", "mile = 1.151"});
}

TEST_F(PosListeUmrechnungTest, UnitListGermanEmptyRowsAndNoCategory)
{
    SetzeUmgebung({"DE", ',', 2});
    PosEinheitenEingaben e;
    e.LabelEinheit = {"Km", "m", "dm", "cm", "mm", "µm", "Inch"};
    // Only the second field has content. The other six rows are still written, each ending after
    // the equals sign, and the unset category leaves the title ending in a dash and a blank.
    e.NumEditEinheit[1] = {"2,00", 2};
    const PosBlock b = PosListeEinheiten(e);
    EXPECT_EQ(b.Titel, "Einheitenumrechnung - ");
    ErwarteZeilen(b.Zeilen, {"Einheitenumrechnung - ", "", "", "Km = ", "m = 2,00", "dm = ", "cm = ", "mm = ",
                             "µm = ", "Inch = "});
}

TEST_F(PosListeUmrechnungTest, PressureListWinsOverTheCategory)
{
    SetzeUmgebung({"DE", '.', 3});
    PosEinheitenEingaben e = EnglischeLaengen();
    // This flag alone switches the source: the category and its seven units are still filled from
    // the helper, yet neither the title nor the rows may use them.
    e.NotebookDruckSichtbar = true;
    e.ButtonDruck = "Druck";
    for (size_t i = 0; i < 20; ++i) {
        // Index i carries caption and value i + 1 and lands in row i + 3, so L1 is row 3 and L20
        // is row 22.
        e.LabelD[i] = "L" + std::to_string(i + 1);
        e.NumEdi_D[i] = {std::to_string(i + 1), static_cast<long double>(i + 1)};
    }
    const PosBlock b = PosListeEinheiten(e);
    EXPECT_EQ(b.Titel, "Einheitenumrechnung - Druck");
    // Three head rows plus twenty pressure rows. The count is asserted first because the checks
    // below index up to the last row.
    ASSERT_EQ(b.Zeilen.size(), 23u);
    EXPECT_EQ(b.Zeilen[3], "L1 = 1");
    EXPECT_EQ(b.Zeilen[22], "L20 = 20");
}

// One angle in all its notations: 12.5 degrees is 12 degrees 30 minutes, and 12.5 * 400 / 360 =
// 13.889 gon. The captions are parameters because they come from the page in its language, whereas
// the block supplies the headings itself.
PosGradMinuteEingaben HalbGrad(const char* l1, const char* l2)
{
    PosGradMinuteEingaben e;
    e.Label_GtoM_1 = l1;
    e.Label_GtoM_2 = l2;
    e.NumEditGtoM_Dezi = {"12.500", 12.5L};
    e.NumEditGtoM_400 = {"13.889", 13.889L};
    e.NumEditGtoM_Grad = {"12", 12};
    e.NumEditGtoM_Minute = {"30", 30};
    e.NumEditGtoM_Sekunde = {"00", 0};
    e.Edi_GtoM = "12° 30´ 00´´";
    return e;
}

TEST_F(PosListeUmrechnungTest, DegreeMinuteBlockRepeatsTheDecimalAngle)
{
    SetzeUmgebung({"EN", '.', 3});
    const PosBlock b = PosListeGradMinute(HalbGrad("Angle at full circle 360°", "Angle at full circle 400 gon"));
    EXPECT_EQ(b.Titel, "Degree-minute-degree");
    // The first part lists the angle for both circle divisions, the part below the separator only
    // for 360 degrees, once as a decimal and once split up. Value rows are indented by one blank,
    // headings are not, and the block closes with an empty row.
    ErwarteZeilen(b.Zeilen, {"Degree-minute-degree", "", "", "Decimal value:", "",
                             " Angle at full circle 360° = 12.500", " Angle at full circle 400 gon = 13.889", "", T,
                             "", "", "Full circle 360°", "", " Angle at full circle 360° = 12.500",
                             " Degrees = 12 | Minutes = 30 | Seconds = 00", " Angle = 12° 30´ 00´´", ""});
}

TEST_F(PosListeUmrechnungTest, DegreeMinuteBlockGerman)
{
    SetzeUmgebung({"DE", '.', 3});
    const PosBlock b = PosListeGradMinute(HalbGrad("Winkel bei Vollkreis 360°", "Winkel bei Vollkreis 400 gon"));
    EXPECT_EQ(b.Titel, "Grad-Minuten-Grad");
    // Same row order as in English. The blank before the colon in the decimal heading is part of
    // the expected text.
    ErwarteZeilen(b.Zeilen, {"Grad-Minuten-Grad", "", "", "Angabe in Dezimal :", "",
                             " Winkel bei Vollkreis 360° = 12.500", " Winkel bei Vollkreis 400 gon = 13.889", "", T,
                             "", "", "Vollkreis 360°", "", " Winkel bei Vollkreis 360° = 12.500",
                             " Grad = 12 | Minute = 30 | Sekunde = 00", " Winkel = 12° 30´ 00´´", ""});
}

}  // namespace
}  // namespace cf
