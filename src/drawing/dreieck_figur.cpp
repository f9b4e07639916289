/*
 * Draws triangles in two ways: as fixed sketches built from preset sizes, and true to shape from
 * corner coordinates. The sketches (right triangle, arbitrary triangle, both as prisms,
 * circumcircle) start from a centre and half extents, derive corners and label points from them
 * and stroke the sides. The true-shape drawings first find a bounding box and a scale, then place
 * the first corner and derive the other two from it. Each public drawing resets the canvas and
 * fills the background before it checks its input, so rejected input leaves an empty background.
 * The helpers change the canvas's pen and font and leave them changed, so the order of calls
 * decides colour, line style and what covers what.
 */
#include "drawing/dreieck_figur.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cf {

namespace {

// ---- Sketch frame --------------------------------------------------------------------------

struct Rahmen {
    // Centre and half extents in device pixels. d is how far the top corner of the arbitrary
    // triangle sits to the right of the centre; the right-triangle layouts do not read it.
    int cx = 0, cy = 0, hx = 0, hy = 0, d = 0;
    double sX = 1, sY = 1;
    // Scale a label offset given in screen pixels. The factors stay 1 on screen, so S(27) is 27
    // there; a printer with 11 pixels per mm has sX = 11 * 40 / 110 = 4 and S(27) = 108.
    int S(int k) const { return Trunc(k * sX); }
    int T(int k) const { return Trunc(k * sY); }
};

const char* BuchstabenSchrift(const Zeichenflaeche& z) { return z.drucker ? "Times New Roman" : "MS Sans Serif"; }

void Schrift(Canvas& c, const char* name, int basis)
{
    c.Font.Name = name;
    c.Font.SetSize(FigurSchrift(basis));
}

// A letter in the colour of the line it belongs to.
void Buchstabe(Canvas& c, QPoint p, const char* text)
{
    c.Font.Color = c.Pen.Color;
    c.TextOut(p.x(), p.y(), text);
}

// Takes its colour from rot and not from the pen, unlike Buchstabe, so an angle name can be marked
// without touching the line colour.
void Wort(Canvas& c, QPoint p, const char* text, bool rot)
{
    c.Font.Color = rot ? clRed : clBlack;
    c.TextOut(p.x(), p.y(), text);
}

// Sets the style back to solid as well as colour and width. Kreis leaves a dash-dot pen and the
// prisms a dotted one, which would otherwise carry over into the next lines.
void Stift(Canvas& c, TColor farbe, int breite)
{
    c.Pen.Color = farbe;
    c.Pen.Width = breite;
    c.Pen.Style = psSolid;
}

// In print the half extents come to about 40 mm by 25 mm around a point 55 mm from the left and
// the top. On screen they are fixed pixel counts around a centre taken from the target area, moved
// left and up when the box is not the form's.
Rahmen RechtwRahmen(const Zeichenflaeche& z, const DreieckSkizzeEingabe& e)
{
    Rahmen r;
    if (z.drucker) {
        r.sX = G.DruckerPixelMmX * 40 / 110;
        r.sY = G.DruckerPixelMmY * 25 / 75;
        r.cx = Trunc(G.DruckerPixelMmX * 55);
        r.cy = Trunc(G.DruckerPixelMmY * 55);
        r.hx = Trunc(110 * r.sX);
        r.hy = Trunc(75 * r.sY);
    } else if (e.box == SkizzenBox::Formular) {
        r.cx = z.breite / 2, r.cy = z.hoehe / 2, r.hx = 120, r.hy = 75;
    } else {
        r.cx = z.breite / 2 - 10, r.cy = z.hoehe / 2 - 35, r.hx = 110, r.hy = 75;
    }
    // Layout 2 is 20 pixels wider in total; the 10 is in device pixels and is not scaled for a
    // printer.
    if (e.skizze == 2)
        r.hx += 10;
    return r;
}

// The three layouts of the right triangle: corners, labels and sides.
struct Layout {
    QPoint A, B, C;
    QPoint neunzig, hundert, alpha, beta, buchstabeA, buchstabeB, buchstabeC;
    QPoint a, b, c;     // side letters, offsets scaled
    // With the screen factors of 1 both sets give the same points. They differ only in print,
    // where marks 2 and 3 use this unscaled set.
    QPoint am, bm, cm;  // the same in the marked drawings, offsets unscaled
};

// The right angle is at C in each layout: bottom right in 1, at the top in 2, bottom left in 3.
// The default branch stands for layout 3, so callers must reject numbers outside 1 to 3
// beforehand.
Layout LayoutFuer(int skizze, const Rahmen& r, bool drucker)
{
    const int cx = r.cx, cy = r.cy, hx = r.hx, hy = r.hy;
    Layout l;
    switch (skizze) {
    case 1:
        l.A = {cx - hx, cy + hy}, l.B = {cx + hx, cy - hy}, l.C = {cx + hx, cy + hy};
        l.neunzig = {cx + hx - r.S(27), cy + hy - r.T(19)};
        l.hundert = {cx + hx - r.S(35), cy + hy - r.T(19)};
        l.alpha = {cx - hx + r.S(25), cy + hy - r.T(17)};
        l.beta = {cx + hx - (drucker ? r.S(25) : 30), cy - hy + r.T(20)};
        l.buchstabeA = {cx - hx - r.S(18), cy + hy - r.T(4)};
        l.buchstabeB = {cx + hx + r.S(8), cy - hy - r.T(18)};
        l.buchstabeC = {cx + hx + r.S(8), cy + hy - r.T(4)};
        l.a = {cx + hx + r.S(9), cy - r.T(9)}, l.am = {cx + hx + 9, cy - 9};
        l.b = {cx, cy + hy + r.T(4)}, l.bm = {cx, cy + hy + 4};
        l.c = {cx - r.S(3), cy - r.T(30)}, l.cm = {cx - 3, cy - 30};
        break;
    case 2:
        l.A = {cx + hx, cy + hy}, l.B = {cx - hx, cy + hy}, l.C = {cx, cy - hy};
        l.neunzig = {cx - r.S(11), cy - hy + r.T(12)};
        l.hundert = {cx - r.S(16), cy - hy + r.T(19)};
        l.alpha = {cx + hx - r.S(46), cy + hy - r.T(17)};
        l.beta = {cx - hx + r.S(18), cy + hy - r.T(17)};
        l.buchstabeA = {cx + hx + r.S(8), cy + hy - r.T(4)};
        l.buchstabeB = {cx - hx - r.S(18), cy + hy - r.T(4)};
        l.buchstabeC = {cx, cy - hy - r.T(24)};
        // The legs' letters stand off by the half-height, as the sketch always had them.
        l.a = {cx - hy - r.S(21), cy - r.T(15)}, l.am = {cx - hy - 21, cy - 15};
        l.b = {cx + hy + r.S(15), cy - r.T(15)}, l.bm = {cx + hy + 15, cy - 15};
        l.c = {cx - r.S(3), cy + hy + r.T(2)}, l.cm = {cx - 3, cy + hy + 2};
        break;
    default:
        l.A = {cx - hx, cy - hy}, l.B = {cx + hx, cy + hy}, l.C = {cx - hx, cy + hy};
        l.neunzig = {cx - hx + r.S(4), cy + hy - r.T(19)};
        l.hundert = l.neunzig;
        l.alpha = {cx - hx + r.S(4), cy - hy + r.T(22)};
        l.beta = {cx + hx - r.S(50), cy + hy - r.T(18)};
        l.buchstabeA = {cx - hx - r.S(10), cy - hy - r.T(25)};
        l.buchstabeB = {cx + hx + r.S(8), cy + hy - r.T(4)};
        l.buchstabeC = {cx - hx - r.S(18), cy + hy - r.T(4)};
        l.a = {cx, cy + hy + r.T(4)}, l.am = {cx, cy + hy + 4};
        l.b = {cx - hx - r.S(17), cy - r.T(5)}, l.bm = {cx - hx - 17, cy - 5};
        l.c = {cx - r.S(3), cy - r.T(30)}, l.cm = {cx - 3, cy - 30};
        break;
    }
    return l;
}

void MoveTo(Canvas& c, QPoint p) { c.MoveTo(p.x(), p.y()); }
void LineTo(Canvas& c, QPoint p) { c.LineTo(p.x(), p.y()); }

// Draws the height from C onto the hypotenuse c. It leaves pen and font blue, so whatever is drawn
// next has to set its own colours.
void RechtwHoehe(Canvas& c, const Zeichenflaeche& z, int skizze, const Rahmen& r, const Layout& l)
{
    Stift(c, clBlue, z.drucker ? 3 : 2);
    c.Font.Color = clBlue;
    if (skizze == 2) {
        c.MoveTo(r.cx, r.cy - r.hy);
        c.LineTo(r.cx, r.cy + r.hy);
        c.TextOut(r.cx + r.S(10), r.cy - r.T(4), "h");
        return;
    }
    // theta is the angle between the vertical leg and the hypotenuse, u the distance along the
    // hypotenuse from the upper corner to the foot of the height. fx and fy are the parts of u
    // across and down. With hx = 110 and hy = 75, theta is about 55.7 degrees and u about 84.5,
    // which gives fx = 69 and fy = 47.
    const double theta = ArcTanGrad((2.0 * r.hx) / (2.0 * r.hy));
    const double u = CosGrad(theta) * 2 * r.hy;
    const int fx = Trunc(SinGrad(theta) * u);
    const int fy = Trunc(CosGrad(theta) * CosGrad(theta) * 2 * r.hy);
    MoveTo(c, l.C);
    if (skizze == 1) {
        c.LineTo(r.cx + r.hx - fx, r.cy - r.hy + fy);
        c.TextOut(r.cx + r.hx - Trunc(fx / 2.0), r.cy - r.T(4), "h");
    } else {
        c.LineTo(r.cx - r.hx + fx, r.cy - r.hy + fy);
        c.TextOut(r.cx - r.hx + Trunc(fx * 0.67), r.cy + r.T(10), "h");
    }
}

// Strokes the sides as one continuous line, so each LineTo starts where the previous one ended and
// the sides cannot be swapped without new MoveTo calls. The marked side comes last, so its red
// lies over the black ends at both corners. Widths follow position: on screen the bottom side gets
// 4.
void RechtwSeiten(Canvas& c, const Zeichenflaeche& z, int skizze, int markierung, const Layout& l)
{
    const int breiteC = skizze == 2 ? 4 : 3;  // the hypotenuse of layout 2 lies at the bottom
    const int breiteB = skizze == 2 ? 3 : 4;
    if (markierung == 2) {
        Stift(c, clBlack, 3);
        Buchstabe(c, l.cm, "c");
        Buchstabe(c, l.am, "a");
        if (skizze == 2) {
            MoveTo(c, l.C);
            LineTo(c, l.B);  // a
            c.Pen.Width = 4;
            LineTo(c, l.A);  // c
            Stift(c, clRed, 3);
            LineTo(c, l.C);  // b
        } else {
            MoveTo(c, l.A);
            LineTo(c, l.B);  // c
            c.Pen.Width = 4;
            LineTo(c, l.C);  // a
            c.Pen.Color = clRed;
            LineTo(c, l.A);  // b
        }
        // Written only now because Buchstabe copies the pen colour: the pen has turned red for
        // side b, so the letter becomes red too. The other two letters were written while it was
        // still black.
        Buchstabe(c, l.bm, "b");
        return;
    }
    if (markierung == 3) {
        Stift(c, clBlack, skizze == 2 ? 3 : 4);
        Buchstabe(c, l.am, "a");
        Buchstabe(c, l.bm, "b");
        if (skizze == 2) {
            MoveTo(c, l.A);
            LineTo(c, l.C);  // b
            LineTo(c, l.B);  // a
            Stift(c, clRed, 4);
            LineTo(c, l.A);  // c
        } else {
            MoveTo(c, l.B);
            LineTo(c, l.C);  // a
            LineTo(c, l.A);  // b
            Stift(c, clRed, 3);
            LineTo(c, l.B);  // c
        }
        Buchstabe(c, l.cm, "c");
        return;
    }
    // Handles no mark, mark 1 and the angle marks 4 and 5. Only mark 1 turns side a red; the angle
    // marks show in the names Alpha and Beta, which the caller has already written.
    Stift(c, clBlack, z.drucker ? 5 : breiteC);
    Buchstabe(c, l.c, "c");
    Buchstabe(c, l.b, "b");
    MoveTo(c, l.B);
    LineTo(c, l.A);  // c
    c.Pen.Width = z.drucker ? 5 : breiteB;
    LineTo(c, l.C);  // b
    c.Pen.Color = markierung == 1 ? clRed : clBlack;
    LineTo(c, l.B);  // a
    Buchstabe(c, l.a, "a");
}

// Like the right triangle's frame, but about 40 mm by 30 mm in half extents when printed, and with
// the offset d of the top corner filled in.
Rahmen BelRahmen(const Zeichenflaeche& z, const DreieckSkizzeEingabe& e)
{
    Rahmen r;
    if (z.drucker) {
        r.sX = G.DruckerPixelMmX * 40 / 110;
        r.sY = G.DruckerPixelMmY * 30 / 90;
        r.cx = Trunc(G.DruckerPixelMmX * 55);
        r.cy = Trunc(G.DruckerPixelMmY * 55);
        r.hx = Trunc(110 * r.sX);
        r.hy = Trunc(90 * r.sY);
        r.d = Trunc(20 * r.sX);
    } else if (e.box == SkizzenBox::Formular) {
        r.cx = z.breite / 2, r.cy = z.hoehe / 2, r.hx = 110, r.hy = 80, r.d = 20;
    } else {
        r.cx = z.breite / 2, r.cy = z.hoehe / 2 - 20, r.hx = 110, r.hy = 90, r.d = 20;
    }
    return r;
}

// ---- True shape -------------------------------------------------------------------------------

// Coordinates far outside any device are not drawn: a truncation to pixels
// must stay within the integers.
bool Zeichenbar(double v) { return std::isfinite(v) && std::fabs(v) < 1e8; }

// The bounding box in input units (lower left corner and size) together with the scale s in pixels
// per unit.
struct Passung {
    double s = 0;
    double minX = 0, minY = 0, dX = 0, dY = 0;
};

// The reduction by a whole divisor, one step more than needed to fit.
double Teiler(double ausdehnung, int grenze, bool ganz)
{
    if (ganz) {
        double w = std::trunc(ausdehnung);
        if (grenze > w)
            return 1;
        // Starts one below the whole quotient, so the loop needs only a few rounds even for huge
        // extents. For an extent of 1000 and a limit of 300, k starts at 2; k = 3 gives 333, still
        // too large, k = 4 gives 250, and the result is 5. An extent equal to the limit counts as
        // too large.
        double k = std::trunc(w / grenze) - 1;
        do {
            k += 1;
            w = std::trunc(ausdehnung / k);
        } while (grenze <= w);
        return k + 1;
    }
    if (grenze > ausdehnung)
        return 1;
    // The same search without truncation: the start value is usually a fraction, so the resulting
    // divisor is one as well.
    double k = ausdehnung / grenze - 1;
    double w = 0;
    do {
        k += 1;
        w = ausdehnung / k;
    } while (grenze <= w);
    return k + 1;
}

// Passes on the empty result of DreieckMassstab, so callers must test it before reading a scale.
// durchmesser is in input units; 0 means that no circle has to fit.
std::optional<Passung> Einpassen(const DreieckLage& l, const Zeichenflaeche& z, bool ganz, double durchmesser)
{
    Passung p;
    p.minX = std::min({l.x1, l.x2, l.x3});
    p.minY = std::min({l.y1, l.y2, l.y3});
    p.dX = std::fabs(std::max({l.x1, l.x2, l.x3}) - p.minX);
    p.dY = std::fabs(std::max({l.y1, l.y2, l.y3}) - p.minY);
    const auto s = DreieckMassstab(p.dX, p.dY, z.breite, z.hoehe, ganz, durchmesser);
    if (!s)
        return std::nullopt;
    p.s = *s;
    return p;
}

// Places a corner relative to the first one, which is already in device pixels. Input Y grows
// upwards and device Y downwards, hence the opposite signs in the two lines. With p1 = (200, 300),
// s = 2 and a corner 50 to the right of and 20 below the first, the result is (300, 340).
QPoint Ecke(QPoint p1, double s, const DreieckLage& l, double x, double y)
{
    const int ex = x >= l.x1 ? Trunc(p1.x() + s * std::fabs(l.x1 - x)) : Trunc(p1.x() - s * std::fabs(l.x1 - x));
    const int ey = y >= l.y1 ? Trunc(p1.y() - s * std::fabs(l.y1 - y)) : Trunc(p1.y() + s * std::fabs(l.y1 - y));
    return {ex, ey};
}

// Ends on the same p1 it started from, so the outline closes exactly despite the truncation of the
// other two corners.
void RotesDreieck(Canvas& c, const Zeichenflaeche& z, QPoint p1, double s, const DreieckLage& l)
{
    Stift(c, clRed, z.drucker ? 3 : 1);
    MoveTo(c, p1);
    LineTo(c, Ecke(p1, s, l, l.x2, l.y2));
    LineTo(c, Ecke(p1, s, l, l.x3, l.y3));
    LineTo(c, p1);
}

// Draws the circle and its two centre lines, which reach 20 pixels beyond it on each side. The pen
// stays blue and dash-dotted afterwards. Callers draw the triangle after this, so its red outline
// lies on top.
void Kreis(Canvas& c, const Zeichenflaeche& z, double mx, double my, double r)
{
    Stift(c, clBlack, z.drucker ? 3 : 1);
    c.Ellipse(Trunc(mx - r), Trunc(my - r), Trunc(mx + r + 1), Trunc(my + r + 1));
    c.Pen.Style = psDashDot;
    c.Pen.Color = clBlue;
    c.MoveTo(Trunc(mx), Trunc(my + r) + 20);
    c.LineTo(Trunc(mx), Trunc(my - r) - 20);
    c.MoveTo(Trunc(mx - r - 20), Trunc(my));
    c.LineTo(Trunc(mx + r + 20), Trunc(my));
}

// The first corner's device position with the offsets of the bounding box
// truncated to whole input units (triangle and incircle) or not (circumcircle).
std::optional<QPoint> ErsteEcke(const Zeichenflaeche& z, const DreieckLage& l, const Passung& p, bool ganz)
{
    // The offsets say how far the first corner lies from the left and bottom edges of the bounding
    // box. With ganz, 30.7 units become 30.
    const double ox = ganz ? std::trunc(std::fabs(p.minX - l.x1)) : std::fabs(p.minX - l.x1);
    const double oy = ganz ? std::trunc(std::fabs(p.minY - l.y1)) : std::fabs(p.minY - l.y1);
    // Centres the scaled box on the target and walks from its edge to the corner. For a width of
    // 400, dX = 100, s = 2 and an offset of 30, x = 200 - 100 + 60 = 160. Y starts at the bottom
    // edge and goes up, so its signs are reversed.
    const double x = z.breite / 2 - p.dX * p.s / 2 + p.s * ox;
    const double y = z.hoehe / 2 + p.dY * p.s / 2 - p.s * oy;
    if (!Zeichenbar(x) || !Zeichenbar(y))
        return std::nullopt;
    return QPoint(Trunc(x), Trunc(y));
}

// Checks only that the coordinates are finite. Their size is judged later, after scaling, because
// large input may still shrink to a drawable picture.
bool LageZeichenbar(const DreieckLage& l)
{
    for (double v : {l.x1, l.y1, l.x2, l.y2, l.x3, l.y3})
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

// ---- Sketches -----------------------------------------------------------------------------------

void ZeichneRechtwinkligesDreieck(const Zeichenflaeche& z, const DreieckSkizzeEingabe& e)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    const Rahmen r = RechtwRahmen(z, e);
    HintergrundFuellen(z);
    c.Pen.Style = psSolid;
    if (e.skizze < 1 || e.skizze > 3)
        return;
    // Must come after the range check above, since LayoutFuer would treat other numbers as layout
    // 3.
    const Layout l = LayoutFuer(e.skizze, r, z.drucker);

    c.Pen.Color = clBlack;
    Schrift(c, "Arial", 12);
    c.Font.Style = 0;
    // The right angle is labelled 90° for a full circle of 360 and 100 otherwise. In layouts 1 and
    // 2 the two texts have different positions.
    const QPoint rechter = e.vollkreis360 ? l.neunzig : l.hundert;
    Wort(c, rechter, e.vollkreis360 ? "90°" : "100", false);
    Schrift(c, "Arial", 10);
    Wort(c, l.alpha, "Alpha", e.markierung == 4);
    Wort(c, l.beta, "Beta", e.markierung == 5);
    Schrift(c, BuchstabenSchrift(z), 14);
    c.Font.Style = fsBold;
    Buchstabe(c, l.buchstabeA, "A");
    Buchstabe(c, l.buchstabeB, "B");
    Buchstabe(c, l.buchstabeC, "C");
    c.Font.Style = 0;

    // The print form shows the bare sketch of the angle; a print draws the
    // height only with its box (the print page clears formSichtbar then).
    if (e.berechnet && !e.formSichtbar)
        RechtwHoehe(c, z, e.skizze, r, l);

    // Comes after the height, so the sides cover its ends. RechtwSeiten sets the pen again, and
    // its letters take that colour instead of the blue left behind.
    RechtwSeiten(c, z, e.skizze, e.markierung, l);
}

// Marks 1 to 3 stand for the sides a, b, c, marks 4 to 6 for the angles, and 7 to 9 for the
// heights from B, A and C. Names, height and sides are drawn in that order, so the sides end up
// over the height.
void ZeichneBeliebigesDreieck(const Zeichenflaeche& z, const DreieckSkizzeEingabe& e)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(10));
    const Rahmen r = BelRahmen(z, e);
    // A printed triangle marks no field, only a chosen height.
    const int m = z.drucker && e.markierung < 7 ? 0 : e.markierung;
    HintergrundFuellen(z);
    Stift(c, clBlack, 1);
    const QPoint A{r.cx - r.hx, r.cy + r.hy}, B{r.cx + r.hx, r.cy + r.hy}, C{r.cx + r.d, r.cy - r.hy};

    Schrift(c, "Arial", 10);
    Wort(c, {r.cx - r.hx + r.S(11), r.cy + r.hy - r.T(17)}, "Alpha", m == 4);
    Wort(c, {r.cx + r.hx - r.S(35), r.cy + r.hy - r.T(17)}, "Beta", m == 5);
    const QPoint gamma = z.drucker ? QPoint(r.cx, r.cy - r.hy + r.T(35)) : QPoint(r.cx - r.S(7), r.cy - r.hy + r.T(39));
    Wort(c, gamma, "Gamma", m == 6);

    Schrift(c, BuchstabenSchrift(z), 14);
    Buchstabe(c, {r.cx - r.hx - r.S(18), r.cy + r.hy - r.T(4)}, "A");
    Buchstabe(c, {r.cx + r.hx + r.S(8), r.cy + r.hy - r.T(4)}, "B");
    Buchstabe(c, {r.cx + r.d + r.S(2), r.cy - r.hy - r.T(20)}, "C");

    if (m >= 7 && m <= 9) {
        Stift(c, clBlue, 2);
        c.Font.Color = clBlue;
        if (m == 9) {
            c.TextOut(r.cx, r.cy + 2, "h");
            c.MoveTo(r.cx + r.d, r.cy + r.hy);
            LineTo(c, C);
        } else {
            // w is the angle at the base corner opposite the height's start: at A for mark 7, at B
            // for mark 8. u is the base projected onto the slanted side, so it leads from that
            // corner to the foot. With hx = 110, hy = 90, d = 20 and mark 7, fx = 75 and fy = 104,
            // putting the foot at (cx - 35, cy - 14).
            const double w = ArcTanGrad((2.0 * r.hy) / (m == 7 ? r.hx + r.d : r.hx - r.d));
            const double u = CosGrad(w) * 2 * r.hx;
            const int fx = Trunc(CosGrad(w) * u);
            const int fy = Trunc(SinGrad(w) * u);
            if (m == 7) {
                c.TextOut(r.cx + 5, r.cy - 9, "h");
                MoveTo(c, B);
                c.LineTo(r.cx - r.hx + fx, r.cy + r.hy - fy);
            } else {
                c.TextOut(r.cx - 5, r.cy + 2, "h");
                MoveTo(c, A);
                c.LineTo(r.cx + r.hx - fx, r.cy + r.hy - fy);
            }
        }
    }

    const QPoint posA{r.cx + r.S(76), r.cy - 14}, posB{r.cx - r.S(65), r.cy - 14}, posC{r.cx, r.cy + r.hy + 4};
    // A printer never gets here with m at 2 or 3, because m was set to 0 above; on screen these
    // points equal posA and posB.
    const QPoint posAm{r.cx + 76, r.cy - 14}, posBm{r.cx - 65, r.cy - 14};
    if (m == 2) {
        Stift(c, clBlack, 4);
        Buchstabe(c, posC, "c");
        Buchstabe(c, posAm, "a");
        MoveTo(c, A);
        LineTo(c, B);  // c
        c.Pen.Width = 3;
        LineTo(c, C);  // a
        c.Pen.Color = clRed;
        LineTo(c, A);  // b
        Buchstabe(c, posBm, "b");
    } else if (m == 3) {
        Stift(c, clBlack, 3);
        Buchstabe(c, posAm, "a");
        Buchstabe(c, posBm, "b");
        MoveTo(c, B);
        LineTo(c, C);  // a
        LineTo(c, A);  // b
        Stift(c, clRed, 4);
        LineTo(c, B);  // c
        Buchstabe(c, posC, "c");
    } else {
        // Every other value of m arrives here, including the heights 7 to 9. Side a is stroked
        // last so that mark 1 can colour it and its letter red.
        Stift(c, clBlack, z.drucker ? 4 : 3);
        Buchstabe(c, posB, "b");
        Buchstabe(c, posC, "c");
        MoveTo(c, C);
        LineTo(c, A);  // b
        c.Pen.Width = z.drucker ? 5 : 4;
        LineTo(c, B);  // c
        c.Pen.Color = m == 1 ? clRed : clBlack;
        c.Pen.Width = z.drucker ? 4 : 3;
        LineTo(c, C);  // a
        Buchstabe(c, posA, "a");
    }
}

namespace {

// The prism's frame: the sketch frame moved so the shifted copy fits too.
Rahmen PrismaRahmen(const Zeichenflaeche& z, bool beliebig, int& tx, int& ty)
{
    // tx and ty are in-out values: in print they are scaled to device pixels, so callers must use
    // them only after this call. On screen the front triangle moves left by tx / 2 and down by ty
    // / 2, then up by 50. For a width of 400 and tx = 60, cx = 170, so the front spans 60 to 280,
    // the back 120 to 340, and both together are centred on 200.
    Rahmen r;
    if (z.drucker) {
        r.sX = G.DruckerPixelMmX * 40 / 110;
        r.sY = beliebig ? G.DruckerPixelMmY * 30 / 90 : G.DruckerPixelMmY * 25 / 75;
        r.cx = Trunc(G.DruckerPixelMmX * 55);
        r.cy = Trunc(G.DruckerPixelMmY * 55);
        r.hx = Trunc(110 * r.sX);
        r.hy = beliebig ? Trunc(90 * r.sY) : Trunc(75 * r.sY);
        r.d = Trunc(20 * r.sX);
        tx = Trunc(tx * r.sX);
        ty = Trunc(ty * r.sY);
    } else {
        r.cx = z.breite / 2 - tx / 2;
        r.cy = z.hoehe / 2 + ty / 2 - 50;
        r.hx = 110;
        r.hy = beliebig ? 90 : 75;
        r.d = 20;
    }
    return r;
}

// Sets only the colour. Width and style stay as the caller left them, which is how a run of edges
// becomes dotted.
void Kante(Canvas& c, QPoint von, QPoint nach, TColor farbe)
{
    c.Pen.Color = farbe;
    MoveTo(c, von);
    LineTo(c, nach);
}

}  // namespace

// Draws the prism over a right triangle: the front with its labels first, then the back edges and
// the connecting edges. fall chooses the layout as in LayoutFuer; values outside 1 to 3 leave the
// background empty.
void DPrismaZeichnen(const Zeichenflaeche& z, int fall, int tx, int ty)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    Rahmen r = PrismaRahmen(z, false, tx, ty);
    HintergrundFuellen(z);
    if (fall < 1 || fall > 3)
        return;
    if (fall == 2) {
        // A flatter triangle, so the prism behind it stays in the box.
        r.hx += 10;
        // Half of hx makes the triangle's full height equal to half its base, for example 120 and
        // 120 on screen. Both legs then rise at 45 degrees and the angle at C is a right one.
        r.hy = r.hx / 2;
    }
    Layout l = LayoutFuer(fall, r, z.drucker);
    const int cx = r.cx, cy = r.cy, hx = r.hx, hy = r.hy;
    if (fall == 1) {
        l.buchstabeB = {cx + hx - r.S(8), cy - hy - r.T(25)};
        l.buchstabeC = {cx + hx + r.S(3), cy + hy - r.T(1)};
    } else if (fall == 2) {
        l.buchstabeC = {cx - r.S(6), cy - hy - r.T(24)};
    } else {
        l.buchstabeC = {cx - hx - r.S(18), cy + hy - r.T(1)};
        l.buchstabeB = {cx + hx + r.S(8), cy + hy - r.T(1)};
    }

    Stift(c, clBlack, 1);
    Schrift(c, "Arial", 12);
    const bool grad = G.Vollkreis360Aktiv != 0;
    Wort(c, grad ? l.neunzig : l.hundert, grad ? "90°" : "100", false);
    Schrift(c, "Arial", 10);
    Wort(c, l.alpha, "Alpha", false);
    Wort(c, l.beta, "Beta", false);
    Schrift(c, BuchstabenSchrift(z), 14);
    c.Font.Style = fsBold;
    Buchstabe(c, l.buchstabeA, "A");
    Buchstabe(c, l.buchstabeB, "B");
    Buchstabe(c, l.buchstabeC, "C");
    c.Font.Style = 0;
    Buchstabe(c, l.a, "a");
    Buchstabe(c, l.b, "b");
    Buchstabe(c, l.c, "c");

    const int breiteC = fall == 1 ? 2 : (fall == 2 ? 4 : 3);
    Stift(c, clBlack, z.drucker ? 5 : breiteC);
    MoveTo(c, l.B);
    LineTo(c, l.A);  // c
    c.Pen.Width = z.drucker ? 5 : 3;
    LineTo(c, l.C);  // b
    LineTo(c, l.B);  // a

    // The back triangle lies to the right and above; Y is subtracted because device Y grows
    // downwards. tx and ty are captured after PrismaRahmen has scaled them.
    auto hinten = [tx, ty](QPoint p) { return QPoint(p.x() + tx, p.y() - ty); };
    const QPoint A2 = hinten(l.A), B2 = hinten(l.B), C2 = hinten(l.C);
    Stift(c, clBlue, 2);
    c.Font.Color = clBlue;
    if (fall == 1)
        c.TextOut(cx + hx + tx / 2, cy - r.T(6), "L");
    else if (fall == 2)
        c.TextOut(cx + hx + tx / 3 + r.S(10), cy - r.T(16), "L");
    else
        c.TextOut(cx + hx + tx / 3 + r.S(12), cy + r.T(4), "L");
    auto gepunktet = [&c](int breite) {
        c.Pen.Width = breite;
        c.Pen.Style = psDot;
    };
    // Blue edges join front and back and carry the length letter L, black ones belong to the back
    // triangle. With a shift to the upper right, one back corner is hidden behind the front: A2,
    // B2 or C2 for fall 1, 2 or 3. The three edges meeting there are dotted.
    if (fall == 1) {
        Kante(c, l.B, B2, clBlue);
        Kante(c, B2, C2, clBlack);
        Kante(c, C2, l.C, clBlue);
        gepunktet(1);
        Kante(c, l.A, A2, clBlue);
        Kante(c, A2, B2, clBlack);
        Kante(c, A2, C2, clBlack);
    } else if (fall == 2) {
        Kante(c, l.A, A2, clBlue);
        Kante(c, A2, C2, clBlack);
        Kante(c, C2, l.C, clBlue);
        gepunktet(1);
        Kante(c, l.B, B2, clBlue);
        Kante(c, B2, A2, clBlack);
        Kante(c, B2, C2, clBlack);
    } else {
        Kante(c, l.B, B2, clBlue);
        gepunktet(1);
        Kante(c, l.C, C2, clBlue);
        Kante(c, C2, B2, clBlack);
        // Wider again, the style stays dotted.
        c.Pen.Width = 2;
        Kante(c, B2, A2, clBlack);
        Kante(c, A2, l.A, clBlue);
        gepunktet(1);
        Kante(c, A2, C2, clBlack);
    }
}

// Draws the whole prism over the arbitrary triangle, edges included, and not just its labels. It
// follows the same sequence as DPrismaZeichnen: frame, front, then the shifted copy.
void DPrismaBeschriften(const Zeichenflaeche& z, int tx, int ty)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(10));
    const Rahmen r = PrismaRahmen(z, true, tx, ty);
    HintergrundFuellen(z);
    Stift(c, clBlack, 1);
    const QPoint A{r.cx - r.hx, r.cy + r.hy}, B{r.cx + r.hx, r.cy + r.hy}, C{r.cx + r.d, r.cy - r.hy};
    Schrift(c, "Arial", 10);
    Wort(c, {r.cx - r.hx + r.S(11), r.cy + r.hy - r.T(17)}, "Alpha", false);
    Wort(c, {r.cx + r.hx - r.S(35), r.cy + r.hy - r.T(17)}, "Beta", false);
    Wort(c, z.drucker ? QPoint(r.cx, r.cy - r.hy + r.T(35)) : QPoint(r.cx - r.S(7), r.cy - r.hy + r.T(39)), "Gamma",
         false);
    Schrift(c, BuchstabenSchrift(z), 14);
    Buchstabe(c, {r.cx - r.hx - r.S(18), r.cy + r.hy - r.T(4)}, "A");
    Buchstabe(c, {r.cx + r.hx + r.S(8), r.cy + r.hy - r.T(4)}, "B");
    Buchstabe(c, {r.cx + r.d - r.S(4), r.cy - r.hy - r.T(26)}, "C");

    Stift(c, clBlack, z.drucker ? 4 : 3);
    Buchstabe(c, {r.cx - r.S(65), r.cy - 14}, "b");
    Buchstabe(c, {r.cx, r.cy + r.hy + 4}, "c");
    MoveTo(c, C);
    LineTo(c, A);  // b
    c.Pen.Width = z.drucker ? 5 : 4;
    LineTo(c, B);  // c
    c.Pen.Width = z.drucker ? 4 : 3;
    LineTo(c, C);  // a
    Buchstabe(c, {r.cx + r.S(76), r.cy - 18}, "a");

    auto hinten = [tx, ty](QPoint p) { return QPoint(p.x() + tx, p.y() - ty); };
    const QPoint A2 = hinten(A), B2 = hinten(B), C2 = hinten(C);
    Stift(c, clBlue, 2);
    c.Font.Color = clBlue;
    c.TextOut(r.cx + r.hx + tx / 3 + r.S(13), r.cy + r.T(15), "L");
    Kante(c, B, B2, clBlue);
    Kante(c, B2, C2, clBlack);
    Kante(c, C2, C, clBlue);
    // From here on the edges meet at A2, the back corner hidden by the front triangle. Width and
    // style are set directly because Kante changes only the colour.
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    Kante(c, A, A2, clBlue);
    Kante(c, A2, B2, clBlack);
    Kante(c, A2, C2, clBlack);
}

// Uses fixed pixel sizes without printer scaling. The circle is drawn first, the black triangle
// over it, and the red radius last.
void ZeichneUmkreisSkizze(const Zeichenflaeche& z)
{
    Canvas& c = z.c();
    c.Grundzustand("MS Sans Serif", FigurSchrift(14));
    HintergrundFuellen(z);
    const int mx = z.breite / 2, my = z.hoehe / 2 + 15;
    // 91 across and 78 down put A and B on the circle of radius 119 to within a pixel.
    const int R = Trunc(std::sqrt(91.0 * 91.0 + 78.0 * 78.0));
    const QPoint A{mx - 91, my + 78}, B{mx + 91, my + 78}, C{mx, my - R};
    Stift(c, clRed, 3);
    c.Ellipse(mx - R, my - R, mx + R, my + R);
    Stift(c, clBlack, 3);
    c.Font.Color = clBlack;
    c.TextOut(mx - 109, my + 74, "A");
    c.TextOut(mx + 99, my + 74, "B");
    c.TextOut(mx - 5, my - R - 24, "C");
    c.TextOut(mx - 3, my + 78, "c");
    c.TextOut(mx - 71, my - 15, "b");
    c.TextOut(mx + 61, my - 15, "a");
    MoveTo(c, B);
    LineTo(c, C);
    LineTo(c, A);
    c.Pen.Width = 4;
    LineTo(c, B);
    // The radius ends at the mirror image of A above the centre, which has the same distance from
    // the centre as A and so also meets the circle.
    Stift(c, clRed, 2);
    c.MoveTo(mx, my);
    c.LineTo(mx - 91, my - 78);
    c.Font.Color = clRed;
    c.TextOut(mx - 51, my - 69, "r");
}

// ---- True shape -----------------------------------------------------------------------------------

std::optional<double> DreieckMassstab(double dX, double dY, int w, int h, bool ganzeAusdehnung, double durchmesser)
{
    // Both sides must exceed 50 because that margin is subtracted below and the rest has to stay
    // positive. One extent may be 0, as for a flat triangle, but not both.
    if (!(std::isfinite(dX) && std::isfinite(dY) && dX >= 0 && dY >= 0 && (dX > 0 || dY > 0)) || w <= 50 ||
        h <= 50 || !(std::isfinite(durchmesser) && durchmesser >= 0) || dX > 1e15 || dY > 1e15)
        return std::nullopt;
    // The larger divisor wins, so both directions fit with one scale. Extents of 1000 by 100 in a
    // 300 by 300 target give divisors 5 and 1, hence s = 0.2.
    const double kx = Teiler(dX, w, ganzeAusdehnung);
    const double ky = Teiler(dY, h, ganzeAusdehnung);
    double s = kx >= ky ? 1 / kx : 1 / ky;

    // The enlargement in steps of 0.1 up to the first step at which an
    // extent (or the circle) reaches the box less its margin, in closed
    // form: tiny triangles would otherwise take billions of steps.
    const double W = w - 50, H = h - 50;
    // Enlarges only if neither direction needed a divisor and everything lies inside the margin;
    // an extent between W and w keeps scale 1. Example: 100 by 50 without a circle in 395 by 300
    // gives W = 345 and H = 250, so k is the smaller of 25 and 40, and s = 3.5.
    if (s == 1 && dX < W && dY < H && durchmesser < H) {
        auto erreicht = [&](long double k) {
            const long double t = 1 + 0.1L * k;
            return dX * t >= W || dY * t >= H || (durchmesser > 0 && durchmesser * t >= H);
        };
        long double k = std::numeric_limits<long double>::infinity();
        const double grenzen[][2] = {{dX, W}, {dY, H}, {durchmesser, H}};
        for (const auto& [ausdehnung, grenze] : grenzen)
            if (ausdehnung > 0)
                k = std::min(k, std::ceil((static_cast<long double>(grenze) / ausdehnung - 1) * 10));
        // At least one step is taken, so an enlargement is never below 1.1.
        k = std::max(1.0L, k);
        // Rounding of the division may miss the step by one either way.
        while (k > 1 && erreicht(k - 1))
            k -= 1;
        while (!erreicht(k))
            k += 1;
        s = static_cast<double>(1 + 0.1L * k);
    }
    // The circle that still does not fit the height shrinks the scale by
    // 0.1 steps; a scale that would reach zero fits the circle exactly.
    if (durchmesser > 0 && durchmesser * s >= h) {
        // j counts the steps of 0.1 to take off. A diameter of 450 with s = 1 and h = 400 gives j
        // = 2, so the scale becomes 0.8 and the circle 360 pixels high.
        auto passt = [&](double j) { return durchmesser * (s - 0.1 * j) < h; };
        double j = std::max(1.0, std::ceil((s - h / durchmesser) * 10));
        while (!passt(j))
            j += 1;
        while (j > 1 && passt(j - 1))
            j -= 1;
        const double t = s - 0.1 * j;
        // With s = 0.2, a diameter of 10000 and h = 400, two steps would bring the scale to 0, so
        // H / durchmesser = 0.035 is used instead.
        s = t > 0 ? t : H / durchmesser;
    }
    if (!(s > 0) || !std::isfinite(s))
        return std::nullopt;
    return s;
}

void DreieckZeichnen(const Zeichenflaeche& z, const DreieckLage& l)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    if (!LageZeichenbar(l))
        return;
    // Diameter 0 leaves the circle out of the fit; true selects whole-number extents, and
    // ErsteEcke below has to be given the same choice.
    const auto p = Einpassen(l, z, true, 0);
    if (!p)
        return;
    const auto p1 = ErsteEcke(z, l, *p, true);
    if (!p1 || !Zeichenbar(p->dX * p->s) || !Zeichenbar(p->dY * p->s))
        return;
    RotesDreieck(c, z, *p1, p->s, l);
}

// Fits triangle and circle together, then centres the picture on the circle instead of the
// bounding box. The centre from DreieckUmkreis is used relative to the first corner, in input
// units.
void UmkreisZeichnen(const Zeichenflaeche& z, const DreieckLage& l, double flaeche)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    const auto k = DreieckUmkreis(l, flaeche);
    if (!k || !LageZeichenbar(l))
        return;
    const auto p = Einpassen(l, z, false, 2 * k->radius);
    if (!p)
        return;
    const double s = p->s;
    const double R = k->radius * s, m = k->x * s, e = k->y * s;
    auto p1 = ErsteEcke(z, l, *p, false);
    if (!p1 || !Zeichenbar(R) || !Zeichenbar(m) || !Zeichenbar(e))
        return;
    // The first corner moves by whole pixels until the centre lies on the
    // box centre (from below and from the right, as the pixel steps would).
    const int cx = z.breite / 2, cy = z.hoehe / 2;
    double my = p1->y() - e;  // e counts upwards, negative below the bottom side
    // floor leaves the centre less than one pixel below cy: with cy = 150, both 153.4 and 147.4
    // end at 150.4. Corner and centre move by the same whole number, so triangle and circle keep
    // their relation. The size checks above keep the casts to int in range.
    const int dy = static_cast<int>(std::floor(my - cy));
    p1->ry() -= dy;
    my -= dy;
    double mx = p1->x() + m;
    const int dx = static_cast<int>(std::floor(mx - cx));
    p1->rx() -= dx;
    mx -= dx;
    Kreis(c, z, mx, my, R);
    RotesDreieck(c, z, *p1, s, l);
}

void InnkreisZeichnen(const Zeichenflaeche& z, const DreieckLage& l)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    const auto k = DreieckInnkreis(l);
    if (!k || !LageZeichenbar(l))
        return;
    const auto p = Einpassen(l, z, true, 0);
    if (!p)
        return;
    const auto p1 = ErsteEcke(z, l, *p, true);
    const double r = k->radius * p->s, t = k->x * p->s;
    if (!p1 || !Zeichenbar(r) || !Zeichenbar(t))
        return;
    // The centre is placed one radius above the first corner's height. That relies on a triangle
    // whose side through this corner runs horizontally with the rest above it, since the incircle
    // touches that side.
    Kreis(c, z, p1->x() + t, p1->y() - r, r);
    RotesDreieck(c, z, *p1, p->s, l);
}

}  // namespace cf
