/*
 * Builds a polygon corner by corner in SharedState and reckons its area, outline length and
 * bounding box when it closes. Rows count from 1; BVieleckAnzahl is the number of corners while
 * the outline is open and one more once the copy of corner 1 is appended. BVieleckEckeNehmen adds
 * rows and hands over to BVieleckSchliessen when corner 1 comes again. After a successful closing
 * BVieleckBerechnet blocks further corners until BVieleckLetztenLoeschen or BVieleckNeu resets it.
 */
#include "modules/bvieleck.h"

#include "core/textpaar.h"
#include "core/winkel.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

const TextPaar kHinweisGrad{"Winkel Alpha der Linie vom Startpunkt ausgehend. +360° bis -360°",
                            "Angle alpha of the line from the starting point, from -360° to +360°"};
const TextPaar kHinweisGon{"Winkel Alpha der Linie vom Startpunkt ausgehend. +400 bis -400",
                           "Angle alpha of the line from the starting point, from -400 to +400"};
// %1 the line number.
const TextPaar kLinie{"Die Länge der Linie %1 beträgt :", "Length of line %1:"};
const TextPaar kUebernehmen{"Werte übernehmen", "Add point"};
// %1 the number of the next corner.
const TextPaar kUebernehmenNr{"Wert %1 übernehmen", "Add point %1"};
// %1 and %2 the first corners of the two sides that meet.
const TextPaar kKreuzung{"Der Umriss kreuzt sich zwischen den Ecken %1 und %2. Seine Fläche ist nicht bestimmt.",
                         "The outline crosses itself between corners %1 and %2. Its area is not defined."};

std::string Zahl(double v, const ListenFormat& f) { return FormatiereZahl(v, f.kommastellen, f.trenner); }

bool GleicherPunkt(const BVieleckEcke& a, double x, double y) { return a.X == x && a.Y == y; }

// Shoelace sum over rows 1..n+1, taken relative to corner 1: the shift
// leaves the sum of a closed polygon unchanged and keeps large coordinates
// from swamping the products.
long double Schnuersumme(const SharedState& g, int32_t n)
{
    // Needs the closing copy in row n + 1. The result is twice the area, positive for corners
    // running counterclockwise: the square (0,0), (2,0), (2,2), (0,2) gives 0 + 0 + 8 + 0, an area
    // of 4.
    const long double x0 = g.BVieleckEcken[1].X, y0 = g.BVieleckEcken[1].Y;
    long double s = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const BVieleckEcke& a = g.BVieleckEcken[i];
        const BVieleckEcke& b = g.BVieleckEcken[i + 1];
        s += ((a.X - x0) - (b.X - x0)) * ((a.Y - y0) + (b.Y - y0));
    }
    return s;
}

// Which side of the line a to b the point p lies on: +1 left, -1 right, 0 on
// the line. Relative to a, in long double, so typed coordinates that lie
// on one line give exactly 0.
int Seite(const BVieleckEcke& a, const BVieleckEcke& b, const BVieleckEcke& p)
{
    const long double x1 = static_cast<long double>(b.X) - a.X, y1 = static_cast<long double>(b.Y) - a.Y;
    const long double x2 = static_cast<long double>(p.X) - a.X, y2 = static_cast<long double>(p.Y) - a.Y;
    // The cross product: seen from (0,0) to (2,0), the point (1,1) gives 2 * 1 - 0 * 1 = 2, so it
    // lies left.
    const long double k = x1 * y2 - y1 * x2;
    return k > 0 ? 1 : (k < 0 ? -1 : 0);
}

// p lies within the box of a and b (it is known to be on their line).
bool ImRahmen(const BVieleckEcke& a, const BVieleckEcke& b, const BVieleckEcke& p)
{
    return p.X >= std::min(a.X, b.X) && p.X <= std::max(a.X, b.X) && p.Y >= std::min(a.Y, b.Y) &&
           p.Y <= std::max(a.Y, b.Y);
}

// The sides a-b and c-d have a point in common, an end point included.
bool SeitenTreffen(const BVieleckEcke& a, const BVieleckEcke& b, const BVieleckEcke& c, const BVieleckEcke& d)
{
    // Each side is held against the line through the other. End points on opposite sides in both
    // tests mean a true crossing. A 0 only says that a point is on the endless line, so ImRahmen
    // decides whether it also lies on the side; this covers a side that ends on another and sides
    // that overlap on one line.
    const int s1 = Seite(a, b, c), s2 = Seite(a, b, d), s3 = Seite(c, d, a), s4 = Seite(c, d, b);
    if (s1 * s2 < 0 && s3 * s4 < 0)
        return true;
    return (s1 == 0 && ImRahmen(a, b, c)) || (s2 == 0 && ImRahmen(a, b, d)) || (s3 == 0 && ImRahmen(c, d, a)) ||
           (s4 == 0 && ImRahmen(c, d, b));
}

}  // namespace

// Side k runs from corner k to k + 1 and side n back to corner 1, which ecke supplies without
// needing the closing copy. The loops test the pairs of sides that share no corner, 2 pairs for 4
// corners and 79400 for 400, and stop at the first hit. Neighbours are left out because their
// common corner would always count as a meeting.
BVieleckKreuzung BVieleckKreuzungSuchen(const SharedState& g, int32_t n)
{
    n = std::min<int32_t>(n, BVieleckMaxEcken);
    const auto ecke = [&g, n](int32_t k) -> const BVieleckEcke& { return g.BVieleckEcken[k > n ? 1 : k]; };
    for (int32_t j = 3; j <= n; ++j)
        for (int32_t i = 1; i + 1 < j; ++i) {
            // The closing side and the first share corner 1.
            if (i == 1 && j == n)
                continue;
            if (SeitenTreffen(ecke(i), ecke(i + 1), ecke(j), ecke(j + 1)))
                return {i, j};
        }
    return {};
}

std::string BVieleckKreuzungText(const BVieleckKreuzung& k, bool englisch)
{
    return Einsetzen(kKreuzung.Text(englisch), {std::to_string(k.erste), std::to_string(k.zweite)});
}

BVieleckRahmen BVieleckRahmenVon(const SharedState& g, int32_t n)
{
    n = std::clamp<int32_t>(n, 1, BVieleckMaxZeilen);
    const BVieleckEcke& erste = g.BVieleckEcken[1];
    // Starts from corner 1 and not from 0, so an outline far from the origin is not stretched to
    // it.
    BVieleckRahmen r{erste.X, erste.Y, erste.X, erste.Y};
    for (int32_t i = 2; i <= n; ++i) {
        const BVieleckEcke& e = g.BVieleckEcken[i];
        if (e.X < r.minX)
            r.minX = e.X;
        if (e.X > r.maxX)
            r.maxX = e.X;
        if (e.Y < r.minY)
            r.minY = e.Y;
        if (e.Y > r.maxY)
            r.maxY = e.Y;
    }
    return r;
}

namespace {

void Speichern(SharedState& g, const BVieleckRahmen& r)
{
    g.BVieleckGrenzeMinX = r.minX;
    g.BVieleckGrenzeMaxY = r.maxY;
    g.BVieleckGrenzeMaxX = r.maxX;
    g.BVieleckGrenzeMinY = r.minY;
}

}  // namespace

void BVieleckGrenzen(SharedState& g, int32_t n) { Speichern(g, BVieleckRahmenVon(g, n)); }

double Abstand(double a, double b) { return std::fabs(a - b); }

// Row i holds the side that leaves corner i, so the last row gets nothing. Upright and level sides
// come first: this avoids a division by a dx of 0 and gives them their exact angle, even in place
// of a given one. A sloping side keeps its given angle and has one reckoned only while it is
// BVieleckWinkelOffen.
void BVieleckLinienBerechnen(SharedState& g)
{
    const int32_t zeilen = std::min<int32_t>(g.BVieleckAnzahl, BVieleckMaxZeilen);
    for (int32_t i = 1; i < zeilen; ++i) {
        BVieleckEcke& a = g.BVieleckEcken[i];
        const BVieleckEcke& b = g.BVieleckEcken[i + 1];
        if (a.X == b.X) {
            a.Len = std::fabs(a.Y - b.Y);
            a.Angle = b.Y < a.Y ? -90.0 : 90.0;
        } else if (a.Y == b.Y) {
            a.Len = std::fabs(a.X - b.X);
            a.Angle = b.X < a.X ? 180.0 : 0.0;
        } else {
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            a.Len = std::sqrt(dx * dx + dy * dy);
            if (a.Angle == BVieleckWinkelOffen) {
                double w = ArcTanGrad(dy / dx);
                // The arctangent covers only -90 to 90, so a side running left is turned by half a
                // circle: dx -1, dy 1 gives -45, then -225, then 135; dx -1, dy -1 gives 45, then
                // -135.
                if (b.X < a.X) {
                    w -= 180.0;
                    if (w < -180.0)
                        w += 360.0;
                }
                a.Angle = w;
            }
        }
    }
}

std::string BVieleckEckZeile(int32_t k, double x, double y, const ListenFormat& f)
{
    return "N" + std::to_string(k) + " X" + Zahl(x, f) + " Y" + Zahl(y, f);
}

std::string BVieleckEndZeile(double x, double y, const ListenFormat& f)
{
    return "END  X" + Zahl(x, f) + " Y" + Zahl(y, f);
}

bool BVieleckWertErlaubt(double v) { return v >= -BVieleckWertGrenze && v <= BVieleckWertGrenze; }

BVieleckSchritt BVieleckEckeNehmen(SharedState& g, double x, double y, bool plus, double plusWinkelGrad,
                                   const ListenFormat& f)
{
    BVieleckSchritt r;
    if (g.BVieleckBerechnet || g.BVieleckAnzahl < 0 || g.BVieleckAnzahl > BVieleckMaxEcken)
        return r;
    const int32_t vorher = g.BVieleckAnzahl;
    const bool istStart = vorher >= 1 && GleicherPunkt(g.BVieleckEcken[1], x, y);
    // The 400th corner is the last: after it only corner 1 is taken, as the
    // closing copy in row 401.
    if (vorher == BVieleckMaxEcken && !istStart)
        return r;
    // Tested before the closing rule, so a second corner equal to the first is reported as a
    // double and not as too few corners.
    if (vorher >= 1 && GleicherPunkt(g.BVieleckEcken[vorher], x, y)) {
        r.box = BVieleckBox::DoppelteWerte;
        return r;
    }
    // Corner 1 again closes a polygon of 3 corners or more; two corners and
    // the way back would be a line, not a polygon.
    if (istStart && vorher < 3) {
        r.box = BVieleckBox::MindestensDreiWerte;
        return r;
    }
    const int32_t neu = vorher + 1;
    // The angle belongs to the side that leaves the former last corner, so it goes into that row;
    // the side leaving the new corner is not known yet.
    if (vorher >= 1)
        g.BVieleckEcken[vorher].Angle = plus ? plusWinkelGrad : BVieleckWinkelOffen;
    g.BVieleckEcken[neu].X = x;
    g.BVieleckEcken[neu].Y = y;
    g.BVieleckEcken[neu].Len = 0;
    g.BVieleckEcken[neu].Angle = BVieleckWinkelOffen;
    g.BVieleckAnzahl = neu;
    r.genommen = true;
    if (istStart) {
        // Tells BVieleckSchliessen that the row just added is already the closing copy; otherwise
        // it would append a second one. If the closing is refused for a crossing, the copy is gone
        // again and genommen reports that nothing was kept.
        g.BVieleckEndeGleichStart = 1;
        BVieleckSchritt s = BVieleckSchliessen(g, true, f);
        s.genommen = s.geschlossen;
        return s;
    }
    r.memoZeilen.push_back(BVieleckEckZeile(neu, x, y, f));
    return r;
}

BVieleckSchritt BVieleckSchliessen(SharedState& g, bool eingabeLeer, const ListenFormat& f)
{
    BVieleckSchritt r;
    if (g.BVieleckAnzahl < 3) {
        r.box = BVieleckBox::MindestensDreiWerte;
        return r;
    }
    if (g.BVieleckBerechnet || !eingabeLeer)
        return r;
    if (!g.BVieleckEndeGleichStart) {
        if (g.BVieleckAnzahl >= BVieleckMaxZeilen)
            return r;
        const int32_t neu = g.BVieleckAnzahl + 1;
        g.BVieleckEcken[g.BVieleckAnzahl].Angle = BVieleckWinkelOffen;
        g.BVieleckEcken[neu].X = g.BVieleckEcken[1].X;
        g.BVieleckEcken[neu].Y = g.BVieleckEcken[1].Y;
        g.BVieleckEcken[neu].Len = 0;
        g.BVieleckEcken[neu].Angle = BVieleckWinkelOffen;
        g.BVieleckAnzahl = neu;
    }
    // Cleared before the crossing check can refuse, so that a later closing appends its copy anew.
    g.BVieleckEndeGleichStart = 0;
    const int32_t zeilen = g.BVieleckAnzahl;
    const int32_t n = zeilen - 1;
    const double flaeche = static_cast<double>(std::fabs(Schnuersumme(g, n)) / 2.0L);
    // An area of 0 keeps its own message and its results. Any other area of
    // an outline whose sides meet counts some part twice or with the wrong
    // sign, so none is given; the closing copy goes again.
    if (flaeche != 0) {
        if (const BVieleckKreuzung k = BVieleckKreuzungSuchen(g, n); k.Da()) {
            g.BVieleckAnzahl = n;
            g.BVieleckEcken[n].Angle = BVieleckWinkelOffen;
            r.box = BVieleckBox::UmrissKreuzt;
            r.kreuzung = k;
            return r;
        }
    }
    r.memoZeilen.push_back(BVieleckEndZeile(g.BVieleckEcken[zeilen].X, g.BVieleckEcken[zeilen].Y, f));
    g.BVieleckGeschlossen = 1;
    g.BVieleckBerechnet = 1;
    r.geschlossen = true;

    g.BVieleckFlaeche = flaeche;
    // The bow tie (0,0), (2,2), (2,0), (0,2) adds -4 and 4 to 0 and lands here, as do corners on
    // one line; the outline is closed all the same.
    if (g.BVieleckFlaeche == 0)
        r.box = BVieleckBox::LinienKreuzen;

    BVieleckGrenzen(g, zeilen);
    // Must run before the sum, which adds the Len values filled in here. It relies on
    // BVieleckAnzahl counting the closing copy, or the last side would be missing.
    BVieleckLinienBerechnen(g);
    long double umfang = 0;
    for (int32_t i = 1; i <= n; ++i)
        umfang += g.BVieleckEcken[i].Len;
    g.BVieleckUmfang = static_cast<double>(umfang);

    g.BVieleckBreite = Abstand(g.BVieleckGrenzeMaxX, g.BVieleckGrenzeMinX);
    g.BVieleckHoehe = Abstand(g.BVieleckGrenzeMaxY, g.BVieleckGrenzeMinY);
    g.BVieleckRechteckFlaeche = g.BVieleckBreite * g.BVieleckHoehe;
    return r;
}

// Returns the lines of all remaining corners, without an END line. On a closed outline the last
// row is the copy of corner 1, so the first call only opens it again: a square goes from 5 rows to
// 4 and gives N1 to N4.
std::vector<std::string> BVieleckLetztenLoeschen(SharedState& g, const ListenFormat& f)
{
    std::vector<std::string> zeilen;
    if (g.BVieleckAnzahl <= 0)
        return zeilen;
    g.BVieleckAnzahl = std::min<int32_t>(g.BVieleckAnzahl - 1, BVieleckMaxEcken);
    g.BVieleckGeschlossen = 0;
    g.BVieleckBerechnet = 0;
    g.BVieleckEndeGleichStart = 0;
    g.BVieleckFlaeche = 0;
    g.BVieleckUmfang = 0;
    for (int32_t i = 1; i <= g.BVieleckAnzahl; ++i)
        zeilen.push_back(BVieleckEckZeile(i, g.BVieleckEcken[i].X, g.BVieleckEcken[i].Y, f));
    return zeilen;
}

// The corner rows keep their old contents; a count of 0 is enough because BVieleckEckeNehmen
// writes X, Y, Len and Angle of a row before counting it.
void BVieleckNeu(SharedState& g)
{
    g.BVieleckAnzahl = 0;
    g.BVieleckGeschlossen = 0;
    g.BVieleckBerechnet = 0;
    g.BVieleckEndeGleichStart = 0;
    g.BVieleckPlusAktiv = 0;
    g.BVieleckFlaeche = 0;
    g.BVieleckUmfang = 0;
    g.BVieleckGrenzeMinX = g.BVieleckGrenzeMaxX = g.BVieleckGrenzeMinY = g.BVieleckGrenzeMaxY = 0;
}

void BVieleckEndpunkt(SharedState& g, double winkelGrad, double laenge, double xStart, double yStart)
{
    // -135 becomes 225, the same direction.
    if (winkelGrad < -90.0)
        winkelGrad += 360.0;
    const Punkt p = PunktAufKreis(xStart, yStart, 2.0 * laenge, winkelGrad);
    g.BVieleckEndX = static_cast<double>(p.x);
    g.BVieleckEndY = static_cast<double>(p.y);
}

// Widens the box by the end point and by a square reaching laenge left, right, up and down from
// corner n, so a line of that length fits at any angle: around (10,10) with laenge 5 the square
// runs from 5 to 15.
BVieleckRahmen BVieleckVorschauRahmen(const SharedState& g, int32_t n, double endX, double endY, double laenge)
{
    BVieleckRahmen r = BVieleckRahmenVon(g, n);
    r.minX = std::min(r.minX, endX);
    r.maxX = std::max(r.maxX, endX);
    r.minY = std::min(r.minY, endY);
    r.maxY = std::max(r.maxY, endY);
    if (n >= 1 && n <= BVieleckMaxZeilen) {
        const BVieleckEcke& s = g.BVieleckEcken[n];
        r.minX = std::min(r.minX, s.X - laenge);
        r.maxX = std::max(r.maxX, s.X + laenge);
        r.minY = std::min(r.minY, s.Y - laenge);
        r.maxY = std::max(r.maxY, s.Y + laenge);
    }
    return r;
}

double BVieleckWinkelGrenze(bool vollkreis360) { return vollkreis360 ? 360.0 : 400.0; }

bool BVieleckWinkelErlaubt(double winkel, bool vollkreis360)
{
    const double g = BVieleckWinkelGrenze(vollkreis360);
    return std::isfinite(winkel) && winkel >= -g && winkel <= g;
}

std::string BVieleckWinkelHinweisText(bool vollkreis360, bool englisch)
{
    return (vollkreis360 ? kHinweisGrad : kHinweisGon).Text(englisch);
}

std::string BVieleckLinienText(int32_t k, bool englisch) { return Einsetzen(kLinie.Text(englisch), {std::to_string(k)}); }

// The number appears only when beideVoll is set; otherwise naechste plays no part.
std::string BVieleckUebernehmenText(int32_t naechste, bool beideVoll, bool englisch)
{
    if (!beideVoll)
        return kUebernehmen.Text(englisch);
    return Einsetzen(kUebernehmenNr.Text(englisch), {std::to_string(naechste)});
}

}  // namespace cf
