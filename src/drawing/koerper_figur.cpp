/*
 * Draws seven labelled sketches of solid bodies, on screen or on the printer, with the part named
 * by a marker number in red. Each drawing function builds a Rahmen, which resets the canvas, and
 * calls Setzen for scale and centre before it works out any point. Corners and radii are then
 * plain pixel numbers on screen and scaled units on the printer. Lines are painted over one
 * another, so the order of the blocks decides what stays visible, and hatching or filling comes
 * before the edges and dimensions that must lie on top. The marker numbers have their own meaning
 * in each function; a number that is in none of its lists leaves the body unmarked.
 */
#include "drawing/koerper_figur.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"

#include <QPoint>

#include <initializer_list>

namespace cf {

namespace {

// One call's frame: scales (1 on screen), centre, and the canvas with the
// body's pen rules.
struct Rahmen {
    // Both references must outlive the frame, which is a local variable of one drawing call.
    const Zeichenflaeche& z;
    Canvas& c;
    int markierung;
    // Pixels per sketch unit. Setzen changes them for the printer only; on screen they stay 1, so
    // X(20) is 20 pixels.
    double sX = 1.0;
    double sY = 1.0;
    int cx = 0;
    int cy = 0;

    // The canvas is reset first, so nothing of an earlier figure's pen or font carries over. Bold
    // is set after the reset and holds for the labels until Ende.
    Rahmen(const Zeichenflaeche& flaeche, int marker) : z(flaeche), c(flaeche.c()), markierung(marker)
    {
        c.Grundzustand("Arial", z.drucker ? 12 : FigurSchrift(12));
        c.Font.Style = fsBold;
    }

    // Screen: centre of the box, raised by 'hoeher'. Printer: 'n' units are
    // kx by ky millimetres, the centre at (mmX, mmY).
    void Setzen(int hoeher, double n, double kx, double ky, double mmX, double mmY)
    {
        // With 10 printer pixels per millimetre, the pyramid's n = 140 and kx = 40 give sX = 10 *
        // 40 / 140 = 2.857, so an edge of 140 units becomes about 400 pixels, which is 40 mm.
        if (z.drucker) {
            sX = G.DruckerPixelMmX * kx / n;
            sY = G.DruckerPixelMmY * ky / n;
            cx = Trunc(G.DruckerPixelMmX * mmX);
            cy = Trunc(G.DruckerPixelMmY * mmY);
        } else {
            // Only the screen gets a background. The fill covers the whole drawing, so Setzen has
            // to run before the first line.
            cx = z.breite / 2;
            cy = z.hoehe / 2 - hoeher;
            HintergrundFuellen(z);
        }
    }

    // Unit lengths in pixels, cut toward zero. The result is a distance, not a position: the
    // caller adds it to a point of the body.
    int X(double k) const { return Trunc(sX * k); }
    int Y(double k) const { return Trunc(sY * k); }

    // True if the current marker is in the list. A line shared by a dimension and the whole body
    // names both numbers, so either turns it red.
    bool Rot(std::initializer_list<int> marker) const
    {
        for (int m : marker)
            if (m == markierung)
                return true;
        return false;
    }

    // A pen of the body: solid or dotted, red or black, the width on screen
    // and on the printer.
    void Stift(bool rot, int bildschirm, int drucker, TPenStyle stil = psSolid)
    {
        // Replaces the whole pen, so colour, width and style of the previous call are gone. Every
        // change of any of them needs a new call.
        c.Pen = TPen{rot ? clRed : clBlack, z.drucker ? drucker : bildschirm, stil};
    }
    void Achse(bool rot = false) { c.Pen = TPen{rot ? clRed : clBlue, 1, psDashDot}; }

    // Leaves the pen position at b. KegelstumpfZeichnen continues its outline from there with
    // LineTo.
    void Linie(QPoint a, QPoint b)
    {
        c.MoveTo(a.x(), a.y());
        c.LineTo(b.x(), b.y());
    }
    // Needs at least one point, as the first is read without a test. The path is not closed by
    // itself: a closed outline repeats its first point at the end.
    void Zug(std::initializer_list<QPoint> punkte)
    {
        const QPoint* p = punkte.begin();
        c.MoveTo(p->x(), p->y());
        for (++p; p != punkte.end(); ++p)
            c.LineTo(p->x(), p->y());
    }
    void Text(int x, int y, const char* text, bool rot)
    {
        c.Font.Color = rot ? clRed : clBlack;
        c.TextOut(x, y, text);
    }

    // An area: red hatching from a point inside up to its outline's colour,
    // then the brush of the background again.
    void Schraffieren(int x, int y, TColor rand)
    {
        // Only the colour `rand` stops the fill; it runs across every other colour. The outline
        // must therefore already stand, closed and solid, in exactly that colour, and (x, y) must
        // lie inside it.
        c.Brush = TBrush{clRed, bsDiagCross};
        c.FloodFill(x, y, rand, fsBorder);
        c.Brush = TBrush{clBtnFace, bsSolid};
    }

    // Ellipse halves of the box: the back one runs from the right end over
    // the top to the left end, the front one from the left end under the
    // bottom to the right end.
    void HintereHaelfte(int x1, int y1, int x2, int y2)
    {
        // Arc runs counter-clockwise from the first point to the second, so swapping the two end
        // points is all that separates the back half from the front half.
        const int ym = (y1 + y2) / 2;
        c.Arc(x1, y1, x2, y2, x2, ym, x1, ym);
    }
    void VordereHaelfte(int x1, int y1, int x2, int y2)
    {
        const int ym = (y1 + y2) / 2;
        c.Arc(x1, y1, x2, y2, x1, ym, x2, ym);
    }

    // The height dimension left of the body: extension lines at the base and
    // the top, "h", the dimension line.
    void HoehenMass(int x0, int yb, int yt, bool rot)
    {
        // The label hangs on cy and not on the middle between yb and yt, so it does not follow if
        // a body is moved against the centre. The extension lines reach 3 units beyond the
        // dimension line.
        Stift(rot, 1, 1);
        Linie({x0 - X(20), yb}, {x0, yb});
        Linie({x0 - X(20), yt}, {x0, yt});
        Text(x0 - X(28), cy + Y(20), "h", rot);
        Linie({x0 - X(17), yt}, {x0 - X(17), yb});
    }

    // The base's dimensions of a box-shaped body: "a" below the front edge
    // F1-F2, "b" beside the side edge F2-B2 of depth b. The edges also turn
    // red with the body's own marker.
    void GrundMasse(QPoint F1, QPoint F2, QPoint B2, int b, int koerperMarke)
    {
        // a is taken from the corners, while b has to be passed in, because the drawn side edge is
        // shortened by Tiefe.
        const int x0 = F1.x(), y0 = F1.y(), a = F2.x() - F1.x();
        Text(x0 + a / 2, y0 + Y(4), "a", Rot({1}));
        Stift(Rot({1, koerperMarke}), 3, 4);
        Linie(F1, F2);
        Stift(Rot({1}), 1, 1);
        Linie(F1, {x0, y0 + Y(25)});
        Linie(F2, {x0 + a, y0 + Y(25)});
        Linie({x0, y0 + Y(22)}, {x0 + a, y0 + Y(22)});

        // The side edge's midpoint lies 0.2 * b across and up from F2, hence b / 5. With b = 120
        // that is 24 each way, and the label starts 36 to the right of F2 and 20 above it, just
        // beside the midpoint.
        Text(x0 + a + b / 3 - X(4), y0 - b / 5 + Y(4), "b", Rot({2}));
        Stift(Rot({2, koerperMarke}), 2, 3);
        Linie(B2, F2);
        Stift(Rot({2}), 1, 1);
        // The side edge climbs at 45 degrees to the right, so an equal step right and down leaves
        // it at a right angle. The dimension line sits at 20, the extension lines end at 23.
        const QPoint weg23(X(23), Y(23)), weg20(X(20), Y(20));
        Linie(F2, F2 + weg23);
        Linie(B2, B2 + weg23);
        Linie(F2 + weg20, B2 + weg20);
    }

    // Only the bold style is taken back; pen, brush and font colour stay as last set. Call it
    // after the last label.
    void Ende() { c.Font.Style = 0; }
};

// The oblique view: an edge running back is drawn with 0.4 of its length across and the same
// amount up. A depth of 120 becomes 48 right and 48 up.
int Tiefe(int v) { return Trunc(v * 0.4); }

}  // namespace

// Markers: 1 a, 2 b, 3 h, 4 s, 5 the base area, 6 all edges with the base diagonals.
void ZeichnePyramide(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(0, 140, 40, 40, 55, 60);
    const int a = z.drucker ? Trunc(140 * r.sX) : 140;
    const int b = z.drucker ? Trunc(120 * r.sX) : 120;
    const int h = z.drucker ? Trunc(140 * r.sY) : 140;
    // Centres the full drawn width, front edge plus the shift of the back edge. On screen that is
    // (140 + 48) / 2 = 94 left of the centre.
    const int x0 = r.cx - Trunc((a + b * 0.4) / 2.0);
    const int y0 = r.cy + h / 2;
    const QPoint F1(x0, y0), F2(x0 + a, y0);
    const QPoint B1(x0 + Tiefe(b), y0 - Tiefe(b)), B2(x0 + a + Tiefe(b), y0 - Tiefe(b));
    // The apex stands over the middle of the base: x0 + 70 + 24 is x0 + 94, which is cx again.
    const QPoint S(x0 + a / 2 + Trunc(b / 2.0 * 0.4), y0 - h - Tiefe(b));
    const QPoint M(x0 + a + Trunc(b / 2.0 * 0.4), y0 - Trunc(b / 2.0 * 0.4));
    Canvas& c = r.c;

    r.Achse();
    // The axis starts a little below the base's centre and ends above the apex: on screen 12
    // pixels beyond each.
    const int ax = x0 + a / 2 + Trunc((b / 2) * 0.4);
    r.Linie({ax, y0 - Trunc((b / 2) * 0.2)}, {ax, y0 - h - Trunc(b * 0.5)});

    // The outline is drawn solid red to hold the fill. The edges below then go over it in black,
    // since 5 is in none of their lists.
    if (markierung == 5) {
        c.Pen = TPen{clRed, 1, psSolid};
        r.Zug({B2, B1, F1, F2, B2});
        // From a point in device pixels, on the printer as on screen.
        r.Schraffieren(x0 + 20, y0 - 10, clRed);
    }

    // Dotted lines are those hidden by the body: the two rear base edges, the base diagonals and
    // the rear left side edge.
    r.Stift(r.Rot({6}), 1, 1, psDot);
    r.Zug({B2, B1, F1});
    r.Linie(F1, B2);
    r.Linie(F2, B1);
    r.Linie(B1, S);

    r.GrundMasse(F1, F2, B2, b, 6);

    r.Text(r.cx + a / 3, r.cy - h / 2, "s", r.Rot({4}));
    r.Stift(r.Rot({4, 6}), 2, 3);
    r.Linie(B2, S);

    r.Text(x0 - r.X(33), r.cy - h / 3, "h", r.Rot({3}));
    r.Stift(r.Rot({3}), 1, 1);
    // The height is taken between the apex and M, the midpoint of the right base edge, whose level
    // equals that of the base's centre.
    r.Linie(S, {x0 - r.X(25), S.y()});
    r.Linie(M, {x0 - r.X(25), M.y()});
    r.Linie({x0 - r.X(22), M.y()}, {x0 - r.X(22), S.y()});

    r.Stift(r.Rot({6}), 2, 3);
    r.Zug({F1, S, F2});
    r.Ende();
}

// Markers: 1 a, 2 b, 3 h, 4 the space diagonal D, 5 all edges.
void ZeichnePrisma(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(0, 145, 50, 40, 60, 55);
    // The printed block is shorter in proportion than the one on screen.
    const int a = z.drucker ? Trunc(145 * r.sX) : 200;
    const int b = z.drucker ? Trunc(100 * r.sX) : 100;
    const int h = z.drucker ? Trunc(110 * r.sY) : 110;
    const int x0 = r.cx - Trunc((a + b * 0.4) / 2.0);
    const int y0 = r.cy + h / 2 + r.Y(30);
    const QPoint F1(x0, y0), F2(x0 + a, y0);
    const QPoint B1(x0 + Tiefe(b), y0 - Tiefe(b)), B2(x0 + a + Tiefe(b), y0 - Tiefe(b));
    // The upper corners are the lower ones moved by this vector, so a changed h needs no other
    // edit.
    const QPoint hoch(0, -h);
    const QPoint F1o = F1 + hoch, F2o = F2 + hoch, B1o = B1 + hoch, B2o = B2 + hoch;
    const bool volumen = r.Rot({5});

    r.Stift(volumen, 1, 1, psDot);
    r.Zug({B2, B1, F1});
    r.Linie(B1, B1o);

    // The front left upright and the two visible base edges are left out here. They are drawn
    // further down with the dimensions h, a and b, whose markers also colour them.
    r.Stift(volumen, 3, 4);
    r.Zug({B2, B2o, B1o});
    r.Stift(volumen, 2, 3);
    r.Linie(B1o, F1o);
    r.Stift(volumen, 3, 4);
    r.Linie(F1o, F2o);
    r.Stift(volumen, 2, 3);
    r.Linie(F2o, B2o);
    r.Stift(volumen, 3, 4);
    r.Linie(F2, F2o);

    r.Text(x0 - r.X(35), r.cy + r.Y(17), "h", r.Rot({3}));
    r.Stift(r.Rot({3}), 1, 1);
    r.Linie(F1o, {x0 - r.X(25), F1o.y()});
    r.Linie(F1, {x0 - r.X(25), y0});
    r.Linie({x0 - r.X(22), y0}, {x0 - r.X(22), y0 - h});
    r.Stift(r.Rot({3, 5}), 3, 4);
    r.Linie(F1, F1o);

    // The diagonal runs from the lower front right corner to the upper rear left one. On screen
    // these lie at cx + 80, cy + 85 and cx - 80, cy - 65, so its middle is at cx, cy + 10 and the
    // label starts 15 above it.
    r.Text(r.cx, r.cy - r.Y(5), "D", r.Rot({4}));
    r.Stift(r.Rot({4}), 1, 1, psDot);
    r.Linie(F2, B1o);

    r.GrundMasse(F1, F2, B2, b, 5);
    r.Ende();
}

// Markers: 1 D, 2 h, 3 the base area, 4 the whole body.
void ZeichneZylinder(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(40, 60, 25, 25, 60, 35);
    const int R = z.drucker ? Trunc(60 * r.sX) : 60;
    const int H = z.drucker ? Trunc(100 * r.sY) : 120;
    const int e = z.drucker ? Trunc(15 * r.sY) : 15;
    const int cx = r.cx;
    const int x0 = cx - R;
    // The base lies 30 units lower than centring would put it. On screen this works against the 40
    // pixels that Setzen raised the centre.
    const int yb = r.cy + H / 2 + r.Y(30);
    const int yt = yb - H;
    Canvas& c = r.c;

    r.Stift(r.Rot({3, 4}), 1, 1, psDot);
    r.HintereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
    r.Stift(r.Rot({3, 4}), 2, 3);
    r.VordereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
    // The front half is already solid red under this marker, so only the dotted back half is drawn
    // again to close the border.
    if (markierung == 3) {
        // A dotted border would let the hatching run out of the area.
        c.Pen = TPen{clRed, 1, psSolid};
        r.HintereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
        r.Schraffieren(cx - 5, yb, clRed);
    }

    r.Achse();
    r.Linie({cx, yb + e + r.Y(4)}, {cx, yt - e - r.Y(4)});
    // The two horizontal centre lines lie at the levels between which h is measured and turn red
    // with it.
    r.Achse(r.Rot({2}));
    r.Linie({cx - R, yb}, {cx + R, yb});
    r.Linie({cx - R, yt}, {cx + R, yt});

    r.Stift(r.Rot({4}), 2, 3);
    r.HintereHaelfte(x0, yt - e, x0 + 2 * R, yt + e);
    r.Stift(r.Rot({4}), 2, 2);
    r.VordereHaelfte(x0, yt - e, x0 + 2 * R, yt + e);

    r.Stift(r.Rot({1, 4}), 2, 3);
    r.Linie({x0, yb}, {x0, yt});
    r.Linie({x0 + 2 * R, yb}, {x0 + 2 * R, yt});

    if (z.drucker)
        r.Text(cx - r.X(5), yb + e + r.Y(11), "D", r.Rot({1}));
    else
        r.Text(cx - 5, yb + e + 9, "D", r.Rot({1}));
    r.Stift(r.Rot({1}), 1, 1);
    r.Linie({x0, yb + e + r.Y(28)}, {x0, yb});
    r.Linie({x0 + 2 * R, yb + e + r.Y(28)}, {x0 + 2 * R, yb});
    r.Linie({x0, yb + e + r.Y(25)}, {x0 + 2 * R, yb + e + r.Y(25)});

    r.HoehenMass(x0, yb, yt, r.Rot({2}));
    r.Ende();
}

// Markers: 1 outer diameter D, 2 inner diameter d, 3 h, 4 the whole body.
void ZeichneHohlzylinder(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(40, 70, 25, 25, 60, 52);
    const int R = z.drucker ? Trunc(70 * r.sX) : 70;
    const int ri = z.drucker ? Trunc(40 * r.sX) : 40;
    const int H = z.drucker ? Trunc(100 * r.sY) : 120;
    // 70 / 4 is an integer division on both paths and gives 17, before any scaling.
    const int e = z.drucker ? Trunc((70 / 4) * r.sY) : R / 4;
    const int ei = ri / 4;
    const int cx = r.cx;
    const int x0 = cx - R;
    const int yb = r.cy + H / 2 + r.Y(30);
    const int yt = yb - H;

    r.Achse();
    r.Linie({cx, yb + e + 4}, {cx, yt - e - r.Y(4)});
    r.Achse(r.Rot({3}));
    r.Linie({cx - R, yb}, {cx + R, yb});
    r.Linie({cx - R, yt}, {cx + R, yt});

    r.Stift(r.Rot({4}), 1, 1, psDot);
    r.HintereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
    r.Stift(r.Rot({4}), 2, 3);
    r.VordereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
    r.HintereHaelfte(x0, yt - e, x0 + 2 * R, yt + e);
    r.VordereHaelfte(x0, yt - e, x0 + 2 * R, yt + e);
    r.Stift(r.Rot({1, 4}), 2, 3);
    r.Linie({x0, yb}, {x0, yt});
    r.Linie({x0 + 2 * R, yb}, {x0 + 2 * R, yt});

    if (z.drucker)
        r.Text(cx - r.X(5), yb + e + r.Y(23), "D", r.Rot({1}));
    else
        r.Text(cx - 5, yb + e + 21, "D", r.Rot({1}));
    r.Stift(r.Rot({1}), 1, 1);
    r.Linie({x0, yb + e + r.Y(40)}, {x0, yb});
    r.Linie({x0 + 2 * R, yb + e + r.Y(40)}, {x0 + 2 * R, yb});
    // D is dimensioned below d so that the two lines do not meet. On screen D's line is at yb + 17
    // + 38 = yb + 55 and d's at yb + 10 + 25 = yb + 35.
    r.Linie({x0, yb + e + r.Y(38)}, {x0 + 2 * R, yb + e + r.Y(38)});

    r.HoehenMass(x0, yb, yt, r.Rot({3}));

    // The bore comes after the outer wall. Its lower circle and its walls are dotted as hidden
    // lines; only the upper rim is solid.
    const bool innen = r.Rot({2, 4});
    r.Stift(innen, 1, 1, psDot);
    r.HintereHaelfte(cx - ri, yb - ei, cx + ri, yb + ei);
    r.VordereHaelfte(cx - ri, yb - ei, cx + ri, yb + ei);
    r.Stift(innen, 2, 3);
    r.HintereHaelfte(cx - ri, yt - ei, cx + ri, yt + ei);
    r.VordereHaelfte(cx - ri, yt - ei, cx + ri, yt + ei);
    r.Stift(innen, 1, 1, psDot);
    r.Linie({cx - ri, yb}, {cx - ri, yt});
    r.Linie({cx + ri, yb}, {cx + ri, yt});

    if (z.drucker)
        r.Text(cx - r.X(5), yb + ei + r.Y(11), "d", r.Rot({2}));
    else
        r.Text(cx - 5, yb + ei + 8, "d", r.Rot({2}));
    r.Stift(r.Rot({2}), 1, 1);
    r.Linie({cx - ri, yb + ei + r.Y(28)}, {cx - ri, yb});
    r.Linie({cx + ri, yb + ei + r.Y(28)}, {cx + ri, yb});
    r.Linie({cx - ri, yb + ei + r.Y(25)}, {cx + ri, yb + ei + r.Y(25)});
    r.Ende();
}

// Markers: 1 D, 2 outline and equator, 3 the filled body.
void KugelZeichnen(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(0, 80, 30, 30, 55, 62);
    const int R = z.drucker ? Trunc(80 * r.sX) : 80;
    // Evens out a printer with different resolutions across and down. With twice as many pixels
    // down as across, k is 2 and Rv is twice R, which prints as a round circle.
    const double k = z.drucker ? r.sY / r.sX : 1.0;
    const int e = z.drucker ? Trunc(15 * r.sY) : 15;
    const int Rv = Trunc(R * k);
    const int cx = r.cx, cy = r.cy;
    Canvas& c = r.c;

    r.Stift(r.Rot({2, 3}), 2, 3);
    c.Ellipse(cx - R, cy - Rv, cx + R, cy + Rv);
    // The fill stops at red, which works because 3 is in the outline's list above. The axes and
    // the equator follow later, or the fill would cover them.
    if (markierung == 3) {
        c.Brush = TBrush{clRed, bsSolid};
        c.FloodFill(cx - 5, cy, clRed, fsBorder);
        c.Brush = TBrush{clBtnFace, bsSolid};
        c.Pen = TPen{clBlack, 1, psSolid};
        c.Arc(cx - R, cy - R, cx + R, cy + R, cx - R, cy, cx + R, cy);
        c.Arc(cx - R, cy - R, cx + R, cy + R, cx + R, cy, cx - R, cy);
    }

    r.Achse();
    r.Linie({cx - R, cy}, {cx + R, cy});
    r.Linie({cx, cy - Rv}, {cx, cy + Rv});

    r.Stift(r.Rot({2}), 1, 1, psDot);
    r.HintereHaelfte(cx - R, cy - e, cx + R, cy + e);
    r.Stift(r.Rot({2}), 1, 1);
    r.VordereHaelfte(cx - R, cy - e, cx + R, cy + e);

    r.Text(cx + R + r.X(25), cy - r.Y(12), "D", r.Rot({1}));
    // Only lines follow, so the bold style can go before the dimension of D is drawn.
    r.Ende();
    r.Stift(r.Rot({1}), 1, 1);
    r.Linie({cx, cy + Rv}, {cx + R + r.X(20), cy + Rv});
    r.Linie({cx, cy - Rv}, {cx + R + r.X(20), cy - Rv});
    r.Linie({cx + R + r.X(17), cy - Rv}, {cx + R + r.X(17), cy + Rv});
}

// Markers: 1 D, 2 h, 3 s, 4 the base area, 5 the whole body.
void KegelZeichnen(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(40, 60, 25, 20, 60, 35);
    const int R = z.drucker ? Trunc(60 * r.sX) : 70;
    const int H = z.drucker ? Trunc(140 * r.sY) : 150;
    const int e = z.drucker ? Trunc((60 / 4) * r.sY) : R / 4;
    const int cx = r.cx;
    const int x0 = cx - R;
    const int yb = r.cy + H / 2 + r.Y(30);
    const QPoint A(x0 + R, yb - H);
    Canvas& c = r.c;

    r.Stift(r.Rot({5}), 1, 1, psDot);
    r.HintereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
    r.Stift(r.Rot({5}), 2, 2);
    r.VordereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
    // Here the border is black, unlike the cylinder's: marker 4 is not in the base's list, so its
    // front half is already solid black and only the back half has to be closed.
    if (markierung == 4) {
        c.Pen = TPen{clBlack, 1, psSolid};
        r.HintereHaelfte(x0, yb - e, x0 + 2 * R, yb + e);
        r.Schraffieren(cx - 5, yb, clBlack);
    }

    r.Achse();
    r.Linie({cx, yb + e + r.Y(4)}, {cx, yb - H - e});
    r.Achse(r.Rot({2}));
    r.Linie({cx - R, yb}, {cx + R, yb});

    r.Stift(r.Rot({5}), 2, 3);
    r.Zug({{x0, yb}, A, {x0 + 2 * R, yb}});

    r.Text(cx - r.X(5), yb + e + r.Y(9), "D", r.Rot({1}));
    r.Stift(r.Rot({1}), 1, 1);
    r.Linie({x0, yb + e + r.Y(28)}, {x0, yb});
    r.Linie({x0 + 2 * R, yb + e + r.Y(28)}, {x0 + 2 * R, yb});
    r.Linie({x0, yb + e + r.Y(25)}, {x0 + 2 * R, yb + e + r.Y(25)});

    // Arranged like HoehenMass, but the upper extension line runs on to the apex, which lies a
    // radius further right than the base's left end.
    r.Stift(r.Rot({2}), 1, 1);
    r.Linie({x0 - r.X(20), yb}, {x0, yb});
    r.Linie({x0 - r.X(20), A.y()}, A);
    r.Text(x0 - r.X(28), r.cy + r.Y(20), "h", r.Rot({2}));
    r.Linie({x0 - r.X(17), yb - H}, {x0 - r.X(17), yb});

    // The extension lines stand at right angles to the right side: their
    // rise per unit across is the ratio of radius to height.
    const double t = static_cast<double>(R) / H;
    // On screen t is 70 / 150 = 0.467, so 22 across gives 10 up and 20 across gives 9 up. The
    // dimension line is thus parallel to the side, just inside the ends of the extension lines.
    r.Stift(r.Rot({3}), 1, 1);
    r.Linie({x0 + 2 * R, yb}, {x0 + 2 * R + r.X(22), yb - Trunc(t * r.sY * 22)});
    r.Linie(A, {x0 + R + r.X(22), yb - H - Trunc(t * r.sY * 22)});
    r.Text(x0 + 2 * R - r.X(8), r.cy, "s", r.Rot({3}));
    r.Linie({x0 + 2 * R + r.X(20), yb - Trunc(t * r.sY * 20)}, {x0 + R + r.X(20), yb - H - Trunc(t * r.sY * 20)});
    r.Ende();
}

// Markers: 1 D, 2 h, 3 s, 4 the base area, 5 the whole body, 6 d, 7 the top area.
void KegelstumpfZeichnen(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(40, 60, 25, 30, 60, 30);
    const bool dr = z.drucker;
    // Fixed millimetres on the printer, across and down.
    const auto mmX = [](double k) { return Trunc(G.DruckerPixelMmX * k); };
    // These depend only on the printer's resolution, so changing the scale passed to Setzen
    // resizes the body but not the spacing of its dimensions.
    const auto mmY = [](double k) { return Trunc(G.DruckerPixelMmY * k); };
    const int R = dr ? Trunc(60 * r.sX) : 70;
    // H is the height of the whole cone, hk that of the frustum below the cut.
    const int H = dr ? Trunc(100 * r.sY) : 180;
    const int hk = dr ? Trunc(60 * r.sY) : 85;
    const int e = dr ? Trunc((60 / 4) * r.sY) : R / 4;
    const int cx = r.cx;
    const int yb = r.cy + H / 2 + r.Y(30);
    const int yt = yb - hk;
    const QPoint S(cx, yb - H);
    // The sides rise by the ratio of radius to whole height.
    const double t = static_cast<double>(R) / H;
    // The radius at the cut, from the part of the cone above it. On screen 70 / 180 * (180 - 85) =
    // 36.9, cut to 36.
    const int rt = Trunc(t * (H - hk));
    const int et = rt / 4;
    Canvas& c = r.c;

    r.Stift(r.Rot({5, 1}), 1, 1, psDot);
    r.HintereHaelfte(cx - R, yb - e, cx + R, yb + e);
    r.Stift(r.Rot({5, 1}), 2, 2);
    r.VordereHaelfte(cx - R, yb - e, cx + R, yb + e);

    r.Stift(r.Rot({5, 6}), 2, 2);
    c.Ellipse(cx - rt, yt - et, cx + rt, yt + et);

    if (markierung == 4) {
        c.Pen = TPen{clBlack, 1, psSolid};
        r.HintereHaelfte(cx - R, yb - e, cx + R, yb + e);
        r.Schraffieren(cx - 5, yb, clBlack);
    }
    // No closing arc is needed: the upper ellipse is already complete and solid, and black because
    // 7 is not in its list.
    if (markierung == 7) {
        c.Pen = TPen{clBlack, 1, psSolid};
        r.Schraffieren(cx - 5, yt, clBlack);
    }

    r.Achse();
    r.Linie({cx, yb + e + r.Y(4)}, {cx, yb - H - r.Y(1)});
    r.Achse(r.Rot({2}));
    r.Linie({cx - rt - r.X(4), yt}, {cx + rt + r.X(4), yt});
    r.Linie({cx - R, yb}, {cx + R, yb});

    r.Stift(r.Rot({5}), 2, 3);
    // One continuous path: up the left side, on to the missing tip and down to the cut in thin
    // dash-dot, then down the right side. Each LineTo starts where the last one ended, so no other
    // line may be drawn in between; only the pen changes.
    r.Linie({cx - R, yb}, {cx - rt, yt});
    c.Pen = TPen{clBlack, 1, psDashDot};
    c.LineTo(S.x(), S.y());
    c.LineTo(cx + rt, yt);
    r.Stift(r.Rot({5}), 2, 3);
    c.LineTo(cx + R, yb);

    const bool rot1 = r.Rot({1});
    if (dr)
        r.Text(cx - mmX(1.5), yb + e + mmY(4.5), "D", rot1);
    else
        r.Text(cx - 5, yb + e + 9, "D", rot1);
    r.Stift(rot1, 1, 1);
    const int dAnsatz = yb + e + (dr ? mmY(10) : 28);
    const int dMass = yb + e + (dr ? mmY(9) : 25);
    r.Linie({cx - R, dAnsatz}, {cx - R, yb});
    r.Linie({cx + R, dAnsatz}, {cx + R, yb});
    r.Linie({cx - R, dMass}, {cx + R, dMass});

    const bool rot6 = r.Rot({6});
    r.Stift(rot6, 1, 1);
    if (dr)
        r.Text(cx + mmX(0.7), yt - mmY(11.5), "d", rot6);
    else
        r.Text(cx - 5, yt - 52, "d", rot6);
    // d is dimensioned above the cut, clear of D below the base. The extension lines again go a
    // little past the dimension line.
    const int kAnsatz = yt - (dr ? mmY(9) : 38);
    const int kMass = yt - (dr ? mmY(7) : 35);
    r.Linie({cx - rt, kAnsatz}, {cx - rt, yt});
    r.Linie({cx + rt, kAnsatz}, {cx + rt, yt});
    r.Linie({cx - rt, kMass}, {cx + rt, kMass});

    const bool rot2 = r.Rot({2});
    r.Stift(rot2, 1, 1);
    const int hAnsatz = cx - R - (dr ? mmX(8) : 20);
    r.Linie({hAnsatz, yb}, {cx - R, yb});
    r.Linie({hAnsatz, yt}, {cx - rt, yt});
    if (dr)
        r.Text(cx - R - mmX(10), yb - mmY(16), "h", rot2);
    else
        r.Text(cx - R - 28, yb - Trunc(hk / 1.6), "h", rot2);
    const int hMass = cx - R - (dr ? mmX(7) : 17);
    r.Linie({hMass, yt}, {hMass, yb});

    // The extension lines of s stand at right angles to the right side.
    const bool rot3 = r.Rot({3});
    r.Stift(rot3, 1, 1);
    const int weg8 = dr ? mmX(8) : 22, weg7 = dr ? mmX(7) : 20;
    // The rise for 22 and 20 across: on screen t is 70 / 180 = 0.389, which gives 8 and 7 pixels.
    const int hub8 = dr ? Trunc(t * G.DruckerPixelMmY * 8) : Trunc(t * 22);
    const int hub7 = dr ? Trunc(t * G.DruckerPixelMmY * 7) : Trunc(t * 20);
    r.Linie({cx + R, yb}, {cx + R + weg8, yb - hub8});
    r.Linie({cx + rt, yt}, {cx + rt + weg8, yt - hub8});
    if (dr)
        r.Text(cx + R + mmX(1), yb - mmY(20), "s", rot3);
    else
        r.Text(cx + R + 8, yb - Trunc(hk / 1.2), "s", rot3);
    r.Linie({cx + R + weg7, yb - hub7}, {cx + rt + weg7, yt - hub7});
    r.Ende();
}

// Markers: 1 L1, 2 B1, 3 the base area, 4 L2, 5 B2, 6 the top area, 7 h, 8 the body's edges.
void PyramidenstumpfZeichnen(const Zeichenflaeche& z, int markierung)
{
    Rahmen r(z, markierung);
    r.Setzen(0, 140, 40, 50, 55, 50);
    const bool dr = z.drucker;
    const int L1 = dr ? Trunc(140 * r.sX) : 140;
    const int B1 = dr ? Trunc(120 * r.sX) : Trunc(140 * 0.9);
    // H reaches to the tip of the whole pyramid, hk only to the cut.
    const int H = dr ? Trunc(175 * r.sY) : 190;
    const int hk = dr ? Trunc(80 * r.sY) : 100;
    const int cx = r.cx, cy = r.cy;
    const int x0 = cx - Trunc((L1 + B1 * 0.4) / 2.0);
    const int y0 = cy + H / 2;
    // The side edges over the front corners meet at the tip above cx: at the
    // cut height they have come in by hk / H of their run.
    const int xt = x0 + Trunc(static_cast<double>(hk) * (cx - x0) / H);
    // On screen x0 is cx - 95, so the left corner comes in by 100 * 95 / 190 = 50 and the right
    // one by 100 * 45 / 190, cut to 23. L2 is then 117 - 50 = 67.
    const int L2 = (x0 + L1 - Trunc(static_cast<double>(hk) * (x0 + L1 - cx) / H)) - xt;
    const int yt = y0 - hk;
    const int B2 = Trunc(L2 * 0.9);
    const QPoint F1(x0, y0), F2(x0 + L1, y0);
    const QPoint G1(x0 + Tiefe(B1), y0 - Tiefe(B1)), G2(x0 + L1 + Tiefe(B1), y0 - Tiefe(B1));
    const QPoint T1(xt, yt), T2(xt + L2, yt);
    const QPoint T3(xt + Tiefe(B2), yt - Tiefe(B2)), T4(xt + L2 + Tiefe(B2), yt - Tiefe(B2));
    const QPoint S(x0 + L1 / 2 + Trunc(B1 / 2.0 * 0.4), y0 - H);
    const QPoint Mb(x0 + L1 + Trunc(B1 / 2.0 * 0.4), y0 - Trunc(B1 / 2.0 * 0.4));
    const QPoint Mt(xt + L2 + Trunc(B2 / 2.0 * 0.4), yt - Trunc(B2 / 2.0 * 0.4));
    Canvas& c = r.c;

    r.Achse();
    const int ax = x0 + L1 / 2 + Trunc((B1 / 2) * 0.4);
    r.Linie({ax, y0 - Trunc((B1 / 2) * 0.2)}, {ax, y0 - H});

    // As in the pyramid, the red outline only bounds the fill, and the edges drawn below cover it.
    // The start point is inside because 10 pixels up the left edge has moved 10 right, less than
    // the 20 used.
    if (markierung == 3) {
        c.Pen = TPen{clRed, 1, psSolid};
        r.Zug({G2, G1, F1, F2, G2});
        r.Schraffieren(x0 + 20, y0 - 10, clRed);
    }
    if (markierung == 6) {
        c.Pen = TPen{clRed, 1, psSolid};
        r.Zug({T4, T3, T1, T2, T4});
        r.Schraffieren(xt + 20, yt - 10, clRed);
    }

    const bool volumen = r.Rot({8});
    r.Stift(volumen, 2, 3);
    r.Linie(F1, T1);
    r.Linie(T2, F2);
    r.Linie(G2, T4);

    r.Stift(volumen, 2, 2);
    r.Zug({T4, T3, T1});
    r.Stift(r.Rot({4, 8}), 2, 2);
    r.Linie(T1, T2);
    r.Stift(r.Rot({5, 8}), 2, 2);
    r.Linie(T2, T4);

    const bool rot4 = r.Rot({4});
    r.Text(xt + L2 / 3, yt + r.Y(4), "L2", rot4);
    r.Stift(rot4, 1, 1);
    r.Linie(T2, {T2.x(), yt + r.Y(25)});
    r.Linie(T1, {T1.x(), yt + r.Y(25)});
    r.Linie({xt, yt + r.Y(22)}, {xt + L2, yt + r.Y(22)});

    const bool rot5 = r.Rot({5});
    r.Text(xt + L2 + L2 / 2 + r.X(12), yt - r.Y(20), "B2", rot5);
    r.Stift(rot5, 1, 1);
    r.Linie(T2, {T2.x() + L2, T2.y()});
    r.Linie(T4, {T4.x() + L2, T4.y()});
    // Parallel to the edge T2-T4, moved right by L2 less 2 units, so it crosses the extension
    // lines just before their ends.
    r.Linie({xt + 2 * L2 - r.X(2), yt}, {T4.x() + L2 - r.X(2), T4.y()});

    // These hidden base lines stay black under every marker, including 8; of the dotted lines only
    // the rear side edge G1-T3 turns red with it.
    r.Stift(false, 1, 1, psDot);
    r.Zug({G2, G1, F1});
    r.Linie(F1, G2);
    r.Linie(F2, G1);
    r.Stift(volumen, 1, 1, psDot);
    r.Linie(G1, T3);

    const bool rot1 = r.Rot({1});
    r.Text(x0 + L1 / 2, y0 + r.Y(4), "L1", rot1);
    r.Stift(r.Rot({1, 8}), 3, 4);
    r.Linie(F1, F2);
    r.Stift(rot1, 1, 1);
    r.Linie(F1, {x0, y0 + r.Y(25)});
    r.Linie(F2, {x0 + L1, y0 + r.Y(25)});
    r.Linie({x0, y0 + r.Y(22)}, {x0 + L1, y0 + r.Y(22)});

    const bool rot2 = r.Rot({2});
    r.Text(x0 + L1 + B1 / 3 - r.X(14), y0 - B1 / 5 + r.Y(3), "B1", rot2);
    r.Stift(r.Rot({2, 8}), 2, 3);
    r.Linie(G2, F2);
    r.Stift(rot2, 1, 1);
    // The same right-angled offset as in GrundMasse, which is not called here because it writes
    // the labels a and b.
    const QPoint weg23(r.X(23), r.Y(23)), weg20(r.X(20), r.Y(20));
    r.Linie(F2, F2 + weg23);
    r.Linie(G2, G2 + weg23);
    r.Linie(F2 + weg20, G2 + weg20);

    const bool rot7 = r.Rot({7});
    r.Text(x0 - r.X(33), cy + H / 10, "h", rot7);
    r.Stift(rot7, 1, 1);
    r.Linie(Mt, {x0 - r.X(25), Mt.y()});
    r.Linie(Mb, {x0 - r.X(25), Mb.y()});
    r.Linie({x0 - r.X(22), Mb.y()}, {x0 - r.X(22), Mt.y()});
    r.Ende();

    // The cut-off tip, dotted and black under every marker: the four side edges carried on from
    // the top's corners to S.
    r.Stift(false, 1, 1, psDot);
    r.Zug({T1, S, T2});
    r.Linie(T4, S);
    r.Linie(T3, S);
}

}  // namespace cf
