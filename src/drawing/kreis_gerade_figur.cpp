#include "drawing/kreis_gerade_figur.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"

namespace cf {

namespace {

const TextPaar kLaengeL{"Länge L", "Length L"};

void Linie(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Pen and text in one colour.
void Stift(Canvas& c, TColor farbe, int breite, TPenStyle stil = psSolid)
{
    c.Pen = TPen{farbe, breite, stil};
    c.Font.Color = farbe;
}

// Positions and scale of one drawing, screen or printer. Every product with
// a scale is truncated by itself, as the lengths are placed one by one.
struct Rahmen {
    bool drucker = false;
    double pxX = 2.0, pxY = 2.0;  // printer pixels per mm (2.0 on screen)
    double sx = 1.0, sy = 1.0, q = 1.0;
    int x1 = 0, x2 = 0, yc = 0, xm = 0;
    int r1 = 0, r2 = 0;

    int Sx(double k) const { return Trunc(k * sx); }
    int Sy(double k) const { return Trunc(k * sy); }
    int PxX(double k) const { return Trunc(k * pxX); }
    int PxY(double k) const { return Trunc(k * pxY); }
    int Q(int radius) const { return Trunc(radius * q); }
};

Rahmen RahmenFuer(const Zeichenflaeche& z, const KreisGeradeSkizze& s)
{
    Rahmen r;
    r.drucker = z.drucker;
    int gross = 50, klein = 30;
    if (z.drucker) {
        r.pxX = G.DruckerPixelMmX;
        r.pxY = G.DruckerPixelMmY;
        // The larger circle's radius of 12 units is 15 mm.
        r.sx = 15 * r.pxX / 12;
        r.sy = 15 * r.pxY / 12;
        r.q = r.sy / r.sx;
        r.x1 = Trunc(30 * r.pxX);
        r.x2 = Trunc(65 * r.pxX);
        r.yc = Trunc(50 * r.pxY);
        r.xm = Trunc(50 * r.pxX);
        gross = r.Sx(12);
        klein = r.Sx(7);
    } else {
        // The screen keeps its own fixed scale, stored as the printer's so
        // that every length given in millimetres reads the same here.
        G.DruckerPixelMmX = 2.0;
        G.DruckerPixelMmY = 2.0;
        r.x1 = z.breite / 4;
        r.x2 = 3 * (z.breite / 4);
        r.yc = z.hoehe / 2;
        r.xm = z.breite / 2;
    }
    if (s.d1 > s.d2) {
        r.r1 = gross;
        r.r2 = klein;
    } else if (s.d1 < s.d2) {
        r.r1 = klein;
        r.r2 = gross;
    } else {
        r.r1 = r.r2 = gross;
    }
    return r;
}

void Schrift(Canvas& c, int basis)
{
    c.Font.Name = "Times New Roman";
    c.Font.SetSize(FigurSchrift(basis));
    c.Font.Style = 0;
}

// The points of contact, their circles and labels, and the tangent.
void Tangente(const Zeichenflaeche& z, const Rahmen& r, const KreisGeradeSkizze& s)
{
    // The angle comes from the drawn circles, not from the entered ones.
    const int abstand = r.x2 - r.x1;
    if (abstand <= 0)
        return;
    const auto alpha = ArcSinGrad(static_cast<double>(r.r1 + r.r2) / abstand);
    if (!alpha)
        return;
    const double sn = SinGrad(*alpha), cs = CosGrad(*alpha);
    const int vz = s.p1Oben ? 1 : -1;  // P1 above: up is the smaller y
    const QPoint p1(r.x1 + Trunc(sn * r.r1), r.yc - vz * Trunc(cs * r.r1 * r.q));
    const QPoint p2(r.x2 - Trunc(sn * r.r2), r.yc + vz * Trunc(cs * r.r2 * r.q));

    Canvas& c = z.c();
    Stift(c, z.drucker ? clBlack : clNavy, z.drucker ? 3 : 1);
    const bool punkte = !z.drucker || s.punkteDrucken;
    if (punkte) {
        const int hx = z.drucker ? r.Sx(0.5) : r.Sx(2), hy = z.drucker ? r.Sy(0.5) : r.Sy(2);
        for (const QPoint& p : {p1, p2})
            c.Ellipse(p.x() - hx, p.y() - hy, p.x() + hx, p.y() + hy);
        Schrift(c, 10);
        QPoint l1, l2;
        if (z.drucker) {
            l1 = s.p1Oben ? QPoint(0, -r.Sy(4)) : QPoint(-r.Sx(0.5), r.Sy(1));
            l2 = s.p1Oben ? QPoint(-r.Sx(2), r.Sy(2)) : QPoint(-r.Sx(0.5), -r.Sy(4));
        } else {
            l1 = s.p1Oben ? QPoint(0, -18) : QPoint(0, 6);
            l2 = s.p1Oben ? QPoint(-6, 6) : QPoint(-6, -19);
        }
        c.TextOut(p1.x() + l1.x(), p1.y() + l1.y(), "P1");
        c.TextOut(p2.x() + l2.x(), p2.y() + l2.y(), "P2");
    }
    Linie(c, p1.x(), p1.y(), p2.x(), p2.y());
}

}  // namespace

void KreisGeradeZeichnen(const Zeichenflaeche& z, const KreisGeradeSkizze& s, const std::string& sprache)
{
    // Without a printer scale every length would collapse to nothing.
    if (z.drucker && !(G.DruckerPixelMmX > 0 && G.DruckerPixelMmY > 0))
        return;
    const Rahmen r = RahmenFuer(z, s);
    Canvas& c = z.c();
    const bool d = z.drucker;
    // On paper every dimension is black; on screen the marked one is red.
    const TColor d1Farbe = d ? clBlack : s.markierung == 1 ? clRed : clTeal;
    const TColor d2Farbe = d ? clBlack : s.markierung == 2 ? clRed : clTeal;
    const TColor lFarbe = d ? clBlack : s.markierung == 3 ? clRed : clGray;
    const int massBreite = d ? 2 : 1;

    HintergrundFuellen(z);
    if (d)
        c.Brush = TBrush{clWhite, bsSolid};
    Schrift(c, 12);

    // Diameter D1 below its circle.
    Stift(c, d1Farbe, massBreite);
    const int y1 = r.yc + r.Q(r.r1) + r.yc / 4;
    if (d)
        c.TextOut(r.x1 - r.Sx(4), y1, "Ø D1");
    else
        c.TextOut(r.x1 - 18, y1, "Ø  D1");
    Linie(c, r.x1 - r.r1, r.yc, r.x1 - r.r1, y1 + r.PxY(2));
    Linie(c, r.x1 + r.r1, r.yc, r.x1 + r.r1, y1 + r.PxY(2));
    Linie(c, r.x1 - r.r1, y1, r.x1 + r.r1, y1);

    // Diameter D2 below its circle.
    Stift(c, d2Farbe, massBreite);
    const int y2 = r.yc + r.Q(r.r2) + r.yc / 4;
    c.TextOut(d ? r.x2 - r.PxX(4) : r.x2 - 18, y2, "Ø  D2");
    const int rechts = d ? r.x2 + r.r2 : r.x2 + r.r2 - 1;
    Linie(c, r.x2 - r.r2, r.yc, r.x2 - r.r2, y2 + r.PxY(2));
    Linie(c, rechts, r.yc, rechts, y2 + r.PxY(2));
    Linie(c, r.x2 - r.r2, y2, rechts, y2);

    // The centre distance L above.
    Stift(c, lFarbe, massBreite);
    const int yL = d ? r.yc / 3 : r.yc / 5;
    const std::string laenge = kLaengeL.Text(sprache == "EN");
    if (d)
        c.TextOut(r.xm - r.PxX(14), r.yc / 3 - r.PxY(4.5), laenge);
    else
        c.TextOut(z.breite / 2 - 15, r.yc / 5 - 20, laenge);
    Linie(c, r.x1, r.yc - r.Q(r.r1), r.x1, yL - r.PxY(2));
    Linie(c, r.x2, r.yc - r.Q(r.r2), r.x2, yL - r.PxY(2));
    Linie(c, r.x1, yL, r.x2, yL);

    // The circles, filled: they cover the extension lines inside them.
    Stift(c, d ? clBlack : s.markierung == 1 ? clRed : clTeal, d ? 3 : 1);
    c.Ellipse(r.x1 - r.r1, r.yc - r.Q(r.r1), r.x1 + r.r1, r.yc + r.Q(r.r1));
    Stift(c, d ? clBlack : s.markierung == 2 ? clRed : clTeal, d ? 3 : 1);
    c.Ellipse(r.x2 - r.r2, r.yc - r.Q(r.r2), r.x2 + r.r2, r.yc + r.Q(r.r2));

    // Centre lines.
    Stift(c, clBlue, 1, psDash);
    Linie(c, r.x1 - r.Sx(5) - r.r1, r.yc, r.x2 + r.r2 + r.Sx(5), r.yc);
    Linie(c, r.x1, r.yc - r.Sy(1) - r.Q(r.r1), r.x1, r.yc + r.Q(r.r1) + r.Sy(5));
    Linie(c, r.x2, r.yc - r.Sy(1) - r.Q(r.r2), r.x2, r.yc + r.Q(r.r2) + r.Sy(5));

    Tangente(z, r, s);
}

void KreisGeradeAchsenZeichnen(const Zeichenflaeche& z)
{
    if (z.drucker)
        return;
    Canvas& c = z.c();
    const int w = z.breite, h = z.hoehe;
    const int xa = Trunc(2.0 * w / 3);
    c.Pen = TPen{clBlack, 1, psSolid};
    c.Font.Name = "Arial";
    c.Font.SetSize(10);
    c.Font.Style = 0;
    c.Font.Color = clBlack;
    c.TextOut(xa + 3, h - 15, "X+");
    c.TextOut(10, 5, "Y+");
    c.MoveTo(0, h - 10);
    c.LineTo(xa, h - 10);
    c.LineTo(xa - 6, h - 12);
    c.LineTo(xa - 6, h - 8);
    c.LineTo(xa, h - 10);
    c.MoveTo(10, h);
    c.LineTo(10, 20);
    c.LineTo(8, 26);
    c.LineTo(12, 26);
    c.LineTo(10, 20);
}

}  // namespace cf
