/*
 * Draws the sketch of a belt running over two pulleys, with both diameters and the centre distance
 * dimensioned, on a paint box or a print page. The entered diameters only choose the layout and
 * the base sizes; the drawn radii are fixed proportions, so the sketch is not to scale.
 * RiemenZeichnen first has RahmenFuer work out positions, radii and tangent offsets, then paints
 * background, dimensions, pulleys, centre lines and belt in that order. The scale in the global G
 * is shared state: printing reads it, and a screen drawing sets it to 2.0.
 */
#include "drawing/riemen_figur.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "core/textpaar.h"

#include <cmath>

namespace cf {

namespace {

const TextPaar kLaengeL{"Länge L", "Center distance L"};
constexpr const char* kD1 = "Ø  D1";
constexpr const char* kD2 = "Ø  D2";

void Linie(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Sets the font colour along with the pen, so a label matches its lines; call it before the text
// it is meant to colour.
void Stift(Canvas& c, TColor farbe, int breite = 1, TPenStyle stil = psSolid)
{
    c.Pen = TPen{farbe, breite, stil};
    c.Font.Color = farbe;
}

// Positions and scale of one drawing, screen or printer.
struct RiemenRahmen {
    double pxX = 2.0, pxY = 2.0;  // printer pixels per mm (2.0 on screen)
    // Pixels per sketch unit across and down, and q = sy / sx, which corrects heights derived from
    // a horizontal radius when the printer resolves the two directions differently.
    double sx = 1.0, sy = 1.0, q = 1.0;
    int x1 = 0, x2 = 0, yc = 0, wt = 0;
    int e1 = 0, e2 = 0;  // base sizes of D1 and D2
    int r1 = 0, r2 = 0;
    int a = 0, b = 0, c = 0, d = 0;  // tangent offsets on D1 and D2 (layouts 2, 3)
};

// Radii are in horizontal pixels; callers bring them to vertical pixels with q. Layout 1 leaves a
// to d at 0.
RiemenRahmen RahmenFuer(const Zeichenflaeche& z, const RiemenSkizze& s)
{
    RiemenRahmen r;
    if (z.drucker) {
        r.pxX = G.DruckerPixelMmX;
        r.pxY = G.DruckerPixelMmY;
        // Ten units make the base size, so it prints as 19 mm or 15 mm. With the factors below,
        // layout 2 gets radii of about 9.5 and 22.8 mm, layout 3 of 18 and 7.5 mm, within the 35
        // mm between the centres.
        const double faktor = s.d1 < s.d2 ? 19.0 : 15.0;
        r.sx = faktor * r.pxX / 10;
        r.sy = faktor * r.pxY / 10;
        r.q = r.sy / r.sx;
        r.x1 = Trunc(30 * r.pxX);
        r.x2 = Trunc(65 * r.pxX);
        r.yc = Trunc(50 * r.pxY);
        r.wt = Trunc(140 * r.pxX);
        r.e1 = r.e2 = Trunc(10 * r.sx);
    } else {
        // The screen keeps its own fixed scale, stored as the printer's so
        // that every length given in millimetres reads the same here.
        G.DruckerPixelMmX = 2.0;
        G.DruckerPixelMmY = 2.0;
        r.x1 = z.breite / 4;
        r.x2 = 3 * (z.breite / 4);
        r.yc = z.hoehe / 2;
        r.wt = z.breite;
        if (s.d1 == s.d2) {
            r.e1 = r.e2 = 70;
        } else if (s.d1 < s.d2) {
            r.e1 = 30;
            r.e2 = 50;
        } else {
            r.e1 = r.e2 = 50;
        }
    }
    r.r1 = r.e1;
    r.r2 = r.e2;
    // The larger pulley's base size grows with its radius, while the smaller one keeps its full
    // base size, so its dimension line stays further below it. On screen layout 2 turns 30 and 50
    // into radii 15 and 60.
    if (s.layout == 2) {
        r.r1 = r.e1 / 2;
        r.e2 = r.r2 = Trunc(r.e2 * 1.2);
    } else if (s.layout == 3) {
        r.e1 = r.r1 = Trunc(r.e1 * 1.2);
        r.r2 = r.e2 / 2;
    }
    if (s.layout == 2 || s.layout == 3) {
        // The drawn pulleys, not the entered ones, set the slope of the belt.
        const int abstand = r.x2 - r.x1;
        const double beta = abstand != 0 ? std::atan(static_cast<double>(r.r2 - r.r1) / abstand) : 0.0;
        // The tangent points lie at (-a, -b) and (-c, -d) from the centres, mirrored below the
        // axis. On a 400 pixel wide box in layout 2, radii 15 and 60 at distance 200 give a = 3, b
        // = 14, c = 13, d = 58. In layout 3 beta is negative, which moves the points to the right
        // of the centres.
        r.a = Trunc(std::sin(beta) * r.r1);
        r.b = Trunc(std::cos(beta) * r.r1);
        r.c = Trunc(std::sin(beta) * r.r2);
        r.d = Trunc(std::cos(beta) * r.r2);
    }
    return r;
}

// (v)·q of the sketch: the product truncated.
int Q(const RiemenRahmen& r, double v) { return Trunc(v * r.q); }

// Text, extension lines and dimension line of one diameter below its pulley.
void DurchmesserMass(const Zeichenflaeche& z, const RiemenRahmen& r, const RiemenSkizze& s, int x, int radius, int e,
                     const char* text)
{
    Canvas& c = z.c();
    // Measured from the base size e, not the radius: with yc = 100, e1 = 30 and e2 = 60 the lines
    // lie at 155 and 185, so the two dimensions do not share one height.
    const int y = r.yc + e + r.yc / 4;
    c.TextOut(z.drucker ? x - Trunc(5 * r.pxX) : x - 18, y, text);
    const int rechts = s.layout == 1 ? x + radius : x + radius - 1;
    const int unten = y + Trunc(2 * r.pxY);
    Linie(c, x - radius, r.yc, x - radius, unten);
    Linie(c, rechts, r.yc, rechts, unten);
    Linie(c, x - radius, y, rechts, y);
}

}  // namespace

// An empty field yields the symmetrical layout 1, whatever the other holds; otherwise 2 means D1
// is smaller and 3 that it is larger.
int RiemenLayout(bool d1Leer, long double d1, bool d2Leer, long double d2)
{
    if (d1Leer || d2Leer)
        return 1;
    if (d1 < d2)
        return 2;
    if (d1 > d2)
        return 3;
    return 1;
}

// Zero, negative and NaN values all become 0, because the comparison fails for each.
double RiemenSkizzenDurchmesser(long double wert) { return wert > 0 ? static_cast<double>(wert) : 0.0; }

void RiemenZeichnen(const Zeichenflaeche& z, const RiemenSkizze& s, const std::string& sprache)
{
    // Without a printer scale every length would collapse to nothing.
    if (z.drucker && !(G.DruckerPixelMmX > 0 && G.DruckerPixelMmY > 0))
        return;
    const RiemenRahmen r = RahmenFuer(z, s);
    Canvas& c = z.c();
    if (z.drucker)
        c.Grundzustand("Times New Roman", FigurSchrift(12));
    const TColor d1Farbe = s.markierung == 1 ? clRed : clTeal;
    const TColor d2Farbe = s.markierung == 2 ? clRed : clTeal;
    const TColor lFarbe = s.markierung == 3 ? clRed : clGray;

    // Must precede all drawing, since it would paint over whatever is already there.
    HintergrundFuellen(z);

    Stift(c, d1Farbe);
    DurchmesserMass(z, r, s, r.x1, r.r1, r.e1, kD1);
    Stift(c, d2Farbe);
    DurchmesserMass(z, r, s, r.x2, r.r2, r.e2, kD2);

    Stift(c, lFarbe);
    const int yL = r.yc / 5;
    if (z.drucker)
        c.TextOut(r.wt / 2 - Trunc(30 * r.pxX), yL, kLaengeL.Text(sprache == "EN"));
    else
        c.TextOut(r.wt / 2 - 20, yL - 20, kLaengeL.Text(sprache == "EN"));
    Linie(c, r.x1, r.yc - r.r1, r.x1, yL - Trunc(2 * r.pxY));
    Linie(c, r.x2, r.yc - r.r2, r.x2, yL - Trunc(2 * r.pxY));
    Linie(c, r.x1, yL, r.x2, yL);

    Stift(c, d1Farbe);
    c.Ellipse(r.x1 - r.r1, r.yc - Q(r, r.r1), r.x1 + r.r1, r.yc + Q(r, r.r1));
    Stift(c, d2Farbe);
    c.Ellipse(r.x2 - r.r2, r.yc - Q(r, r.r2), r.x2 + r.r2, r.yc + Q(r, r.r2));

    // The centre lines follow the pulleys so that a filled ellipse cannot cover them.
    Stift(c, clBlue, 1, psDash);
    const int sx1 = Trunc(1 * r.sx), sx5 = Trunc(5 * r.sx);
    const int sy1 = Trunc(1 * r.sy), sy5 = Trunc(5 * r.sy);
    Linie(c, r.x1 - sx5 - r.r1, r.yc, r.x2 + sx5 + r.r2, r.yc);
    Linie(c, r.x1, r.yc - sy1 - Q(r, r.r1), r.x1, r.yc + sy5 + Q(r, r.r1));
    Linie(c, r.x2, r.yc - sy1 - Q(r, r.r2), r.x2, r.yc + sy5 + Q(r, r.r2));

    const bool riemenRot = s.markierung == 4;
    Stift(c, riemenRot ? clRed : clBlack, riemenRot || z.drucker ? 2 : 1);
    const double sy = r.sy;
    // The belt runs one unit outside the pulley; on screen, radius 70 gives 71.
    const int box1 = Q(r, r.r1 + sy), box2 = Q(r, r.r2 + sy);
    const int bogen1[4] = {r.x1 - sx1 - r.r1, r.yc - box1, r.x1 + sx1 + r.r1, r.yc + box1};
    const int bogen2[4] = {r.x2 - sx1 - r.r2, r.yc - box2, r.x2 + sx1 + r.r2, r.yc + box2};
    // Arcs run counterclockwise: top to bottom wraps the left side of D1, bottom to top the right
    // side of D2. Swapping the end points would draw the inner halves instead.
    if (s.layout == 1) {
        Linie(c, r.x1, r.yc - box1, r.x2, r.yc - box1);
        c.Arc(bogen1[0], bogen1[1], bogen1[2], bogen1[3], r.x1, r.yc - Trunc(r.r1 * r.q - sy), r.x1,
              r.yc + Trunc(r.r1 * r.q + sy));
        Linie(c, r.x1, r.yc + box2, r.x2, r.yc + box2);
        c.Arc(bogen2[0], bogen2[1], bogen2[2], bogen2[3], r.x2, r.yc + Trunc(r.r2 * r.q - sy), r.x2,
              r.yc - Trunc(r.r2 * r.q + sy));
        return;
    }
    Linie(c, r.x1 - r.a, r.yc - Q(r, r.b + sy), r.x2 - r.c, r.yc - Q(r, r.d + sy));
    // The two branches differ only in whether the gap sy is scaled by q; with q = 1, as on screen,
    // they give the same points.
    if (s.layout == 2)
        c.Arc(bogen1[0], bogen1[1], bogen1[2], bogen1[3], r.x1 - r.a, r.yc - Trunc(r.b * r.q - sy), r.x1 - r.a,
              r.yc + Trunc(r.b * r.q + sy));
    else
        c.Arc(bogen1[0], bogen1[1], bogen1[2], bogen1[3], r.x1 - r.a, r.yc - Q(r, r.b - sy), r.x1 - r.a,
              r.yc + Q(r, r.b + sy));
    Linie(c, r.x1 - r.a, r.yc + Q(r, r.b + sy), r.x2 - r.c, r.yc + Q(r, r.d + sy));
    if (s.layout == 2)
        c.Arc(bogen2[0], bogen2[1], bogen2[2], bogen2[3], r.x2 - r.c, r.yc + Trunc(r.d * r.q - sy), r.x2 - r.c,
              r.yc - Trunc(r.d * r.q + sy));
    else
        c.Arc(bogen2[0], bogen2[1], bogen2[2], bogen2[3], r.x2 - r.c, r.yc + Q(r, r.d - sy), r.x2 - r.c,
              r.yc - Q(r, r.d + sy));
}

}  // namespace cf
