#include "drawing/abwicklung_figur.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "drawing/n_eck_figur.h"
#include "modules/koordinatenliste.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

constexpr double kPi = 3.141592653589793;

// Labels of the help sketch; "Alpha" and the axis names read the same in both
// languages.
const TextPaar kDurchmesser{"Ø  Durchmesser D", "Ø  Diameter D"};
const TextPaar kHoehe{"Höhe", "Height"};

// Where the development lies on its surface, in device pixels.
struct AbwicklungRahmen {
    double r = 0;           // virtual cylinder radius
    int m = 0;              // intervals of the curve
    double winkelSchritt = 0;
    double schrittLaenge = 0;
    double h = 0;           // height of the cut
    double xSkala = 1, ySkala = 1;
    int y0 = 0;             // baseline
    double x0 = 0, x1 = 0;  // left and right end
    int stiftBreite = 1;
};

// The unrolled height parameter: 0 at the top of the cut, 2r at its foot.
// The extremes and the middle come out exact, so the first point of a curve
// starting at the foot lies on the baseline.
double HoehenParameter(double r, double theta)
{
    if (theta == 90.0 || theta == 450.0)
        return 0.0;
    if (theta == 0.0 || theta == 180.0 || theta == 360.0 || theta == 540.0 || theta == 720.0)
        return r;
    if (theta == 270.0 || theta == 630.0)
        return 2.0 * r;
    return r - r * SinGrad(theta);
}

}  // namespace

void ZeichneAbwicklung(const Zeichenflaeche& z, const AbwicklungFigurEingabe& e)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", z.drucker ? 12 : FigurSchrift(12));
    // An input that cannot be drawn leaves the bare background.
    HintergrundFuellen(z);

    const int teilung = AnzahlAusWert(e.teilung);
    const double alpha = GonInGrad(e.alpha, e.vollkreis360);
    double chi = GonInGrad(e.chi, e.vollkreis360);
    // At 0 degrees there is no cut to show, from 90 on the height is not
    // finite or turns negative.
    if (!(alpha > 0.0 && alpha < 90.0) || std::isnan(chi))
        return;
    // The screen curve needs two points for one interval; the printer keeps
    // the same limit so both show the same inputs.
    if (teilung < 2)
        return;
    const double tanAlpha = TanGrad(alpha);

    AbwicklungRahmen a;
    if (z.drucker) {
        const double pxX = G.DruckerPixelMmX, pxY = G.DruckerPixelMmY;
        if (!(pxX > 0) || !(pxY > 0))
            return;
        // 12.73 mm: the printed circumference is 80 mm.
        a.r = 12.73 * pxX;
        a.m = teilung;
        a.winkelSchritt = 360.0 / teilung;
        a.schrittLaenge = 2 * kPi * a.r / teilung;
        a.ySkala = pxY / pxX;
        a.h = tanAlpha * (2 * a.r) * a.ySkala;
        a.y0 = DruckY(60);
        a.x0 = Trunc(pxY * 20);
        a.x1 = a.x0 + Trunc(2 * kPi * a.r);
        a.stiftBreite = e.druckStiftBreite >= 1 && e.druckStiftBreite <= 10 ? e.druckStiftBreite : 3;
    } else {
        // The screen curve has 101 points at most.
        a.r = 80;
        a.m = std::min(teilung, 101) - 1;
        const double w = z.breite - 1, hb = z.hoehe - 1;
        // Shrunk to fit, never enlarged, with one factor both ways.
        const double s = std::min({1.0, w / (2 * kPi * a.r), hb / (tanAlpha * 2 * a.r)});
        if (!(s > 0))
            return;
        a.winkelSchritt = 360.0 / a.m;
        a.schrittLaenge = 2 * kPi * a.r / a.m;
        a.xSkala = a.ySkala = s;
        a.h = tanAlpha * (2 * a.r) * a.ySkala;
        a.y0 = Trunc(hb - (hb - a.h) / 2);
        a.x0 = (w - 2 * kPi * a.r * s) / 2;
        a.x1 = a.x0 + s * a.schrittLaenge * a.m;
    }

    c.Pen = TPen{clRed, a.stiftBreite, psSolid};
    c.MoveTo(Trunc(a.x1), a.y0);
    c.LineTo(Trunc(a.x0), a.y0);

    if (chi < 0) {
        if (chi < -360.0)
            return;
        chi += 360.0;
    } else if (chi > 360.0) {
        return;
    }

    for (int i = 0; i <= a.m; ++i) {
        double theta = i * a.winkelSchritt + chi - 90.0;
        if (theta > 360.0)
            theta -= 360.0;
        else if (theta < 0.0)
            theta += 360.0;
        const double u = HoehenParameter(a.r, theta);
        const double x = a.x0 + a.xSkala * a.schrittLaenge * i;
        const double y = a.y0 - (a.h - tanAlpha * u * a.ySkala);
        if (y > a.y0 || x < 0)
            return;
        // The first point starts at the baseline's left end: the left edge.
        c.LineTo(Trunc(x), Trunc(y));
    }
    c.LineTo(Trunc(a.x1), a.y0);

    if (z.drucker) {
        const int x0 = Trunc(a.x0);
        c.Font.Style = fsBold;
        Beschriften(c, x0 - DruckX(1.5), a.y0 + DruckY(10), "Y");
        Beschriften(c, x0 - DruckX(13), a.y0 - DruckY(3), "X");
        c.MoveTo(x0, a.y0 + DruckY(10));
        c.LineTo(x0, a.y0);
        c.LineTo(Trunc(a.x0 - G.DruckerPixelMmX * 10), a.y0);
    }
}

void ZeichneAbwicklungHilfe(const Zeichenflaeche& z, const AbwicklungHilfeEingabe& e)
{
    if (z.drucker)
        return;
    Canvas& c = z.c();
    c.Grundzustand("Times New Roman", FigurSchrift(12));
    HintergrundFuellen(z);
    const bool en = SpracheEnglisch(e.sprache);
    const int cx = z.breite / 2;
    const int y1 = z.hoehe / 4;              // front view
    const int y2 = y1 + z.hoehe / 2;         // top view

    c.Pen = TPen{clBlue, 1, psDashDot};
    c.MoveTo(cx, y1 + 65);
    c.LineTo(cx, y1 - 95);

    // Diameter.
    c.Pen = TPen{clGray, 1, psSolid};
    c.MoveTo(cx + 65, y1 + 50);
    c.LineTo(cx + 65, y1 + 80);
    c.MoveTo(cx - 65, y1 + 50);
    c.LineTo(cx - 65, y1 + 80);
    c.MoveTo(cx - 65, y1 + 77);
    c.LineTo(cx + 65, y1 + 77);
    Beschriften(c, cx - 46, y1 + 58, kDurchmesser.Text(en));

    // Height of the cut.
    c.Pen.Color = clPurple;
    c.MoveTo(cx - 100, y1 - 85);
    c.LineTo(cx - 65, y1 - 85);
    c.MoveTo(cx - 100, y1);
    c.LineTo(cx + 65, y1);
    c.MoveTo(cx - 96, y1 - 85);
    c.LineTo(cx - 96, y1);
    Beschriften(c, cx - 111, y1 - 49, kHoehe.Text(en));

    // Cut angle Alpha.
    c.Pen.Color = clTeal;
    c.MoveTo(cx - 65, y1 - 85);
    c.LineTo(cx + 65, y1 - 85);
    c.Arc(cx - 145, y1 - 165, cx + 15, y1 - 5, cx + Trunc(15 * CosGrad(30)), y1 - 65 + Trunc(65 * SinGrad(30)),
          cx + 15, y1 - 85);
    Beschriften(c, cx - 26, y1 - 82, "Alpha");

    // The cut cylinder from the front.
    c.Pen = TPen{clRed, 2, psSolid};
    c.MoveTo(cx - 65, y1 - 85);
    c.LineTo(cx - 65, y1 + 50);
    c.LineTo(cx + 65, y1 + 50);
    c.LineTo(cx + 65, y1);
    c.LineTo(cx - 65, y1 - 85);

    // The start angle stays local: other modules share AlphaWinkel.
    double start = GonInGrad(e.chi, e.vollkreis360);
    if (start < 0)
        start += 360.0;

    // Top view.
    c.Ellipse(cx - 65, y2 - 65, cx + 65, y2 + 65);
    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(cx - 75, y2);
    c.LineTo(cx + 75, y2);
    c.MoveTo(cx, y2 - 75);
    c.LineTo(cx, y2 + 75);
    c.Font.Name = "Arial";
    c.Font.Style = fsBold;
    Beschriften(c, cx + 73, y2, "X+");
    Beschriften(c, cx + 2, y2 - 85, "Y+");
    c.Font.Style = 0;

    // A start angle that is not a number has no point to show.
    if (!std::isfinite(start))
        return;
    KreisRahmen k;
    k.cx = cx;
    k.cy = y2;
    k.R = k.Rv = 65;
    const QPoint p = FigurPunkt(k, start);
    c.Pen = TPen{clWhite, 1, psSolid};
    c.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    c.Pen = TPen{clBlack, 1, AufAchse(start) ? psDash : psSolid};
    c.MoveTo(cx, y2);
    c.LineTo(p.x(), p.y());
}

}  // namespace cf
