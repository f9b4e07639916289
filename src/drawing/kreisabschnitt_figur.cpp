/*
 * Draws circle segments and sectors: a large dimensioned figure with a fixed angle of 90 degrees,
 * small figures that follow a given angle, and a fixed pair of segment and sector. The small
 * figures share one frame with centre, radius and chord ends, worked out once from the angle.
 * Areas are shown by flood fills, so the outline must first be closed in the colour that stops the
 * fill, and lines that would block it or be painted over come afterwards. After a fill the brush
 * colour goes back to clBtnFace.
 */
#include "drawing/kreisabschnitt_figur.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "drawing/n_eck_figur.h"

#include <cmath>

namespace cf {

namespace {

TColor Farbe(bool markiert) { return markiert ? clRed : clBlack; }

// The frame of the small figures and the chord ends of the angle.
struct Klein {
    int cx = 0, cy = 0, r = 0;
    // Half the chord and its distance from the centre, unrounded. k is a root and so never
    // negative: the chord never lies below the centre.
    double hx = 0, k = 0;
    QPoint L, R;
};

Klein KleinRahmen(const Zeichenflaeche& z, double alphaGrad)
{
    Klein f;
    f.cx = z.breite / 2;
    f.cy = z.hoehe / 2 + 5;
    // The radius follows the width alone and leaves 25 pixels at each side, 15 of them for the
    // centre lines. A width of 210 gives cx = 105 and r = 80. At 90 degrees hx and k are both
    // 56.57, so the chord runs from x = 49 to x = 161, 56 above the centre.
    f.r = f.cx - 25;
    f.hx = f.r * SinGrad(alphaGrad / 2);
    // hx never exceeds r; the guard keeps a rounding step from a NaN.
    f.k = std::sqrt(std::max(0.0, static_cast<double>(f.r) * f.r - f.hx * f.hx));
    f.L = QPoint(f.cx - Trunc(f.hx), f.cy - Trunc(f.k));
    f.R = QPoint(f.cx + Trunc(f.hx), f.cy - Trunc(f.k));
    return f;
}

void Linie(Canvas& c, QPoint a, QPoint b)
{
    c.MoveTo(a.x(), a.y());
    c.LineTo(b.x(), b.y());
}

void Bogen(Canvas& c, const Klein& f)
{
    // The arc runs counter-clockwise from the first point to the second. R before L gives the arc
    // above the chord; swapped, it would give the rest of the circle.
    c.Arc(f.cx - f.r, f.cy - f.r, f.cx + f.r, f.cy + f.r, f.R.x(), f.R.y(), f.L.x(), f.L.y());
}

void Kreis(Canvas& c, const Klein& f, int breite)
{
    c.Pen = TPen{clBlack, breite, psSolid};
    c.Ellipse(f.cx - f.r, f.cy - f.r, f.cx + f.r, f.cy + f.r);
}

void Mittellinien(Canvas& c, const Klein& f)
{
    c.Pen = TPen{clBlue, 1, psDashDot};
    c.MoveTo(f.cx - 15 - f.r, f.cy);
    c.LineTo(f.cx + f.r + 15, f.cy);
    c.MoveTo(f.cx, f.cy - 15 - f.r);
    c.LineTo(f.cx, f.cy + f.r + 15);
}

// The vertical centre line of the figures without an area: broken at the
// chord, so it does not run through the hatched circle's edge.
void MittellinienOhne(Canvas& c, const Klein& f)
{
    c.Pen = TPen{clBlue, 1, psDashDot};
    c.MoveTo(f.cx - 15 - f.r, f.cy);
    c.LineTo(f.cx + f.r + 15, f.cy);
    c.MoveTo(f.cx, f.cy + 15 + f.r);
    c.LineTo(f.cx, f.cy - Trunc(f.k) - 2);
    c.MoveTo(f.cx, f.cy - Trunc(f.k));
    c.LineTo(f.cx, f.cy - 15 - f.r);
}

void Schraffieren(Canvas& c, int x, int y, TColor rand)
{
    c.Brush.Color = clRed;
    c.Brush.Style = bsDiagCross;
    // The point must lie inside an outline closed in the colour rand, or the fill spreads across
    // the figure. Other colours do not stop it and are painted over.
    c.FloodFill(x, y, rand, fsBorder);
    c.Brush.Color = clBtnFace;
}

void Abschnitt(Canvas& c, const Klein& f, double alpha)
{
    Kreis(c, f, 3);
    Mittellinien(c, f);
    c.Pen = TPen{clBlack, 2, psSolid};
    Linie(c, f.L, QPoint(f.cx, f.cy));
    c.LineTo(f.R.x(), f.R.y());
    c.Pen = TPen{clRed, 2, psSolid};
    Linie(c, f.L, f.R);
    c.Pen = TPen{clRed, 1, psSolid};
    Bogen(c, f);
    // The start point lies two pixels below the top of the circle. With r = 80 and 20 degrees the
    // chord is at cy - 78, exactly that row, so there is no room left for a fill.
    if (alpha > 20) {
        Schraffieren(c, f.cx, f.cy - f.r + 2, clRed);
        // The red outline has served as the border and is now covered in black. From 178 degrees
        // the chord almost meets the radii: with r = 80 it is one pixel above the centre, hence
        // the thinner pen.
        c.Pen = TPen{clBlack, alpha >= 178 ? 1 : 2, psSolid};
        Linie(c, f.L, f.R);
        Bogen(c, f);
    } else {
        // Too thin to hatch: the black chord under the red arc shows the area.
        c.Pen = TPen{clBlack, 1, psSolid};
        Linie(c, f.L, f.R);
    }
}

void Ausschnitt(Canvas& c, const Klein& f, double alpha)
{
    Kreis(c, f, 3);
    Mittellinien(c, f);
    // Radii and arc together close the red outline that the fills below need.
    c.Pen = TPen{clRed, 2, psSolid};
    Linie(c, f.L, QPoint(f.cx, f.cy));
    c.LineTo(f.R.x(), f.R.y());
    c.Pen = TPen{clRed, 1, psSolid};
    Bogen(c, f);
    Schraffieren(c, f.cx + 1, f.cy - f.r + 6, clRed);
    // At 1.5 degrees and r = 80 the sector is only about 2 pixels wide at the arc. Up to there the
    // red outline stays as the mark instead of being redrawn in black.
    if (alpha > 1.5) {
        Schraffieren(c, f.cx, f.cy - f.r + 2, clRed);
        c.Pen = TPen{clBlack, alpha >= 178 ? 1 : 2, psSolid};
        Linie(c, f.L, QPoint(f.cx, f.cy));
        c.LineTo(f.R.x(), f.R.y());
        Bogen(c, f);
    }
}

void OhneAbschnitt(Canvas& c, const Klein& f, double alpha)
{
    Kreis(c, f, 2);
    c.Pen = TPen{clBlack, alpha <= 10 ? 1 : 2, psSolid};
    Linie(c, f.L, f.R);
    Schraffieren(c, f.cx + 5, f.cy + f.r - 2, clBlack);
    Schraffieren(c, f.cx + 5, f.cy + 5, clBlack);
    // The centre lines follow the hatching, which would paint over them.
    MittellinienOhne(c, f);
    // The radii come only now. They are black like the border, so drawn earlier they would cut off
    // the triangle below the chord and keep it unhatched.
    c.Pen = TPen{clBlack, 1, psSolid};
    Linie(c, f.L, QPoint(f.cx, f.cy));
    c.LineTo(f.R.x(), f.R.y());
    if (alpha <= 5) {
        // A segment this thin would close the circle's edge with the chord:
        // erase both and draw the chord one pixel lower.
        c.Pen = TPen{clBtnFace, 1, psSolid};
        Linie(c, f.L, f.R);
        Bogen(c, f);
        c.Pen = TPen{clBlack, 1, psSolid};
        // With r = 80 and 5 degrees hx truncates to 3 and k to 79, so the new chord runs from cx -
        // 2 to cx + 2 at cy - 78.
        c.MoveTo(f.cx - Trunc(f.hx) + 1, f.cy - Trunc(f.k) + 1);
        c.LineTo(f.cx + Trunc(f.hx) - 1, f.cy - Trunc(f.k) + 1);
    }
}

void OhneAusschnitt(Canvas& c, const Klein& f, double alpha)
{
    Kreis(c, f, 2);
    c.Pen = TPen{clBlack, alpha <= 10 ? 1 : 2, psSolid};
    // Here the radii are the border of the hatching, so they must precede the fill, which starts
    // near the bottom of the circle and leaves the sector empty.
    Linie(c, f.L, QPoint(f.cx, f.cy));
    c.LineTo(f.R.x(), f.R.y());
    c.Pen = TPen{clBlack, 1, psSolid};
    Bogen(c, f);
    Schraffieren(c, f.cx - 2, f.cy + f.r - 7, clBlack);
    MittellinienOhne(c, f);
}

}  // namespace

// The markings are 1 radius, 2 centre angle, 3 chord, 4 arc and 5 height; any other value leaves
// all of them black.
void ZeichneKreisabschnitt(const Zeichenflaeche& z, int markierung)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    KreisRahmen k = KreisRahmenFuer(z, 130, z.breite / 2, z.hoehe / 2);
    if (!k.gueltig)
        return;
    // This replaces the frame's vertical centre and must happen before cy is copied below.
    if (z.drucker)
        k.cy = DruckY(65);
    const int cx = k.cx, cy = k.cy, R = k.R, Rv = k.Rv;
    const double sX = k.sX, sY = k.sY, aspect = k.aspect;
    const int L = Trunc(40 * sX);
    const int Lv = Trunc(L * aspect);
    // The chord ends lie 45 degrees to either side of the vertical. With R = 130 and an aspect of
    // 1 they are 91 pixels across and 91 up.
    const int xL = cx - Trunc(SinGrad(45) * R);
    const int xR = cx + Trunc(SinGrad(45) * R);
    const int yc = cy - Trunc(SinGrad(45) * R * aspect);
    const int dick = z.drucker ? 1 : 0;  // the printer draws one pixel wider

    c.Pen = TPen{clBlack, 3 + dick, psSolid};
    // The ellipse goes first, since its fill would cover lines already drawn inside it.
    c.Ellipse(cx - R, cy - Rv, cx + R, cy + Rv);

    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(cx - Trunc(30 * sX) - R, cy);
    c.LineTo(cx + Trunc(30 * sX) + R, cy);
    c.MoveTo(cx, cy - Trunc(30 * sY) - Rv);
    c.LineTo(cx, cy + Trunc(30 * sY) + Rv);

    c.Pen = TPen{clBlack, 2 + dick, psSolid};
    c.MoveTo(xL, yc);
    c.LineTo(cx, cy);
    c.LineTo(xR, yc);

    // Radius.
    c.Pen = TPen{Farbe(markierung == 1), 2, psSolid};
    c.Font.Name = "Arial";
    c.Font.SetSize(FigurSchrift(12));
    c.Font.Style = fsBold;
    Beschriften(c, cx + Trunc(40 * sX), cy + Trunc(40 * sY), "r");
    c.Font.Style = 0;
    c.MoveTo(cx, cy);
    // The radius points down to the right, 60 degrees below the horizontal, clear of the sector
    // above.
    c.LineTo(cx + Trunc(SinGrad(30) * R), cy + Trunc(SinGrad(60) * R * aspect));

    // Centre angle.
    c.Pen = TPen{Farbe(markierung == 2), 2 + dick, psSolid};
    c.Arc(cx - L, cy - Lv, cx + L, cy + Lv, cx + Trunc(SinGrad(45) * L), cy - Trunc(SinGrad(45) * L * aspect),
          cx - Trunc(SinGrad(45) * L), cy - Trunc(SinGrad(45) * L * aspect));
    // In the Symbol font the letter a appears as the Greek alpha.
    c.Font.Name = "Symbol";
    c.Font.SetSize(FigurSchrift(14));
    Beschriften(c, cx - Trunc(7 * sX), cy - Trunc(35 * sY), "a");

    // Chord.
    c.Pen = TPen{Farbe(markierung == 3), 2 + dick, psSolid};
    c.MoveTo(xL, yc);
    c.LineTo(xR, yc);
    c.Font.Name = "Arial";
    c.Font.SetSize(FigurSchrift(12));
    c.Font.Style = fsBold;
    Beschriften(c, cx - Trunc(17 * sX), yc - Trunc(20 * sY), "s");
    c.Font.Style = 0;

    // Arc: the segment's arc over the circle, and its dimension arc.
    const TColor bogen = Farbe(markierung == 4);
    c.Pen = TPen{bogen, 3 + dick, psSolid};
    c.Arc(cx - R, cy - Rv, cx + R, cy + Rv, xR, yc, xL, yc);
    c.Font.Style = fsBold;
    Beschriften(c, cx - Trunc(7 * sX), cy - Rv - Trunc(45 * sY), "b");
    c.Font.Style = 0;
    c.Pen = TPen{bogen, 1, psSolid};
    c.MoveTo(xR, yc);
    c.LineTo(xR, yc - Trunc(34 * sY));
    c.MoveTo(xL, yc);
    c.LineTo(xL, yc - Trunc(34 * sY));
    const int d27 = Trunc(27 * sY);
    // This is the circle's arc moved up by d27, so its end points move with it. The extension
    // lines reach 34, a little past it.
    c.Arc(cx - R, cy - Rv - d27, cx + R, cy + Rv - d27, xR, yc - d27, xL, yc - d27);

    // Height.
    const bool hoehe = markierung == 5;
    c.Pen = TPen{Farbe(hoehe), hoehe ? 2 : 1, psSolid};
    c.Font.Style = fsBold;
    Beschriften(c, cx - R - Trunc(19 * sX), cy - Rv + Trunc(10 * sY), "h");
    c.Font.Style = 0;
    const int xMass = cx - R - Trunc(6 * sX);
    // When marked, the line starts at the middle of the chord and so covers its left half in red.
    c.MoveTo(hoehe ? cx : xL, yc);
    c.LineTo(cx - R - Trunc(10 * sX), yc);
    c.MoveTo(cx, cy - Rv);
    c.LineTo(cx - R - Trunc(10 * sX), cy - Rv);
    c.MoveTo(xMass, yc);
    c.LineTo(xMass, cy - Rv);
}

void ZeichneKreisabschnittKlein(const Zeichenflaeche& z, KreisabschnittKlein art, double alphaGrad)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    // The negated comparison also rejects NaN. The background is already filled, so a rejected
    // angle leaves an empty figure.
    if (!(alphaGrad > 0) || !std::isfinite(alphaGrad))
        return;
    const Klein f = KleinRahmen(z, alphaGrad);
    switch (art) {
    case KreisabschnittKlein::Abschnitt: Abschnitt(c, f, alphaGrad); break;
    case KreisabschnittKlein::Ausschnitt: Ausschnitt(c, f, alphaGrad); break;
    case KreisabschnittKlein::OhneAbschnitt: OhneAbschnitt(c, f, alphaGrad); break;
    case KreisabschnittKlein::OhneAusschnitt: OhneAusschnitt(c, f, alphaGrad); break;
    }
}

void ZeichneDoppelKreisabschnitt(const Zeichenflaeche& z)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    constexpr int r = 50;
    constexpr int d = 35;  // Trunc(sqrt(r² / 2)): the chord ends at 45 degrees
    const int mx = z.breite / 2;
    for (const bool abschnitt : {true, false}) {
        // The centres lie at a quarter and three quarters of the height: 75 and 225 for 300. The
        // centre lines reach 65 up and down, so they fit from a height of 260.
        const int my = abschnitt ? z.hoehe / 4 : z.hoehe / 4 + z.hoehe / 2;
        c.Pen = TPen{clBlack, 3, psSolid};
        c.Ellipse(mx - r, my - r, mx + r, my + r);
        c.Pen = TPen{clBlue, 1, psDashDot};
        c.MoveTo(mx - 65, my);
        c.LineTo(mx + 65, my);
        c.MoveTo(mx, my - 65);
        c.LineTo(mx, my + 65);
        // For the sector the radii are part of the red border; for the segment they stay black and
        // the chord closes it.
        c.Pen = TPen{abschnitt ? clBlack : clRed, 2, psSolid};
        c.MoveTo(mx - d, my - d);
        c.LineTo(mx, my);
        c.LineTo(mx + d, my - d);
        if (abschnitt) {
            c.Pen = TPen{clRed, 2, psSolid};
            c.MoveTo(mx - d, my - d);
            c.LineTo(mx + d, my - d);
        }
        c.Pen = TPen{clRed, 3, psSolid};
        c.Arc(mx - r, my - r, mx + r, my + r, mx + d, my - d, mx - d, my - d);
        c.Brush = TBrush{clRed, bsSolid};
        // The start point, 45 above the centre, lies between the chord at 35 and the arc at 50, so
        // it is inside both areas.
        c.FloodFill(mx, my - 45, clRed, fsBorder);
        // Without this the second circle would be filled red by its own Ellipse call.
        c.Brush.Color = clBtnFace;
    }
}

}  // namespace cf
