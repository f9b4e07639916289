#include "drawing/n_eck_figur.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"

#include <cmath>

namespace cf {

// ------------------------------------------------ shared by the round figures

KreisRahmen KreisRahmenFuer(const Zeichenflaeche& z, int r0, int bildschirmCx, int bildschirmCy)
{
    KreisRahmen k;
    if (z.drucker) {
        k.cx = DruckX(55);
        k.cy = DruckY(55);
        // Without a printer scale every length would collapse to nothing.
        if (!(G.DruckerPixelMmX > 0 && G.DruckerPixelMmY > 0 && r0 > 0)) {
            k.gueltig = false;
            return k;
        }
        k.sX = G.DruckerPixelMmX * 40.0 / r0;
        k.sY = G.DruckerPixelMmY * 40.0 / r0;
        k.aspect = k.sY / k.sX;
        k.R = Trunc(r0 * k.sX);
    } else {
        k.cx = bildschirmCx;
        k.cy = bildschirmCy;
        k.R = r0;
    }
    k.Rv = Trunc(k.R * k.aspect);
    return k;
}

bool AufAchse(double theta)
{
    // Exact comparisons on purpose: only the exact axis angles are special.
    return theta == 0.0 || theta == 90.0 || theta == 180.0 || theta == 270.0 || theta == 360.0 || theta == -90.0;
}

QPoint FigurPunkt(const KreisRahmen& k, double theta)
{
    if (theta == 0.0 || theta == 360.0)
        return {k.cx + k.R, k.cy};
    if (theta == 90.0)
        return {k.cx, k.cy - k.Rv};
    if (theta == 180.0)
        return {k.cx - k.R, k.cy};
    if (theta == 270.0 || theta == -90.0)
        return {k.cx, k.cy + k.Rv};
    if (theta > 360.0)
        theta -= 360.0;
    return {Trunc(k.cx + k.R * CosGrad(theta)), Trunc(k.cy - k.R * k.aspect * SinGrad(theta))};
}

void Beschriften(Canvas& c, int x, int y, const char* text)
{
    c.Font.Color = c.Pen.Color;
    c.TextOut(x, y, text);
}

namespace {

// Labels of the polygon's coordinate sketch; "D", "Chi" and "Alpha" read the
// same in both languages.
const TextPaar kSchluesselweite{"d - oder Schlüsselweite", "d - width across flats"};
const TextPaar kErstesEck{"Erstes Eck", "First corner"};

// The axes through the centre, 20 units beyond the circle each way, with
// their bold "X+" and "Y+"; yPlusAbstand is the gap of "Y+" above the circle.
void AchsenMitNamen(Canvas& c, const KreisRahmen& k, int yPlusAbstand)
{
    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(k.cx - k.R - Trunc(k.sX * 20), k.cy);
    c.LineTo(k.cx + k.R + Trunc(k.sX * 20), k.cy);
    c.MoveTo(k.cx, k.cy - Trunc(k.sY * 20) - k.Rv);
    c.LineTo(k.cx, k.cy + Trunc(k.sY * 20) + k.Rv);
    c.Font.Style = fsBold;
    Beschriften(c, k.cx + k.R + Trunc(k.sX * 8), k.cy, "X+");
    Beschriften(c, k.cx + Trunc(k.sX * 2), k.cy - k.Rv - Trunc(k.sY * yPlusAbstand), "Y+");
    c.Font.Style = 0;
}

}  // namespace

// ------------------------------------------------ regular polygon

void ZeichneNEck(const Zeichenflaeche& z, const N_EckFigurEingabe& e)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", z.drucker ? 12 : FigurSchrift(12));
    if (!z.drucker && !e.seiteSichtbar)
        return;

    const int n = e.anzahl > 0 ? AnzahlAusWert(e.anzahl) : 6;
    const double chi = e.chiLeer ? 30.0 : GonInGrad(e.chi, e.vollkreis360);
    // An input the figure cannot draw leaves the bare background, never the
    // previous figure. The same limits hold on the printer: a count that
    // truncates to 0 would divide by zero.
    HintergrundFuellen(z);
    if (n < 3 || n > 600 || !(chi >= -90.0 && chi <= 90.0))
        return;
    const KreisRahmen k = KreisRahmenFuer(z, 145, z.breite / 2, z.hoehe / 2);
    if (!k.gueltig)
        return;
    AchsenMitNamen(c, k, 18);

    c.Pen = TPen{clRed, z.drucker ? 3 : 1, psSolid};
    const double teilung = 360.0 / n;
    const QPoint erste = FigurPunkt(k, chi);
    c.MoveTo(erste.x(), erste.y());
    for (int i = 2; i <= n; ++i) {
        const QPoint p = FigurPunkt(k, (i - 1) * teilung + chi);
        c.LineTo(p.x(), p.y());
    }
    c.LineTo(erste.x(), erste.y());

    // Green when the radius lies on an axis.
    const bool achse = chi == 0.0 || chi == 90.0 || chi == -90.0;
    c.Pen = TPen{achse ? clGreen : clBlack, 1, psSolid};
    c.MoveTo(k.cx, k.cy);
    c.LineTo(erste.x(), erste.y());
}

void ZeichneNEckKoordinaten(const Zeichenflaeche& z, const KoordinatenSkizzeEingabe& e)
{
    if (z.drucker || !e.seiteSichtbar)
        return;
    Canvas& c = z.c();
    c.Grundzustand("System", FigurSchrift(12));
    HintergrundFuellen(z);
    const bool en = SpracheEnglisch(e.sprache);
    const KreisRahmen k = KreisRahmenFuer(z, 100, z.breite / 2 - 10, z.hoehe / 2 - 18);
    const int cx = k.cx, cy = k.cy;

    // Circumcircle with its diameter D.
    c.Pen.Color = clGray;
    c.Ellipse(cx - 100, cy - 100, cx + 100, cy + 100);
    c.MoveTo(cx - 100, cy);
    c.LineTo(cx - 100, cy + 144);
    c.MoveTo(cx + 100, cy);
    c.LineTo(cx + 100, cy + 144);
    c.MoveTo(cx - 100, cy + 142);
    c.LineTo(cx + 100, cy + 142);
    Beschriften(c, cx - 7, cy + 126, "D");

    // Incircle: the width across flats of the hexagon, side s = 100.
    const int s = Trunc(200 * SinGrad(180.0 / 6));
    const int r = Trunc(std::sqrt(200.0 * 200.0 - double(s) * s) / 2);
    c.Pen.Color = clOlive;
    c.Ellipse(cx - r, cy - r, cx + r, cy + r);
    c.MoveTo(cx - r, cy);
    c.LineTo(cx - r, cy + 124);
    c.MoveTo(cx + r, cy);
    c.LineTo(cx + r, cy + 124);
    c.MoveTo(cx - r, cy + 122);
    c.LineTo(cx + r, cy + 122);
    Beschriften(c, cx - r + 8, cy + 106, kSchluesselweite.Text(en));

    // Axes, named after the plane chosen for the coordinate list.
    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(cx - 120, cy);
    c.LineTo(cx + 120, cy);
    c.MoveTo(cx, cy - 120);
    c.LineTo(cx, cy + 120);
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    c.TextOut(cx + 108, cy, e.achseX);
    c.TextOut(cx + 2, cy - 120, e.achseY);
    c.Font.Style = 0;

    // The hexagon from 40 degrees.
    const double chi = 40.0, teilung = 360.0 / 6;
    c.Pen = TPen{clRed, 2, psSolid};
    QPoint ecke[7];
    for (int i = 1; i <= 6; ++i)
        ecke[i] = FigurPunkt(k, i == 1 ? chi : (i - 1) * teilung + chi);
    c.MoveTo(ecke[1].x(), ecke[1].y());
    for (int i = 2; i <= 6; ++i)
        c.LineTo(ecke[i].x(), ecke[i].y());
    c.LineTo(ecke[1].x(), ecke[1].y());

    // Start angle Chi from the X axis to corner 1.
    c.Pen = TPen{clBlack, 1, psSolid};
    c.MoveTo(ecke[1].x(), ecke[1].y());
    c.LineTo(cx, cy);
    c.LineTo(cx + 100, cy);
    Beschriften(c, cx + 19, cy - 16, "Chi");
    c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, ecke[1].x(), ecke[1].y());

    // Pitch angle between corners 3 and 4.
    c.Pen = TPen{clWhite, 1, psSolid};
    c.MoveTo(ecke[3].x(), ecke[3].y());
    c.LineTo(cx, cy);
    c.LineTo(ecke[4].x(), ecke[4].y());
    Beschriften(c, cx - 55, cy + 1, "Alpha");
    c.Arc(cx - 60, cy - 60, cx + 60, cy + 60, ecke[3].x(), ecke[3].y(), ecke[4].x(), ecke[4].y());

    c.Font.Color = clRed;
    c.TextOut(ecke[1].x() - 10, ecke[1].y() - 24, kErstesEck.Text(en));
}

}  // namespace cf
