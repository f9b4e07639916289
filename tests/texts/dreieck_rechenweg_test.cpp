/*
 * Checks the worked-solution texts of right and general triangles against exact expected strings.
 * The builders take a case number and six captions with their value texts, and give back the given
 * and the searched quantities with formula, inserted values and result. Some tests pass that on to
 * a writer, which fills a line store with a legend, and the last one checks the block lines for
 * height, area and the chosen view. The language is global state, so the tests that depend on it
 * set it before building any text.
 */
#include "core/gemeinsam.h"
#include "texts/dreieck_rechenweg.h"
#include "texts/positionsliste.h"
#include "texts/rechenweg.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// The index order is a, b, c, alpha, beta, gamma in both lists, so text[4] belongs to caption[4],
// beta. The values form a 3-4-5 triangle, which lets the expected strings be checked by hand.
cf::DreieckRechenwegTexte Texte()
{
    // Captions and texts distinct per quantity, so a wrong index shows.
    return {{"Seite a", "Seite b", "Seite c", "Winkel Alpha", "Winkel Beta", "Winkel Gamma"},
        {"3.000", "4.000", "5.000", "36.870", "53.130", "90.000"}};
}

TEST(DreieckRechenweg, RightCaseFourWithBetaEntered)
{
    // Only beta's text changes here; alpha's field keeps 36.870. The expected lines show both: " =
    // 90 - 50.000" takes beta's text, while the tangent line takes alpha's own text and not a
    // computed 40.
    cf::DreieckRechenwegTexte t = Texte();
    t.text[4] = "50.000";  // gon: the field's value beside the fixed 90
    const auto f = cf::RDreieckRechenweg(4, true, t);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Gegeben.size(), 2u);
    EXPECT_EQ(f->Gegeben[0].Caption, "Seite a");
    EXPECT_EQ(f->Gegeben[1].Caption, "Winkel Beta");
    ASSERT_EQ(f->Gesucht.size(), 3u);
    EXPECT_EQ(f->Gesucht[0].Caption, "Winkel Alpha");
    EXPECT_EQ(f->Gesucht[0].Formel, " = 90 - Beta");
    EXPECT_EQ(f->Gesucht[0].Eingesetzt, " = 90 - 50.000");
    EXPECT_EQ(f->Gesucht[1].Eingesetzt, " = 3.000 / Tan( 36.870 )");
    for (const auto& g : f->Gesucht)
        EXPECT_NE(g.Caption, "Winkel Beta");

    // Without the beta flag alpha is the given angle, so beta becomes a searched quantity and
    // stands last, at index 2.
    const auto alpha = cf::RDreieckRechenweg(4, false, t);
    EXPECT_EQ(alpha->Gesucht[2].Formel, " = 90 - Alpha");
    // Right-triangle cases run from 1 to 6; 7 gives an empty optional.
    EXPECT_FALSE(cf::RDreieckRechenweg(7, false, t));
}

// b and alpha give a = b * tan( alpha ); with beta typed alpha is 90 - beta first.
TEST(DreieckRechenweg, RightCaseFiveSideAFromB)
{
    // Worked values: 4.000 * tan(30) = 2.309 and 4.000 / cos(30) = 4.619.
    cf::DreieckRechenwegTexte t{{"Side a", "Side b", "Side c", "Angle alpha", "Angle beta", "Angle gamma"},
                                {"2.309", "4.000", "4.619", "30.000", "60.000", "90.000"}};
    for (bool beta : {false, true}) {
        const auto f = cf::RDreieckRechenweg(5, beta, t);
        ASSERT_TRUE(f);
        // With beta typed, alpha is searched first and takes index 0, which moves side a to index
        // 1. The formula is the same either way.
        const auto& a = f->Gesucht[beta ? 1 : 0];
        EXPECT_EQ(a.Formel, " = b * Tan( Alpha )");
        EXPECT_EQ(a.Eingesetzt, " = 4.000 * Tan( 30.000 )");
        EXPECT_EQ(a.Ergebnis, "2.309");
    }
}

// In gon the right angle is 100 and the half circle 200, in symbols and
// inserted alike, and the legend says the angle functions take gon.
TEST(DreieckRechenweg, GonConstantsAndLegend)
{
    cf::G.Sprache = "EN";
    cf::DreieckRechenwegTexte t{{"Side a", "Side b", "Side c", "Angle alpha", "Angle beta", "Angle gamma"},
                                {"2.270", "4.455", "5.000", "30.000", "70.000", "100.000"}};
    // This flag switches the constants from 90 and 180 to 100 and 200. The values fit gon: 30 gon
    // are 27 degrees, and 5.000 * sin(27) = 2.270.
    t.vollkreis360 = false;
    cf::RechenwegZeilen z;
    cf::RechenwegSchreiben(z, *cf::RDreieckRechenweg(6, false, t));
    EXPECT_EQ(z.Formel[3], "Angle beta = 100 - Alpha");
    EXPECT_EQ(z.Eingesetzt[3], "Angle beta = 100 - 30.000");
    EXPECT_EQ(z.Legende, "Sqrt = square root | Sin = sine | Trigonometric functions in gon (right angle = 100)");
    // The same store is written again, so the lines checked below must come from this second call.
    cf::RechenwegSchreiben(z, *cf::SDreieckRechenweg(9, t));
    EXPECT_EQ(z.Formel[1], "Angle gamma = 200 - ( Alpha + Beta )");
    EXPECT_EQ(z.Eingesetzt[1], "Angle gamma = 200 - ( 30.000 + 70.000 )");
    cf::G.Sprache = "DE";
    EXPECT_EQ(cf::FunktionsLegende(cf::kGonWort), "Winkelfunktionen in gon (rechter Winkel = 100)");
}

TEST(DreieckRechenweg, AnyTriangleExactStrings)
{
    // Beta traced by hand: (9 + 25 - 16) / (2 * 3 * 5) = 0.6, whose arc cosine is 53.130. The
    // strings are compared character for character, so uneven blanks such as "2 *3.000" are part
    // of the expectation.
    const auto t = Texte();
    const auto drei = cf::SDreieckRechenweg(3, t);
    ASSERT_TRUE(drei);
    EXPECT_EQ(drei->Gegeben.size(), 3u);
    EXPECT_EQ(drei->Gesucht[1].Eingesetzt,
        " = Arccos( ((3.000 * 3.000) + (5.000 * 5.000) - (4.000 * 4.000)) / ( 2 *3.000 * 5.000))");
    EXPECT_EQ(drei->Gesucht[2].Formel, " = 180 - ( Alpha + Beta )");
    EXPECT_EQ(drei->Gesucht[2].Ergebnis, "90.000");
    // The third side from a: one blank apart between cases 9 and 14.
    EXPECT_EQ(cf::SDreieckRechenweg(9, t)->Gesucht[2].Eingesetzt, " = ( 3.000 * Sin( 90.000) / Sin( 36.870 ))");
    EXPECT_EQ(cf::SDreieckRechenweg(14, t)->Gesucht[2].Eingesetzt, " = ( 3.000 * Sin( 90.000 ) / Sin( 36.870 ))");
    EXPECT_EQ(cf::SDreieckRechenweg(5, t)->Gesucht[0].Formel,
        " = Sqrt( ( a * a ) + ( b * b ) - ( ( 2 * a * b ) * Cos( Gamma )) )");
    // General cases run from 1 to 19, so 0 and 20 are the nearest numbers on either side that give
    // nothing.
    EXPECT_FALSE(cf::SDreieckRechenweg(0, t));
    EXPECT_FALSE(cf::SDreieckRechenweg(20, t));
}

TEST(DreieckRechenweg, ThreeSidesLegendInTheStore)
{
    cf::G.Sprache = "DE";
    cf::RechenwegZeilen store;
    cf::RechenwegSchreiben(store, *cf::SDreieckRechenweg(1, Texte()));
    EXPECT_EQ(store.Legende, "Arccos = Arcuscosinus");
    EXPECT_EQ(store.Gegeben[3], "Seite c = 5.000");
    EXPECT_EQ(store.Ergebnis[1], "Winkel Beta = 53.130");
    // Writing into the used store must replace the legend: Arccos from the first call may not
    // remain beside Sqrt and Arctan.
    cf::RechenwegSchreiben(store, *cf::RDreieckRechenweg(1, false, Texte()));
    EXPECT_EQ(store.Legende, "Sqrt = Quadratwurzel | Arctan = Arcustangens");
}

// Every case names each quantity once, given or searched, and each result
// is the text of its own field: a wrong index in a row shows here.
TEST(DreieckRechenweg, EveryCaseCoversTheTriangle)
{
    const auto t = Texte();
    // The set counts distinct captions, so leaving a quantity out makes it smaller than expected.
    // This relies on the six captions all being different.
    auto pruefen = [&t](const cf::RechenwegFall& f, std::size_t anzahl, const std::string& fall) {
        std::set<std::string> namen;
        for (const auto& g : f.Gegeben) {
            namen.insert(g.Caption);
            EXPECT_FALSE(g.Text.empty()) << fall;
        }
        for (const auto& s : f.Gesucht) {
            namen.insert(s.Caption);
            // The field is found by its caption and not by its position in the row, because the
            // order of searched quantities differs between cases.
            for (int i = 0; i < 6; ++i) {
                if (t.caption[i] == s.Caption) {
                    EXPECT_EQ(s.Ergebnis, t.text[i]) << fall;
                }
            }
            EXPECT_EQ(s.Eingesetzt.find('%'), std::string::npos) << fall;
        }
        EXPECT_EQ(namen.size(), anzahl) << fall;
        EXPECT_FALSE(f.Funktionswoerter.empty()) << fall;
    };
    // Five names are expected because the fixed right angle gamma is not listed; the general
    // triangle below has six. The results are dereferenced directly, so the loops must stay within
    // the valid case numbers.
    for (int fall = 1; fall <= 6; ++fall)
        for (bool beta : {false, true})
            pruefen(*cf::RDreieckRechenweg(fall, beta, t), 5, "right " + std::to_string(fall));
    for (int fall = 1; fall <= 19; ++fall)
        pruefen(*cf::SDreieckRechenweg(fall, t), 6, "any " + std::to_string(fall));
}

TEST(DreieckBlock, HeightAreaAndTheViewShown)
{
    cf::G.Sprache = "EN";
    cf::DreieckBlockEingaben e;
    e.LabelRDhoehe = "Height";
    e.NumEditRDhoehe = "2.400";
    e.LabelFlaeche = "Area";
    e.NumEditFlaeche = "6.000";
    e.ansicht = "Dreieck";
    e.Label_Real[0] = "Radius R of the circumcircle :";
    e.NumEdi_Real[0] = "2.500";
    // In the plain triangle view the radius set above must not appear: just the separator, two
    // empty lines, height and area.
    const std::vector<std::string> nur = {cf::PosTrenner, "", "", " Height = 2.400", " Area = 6.000"};
    EXPECT_EQ(cf::DreieckBlockZeilen(e), nur);

    e.ansicht = "Umkreis";
    const auto z = cf::DreieckBlockZeilen(e);
    // The circumcircle view keeps those 5 lines and adds 8, giving 13. Its heading is at index 8
    // and the radius at index 10.
    ASSERT_EQ(z.size(), nur.size() + 5 + 3);
    EXPECT_EQ(z[8], "Circumcircle:");
    // A caption with a colon gives no ": =" in the English block.
    EXPECT_EQ(z[10], " Radius R of the circumcircle = 2.500");
    // Only the view name changes; this one adds 9 lines, giving 14.
    e.ansicht = "D_prisma";
    EXPECT_EQ(cf::DreieckBlockZeilen(e).size(), nur.size() + 5 + 4);
    cf::G.Sprache = "DE";
}

}  // namespace
