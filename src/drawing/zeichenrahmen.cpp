/*
 * Decides where a figure is drawn and converts millimetres for the printer. ZeichenZiel picks the
 * surface and resets its canvas, and HintergrundFuellen then clears it on screen. DruckX, DruckY
 * and DruckRahmen rely on the scale in G, which DruckerPixelProMm must have set beforehand.
 */
#include "drawing/zeichenrahmen.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/drucker.h"
#include "platform/paintbox.h"

#include <climits>
#include <cmath>

namespace cf {

namespace {

// Where a figure goes when DruckAktiv is set but no job runs (a repaint
// cannot normally come in between): nowhere, rather than onto the screen
// with printer geometry.
class Verwerfen : public CanvasZiel {
public:
    int PixelProZoll() const override { return 600; }
    void Ausfuehren(const CanvasBefehl&) override {}
    int TextBreite(const CanvasBefehl&, const QString&) override { return 0; }
    int TextHoehe(const CanvasBefehl&, const QString&) override { return 0; }
};

// The static locals are built on first use, the target before the canvas that needs it, and last
// until the program ends, so the pointer stored in a Zeichenflaeche stays valid.
Canvas& VerwerfenCanvas()
{
    static Verwerfen ziel;
    static Canvas canvas(ziel);
    return canvas;
}

}  // namespace

int DruckX(double mm) { return Trunc(mm * G.DruckerPixelMmX); }
int DruckY(double mm) { return Trunc(mm * G.DruckerPixelMmY); }

int FigurSchrift(int basis) { return KorrigierteSchrift(basis, G.SchriftKorrektur); }

Zeichenflaeche ZeichenZiel(TPaintBox& box, const char* schriftName, int punkte)
{
    Zeichenflaeche z;
    if (G.DruckAktiv == 1) {
        Canvas* druck = DruckCanvas();
        z.canvas = druck ? druck : &VerwerfenCanvas();
        z.drucker = true;
        const GeraeteMasse m = Drucker().Masse();
        z.breite = m.breitePx;
        z.hoehe = m.hoehePx;
    } else {
        z.canvas = &box.Canvas();
        z.breite = box.Width();
        z.hoehe = box.Height();
    }
    z.canvas->Grundzustand(schriftName, punkte);
    return z;
}

void HintergrundFuellen(const Zeichenflaeche& z)
{
    if (z.drucker)
        return;
    z.c().Brush = TBrush{clBtnFace, bsSolid};
    z.c().FillRect(0, 0, z.breite, z.hoehe);
}

void DruckerPixelProMm()
{
    if (const auto s = PixelProMmAus(Drucker().Masse())) {
        G.DruckerPixelMmX = s->x;
        G.DruckerPixelMmY = s->y;
    }
}

void DruckRahmen(int X1, int Y1, int X2, int Y2, int Breite)
{
    Canvas* c = DruckCanvas();
    if (!c)
        return;
    c->Pen.Width = Breite;
    c->Pen.Style = psSolid;
    c->Pen.Color = clBlack;
    // Corners are converted singly, so lengths can vary by a pixel: at 23.6 pixels per millimetre,
    // 1 to 2 mm runs from 23 to 47, while 1 mm alone gives 23.
    c->MoveTo(DruckX(X1), DruckY(Y1));
    c->LineTo(DruckX(X2), DruckY(Y1));
    c->LineTo(DruckX(X2), DruckY(Y2));
    c->LineTo(DruckX(X1), DruckY(Y2));
    c->LineTo(DruckX(X1), DruckY(Y1));
}

}  // namespace cf
