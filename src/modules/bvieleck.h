#pragma once
// Arbitrary polygon: the corner table of the shared state (BVieleckEcken,
// rows 1..401), how corners are taken, how the polygon is closed and
// calculated (shoelace area, circumference, each line's length and direction,
// the bounding rectangle), deleting the last corner, the PLUS end point.
//
// The operations work on the table fields of the SharedState they are given
// and return which box the page shows and which corner lines it writes; the
// page handlers move the values between the fields and these operations.

#include "core/gemeinsam.h"
#include "modules/koordinatenliste.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cf {

// The most corners a polygon has; the row after them holds the closing copy.
constexpr int32_t BVieleckMaxEcken = 400;
// Coordinates typed beyond this (either sign) are refused.
constexpr double BVieleckWertGrenze = 100000000.0;

// The boxes of the page (widgets/meldungstexte.h shows them).
enum class BVieleckBox {
    Keine,
    MindestensDreiWerte,
    DoppelteWerte,
    WertZuGross,
    LinienKreuzen,
    UmrissKreuzt,  // the text is BVieleckKreuzungText of the step's kreuzung
    StartpunktFehlt,
    VieleckGeschlossen,
};

// Two sides of a closed outline that meet although they are not neighbours,
// each named by its first corner (side k runs from corner k to corner k + 1,
// the last side back to corner 1); erste < zweite. 0 and 0: none.
struct BVieleckKreuzung {
    int32_t erste = 0;
    int32_t zweite = 0;
    bool Da() const { return erste > 0; }
};

// The first such pair of the polygon of corners 1..n closed back to corner 1,
// in the order the sides were typed (the later side first, then the earlier
// one). Touching counts as well as crossing: a corner on another side, a
// corner typed twice, sides lying over each other. Neighbouring sides share
// their corner and are not compared, so a triangle never meets itself and
// corners in a straight line stay an outline.
BVieleckKreuzung BVieleckKreuzungSuchen(const SharedState& g, int32_t n);

// "The outline crosses itself between corners i and j. ..." in the language.
std::string BVieleckKreuzungText(const BVieleckKreuzung& k, bool englisch);

// What one step did.
struct BVieleckSchritt {
    bool genommen = false;                // a corner was added to the table
    bool geschlossen = false;             // the polygon was closed and calculated now
    BVieleckBox box = BVieleckBox::Keine;
    std::vector<std::string> memoZeilen;  // lines appended to Memo_Be, in order
    BVieleckKreuzung kreuzung;            // with UmrissKreuzt: the sides that meet
};

// Bounding values of rows 1..n (row 1 starts them; strict comparisons).
struct BVieleckRahmen {
    double minX = 0, maxY = 0, maxX = 0, minY = 0;
    double Breite() const { return maxX - minX; }
    double Hoehe() const { return maxY - minY; }
};
BVieleckRahmen BVieleckRahmenVon(const SharedState& g, int32_t n);

// The same, stored in the shared state's bounding values.
void BVieleckGrenzen(SharedState& g, int32_t n);

// |a - b|.
double Abstand(double a, double b);

// Len and Angle of rows 1..count-1: axis-parallel lines get 0, 90, 180 or
// -90; other lines their arc-tangent direction in -180 < angle <= 180 unless
// an angle was entered (PLUS), which stays.
void BVieleckLinienBerechnen(SharedState& g);

// The corner line "N<k> X<x> Y<y>" and the closing line "END  X<x> Y<y>" of
// Memo_Be, numbers with the list format's decimals and separator.
std::string BVieleckEckZeile(int32_t k, double x, double y, const ListenFormat& f);
std::string BVieleckEndZeile(double x, double y, const ListenFormat& f);

// A coordinate the input fields accept.
bool BVieleckWertErlaubt(double v);

// Takes the corner (x, y). During a PLUS take-over ('plus') the line to it
// keeps the entered direction plusWinkelGrad. Nothing happens while a
// calculated polygon stands. A corner equal to the previous one is refused
// (DoppelteWerte). A corner equal to corner 1 closes the polygon once it has
// 3 corners or more; after 2 it is refused (MindestensDreiWerte). With 400
// corners only corner 1 is taken (it closes); any other is refused without a
// box.
BVieleckSchritt BVieleckEckeNehmen(SharedState& g, double x, double y, bool plus, double plusWinkelGrad,
                                   const ListenFormat& f);

// Closes and calculates: fewer than 3 corners gives MindestensDreiWerte;
// nothing happens while a calculated polygon stands or 'eingabeLeer' is
// false (an input field holds text). Appends the closing copy (unless the
// last corner taken was corner 1), the area (LinienKreuzen when exactly 0,
// results still set), circumference, lines and bounding rectangle, and sets
// both closed-state flags. An outline whose sides meet (see
// BVieleckKreuzungSuchen) has no area: UmrissKreuzt, nothing is closed or
// computed and the table keeps just the corners (a corner 1 typed to close
// is not kept), so the last one can be deleted.
BVieleckSchritt BVieleckSchliessen(SharedState& g, bool eingabeLeer, const ListenFormat& f);

// Removes the last row (after closing, the closing copy) and clears the
// closed state and the results. Returns the corner lines of the remaining
// rows. Nothing changes with an empty table.
std::vector<std::string> BVieleckLetztenLoeschen(SharedState& g, const ListenFormat& f);

// An empty table: count 0, bounds 0, flags and results cleared.
void BVieleckNeu(SharedState& g);

// The end point of a line of the given length and direction (degrees) from
// the start point, into BVieleckEndX/BVieleckEndY. Exact on the axes.
void BVieleckEndpunkt(SharedState& g, double winkelGrad, double laenge, double xStart, double yStart);

// The preview's bounding values: rows 1..n and the end point, widened by the
// line length around corner n. The table is not written.
BVieleckRahmen BVieleckVorschauRahmen(const SharedState& g, int32_t n, double endX, double endY, double laenge);

// The PLUS angle field's limits: -360..360 degrees, -400..400 gon.
double BVieleckWinkelGrenze(bool vollkreis360);

// Whether a PLUS angle in the user's unit lies within those limits (the
// limits included). An angle beyond them is refused, never moved onto the
// limit: 450 degrees held at 360 would be a different direction.
bool BVieleckWinkelErlaubt(double winkel, bool vollkreis360);

// Label_BV: the angle range of the PLUS input in the language and unit.
std::string BVieleckWinkelHinweisText(bool vollkreis360, bool englisch);

// Label_Lang for line k.
std::string BVieleckLinienText(int32_t k, bool englisch);

// Button_Eingabe_xy, which takes the typed point into the list: "Add point n"
// / "Wert n übernehmen" while both inputs hold text (n the next corner), else
// "Add point" / "Werte übernehmen".
std::string BVieleckUebernehmenText(int32_t naechste, bool beideVoll, bool englisch);

}  // namespace cf
