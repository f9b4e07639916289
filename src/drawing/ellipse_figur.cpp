#include "drawing/ellipse_figur.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"

namespace cf {

namespace {

const TextPaar kAnfangspunkt{"Anfangspunkt", "Starting point"};

// Axes through the centre, 'laenge' each way, named after the plane of the
// coordinate list in bold blue.
void Achsen(Canvas& c, int cx, int cy, int laenge, int xName, const std::string& achseX,
            const std::string& achseY)
{
    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(cx - laenge, cy);
    c.LineTo(cx + laenge, cy);
    c.MoveTo(cx, cy - laenge);
    c.LineTo(cx, cy + laenge);
    c.Font.Style = fsBold;
    c.Font.Color = c.Pen.Color;
    c.TextOut(cx + xName, cy, achseX);
    c.TextOut(cx + 2, cy - laenge, achseY);
    c.Font.Style = 0;
}

}  // namespace

void EllipseGrafikZeichnen(const Zeichenflaeche& z, const EllipseFigurEingabe& e)
{
    // The paint box is hidden behind the text page; the handlers that show
    // the text page refresh it.
    if (z.drucker || e.textSeiteSichtbar || !e.seiteSichtbar)
        return;
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    // An input the figure cannot draw leaves the bare background.
    HintergrundFuellen(z);
    const int n = e.anzahl > 0 ? AnzahlAusWert(e.anzahl) : 6;
    const double chi = e.chiLeer ? 30.0 : GonInGrad(e.chi, e.vollkreis360);
    if (n < 3 || n > 600 || !(chi >= -90.0 && chi <= 90.0))
        return;

    const int cx = z.breite / 2, cy = z.hoehe / 2;
    c.Pen = TPen{e.markierung == 1 ? clRed : clBlack, 1, psDot};
    c.Ellipse(cx - 130, cy - 130, cx + 130, cy + 130);
    c.Pen = TPen{e.markierung >= 3 ? clRed : clBlack, 2, psSolid};
    c.Ellipse(cx - 130, cy - 50, cx + 130, cy + 50);
    c.Pen = TPen{e.markierung == 2 ? clRed : clBlack, 1, psDot};
    c.Ellipse(cx - 50, cy - 50, cx + 50, cy + 50);

    Achsen(c, cx, cy, 150, 138, e.achseX, e.achseY);

    // The start point at the parameter angle Chi.
    c.Pen = TPen{clWhite, 2, psSolid};
    c.MoveTo(cx, cy);
    c.LineTo(cx + Trunc(130 * CosGrad(chi)), cy - Trunc(50 * SinGrad(chi)));
}

void EllipseKoordinatenSkizze(const Zeichenflaeche& z, const KoordinatenSkizzeEingabe& e)
{
    if (z.drucker || !e.seiteSichtbar)
        return;
    Canvas& c = z.c();
    c.Grundzustand("Arial", FigurSchrift(12));
    HintergrundFuellen(z);
    const bool en = SpracheEnglisch(e.sprache);
    const int cx = z.breite / 2 - 10, cy = z.hoehe / 2;
    const int a = 125, b = 60;
    const double chi = 45.0;

    c.Pen = TPen{clBlack, 1, psDashDotDot};
    c.Ellipse(cx - a, cy - a, cx + a, cy + a);
    c.Pen = TPen{clRed, 2, psSolid};
    c.Ellipse(cx - a, cy - b, cx + a, cy + b);
    c.Pen = TPen{clBlack, 1, psDot};
    c.Ellipse(cx - b, cy - b, cx + b, cy + b);

    Achsen(c, cx, cy, 145, 133, e.achseX, e.achseY);

    // Start angle Chi on the large circle.
    c.Pen = TPen{clAqua, 2, psSolid};
    Beschriften(c, cx + 19, cy - 16, "Chi");
    const int kx = cx + Trunc(a * SinGrad(chi)), ky = cy - Trunc(a * CosGrad(chi));
    c.MoveTo(kx, ky);
    c.LineTo(cx, cy);
    c.LineTo(cx + a, cy);
    c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, kx, ky);

    // The start point: at the large circle's x and the small circle's height.
    const int px = cx + Trunc(a * CosGrad(chi)), py = cy - Trunc(b * SinGrad(chi));
    c.Pen = TPen{clWhite, 2, psSolid};
    c.MoveTo(cx, cy);
    c.LineTo(px, py);
    c.Pen.Width = 1;
    c.MoveTo(cx + b / 2, py);
    c.LineTo(cx + a - 10, py);
    c.MoveTo(px, cy - a);
    c.LineTo(px, cy - b / 2);

    Beschriften(c, px - 10, cy - a - 13, kAnfangspunkt.Text(en));
}

}  // namespace cf
