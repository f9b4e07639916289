/*
 * Draws four fixed figures, circle, annulus, rectangle and parallelogram, on screen or on a print
 * page. Each routine sets up the canvas, fills the background, fetches a frame with centre, sizes
 * and scale, and stops there if the frame is invalid. Everything after that is placed relative to
 * the frame's centre. The order of drawing matters, because filled shapes and flood fills cover
 * what lies under them, and a flood fill needs its outline closed beforehand. The printer scale
 * comes from the global G, which the code here only reads.
 */
#include "drawing/kreis_figur.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "drawing/n_eck_figur.h"

namespace cf {

namespace {

const TextPaar kDurchmesser{"Ø  Durchmesser", "Ø  Diameter"};
const TextPaar kAussen{"Ø  Außendurchmesser", "Ø  Outer diameter"};
const TextPaar kInnen{"Ø  Innendurchmesser", "Ø  Inner diameter"};

void Linie(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Printer pixels per millimetre, truncated to whole pixels for a length.
int MmX(double mm) { return Trunc(G.DruckerPixelMmX * mm); }
int MmY(double mm) { return Trunc(G.DruckerPixelMmY * mm); }

// The blue dash centre lines of circle and annulus, 20 units beyond the circle.
void Mittellinien(Canvas& c, const KreisRahmen& k)
{
    c.Pen = TPen{clBlue, 1, psDash};
    // Each overhang is truncated by itself: at a scale of 1.5 it is 30 pixels. The vertical line
    // uses Rv, so it fits the drawn ellipse even where R and Rv differ.
    Linie(c, k.cx - k.R - Trunc(k.sX * 20), k.cy, k.cx + k.R + Trunc(k.sX * 20), k.cy);
    Linie(c, k.cx, k.cy - k.Rv - Trunc(k.sY * 20), k.cx, k.cy + k.Rv + Trunc(k.sY * 20));
}

// The frame of rectangle and parallelogram: centre, half sizes and scale.
struct EckRahmen {
    int cx = 0, cy = 0;
    int a = 0, b = 0, s = 0;  // half-width, half-height, the parallelogram's slant
    // Factors for offsets written in screen pixels. They stay 1.0 on screen.
    double sX = 1.0, sY = 1.0;
    // When false, the other fields hold only their defaults, so test this before drawing.
    bool gueltig = true;
};

EckRahmen EckRahmenFuer(const Zeichenflaeche& z, bool raute)
{
    EckRahmen r;
    if (z.drucker) {
        // Without a printer scale every length would collapse to nothing.
        if (!(G.DruckerPixelMmX > 0 && G.DruckerPixelMmY > 0)) {
            r.gueltig = false;
            return r;
        }
        r.cx = DruckX(55);
        r.cy = DruckY(raute ? 60 : 55);
        r.a = DruckX(40);
        r.b = DruckY(25);
        // The slant is a horizontal offset taken with the vertical scale, as
        // the printed figure has always been drawn.
        r.s = raute ? MmY(25) : 0;
        // The factor is 1.0 at 2.9 pixels per millimetre. At 11.6 it is 4, and an offset of 28
        // becomes 112 pixels.
        r.sX = G.DruckerPixelMmX / 2.9;
        r.sY = G.DruckerPixelMmY / 2.9;
    } else {
        r.cx = z.breite / 2 - (raute ? 30 : 10);
        r.cy = z.hoehe / 2 - 35;
        r.a = raute ? 110 : 130;
        r.b = raute ? 70 : 80;
        // The slant shifts the top edge to the right of the bottom one. With a = 110 and s = 50
        // the bottom runs from cx - 110 to cx + 60 and the top from cx - 60 to cx + 110, both 170
        // long.
        r.s = raute ? 50 : 0;
    }
    return r;
}

TColor Rot(bool markiert, TColor sonst) { return markiert ? clRed : sonst; }

}  // namespace

void ZeichneKreis(const Zeichenflaeche& z, const std::string& sprache)
{
    Canvas& c = z.c();
    c.Grundzustand("Times New Roman", z.drucker ? 12 : FigurSchrift(12));
    HintergrundFuellen(z);
    const KreisRahmen k = KreisRahmenFuer(z, 100, z.breite / 2 - 10, z.hoehe / 2 - 43);
    if (!k.gueltig)
        return;
    const bool en = SpracheEnglisch(sprache);
    const int cx = k.cx, cy = k.cy, R = k.R;

    // The diameter first: the circle, filled with the brush, covers the
    // extension lines inside it.
    if (z.drucker) {
        c.Pen = TPen{clBlack, 1, psSolid};
        Beschriften(c, cx - MmX(16), cy + R + MmY(9), kDurchmesser.Text(en));
        // The extension lines run 1 mm past the dimension line, 15 against 14. On screen they run
        // two pixels past it, 44 against 42.
        Linie(c, cx - R, cy, cx - R, cy + Trunc(R + G.DruckerPixelMmY * 15));
        Linie(c, cx + R - 1, cy, cx + R - 1, cy + Trunc(R + G.DruckerPixelMmY * 15));
        const int y = cy + Trunc(R + G.DruckerPixelMmY * 14);
        Linie(c, cx - R, y, cx + R - 1, y);
    } else {
        c.Pen = TPen{clGray, 1, psSolid};
        // The English text is shorter, so it starts 7 pixels further right to stay near the
        // middle.
        Beschriften(c, cx - (en ? 40 : 47), cy + R + 23, kDurchmesser.Text(en));
        Linie(c, cx - R, cy, cx - R, cy + R + 44);
        Linie(c, cx + R - 1, cy, cx + R - 1, cy + R + 44);
        Linie(c, cx - R, cy + R + 42, cx + R - 1, cy + R + 42);
    }

    c.Pen = TPen{clRed, z.drucker ? 3 : 2, psSolid};
    c.Ellipse(cx - R, cy - k.Rv, cx + R, cy + k.Rv);
    // The centre lines have to follow the ellipse, whose fill would hide them.
    Mittellinien(c, k);
}

void ZeichneKreisring(const Zeichenflaeche& z, bool aussen, bool innen, const std::string& sprache)
{
    Canvas& c = z.c();
    // The annulus's labels are longer: any font correction takes 9 points.
    c.Grundzustand("Times New Roman", z.drucker || G.SchriftKorrektur == 0 ? 12 : 9);
    HintergrundFuellen(z);
    const KreisRahmen k = KreisRahmenFuer(z, 110, z.breite / 2 - 10, z.hoehe / 2 - 35);
    if (!k.gueltig)
        return;
    // The ellipses are filled with the brush, so on paper it has to be white.
    if (z.drucker)
        c.Brush = TBrush{clWhite, bsSolid};
    const bool en = SpracheEnglisch(sprache);
    const bool flaeche = aussen && innen;
    const int cx = k.cx, cy = k.cy, Ro = k.R, Rov = k.Rv;
    // The frame carries only the outer radius, so the inner one is scaled here. With sX = 1.5 and
    // an aspect of 0.5, Ri is 120 and Riv 60.
    const int Ri = Trunc(80 * k.sX), Riv = Trunc(Ri * k.aspect);
    const int breit = z.drucker ? 3 : 2;

    // Both flags together mean the area. On screen neither circle is then red: both are grey, the
    // colour at which the fill below stops. One flag alone turns its own circle red.
    const TColor aussenKreis = z.drucker ? clBlack : (flaeche ? clGray : Rot(aussen, clGray));
    c.Pen = TPen{aussenKreis, breit, psSolid};
    c.Ellipse(cx - Ro, cy - Rov, cx + Ro, cy + Rov);
    c.Pen = TPen{flaeche ? clGray : Rot(innen, clTeal), breit, psSolid};
    // The inner ellipse must come second, or the fill of the outer one would cover it.
    c.Ellipse(cx - Ri, cy - Riv, cx + Ri, cy + Riv);

    if (flaeche) {
        // The ring between the two grey circles.
        c.Pen.Color = clGray;
        c.Brush = TBrush{clRed, bsSolid};
        // On screen the start point, 95 left of the centre, lies outside the inner radius of 80.
        // The fill paints over everything that is not grey, so the inner extension lines and the
        // centre lines, which cross the ring, are drawn later.
        c.FloodFill(cx - 95, cy, clGray, fsBorder);
        // Labels are backed with the brush colour, so red must not stay set.
        c.Brush = TBrush{clBtnFace, bsSolid};
    }

    // Outer diameter.
    if (z.drucker) {
        c.Pen = TPen{clBlack, 1, psSolid};
        Beschriften(c, cx - MmX(16), cy + Ro + MmY(17), kAussen.Text(en));
        const int unten = cy + Trunc(Ro + G.DruckerPixelMmY * 22);
        Linie(c, cx - Ro, cy, cx - Ro, unten);
        Linie(c, cx + Ro - 1, cy, cx + Ro - 1, unten);
        const int y = cy + Trunc(Ro + G.DruckerPixelMmY * 21);
        Linie(c, cx - Ro, y, cx + Ro - 1, y);
    } else {
        c.Pen = TPen{Rot(aussen && !innen, clGray), 1, psSolid};
        Beschriften(c, cx - 61, cy + Ro + 33, kAussen.Text(en));
        Linie(c, cx - Ro, cy, cx - Ro, cy + Ro + 54);
        Linie(c, cx + Ro - 1, cy, cx + Ro - 1, cy + Ro + 54);
        Linie(c, cx - Ro, cy + Ro + 52, cx + Ro - 1, cy + Ro + 52);
    }

    // Inner diameter: olive (stored as $808000, teal's value) unless marked alone.
    c.Pen = TPen{Rot(innen && !aussen, clTeal), 1, psSolid};
    if (z.drucker) {
        Beschriften(c, cx - MmX(16), cy + Ri + MmY(19), kInnen.Text(en));
        const int unten = cy + Trunc(Ri + G.DruckerPixelMmY * 24);
        Linie(c, cx - Ri, cy, cx - Ri, unten);
        Linie(c, cx + Ri, cy, cx + Ri, unten);
        const int y = cy + Trunc(Ri + G.DruckerPixelMmY * 23);
        Linie(c, cx - Ri, y, cx + Ri, y);
    } else {
        // With radii of 110 and 80 the inner dimension line lies 135 below the centre and the
        // outer one 162, so the two dimensions stack without touching.
        Beschriften(c, cx - (en ? 54 : 61), cy + Ri + 36, kInnen.Text(en));
        Linie(c, cx - Ri, cy, cx - Ri, cy + Ri + 57);
        Linie(c, cx + Ri - 1, cy, cx + Ri - 1, cy + Ri + 57);
        Linie(c, cx - Ri, cy + Ri + 55, cx + Ri - 1, cy + Ri + 55);
    }
    Mittellinien(c, k);
}

// The marking only selects pen colours, except for 4, which also fills the area. Marking 5 colours
// all four sides, and a value outside 1 to 5 leaves every line black.
void ZeichneRechteck(const Zeichenflaeche& z, int m)
{
    Canvas& c = z.c();
    c.Grundzustand("MS Sans Serif", z.drucker ? 14 : FigurSchrift(14));
    HintergrundFuellen(z);
    const EckRahmen r = EckRahmenFuer(z, false);
    if (!r.gueltig)
        return;
    const int cx = r.cx, cy = r.cy, a = r.a, b = r.b;
    // X and Y turn an offset in screen pixels into pixels of the surface, truncating each product
    // by itself.
    const auto X = [&](double v) { return Trunc(r.sX * v); };
    const auto Y = [&](double v) { return Trunc(r.sY * v); };
    const int dick = z.drucker ? 4 : 3;

    if (m == 4) {
        c.Brush = TBrush{clRed, bsSolid};
        // The area is filled before any line, as it would cover the diagonal and the inner part of
        // the sides.
        c.FillRect(cx - a, cy - b, cx + a, cy + b);
        c.Brush = TBrush{clBtnFace, bsSolid};
    }
    // The diagonal precedes the sides, so their thicker pen covers its ends at the corners.
    c.Pen = TPen{Rot(m == 3, clBlack), z.drucker ? 3 : 2, psSolid};
    Linie(c, cx - a, cy + b, cx + a, cy - b);
    c.Pen = TPen{Rot(m == 2 || m == 5, clBlack), dick, psSolid};
    Linie(c, cx - a, cy - b, cx - a, cy + b);
    Linie(c, cx + a, cy - b, cx + a, cy + b);
    c.Pen = TPen{Rot(m == 1 || m == 5, clBlack), dick, psSolid};
    Linie(c, cx - a, cy - b, cx + a, cy - b);
    Linie(c, cx - a, cy + b, cx + a, cy + b);

    // Length L below.
    c.Pen = TPen{Rot(m == 1, clBlack), 1, psSolid};
    Beschriften(c, cx - X(6), cy + b + Y(8), "L");
    Linie(c, cx - a, cy + b, cx - a, cy + b + Y(30));
    Linie(c, cx + a, cy + b, cx + a, cy + b + Y(30));
    Linie(c, cx - a, cy + b + Y(28), cx + a, cy + b + Y(28));

    // Width b on the right.
    c.Pen = TPen{Rot(m == 2, clBlack), 1, psSolid};
    Beschriften(c, cx + a + X(16), cy - Y(10), "b");
    Linie(c, cx + a, cy - b, cx + a + X(30), cy - b);
    Linie(c, cx + a, cy + b, cx + a + X(30), cy + b);
    Linie(c, cx + a + X(28), cy - b, cx + a + X(28), cy + b);

    // Diagonal e: its label sits inside, on the red area when that is marked.
    c.Pen = TPen{Rot(m == 3, clBlack), 1, psSolid};
    if (m == 4)
        c.Brush = TBrush{clRed, bsSolid};
    Beschriften(c, cx - X(35), cy - Y(40), "e");
    // The offset of 17 left and 26 up is almost square to the diagonal: on screen that runs 260
    // across and 160 up, and -17 * 260 + 26 * 160 is only -260, under 2 degrees off. The dimension
    // line lies at 15 and 24, so the extension lines run slightly past it.
    Linie(c, cx - a, cy + b, cx - a - X(17), cy + b - Y(26));
    Linie(c, cx + a, cy - b, cx + a - X(17), cy - b - Y(26));
    Linie(c, cx + a - X(15), cy - b - Y(24), cx - a - X(15), cy + b - Y(24));
}

// The four corners follow from a, the half-height h and the slant s. Unlike the rectangle, the
// outline is drawn before the area, because the flood fill needs a closed border.
void ZeichneRaute(const Zeichenflaeche& z, int m)
{
    Canvas& c = z.c();
    c.Grundzustand("MS Sans Serif", z.drucker ? 14 : FigurSchrift(14));
    HintergrundFuellen(z);
    const EckRahmen r = EckRahmenFuer(z, true);
    if (!r.gueltig)
        return;
    const int cx = r.cx, cy = r.cy, a = r.a, h = r.b, s = r.s;
    const auto X = [&](double v) { return Trunc(r.sX * v); };
    const auto Y = [&](double v) { return Trunc(r.sY * v); };
    const int dick = z.drucker ? 4 : 3;

    c.Pen = TPen{Rot(m == 2 || m == 5, clBlack), dick, psSolid};
    Linie(c, cx - a, cy + h, cx - a + s, cy - h);
    Linie(c, cx + a - s, cy + h, cx + a, cy - h);
    c.Pen = TPen{Rot(m == 1 || m == 5, clBlack), dick, psSolid};
    Linie(c, cx - a + s, cy - h, cx + a, cy - h);
    Linie(c, cx - a, cy + h, cx + a - s, cy + h);

    if (m == 4) {
        // The outline is all black here, the border of the fill.
        c.Brush = TBrush{clRed, bsSolid};
        // On screen the inside at this height reaches from about cx - 95 to cx + 74, so the start
        // point is well within the outline.
        c.FloodFill(cx, cy + 30, clBlack, fsBorder);
        c.Brush = TBrush{clBtnFace, bsSolid};
    }

    // Length L below.
    c.Pen = TPen{Rot(m == 1, clBlack), 1, psSolid};
    if (z.drucker)
        Beschriften(c, cx - X(35), cy + h + Y(9), "L");
    else
        Beschriften(c, cx - X(30), cy + h + Y(5), "L");
    Linie(c, cx - a, cy + h, cx - a, cy + h + Y(28));
    Linie(c, cx + a - s, cy + h, cx + a - s, cy + h + Y(28));
    Linie(c, cx - a, cy + h + Y(26), cx + a - s, cy + h + Y(26));

    // Width b, the height on L, on the right.
    c.Pen = TPen{Rot(m == 3, clBlack), m == 3 ? 2 : 1, psSolid};
    Beschriften(c, cx + a + X(13), cy - Y(10), "b");
    // The lower line starts at the bottom right corner, s further left than the upper one: 77
    // pixels long on screen against 27.
    Linie(c, cx + a - s, cy + h, cx + a + X(27), cy + h);
    Linie(c, cx + a, cy - h, cx + a + X(27), cy - h);
    Linie(c, cx + a + X(25), cy + h, cx + a + X(25), cy - h);

    // Side L1 along the left slant.
    c.Pen = TPen{Rot(m == 2, clBlack), 1, psSolid};
    // The offset of 22 left and 10 up is roughly square to the slant, which on screen runs 50
    // across and 140 up.
    Linie(c, cx - a, cy + h, cx - a - X(22), cy + h - Y(10));
    Linie(c, cx - a + s, cy - h, cx - a + s - X(22), cy - h - Y(10));
    Linie(c, cx - a + s - X(19), cy - h - Y(9), cx - a - X(19), cy + h - Y(9));
    Beschriften(c, cx - a - X(5), cy - Y(20), "L1");
}

}  // namespace cf
