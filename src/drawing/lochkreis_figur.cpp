#include "drawing/lochkreis_figur.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "drawing/n_eck_figur.h"
#include "modules/koordinatenliste.h"

namespace cf {

namespace {

// Labels of the coordinate sketch; "Chi" and "Alpha" read the same in both
// languages.
const TextPaar kDurchmesser{"Lochkreisdurchmesser - D", "Bolt circle diameter D"};
const TextPaar kErstesLoch{"Erstes Loch", "First hole"};

// A hole on screen: a red circle of radius 6 filled with the brush, so the
// pitch circle and the axes do not run through it, and a black cross.
void BildschirmLoch(Canvas& c, QPoint p)
{
    c.Pen = TPen{clRed, 1, psSolid};
    c.Ellipse(p.x() - 6, p.y() - 6, p.x() + 6, p.y() + 6);
    c.Pen = TPen{clBlack, 1, psSolid};
    c.MoveTo(p.x() - 7, p.y());
    c.LineTo(p.x() + 7, p.y());
    c.MoveTo(p.x(), p.y() - 7);
    c.LineTo(p.x(), p.y() + 7);
}

// A printed hole: 4 mm across with a cross 6 mm long each way.
void DruckLoch(Canvas& c, QPoint p)
{
    c.Pen = TPen{clRed, 1, psSolid};
    c.Ellipse(p.x() - DruckX(2), p.y() - DruckY(2), p.x() + DruckX(2), p.y() + DruckY(2));
    c.Pen = TPen{clBlack, 1, psSolid};
    c.MoveTo(p.x() - DruckX(3), p.y());
    c.LineTo(p.x() + DruckX(3), p.y());
    c.MoveTo(p.x(), p.y() - DruckY(3));
    c.LineTo(p.x(), p.y() + DruckY(3));
}

}  // namespace

void ZeichneLochkreis(const Zeichenflaeche& z, const LochkreisFigurEingabe& e)
{
    Canvas& c = z.c();
    c.Grundzustand("Arial", z.drucker ? 12 : FigurSchrift(12));
    if (!z.drucker && !e.seiteSichtbar)
        return;

    const int n = e.anzahl > 0 ? AnzahlAusWert(e.anzahl) : 6;
    double chi = GonInGrad(e.chi, e.vollkreis360);
    // An input the figure cannot draw leaves the bare background.
    HintergrundFuellen(z);
    if (n < 1 || n > 600)
        return;
    if (n == 1) {
        if (!(chi >= -360.0 && chi <= 360.0))
            return;
        if (chi < -90.0)
            chi += 360.0;
    } else if (!(chi >= -90.0 && chi <= 90.0)) {
        return;
    }

    const KreisRahmen k = KreisRahmenFuer(z, 145, z.breite / 2, z.hoehe / 2);
    if (!k.gueltig)
        return;
    // The pitch circle keeps the pen width the canvas has: 1 from the start state.
    c.Pen.Style = psDashDot;
    c.Pen.Color = z.drucker ? clGreen : clPurple;
    c.Ellipse(k.cx - k.R, k.cy - k.Rv, k.cx + k.R, k.cy + k.Rv);

    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(k.cx - k.R - Trunc(k.sX * 20), k.cy);
    c.LineTo(k.cx + k.R + Trunc(k.sX * 20), k.cy);
    c.MoveTo(k.cx, k.cy - Trunc(k.sY * 20) - k.Rv);
    c.LineTo(k.cx, k.cy + Trunc(k.sY * 20) + k.Rv);
    c.Font.Style = fsBold;
    Beschriften(c, k.cx + k.R + Trunc(k.sX * 8), k.cy, "X+");
    Beschriften(c, k.cx + Trunc(k.sX * 2), k.cy - k.Rv - Trunc(k.sY * 20), "Y+");
    c.Font.Style = 0;

    const double teilung = 360.0 / n;
    QPoint erstes;
    for (int i = 1; i <= n; ++i) {
        const QPoint p = FigurPunkt(k, i == 1 ? chi : (i - 1) * teilung + chi);
        if (i == 1)
            erstes = p;
        if (z.drucker)
            DruckLoch(c, p);
        else
            BildschirmLoch(c, p);
    }

    // Dashed when the radius lies on an axis.
    c.Pen = TPen{clRed, 1, AufAchse(chi) ? psDash : psSolid};
    c.MoveTo(k.cx, k.cy);
    c.LineTo(erstes.x(), erstes.y());
}

void ZeichneLochkreisKoordinaten(const Zeichenflaeche& z, const LochkreisSkizzeEingabe& e)
{
    if (z.drucker)
        return;
    Canvas& c = z.c();
    c.Grundzustand("System", FigurSchrift(12));
    HintergrundFuellen(z);
    const bool en = SpracheEnglisch(e.sprache);
    const KreisRahmen k = KreisRahmenFuer(z, 100, z.breite / 2 - 10, z.hoehe / 2 - 43);
    const int cx = k.cx, cy = k.cy;

    // Pitch circle with its diameter.
    c.Pen = TPen{clGray, 1, psDashDot};
    c.Ellipse(cx - 100, cy - 100, cx + 100, cy + 100);
    c.Pen.Style = psSolid;
    c.MoveTo(cx - 100, cy);
    c.LineTo(cx - 100, cy + 144);
    c.MoveTo(cx + 100, cy);
    c.LineTo(cx + 100, cy + 144);
    c.MoveTo(cx - 100, cy + 142);
    c.LineTo(cx + 100, cy + 142);
    Beschriften(c, cx - 80, cy + 126, kDurchmesser.Text(en));

    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(cx - 120, cy);
    c.LineTo(cx + 120, cy);
    c.MoveTo(cx, cy - 120);
    c.LineTo(cx, cy + 120);

    const double chi = 40.0, teilung = 360.0 / 6;
    QPoint loch[7];
    for (int i = 1; i <= 6; ++i) {
        loch[i] = FigurPunkt(k, i == 1 ? chi : (i - 1) * teilung + chi);
        BildschirmLoch(c, loch[i]);
    }

    // Start angle Chi from the X axis to hole 1.
    c.Pen = TPen{clBlack, 1, psSolid};
    c.MoveTo(loch[1].x(), loch[1].y());
    c.LineTo(cx, cy);
    c.LineTo(cx + 100, cy);
    Beschriften(c, cx + 19, cy - 16, "Chi");
    c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, loch[1].x(), loch[1].y());

    c.Font.Color = clRed;
    c.TextOut(loch[1].x() - 15, loch[1].y() - 24, kErstesLoch.Text(en));

    // Pitch angle between holes 3 and 4.
    c.Pen = TPen{clTeal, 1, psSolid};
    c.MoveTo(loch[3].x(), loch[3].y());
    c.LineTo(cx, cy);
    c.LineTo(loch[4].x(), loch[4].y());
    Beschriften(c, cx - 55, cy + 1, "Alpha");
    c.Arc(cx - 60, cy - 60, cx + 60, cy + 60, loch[3].x(), loch[3].y(), loch[4].x(), loch[4].y());
}

}  // namespace cf
