/*
 * Checks the pieces that position-list blocks are put together from: the builder that collects
 * lines under a title, the headings, the volume line, count and offset texts, and the edit of a
 * title line. Most of the wording depends on the shared language and number settings, which are
 * set before the call.
 */
#include "texts/positionsliste.h"

#include <gtest/gtest.h>

#include "texts/texts_umgebung.h"

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

class PositionslisteTest : public test::TextTest {};

TEST_F(PositionslisteTest, BlockStartsWithTitleAndTwoEmptyLines)
{
    PosBlockBau b("Kreis");
    b.Feld("D", "10,00").Trenner().KurzerStrich();
    const PosBlock block = b.Fertig();
    EXPECT_EQ(block.Titel, "Kreis");
    ErwarteZeilen(block.Zeilen, {"Kreis", "", "", "D = 10,00", std::string(34, '_'), std::string(16, '_')});
    // The lines are joined by line feeds between them, with none after the last.
    EXPECT_EQ(PosBlockText(block), "Kreis\n\n\nD = 10,00\n" + std::string(34, '_') + "\n" + std::string(16, '_'));
}

TEST_F(PositionslisteTest, HeadingsInBothLanguages)
{
    SetzeUmgebung({"EN", '.', 2});
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Gegeben), "Given:");
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Gesucht), "Required:");
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Rechenweg), "Calculation:");
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Zeichenerklaerung), "Explanation of symbols:");
    SetzeUmgebung({"DE", '.', 2});
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Gegeben), "Gegeben:");
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Gesucht), "Gesucht:");
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Rechenweg), "Rechenweg:");
    EXPECT_EQ(PosUeberschriftText(PosUeberschrift::Zeichenerklaerung), "Zeichenerklärung:");
}

struct VolumenFall {
    const char* name;
    test::TextUmgebung umgebung;
    // long double, so that the overflow row can hold 1e4000, far beyond double. The product of two
    // such values leaves the range of the 80-bit type too, and the line then ends after its equals
    // sign.
    long double laenge, flaeche;
    const char* zeile;
};

class PosVolumenTest : public PositionslisteTest, public ::testing::WithParamInterface<VolumenFall> {};

TEST_P(PosVolumenTest, ProductFormattedWithRoundingMask)
{
    const auto& f = GetParam();
    SetzeUmgebung(f.umgebung);
    EXPECT_EQ(PosVolumenZeile(f.laenge, f.flaeche), f.zeile);
}

// Area times length, rounded to the decimals set: 2.5 * 78.54 = 196.35. The exact half 0.125 has
// to become 0.13, where rounding to even would give 0.12.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PosVolumenTest,
    ::testing::Values(
        VolumenFall{"EnglishComma2", {"EN", ',', 2}, 2.5L, 78.54L, "Volume of the body = 196,35"},
        VolumenFall{"GermanPoint8", {"DE", '.', 8}, 3.0L, 1.0L / 3.0L, "Volumen des Körpers = 1.00000000"},
        VolumenFall{"HalfAwayFromZero", {"EN", '.', 2}, 1.0L, 0.125L, "Volume of the body = 0.13"},
        VolumenFall{"Overflow", {"EN", '.', 2}, 1e4000L, 1e4000L, "Volume of the body = "}),
    [](const auto& info) { return std::string(info.param.name); });

// A count ignores the eight decimals set and is rounded to a whole number, 6.5 to 7. An empty
// offset reads as 0, while a filled one keeps its text.
TEST_F(PositionslisteTest, CountAndOffsetTexts)
{
    SetzeUmgebung({"DE", ',', 8});
    EXPECT_EQ(PosAnzahlText(6), "6");
    EXPECT_EQ(PosAnzahlText(6.5L), "7");
    EXPECT_EQ(PosMitteText(""), "0");
    EXPECT_EQ(PosMitteText("-12,50"), "-12,50");
}

// An empty title blanks the first line but keeps it, so the lines below do not move up. A list
// without lines gains one.
TEST_F(PositionslisteTest, TitleEditReplacesOnlyTheFirstLine)
{
    std::vector<std::string> zeilen{"Kreis", "", "", "D = 10,00"};
    PosTitelZeileErsetzen(zeilen, "Kreis Pos. 7 - Flansch");
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Kreis Pos. 7 - Flansch", "", "", "D = 10,00"}));
    PosTitelZeileErsetzen(zeilen, "");
    EXPECT_EQ(zeilen, (std::vector<std::string>{"", "", "", "D = 10,00"})) << "deleting the title";
    std::vector<std::string> leer;
    PosTitelZeileErsetzen(leer, "Neu");
    EXPECT_EQ(leer, std::vector<std::string>{"Neu"});
}

// The blank at the end of the no-data title belongs to the text, and the window title is the same
// in both languages.
TEST_F(PositionslisteTest, ViewerTexts)
{
    SetzeUmgebung({"EN", '.', 2});
    EXPECT_EQ(ViewerKeineDatenTitel(), "There is no data! ");
    EXPECT_EQ(ViewerFensterTitel(), "Calcuform Ultro 10.5 - Viewer");
    SetzeUmgebung({"DE", '.', 2});
    EXPECT_EQ(ViewerKeineDatenTitel(), "Es liegen keine Daten vor! ");
    EXPECT_EQ(ViewerFensterTitel(), "Calcuform Ultro 10.5 - Viewer");
}

}  // namespace
}  // namespace cf
