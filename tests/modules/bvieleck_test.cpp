// The arbitrary polygon's corner table: taking corners, closing and
// calculating, lines, bounds, deleting, the PLUS end point.

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/bvieleck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace cf {
namespace {

using Zeilen = std::vector<std::string>;

struct Punkt2 {
    double x, y;
};

// Each test gets a table of its own, because GoogleTest builds a new fixture object, and with it a
// new state, for each one. The corner functions write into g, and its rows count from 1: the first
// corner of a case stands in g.BVieleckEcken[1].
class BVieleckTabelle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three decimals and a point fix the form of the memo lines that the tests compare as
        // whole texts, such as "N2 X10.000 Y0.000".
        f.kommastellen = 3;
        f.trenner = '.';
    }

    // Takes the corners one by one; the memo lines of every step in order.
    Zeilen Nehmen(std::initializer_list<Punkt2> punkte)
    {
        Zeilen memo;
        for (const Punkt2& p : punkte) {
            // false and 0 stand for a typed corner without an entered direction; the PLUS test
            // passes true and its angle instead. Nothing is asserted here, so a refused corner
            // shows only in the memo lines, in letzte or in the row count.
            const BVieleckSchritt s = BVieleckEckeNehmen(g, p.x, p.y, false, 0, f);
            memo.insert(memo.end(), s.memoZeilen.begin(), s.memoZeilen.end());
            letzte = s;
        }
        return memo;
    }

    std::unique_ptr<SharedState> zustand = std::make_unique<SharedState>();
    // Members are initialised in the order of their declaration, so zustand must stay above g,
    // which binds to the object it owns.
    SharedState& g = *zustand;
    ListenFormat f;
    // Holds the step of the last corner given to Nehmen, so that a test can ask for its message
    // box afterwards.
    BVieleckSchritt letzte;
};

// ---------------------------------------------------------------- closing

struct LinieSoll {
    double len;
    // Degrees from the X axis, counter-clockwise positive, within -180 to 180: straight up is 90,
    // straight down -90, straight left 180.
    double angle;
};

struct SchliessFall {
    const char* name;
    std::vector<Punkt2> ecken;
    bool startNeuTippen;  // close by typing corner 1 again, else by the button
    double flaeche;
    double umfang;
    // One entry per corner: line i runs from corner i to the next, and the last one from the last
    // corner back to corner 1.
    std::vector<LinieSoll> linien;
    double breite, hoehe;
    BVieleckBox box;
};

const SchliessFall kSchliessFaelle[] = {
    {"RechteckPerKnopf", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, false, 50, 30,
     {{10, 0}, {5, 90}, {10, 180}, {5, -90}}, 10, 5, BVieleckBox::Keine},
    {"RechteckStartNeuGetippt", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true, 50, 30,
     {{10, 0}, {5, 90}, {10, 180}, {5, -90}}, 10, 5, BVieleckBox::Keine},
    // Clockwise order gives the same area.
    {"RechteckImUhrzeigersinn", {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, false, 50, 30,
     {{5, 90}, {10, 0}, {5, -90}, {10, 180}}, 10, 5, BVieleckBox::Keine},
    {"Dreieck", {{0, 0}, {10, 10}, {0, 10}}, false, 50, 20 + std::sqrt(200.0),
     {{std::sqrt(200.0), 45}, {10, 180}, {10, -90}}, 10, 10, BVieleckBox::Keine},
    {"SchraegNachLinksUnten", {{0, 0}, {-3, -4}, {5, -4}}, false, 16, 5 + 8 + std::sqrt(41.0),
     {{5, -180 + std::atan2(4.0, 3.0) * 180 / M_PI}, {8, 0}, {std::sqrt(41.0), std::atan2(4.0, -5.0) * 180 / M_PI}},
     8, 4, BVieleckBox::Keine},
    {"KollinearKreuzungsmeldung", {{0, 0}, {5, 0}, {10, 0}}, false, 0, 20, {{5, 0}, {5, 0}, {10, 180}}, 10, 0,
     BVieleckBox::LinienKreuzen},
    {"GrosseWerte", {{-100000000, -100000000}, {100000000, -100000000}, {100000000, 100000000}}, false, 2e16,
     4e8 + std::sqrt(8e16), {{2e8, 0}, {2e8, 90}, {std::sqrt(8e16), -135}}, 2e8, 2e8, BVieleckBox::Keine},
};

class BVieleckSchliessen_ : public BVieleckTabelle, public ::testing::WithParamInterface<SchliessFall> {};

TEST_P(BVieleckSchliessen_, AreaLinesAndBounds)
{
    const SchliessFall& c = GetParam();
    for (const Punkt2& p : c.ecken)
        ASSERT_TRUE(BVieleckEckeNehmen(g, p.x, p.y, false, 0, f).genommen);
    // Both ways of closing must end in the same state, so everything below is checked without
    // asking which one was used.
    const BVieleckSchritt s = c.startNeuTippen ? BVieleckEckeNehmen(g, c.ecken[0].x, c.ecken[0].y, false, 0, f)
                                               : BVieleckSchliessen(g, true, f);
    ASSERT_TRUE(s.geschlossen);
    EXPECT_EQ(s.box, c.box);
    const int n = static_cast<int>(c.ecken.size());
    // Four corners of a rectangle give 5 rows: the corners in rows 1 to 4 and the copy of corner 1
    // in row 5.
    EXPECT_EQ(g.BVieleckAnzahl, n + 1) << "the closing copy is one row, never two";
    EXPECT_EQ(g.BVieleckEcken[n + 1].X, c.ecken[0].x);
    EXPECT_EQ(g.BVieleckEcken[n + 1].Y, c.ecken[0].y);
    EXPECT_TRUE(g.BVieleckGeschlossen && g.BVieleckBerechnet);
    EXPECT_FALSE(g.BVieleckEndeGleichStart);
    // The factor max(1, area) keeps a usable tolerance for the collinear case, whose area is 0;
    // for 2e16 the same term allows for the rounding of large products.
    EXPECT_NEAR(g.BVieleckFlaeche, c.flaeche, 1e-9 * std::max(1.0, c.flaeche));
    EXPECT_NEAR(g.BVieleckUmfang, c.umfang, 1e-9 * c.umfang);
    // A line's length and direction are kept in the row of its starting corner, so n lines fill
    // rows 1 to n. The copy in row n + 1 starts no line and is not checked for one.
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(g.BVieleckEcken[i + 1].Len, c.linien[i].len, 1e-9 * c.linien[i].len) << "line " << i + 1;
        EXPECT_NEAR(g.BVieleckEcken[i + 1].Angle, c.linien[i].angle, 1e-9) << "line " << i + 1;
    }
    EXPECT_DOUBLE_EQ(g.BVieleckBreite, c.breite);
    EXPECT_DOUBLE_EQ(g.BVieleckHoehe, c.hoehe);
    EXPECT_DOUBLE_EQ(g.BVieleckRechteckFlaeche, c.breite * c.hoehe);
    ASSERT_EQ(s.memoZeilen.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so this tests the beginning
    // of the line and leaves the coordinates open.
    EXPECT_EQ(s.memoZeilen[0].rfind("END  X", 0), 0u) << s.memoZeilen[0];
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckSchliessen_, ::testing::ValuesIn(kSchliessFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- outlines that meet

struct KreuzFall {
    const char* name;
    std::vector<Punkt2> ecken;
    int erste, zweite;  // the sides that meet; 0, 0: a simple outline
    double flaeche;     // the area it closes with when simple
};

// The simple outlines guard against false alarms. The concave one is a 10 by 10 square without a
// notch 10 wide and 7 deep: 100 - 35 = 65. Corners in the middle of a straight side must not count
// as a meeting either. In the spike case side 2 lies on its neighbour side 1, yet the pair
// expected is 1 and 3, two sides that share no corner of the list.
const KreuzFall kKreuzFaelle[] = {
    // Sides 2 and 4 cross at (4, 8): 80 and 30 overlap, the sum would say 50.
    {"ZweiSeitenKreuzen", {{0, 0}, {20, 0}, {0, 10}, {10, 20}}, 2, 4, 0},
    // Corner 4 touches side 1 at a point between its corners.
    {"EckeAufFremderSeite", {{0, 0}, {10, 0}, {10, 10}, {5, 0}}, 1, 3, 0},
    // An eight through a corner typed twice: the two loops only touch.
    {"AchtDurchEineEcke", {{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}, 1, 4, 0},
    // A spike folding back along side 1 ends on it.
    {"SpitzeZurueckAufSeite", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, 1, 3, 0},
    // The last side crossing the first but one.
    {"SchlussseiteKreuzt", {{0, 0}, {10, 0}, {10, 10}, {20, 5}, {15, 5}}, 2, 5, 0},
    {"Konkav", {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}}, 0, 0, 65},
    {"KonkavImUhrzeigersinn", {{0, 10}, {5, 3}, {10, 10}, {10, 0}, {0, 0}}, 0, 0, 65},
    {"EckenAufEinerGeraden", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {5, 5}, {0, 5}}, 0, 0, 50},
    {"Dreieck", {{0, 0}, {20, 0}, {0, 10}}, 0, 0, 100},
};

class BVieleckKreuzung_ : public BVieleckTabelle, public ::testing::WithParamInterface<KreuzFall> {};

// Corners are taken without a look at the outline; the check for meeting sides comes with closing.
// That is why all corners are asserted as taken even in the cases that then refuse to close.
TEST_P(BVieleckKreuzung_, MeetingSidesLeaveTheCornersOpen)
{
    const KreuzFall& c = GetParam();
    for (const Punkt2& p : c.ecken)
        ASSERT_TRUE(BVieleckEckeNehmen(g, p.x, p.y, false, 0, f).genommen);
    const int n = static_cast<int>(c.ecken.size());
    // Both ways run one after the other on the same table. The second round therefore also proves
    // that the refusal in the first one changed nothing.
    for (const bool startNeuTippen : {false, true}) {
        SCOPED_TRACE(startNeuTippen ? "corner 1 typed again" : "close button");
        const BVieleckSchritt s = startNeuTippen ? BVieleckEckeNehmen(g, c.ecken[0].x, c.ecken[0].y, false, 0, f)
                                                 : BVieleckSchliessen(g, true, f);
        if (c.erste == 0) {
            EXPECT_TRUE(s.geschlossen);
            EXPECT_EQ(s.box, BVieleckBox::Keine);
            EXPECT_NEAR(g.BVieleckFlaeche, c.flaeche, 1e-9);
            // Deleting after closing removes only the copy of corner 1 and opens the polygon
            // again, so the second round starts with the same n corners.
            BVieleckLetztenLoeschen(g, f);
            continue;
        }
        EXPECT_FALSE(s.geschlossen || s.genommen);
        EXPECT_EQ(s.box, BVieleckBox::UmrissKreuzt);
        EXPECT_EQ(s.kreuzung.erste, c.erste);
        EXPECT_EQ(s.kreuzung.zweite, c.zweite);
        EXPECT_TRUE(s.memoZeilen.empty());
        EXPECT_EQ(g.BVieleckAnzahl, n) << "every corner stays, nothing more";
        EXPECT_FALSE(g.BVieleckGeschlossen || g.BVieleckBerechnet || g.BVieleckEndeGleichStart);
        // The area sum of crossing outlines need not be 0, for example 50 in the first case, so a
        // result left behind by the refused closing would show here.
        EXPECT_EQ(g.BVieleckFlaeche, 0.0);
        // While the outline is open the last corner has no line leaving it, so its direction must
        // still hold the open marker after the refusal.
        EXPECT_EQ(g.BVieleckEcken[n].Angle, BVieleckWinkelOffen);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckKreuzung_, ::testing::ValuesIn(kKreuzFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckTabelle, CrossedOutlineClosesOnceTheLastCornerIsDeleted)
{
    // Side 4 from (10, 20) back to (0, 0) crosses side 2. Without corner 4 a triangle with legs 20
    // and 10 remains, area 100, and closing it makes 3 + 1 rows.
    Nehmen({{0, 0}, {20, 0}, {0, 10}, {10, 20}});
    ASSERT_EQ(BVieleckSchliessen(g, true, f).box, BVieleckBox::UmrissKreuzt);
    // Deleting returns the memo lines of all remaining corners, not just a change, so the caller
    // can rebuild the memo from them.
    EXPECT_EQ(BVieleckLetztenLoeschen(g, f), (Zeilen{"N1 X0.000 Y0.000", "N2 X20.000 Y0.000", "N3 X0.000 Y10.000"}));
    const BVieleckSchritt s = BVieleckSchliessen(g, true, f);
    ASSERT_TRUE(s.geschlossen);
    EXPECT_EQ(g.BVieleckFlaeche, 100.0);
    EXPECT_EQ(g.BVieleckAnzahl, 4);
}

// Opposite loops of the same size sum to 0: that keeps its own message and
// its results.
TEST_F(BVieleckTabelle, CrossedOutlineOfAreaZeroKeepsItsOwnMessage)
{
    // The sides cross at (5, 5) and form two triangles of 25 each, run through in opposite
    // directions: 25 - 25 = 0.
    Nehmen({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    const BVieleckSchritt s = BVieleckSchliessen(g, true, f);
    // Unlike an outline that meets itself with a sum other than 0, this one does close: the copy
    // of corner 1 is the fifth row.
    EXPECT_TRUE(s.geschlossen);
    EXPECT_EQ(s.box, BVieleckBox::LinienKreuzen);
    EXPECT_EQ(g.BVieleckFlaeche, 0.0);
    EXPECT_EQ(g.BVieleckAnzahl, 5);
}

TEST_F(BVieleckTabelle, RectangleMemoLines)
{
    Zeilen memo = Nehmen({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    const BVieleckSchritt s = BVieleckSchliessen(g, true, f);
    memo.insert(memo.end(), s.memoZeilen.begin(), s.memoZeilen.end());
    EXPECT_EQ(memo, (Zeilen{"N1 X0.000 Y0.000", "N2 X10.000 Y0.000", "N3 X10.000 Y5.000", "N4 X0.000 Y5.000",
                            "END  X0.000 Y0.000"}));
    f.trenner = ',';
    f.kommastellen = 2;
    // The number format comes from f at each call: 1/3 is rounded to two decimals, and -2.5 is
    // filled up to two.
    EXPECT_EQ(BVieleckEckZeile(7, -2.5, 1.0 / 3, f), "N7 X-2,50 Y0,33");
}

// ---------------------------------------------------------------- refusals

TEST_F(BVieleckTabelle, RefusalsKeepTheTable)
{
    // The steps below build on one another in a single table, so the row count after each refusal
    // is also the starting point of the next step.
    Nehmen({{0, 0}, {10, 0}});
    // The same corner twice in a row.
    BVieleckSchritt s = BVieleckEckeNehmen(g, 10, 0, false, 0, f);
    EXPECT_EQ(s.box, BVieleckBox::DoppelteWerte);
    EXPECT_FALSE(s.genommen);
    EXPECT_EQ(g.BVieleckAnzahl, 2);
    EXPECT_TRUE(s.memoZeilen.empty());
    // Corner 1 after two corners is no polygon.
    s = BVieleckEckeNehmen(g, 0, 0, false, 0, f);
    // Corner 1 typed again is an attempt to close, which takes at least three corners. The point
    // is not added as a third corner either.
    EXPECT_EQ(s.box, BVieleckBox::MindestensDreiWerte);
    EXPECT_FALSE(s.genommen || s.geschlossen);
    EXPECT_EQ(g.BVieleckAnzahl, 2);
    EXPECT_FALSE(g.BVieleckGeschlossen);
    // The button with two corners.
    s = BVieleckSchliessen(g, true, f);
    EXPECT_EQ(s.box, BVieleckBox::MindestensDreiWerte);
    EXPECT_EQ(g.BVieleckAnzahl, 2);
    // Three corners, but an input field still holds text.
    Nehmen({{10, 5}});
    s = BVieleckSchliessen(g, false, f);
    EXPECT_FALSE(s.geschlossen);
    // A closing held back by text in an input field gives no message; the result differs from a
    // success only in geschlossen.
    EXPECT_EQ(s.box, BVieleckBox::Keine);
    EXPECT_EQ(g.BVieleckAnzahl, 3);
    // A closed polygon takes nothing more.
    ASSERT_TRUE(BVieleckSchliessen(g, true, f).geschlossen);
    s = BVieleckEckeNehmen(g, 20, 20, false, 0, f);
    EXPECT_FALSE(s.genommen);
    EXPECT_EQ(g.BVieleckAnzahl, 4);
    // A second closing must not append another copy of corner 1, so the count stays at 3 corners
    // plus 1.
    EXPECT_FALSE(BVieleckSchliessen(g, true, f).geschlossen);
    EXPECT_EQ(g.BVieleckAnzahl, 4);
}

// Corner 4 equals corner 2, but only a corner equal to the one directly before it is refused as a
// duplicate. Whether the outline meets itself there is settled at closing.
TEST_F(BVieleckTabelle, NonAdjacentDuplicatesAreCorners)
{
    Nehmen({{0, 0}, {10, 0}, {5, 5}, {10, 0}, {10, 10}});
    EXPECT_EQ(g.BVieleckAnzahl, 5);
    EXPECT_EQ(letzte.box, BVieleckBox::Keine);
}

// ---------------------------------------------------------------- 400 corners

class BVieleck400 : public BVieleckTabelle {
protected:
    static constexpr double r = 50;
    // GoogleTest's ASSERT macros need a function returning void, and a failure leaves only Kreis,
    // not the test that called it.
    void Kreis()
    {
        for (int i = 0; i < BVieleckMaxEcken; ++i) {
            // The angles run from 0 to 359.1 in steps of 0.9 degrees. The last corner thus stops
            // short of corner 1 and does not close the polygon by itself.
            const double w = i * 360.0 / BVieleckMaxEcken;
            ASSERT_TRUE(BVieleckEckeNehmen(g, r * CosGrad(w), r * SinGrad(w), false, 0, f).genommen) << i;
        }
    }
    // The regular polygon consists of 400 triangles with two sides r and the angle 0.9 degrees
    // between them: 200 * 2500 * sin(0.9°) is about 7853.66, slightly less than the circle's
    // 7853.98.
    double Soll() const { return BVieleckMaxEcken / 2.0 * r * r * SinGrad(360.0 / BVieleckMaxEcken); }
};

// The limit counts corners, not rows: a full table must still have room for the closing copy.
TEST_F(BVieleck400, ClosesByTheButtonWithTheCopyInRow401)
{
    Kreis();
    const BVieleckSchritt s = BVieleckSchliessen(g, true, f);
    ASSERT_TRUE(s.geschlossen);
    EXPECT_EQ(g.BVieleckAnzahl, 401);
    EXPECT_EQ(g.BVieleckEcken[401].X, g.BVieleckEcken[1].X);
    EXPECT_NEAR(g.BVieleckFlaeche, Soll(), 1e-9 * Soll());
}

TEST_F(BVieleck400, ClosesByRetypingCorner1)
{
    Kreis();
    // Corner 1 was computed as (r cos 0, r sin 0), which is (50, 0). The comparison with corner 1
    // has to come before the check for a full table, or this point would be refused.
    const BVieleckSchritt s = BVieleckEckeNehmen(g, r, 0, false, 0, f);
    ASSERT_TRUE(s.geschlossen);
    EXPECT_EQ(g.BVieleckAnzahl, 401);
    EXPECT_NEAR(g.BVieleckFlaeche, Soll(), 1e-9 * Soll());
}

TEST_F(BVieleck400, A401stCornerIsRefusedSilently)
{
    Kreis();
    const BVieleckEcke vorher = g.BVieleckEcken[400];
    // The point (1, 2) is not corner 1, so it cannot be read as a closing and runs into the limit.
    const BVieleckSchritt s = BVieleckEckeNehmen(g, 1, 2, false, 0, f);
    EXPECT_FALSE(s.genommen);
    EXPECT_EQ(s.box, BVieleckBox::Keine);
    EXPECT_TRUE(s.memoZeilen.empty());
    EXPECT_EQ(g.BVieleckAnzahl, 400);
    EXPECT_EQ(g.BVieleckEcken[400].Angle, vorher.Angle);
    EXPECT_EQ(g.BVieleckEcken[401].X, 0);
}

// ---------------------------------------------------------------- deleting

TEST_F(BVieleckTabelle, DeleteLastAfterClosingRemovesTheCopyAndReopens)
{
    Nehmen({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    ASSERT_TRUE(BVieleckSchliessen(g, true, f).geschlossen);
    Zeilen memo = BVieleckLetztenLoeschen(g, f);
    EXPECT_EQ(memo, (Zeilen{"N1 X0.000 Y0.000", "N2 X10.000 Y0.000", "N3 X10.000 Y5.000", "N4 X0.000 Y5.000"}));
    EXPECT_EQ(g.BVieleckAnzahl, 4);
    EXPECT_FALSE(g.BVieleckGeschlossen || g.BVieleckBerechnet);
    EXPECT_EQ(g.BVieleckFlaeche, 0);
    EXPECT_EQ(g.BVieleckUmfang, 0);
    // Open again: a fifth corner is taken, and closing comes back to 50 + 25.
    Nehmen({{-5, 5}});
    EXPECT_EQ(g.BVieleckAnzahl, 5);
    ASSERT_TRUE(BVieleckSchliessen(g, true, f).geschlossen);
    // The fifth corner adds the triangle (0, 0), (0, 5), (-5, 5) to the rectangle: 50 + 5 * 5 / 2
    // = 62.5.
    EXPECT_DOUBLE_EQ(g.BVieleckFlaeche, 62.5);

    BVieleckNeu(g);
    // Deleting from an empty table is allowed: it returns no lines, and the count stays at 0
    // instead of going negative.
    EXPECT_TRUE(BVieleckLetztenLoeschen(g, f).empty());
    EXPECT_EQ(g.BVieleckAnzahl, 0);
}

// ---------------------------------------------------------------- PLUS

struct PlusFall {
    const char* name;
    double winkel;  // in the field's unit
    bool gon;
    double x, y;
};

// Every case starts at (10, 5) with length 10: direction 0 leads to (20, 5), 90 to (10, 15). 100
// gon must give the same point as 90 degrees, and a full turn in either unit the same as 0.
const PlusFall kPlusFaelle[] = {
    {"Neunzig", 90, false, 10, 15},   {"HundertGon", 100, true, 10, 15}, {"Null", 0, false, 20, 5},
    {"Minus90", -90, false, 10, -5},  {"Minus180", -180, false, 0, 5},   {"Minus360", -360, false, 20, 5},
    {"Dreihundert", 270, false, 10, -5}, {"Minus400Gon", -400, true, 20, 5},
};

class BVieleckPlus : public BVieleckTabelle, public ::testing::WithParamInterface<PlusFall> {};

TEST_P(BVieleckPlus, EndPointExactOnTheAxes)
{
    const PlusFall& c = GetParam();
    BVieleckEndpunkt(g, GonInGrad(c.winkel, !c.gon), 10, 10, 5);
    // Compared without a tolerance on purpose. The plain sine of -180 degrees taken through M_PI
    // is about -1.2e-16; times 10 that would already move the 5 in Y by one floating-point step.
    EXPECT_EQ(g.BVieleckEndX, c.x);
    EXPECT_EQ(g.BVieleckEndY, c.y);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckPlus, ::testing::ValuesIn(kPlusFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckTabelle, PlusTakeOverKeepsTheEnteredDirection)
{
    Nehmen({{0, 0}});
    // 30 degrees entered; the point is rounded as a field would show it.
    BVieleckEndpunkt(g, 30, 10, 0, 0);
    ASSERT_TRUE(BVieleckEckeNehmen(g, g.BVieleckEndX, g.BVieleckEndY, true, 30, f).genommen);
    Nehmen({{0, 5}});
    ASSERT_TRUE(BVieleckSchliessen(g, true, f).geschlossen);
    // The entered 30 is kept as it is, although the coordinates would yield it only up to
    // rounding. The length is still computed from the two corners.
    EXPECT_DOUBLE_EQ(g.BVieleckEcken[1].Angle, 30);
    EXPECT_NEAR(g.BVieleckEcken[1].Len, 10, 1e-12);
    // Typed corners get their computed direction.
    EXPECT_NEAR(g.BVieleckEcken[2].Angle,
                std::atan2(5 - g.BVieleckEcken[2].Y, -g.BVieleckEcken[2].X) * 180 / M_PI, 1e-9);
}

TEST_F(BVieleckTabelle, PreviewBoundsLeaveTheTableAlone)
{
    Nehmen({{0, 0}, {10, 0}});
    const BVieleckRahmen r = BVieleckVorschauRahmen(g, 2, 10, 20, 20);
    // The bounds reach 20 to each side of corner 2 at (10, 0): 10 - 20 = -10 and 10 + 20 = 30 in
    // X, -20 and 20 in Y. Row 3 must stay empty, because a preview is not a corner.
    EXPECT_EQ(r.minX, -10);
    EXPECT_EQ(r.maxX, 30);
    EXPECT_EQ(r.minY, -20);
    EXPECT_EQ(r.maxY, 20);
    EXPECT_EQ(g.BVieleckEcken[3].X, 0);
    EXPECT_EQ(g.BVieleckEcken[3].Y, 0);
}

// ---------------------------------------------------------------- texts

TEST(BVieleckTexte, HintsAndCaptionsInBothLanguages)
{
    EXPECT_EQ(BVieleckWinkelHinweisText(true, true), "Angle alpha of the line from the starting point, from -360° to +360°");
    EXPECT_EQ(BVieleckWinkelHinweisText(false, true), "Angle alpha of the line from the starting point, from -400 to +400");
    EXPECT_EQ(BVieleckWinkelHinweisText(true, false),
              "Winkel Alpha der Linie vom Startpunkt ausgehend. +360° bis -360°");
    EXPECT_EQ(BVieleckWinkelHinweisText(false, false),
              "Winkel Alpha der Linie vom Startpunkt ausgehend. +400 bis -400");
    EXPECT_EQ(BVieleckLinienText(3, true), "Length of line 3:");
    EXPECT_EQ(BVieleckLinienText(3, false), "Die Länge der Linie 3 beträgt :");
    // The second argument decides whether the number appears in the caption; with false the 5 is
    // ignored.
    EXPECT_EQ(BVieleckUebernehmenText(5, true, true), "Add point 5");
    EXPECT_EQ(BVieleckUebernehmenText(5, true, false), "Wert 5 übernehmen");
    EXPECT_EQ(BVieleckUebernehmenText(5, false, true), "Add point");
    EXPECT_EQ(BVieleckUebernehmenText(5, false, false), "Werte übernehmen");
    // Both limits belong to the permitted range, and a thousandth beyond is already refused.
    EXPECT_TRUE(BVieleckWertErlaubt(-100000000));
    EXPECT_TRUE(BVieleckWertErlaubt(100000000));
    EXPECT_FALSE(BVieleckWertErlaubt(100000000.001));
    EXPECT_FALSE(BVieleckWertErlaubt(-100000001));
}

}  // namespace
}  // namespace cf
