// The position-list blocks of circle, annulus, rectangle and parallelogram as
// their builders make them: the worked formulas of the last computation, the
// legend where the case has one, the body volume only with a length.

#include "texts/rechenweg_familie.h"
#include "texts/rechenweg_flaechen.h"

#include "texts/texts_umgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace cf {
namespace {

using test::ErwarteZeilen;
using test::SetzeUmgebung;

class FlaechenBlock : public test::TextTest {
protected:
    void SetUp() override { SetzeUmgebung({"DE", '.', 2}); }
};

// The annulus: D from d and area, carried with a body length of 100.
TEST_F(FlaechenBlock, AnnulusWithLengthWholeBlock)
{
    // The sizes fit together: Sqrt( 4 * 50.27 / Pi + 36 ) is 10.00 after rounding, and the volume
    // is 50.27 * 100 = 5027.00.
    FlaechenSeite s;
    s.d = {"Außendurchmesser D", "10.00"};
    s.u = {"Innendurchmesser d", "6.00"};
    s.flaeche = {"Fläche", "50.27"};
    RechenwegZeilen store;
    // The store links the two halves: RechenwegSchreiben fills it, and PosListeFamilie takes the
    // worked lines from it. Writing has to come first, and the module number passed later has to
    // match what was written.
    RechenwegSchreiben(store, KreisringRechenweg(KreisringRegel::AussenAusdA, s, false));
    FamilienEingaben e;
    e.Label_uni_lang = "Länge des Körpers";
    e.NumEdi_uni_lang = {"100.00", 100};
    e.NumEdit_Kreis_Flaeche = {"50.27", 50.27L};
    const auto block = PosListeFamilie(6, store, e);
    // The block is optional, and the lines below dereference it, so the test stops here if there
    // is none.
    ASSERT_TRUE(block);
    ErwarteZeilen(block->Zeilen,
                  {"Kreisring", "", "", "Gegeben:", " Innendurchmesser d = 6.00", " Fläche = 50.27", "",
                   "Gesucht:", " Außendurchmesser D", "", PosTrenner, "", "", "Rechenweg:",
                   " Außendurchmesser D = Sqrt( (( 4 * Fläche ) / Pi ) + ( d * d ) )",
                   " Außendurchmesser D = Sqrt( (( 4 * 50.27  ) / 3,14159 ) + ( 6.00 * 6.00 ) )",
                   " Außendurchmesser D = 10.00", "", "", "Zeichenerklärung:", " Sqrt = Quadratwurzel", "",
                   PosTrenner, "", "Länge des Körpers = 100.00", "Volumen des Körpers = 5027.00", ""});
}

struct Fall {
    const char* name;
    int modul;
    int fall;  // the circle's source, the annulus's rule, or the case
    double laenge;
    bool legende;
};
class FlaechenBlockFall : public FlaechenBlock, public ::testing::WithParamInterface<Fall> {};

bool Enthaelt(const PosBlock& b, const std::string& anfang)
{
    // rfind with position 0 can match only at the start of the line. Leading blanks count:
    // headings have none, legend entries begin with one, hence " Tan = Tangens" below.
    return std::any_of(b.Zeilen.begin(), b.Zeilen.end(),
                       [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
}

TEST_P(FlaechenBlockFall, LegendAndVolume)
{
    const Fall& c = GetParam();
    FlaechenSeite s;
    s.laenge = {"Länge L", "4.00"};
    s.d = {"Breite b", "3.00"};
    s.u = {"Eckenmaß e", "5.00"};
    s.flaeche = {"Fläche", "12.00"};
    s.umfang = {"Umfang", "14.00"};
    RechenwegZeilen store;
    // Another module's legend left in the store must not reach a block without one.
    store.Legende = "Tan = Tangens";
    // Old legend, clearing, then writing: in this order only the new module's legend can stand in
    // the store when the block is built.
    RechenwegLoeschen(store);
    // Modules 5 and 6 read the case number as an enum value, 7 and 8 as a plain number. All four
    // get the same captions and values, which is enough because only the headings, the volume and
    // the old legend are checked.
    if (c.modul == 5)
        RechenwegSchreiben(store, KreisRechenweg(static_cast<KreisQuelle>(c.fall), s, false));
    else if (c.modul == 6)
        RechenwegSchreiben(store, KreisringRechenweg(static_cast<KreisringRegel>(c.fall), s, false));
    else if (c.modul == 7)
        RechenwegSchreiben(store, RechteckRechenweg(c.fall, s, false));
    else
        RechenwegSchreiben(store, RauteRechenweg(c.fall, s, false));
    FamilienEingaben e;
    e.Label_uni_lang = "Länge des Körpers";
    // Length text and number have to agree, so a row may use 0 for an empty field or 10, but no
    // other length. The volume below is then 12 * 10 = 120.00.
    e.NumEdi_uni_lang = {c.laenge > 0 ? "10.00" : "", c.laenge};
    e.NumEdit_Kreis_Flaeche = {"12.00", 12};
    const auto block = PosListeFamilie(c.modul, store, e);
    ASSERT_TRUE(block);
    EXPECT_EQ(Enthaelt(*block, "Zeichenerklärung:"), c.legende);
    EXPECT_EQ(Enthaelt(*block, "Volumen des Körpers = "), c.laenge > 0);
    if (c.laenge > 0) {
        EXPECT_TRUE(Enthaelt(*block, "Volumen des Körpers = 120.00"));
    }
    EXPECT_FALSE(Enthaelt(*block, " Tan = Tangens"));
}
// The rows cover legend and volume in all four combinations, so neither part can depend on the
// other unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Alle, FlaechenBlockFall,
    ::testing::Values(Fall{"CircleFromD", 5, static_cast<int>(KreisQuelle::D), 0, false},
                      Fall{"CircleFromAreaWithLength", 5, static_cast<int>(KreisQuelle::Flaeche), 10, true},
                      Fall{"AnnulusAreaFromDd", 6, static_cast<int>(KreisringRegel::FlaecheAusDd), 10, false},
                      Fall{"AnnulusInner", 6, static_cast<int>(KreisringRegel::InnenAusDA), 0, true},
                      Fall{"RectangleCase3", 7, 3, 0, true},
                      Fall{"RectangleCase1WithLength", 7, 1, 10, true},
                      Fall{"ParallelogramCase2", 8, 2, 0, false},
                      Fall{"ParallelogramCase6WithLength", 8, 6, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cf
