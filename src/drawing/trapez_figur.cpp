/*
 * Draws the labelled trapeze for screen or paper. TrapezZeichnen first fills a Rahmen with half
 * sizes, centre and scale for the target, then draws angle labels, outline and dimension lines
 * from it. Each part gets its colour through Rot and Farbe just before it is drawn, and the
 * hatching comes last because it needs the finished outline as its border. On paper the marked
 * number stays 0, so everything comes out black.
 */
#include "drawing/trapez_figur.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"

#include <cmath>
#include <initializer_list>

namespace cf {

namespace {

// The figure's positions round half to even, as the floating-point unit does
// by default.
int Rund(double v) { return Trunc(std::nearbyint(v)); }

// The measures of one drawing call in device pixels: W and H are half of the long side and half of
// the height, T1 and T2 the distances from cx to the left and right end of the top side. The
// canvas is only referenced and must outlive the object.
struct Rahmen {
    Canvas& c;
    int markiert = 0;
    int W = 0, H = 0, cx = 0, cy = 0;
    double sx = 1, sy = 1;
    int T1 = 0, T2 = 0;

    // On screen the scale is 1 and offsets pass unchanged; on paper 2.9 units make a millimetre,
    // so 30 becomes about 10.3 mm.
    int X(double k) const { return Rund(k * sx); }
    int Y(double k) const { return Rund(k * sy); }

    // True when the marked number is in the list, so a line shared by two dimensions reacts to
    // either. The lists used here start at 1, so 0 marks nothing.
    bool Rot(std::initializer_list<int> nummern) const
    {
        for (int n : nummern)
            if (n == markiert)
                return true;
        return false;
    }

    // The pen's colour; a label takes the colour of its lines.
    void Farbe(bool rot)
    {
        c.Pen.Color = rot ? clRed : clBlack;
        c.Font.Color = c.Pen.Color;
    }

    void Linie(int x1, int y1, int x2, int y2)
    {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }
};

}  // namespace

void TrapezZeichnen(const Zeichenflaeche& z, const TrapezSkizze& s)
{
    Canvas& c = z.c();
    Rahmen r{c};
    if (z.drucker) {
        r.W = Rund(40 * G.DruckerPixelMmX);
        r.H = Rund(25 * G.DruckerPixelMmY);
        r.cx = Rund(50 * G.DruckerPixelMmX);
        r.cy = Rund(50 * G.DruckerPixelMmY);
        r.sx = G.DruckerPixelMmX / 2.9;
        r.sy = G.DruckerPixelMmY / 2.9;
    } else {
        r.markiert = s.markierung;
        r.W = 110;
        r.H = 70;
        r.cx = z.breite / 2;
        r.cy = z.hoehe / 2;
    }
    const int W = r.W, H = r.H, cx = r.cx, cy = r.cy;
    if (s.art == 0) {
        // With W = 110 on screen T1 is 82 (82.5 rounded to even) and T2 is 55, so the top side
        // sits left of centre; the isosceles variant gets 77 on both sides.
        r.T1 = Rund(0.75 * W);
        r.T2 = Rund(0.5 * W);
    } else {
        r.T1 = r.T2 = Rund(0.7 * W);
    }
    const int T1 = r.T1, T2 = r.T2;
    // Can be true on screen only. Angle labels and the Lm line are then left out, because the
    // hatching would run over them.
    const bool flaeche = r.markiert == 5;
    // Paper shows the angles and the runs only with the print form's option.
    const bool winkel = z.drucker ? s.druckOptionen : !flaeche;
    const bool strecken = !z.drucker || s.druckOptionen;

    c.Grundzustand("Arial", FigurSchrift(10));
    HintergrundFuellen(z);

    const double mmX = G.DruckerPixelMmX, mmY = G.DruckerPixelMmY;
    if (winkel) {
        r.Farbe(r.Rot({6}));
        if (z.drucker)
            c.TextOut(cx - W + Rund(2 * mmX), cy + H - Rund(5 * mmY), "Alpha");
        else
            c.TextOut(cx - W + 6, cy + H - 17, "Alpha");
        r.Farbe(r.Rot({7}));
        if (z.drucker)
            c.TextOut(cx + W - Rund(10.5 * mmX), cy + H - Rund(5 * mmY), "Beta");
        else
            c.TextOut(cx + W - 35, cy + H - 17, "Beta");
        r.Farbe(r.Rot({8}));
        if (z.drucker)
            c.TextOut(cx + T2 - Rund(13 * mmX), cy - H + Rund(mmY), "Gamma");
        else
            c.TextOut(cx + T2 - 47, cy - H + 1, "Gamma");
        r.Farbe(r.Rot({9}));
        if (z.drucker)
            c.TextOut(cx - T1 + r.X(3), cy - H + Rund(mmY), "Delta");
        else
            c.TextOut(cx - T1 + 3, cy - H + 1, "Delta");
    }

    // The outline D - A - B - C - D.
    const QPoint A(cx - W, cy + H), B(cx + W, cy + H), C(cx + T2, cy - H), D(cx - T1, cy - H);
    c.Pen.Width = z.drucker ? 4 : 3;
    c.Pen.Style = psSolid;
    // The pen position runs on while the colour changes from side to side: the slanted sides turn
    // red for the area alone, the bottom also for L1 and the top also for L2.
    c.MoveTo(D.x(), D.y());
    r.Farbe(r.Rot({5}));
    c.LineTo(A.x(), A.y());
    r.Farbe(r.Rot({1, 5}));
    c.LineTo(B.x(), B.y());
    r.Farbe(r.Rot({5}));
    c.LineTo(C.x(), C.y());
    r.Farbe(r.Rot({2, 5}));
    c.LineTo(D.x(), D.y());

    if (!flaeche) {
        const bool rot = r.Rot({3});
        c.Pen.Width = 1;
        c.Pen.Style = rot ? psSolid : psDash;
        r.Farbe(rot);
        c.Font.SetSize(FigurSchrift(10));
        c.TextOut(cx - r.X(8), cy - r.Y(15), "Lm");
        // Half way up, a slanted side lies at the mean of its two ends: with W 110 and T1 82 the
        // line starts at cx - 96.
        r.Linie(cx - Rund((W + T1) / 2.0), cy, cx + Rund((W + T2) / 2.0), cy);
    }

    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Font.SetSize(FigurSchrift(12));
    const int unten = cy + H, oben = cy - H;

    r.Farbe(r.Rot({1}));
    c.TextOut(cx - r.X(8), unten + r.Y(13), "L1");
    r.Linie(A.x(), A.y(), A.x(), unten + r.Y(32));
    r.Linie(B.x(), B.y(), B.x(), unten + r.Y(32));
    r.Linie(cx + W, unten + r.Y(30), cx - W, unten + r.Y(30));

    r.Farbe(r.Rot({2}));
    // The label follows the middle of the top side: with T1 82 and T2 55 that is cx - 82 + 68 = cx
    // - 14, less 6 units for the text.
    c.TextOut(cx - T1 + Rund((T1 + T2) / 2.0) - r.X(6), oben - r.Y(47), "L2");
    r.Linie(cx + T2, oben - r.Y(30), cx - T1, oben - r.Y(30));
    // The extension line at C also bounds X2, and the one at D bounds X1, so each reacts to two
    // numbers.
    r.Farbe(r.Rot({2, 11}));
    r.Linie(C.x(), C.y(), C.x(), oben - r.Y(32));
    r.Farbe(r.Rot({2, 10}));
    r.Linie(D.x(), D.y(), D.x(), oben - r.Y(32));

    r.Farbe(r.Rot({4}));
    c.TextOut(cx + W + r.X(30), cy - r.Y(6), "b");
    r.Linie(C.x(), C.y(), cx + W + r.X(27), C.y());
    r.Linie(B.x(), B.y(), cx + W + r.X(27), B.y());
    r.Linie(cx + W + r.X(25), oben, cx + W + r.X(25), unten);

    if (strecken) {
        r.Farbe(r.Rot({10}));
        c.TextOut(cx - W + (W - T1) / 4, oben - r.Y(47), "X1");
        r.Linie(cx - W, oben - r.Y(32), A.x(), A.y());
        r.Linie(cx - T1, oben - r.Y(30), cx - W, oben - r.Y(30));

        r.Farbe(r.Rot({11}));
        c.TextOut(cx + W - (W - T2) / 2 - r.X(5), oben - r.Y(47), "X2");
        // Drawn in two pieces with a gap around the height of the top side, where the extension
        // line of b passes through.
        r.Linie(cx + W, oben + r.Y(2), B.x(), B.y());
        r.Linie(cx + W, oben - r.Y(32), cx + W, oben - r.Y(2));
        r.Linie(cx + T2, oben - r.Y(30), cx + W, oben - r.Y(30));
    }

    if (flaeche) {
        // The whole outline is red: the inside is hatched up to it.
        c.Brush = TBrush{clRed, bsDiagCross};
        // The fill spreads from this inner point until it meets red, so the outline must be closed
        // and wholly red by now.
        c.FloodFill(cx, cy + 10, clRed, fsBorder);
        c.Brush = TBrush{clBtnFace, bsSolid};
    }
}

}  // namespace cf
