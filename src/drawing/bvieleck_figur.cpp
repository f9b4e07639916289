#include "drawing/bvieleck_figur.h"

#include "core/textpaar.h"
#include "modules/bvieleck.h"
#include "modules/koordinatenliste.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

const TextPaar kVorschauZweiLinien{"Vorschau erst ab zwei Linien", "Preview from two lines on"};
const TextPaar kVorschauGeschlossen{"Das N-Eck ist geschlossen", "The polygon is closed"};
const TextPaar kUeberschneiden1{"Es dürfen sich keine Linien überschneiden", "Lines must not cross each other,"};
const TextPaar kUeberschneiden2{"ansonsten wird das Rechenergebnis verfälscht !", "otherwise the result will be wrong!"};
const TextPaar kEinPunkt1{"Der Startpunkt wird nach der nächsten", "After the next input the starting point"};
const TextPaar kEinPunkt2{"Eingabe durch einen Kreis gekennzeichnet !", "is marked by a circle!"};
const TextPaar kKeinPunkt1{"Dies ist Ihr Startpunkt. Sie müssen", "This is your starting point. You must"};
const TextPaar kKeinPunkt2{"Ihn jetzt bestimmen - Z.B.  X=0  Y=0 ", "set it now, for example X=0  Y=0."};

constexpr double kGrenzeGross = 400;
constexpr double kGrenzeKlein = 300;
// Divisors beyond this belong to boxes no drawing can show.
constexpr long double kMaxTeiler = 1e15L;

bool Englisch(const SharedState& g) { return g.Sprache == "EN"; }

// The divisor of one side: 1 while the side fits, else the first divisor
// that brings it below the target, plus one; 0 for a side no divisor fits.
// The screen compares the side truncated to whole units, the printer the
// side itself; both start the search next to the answer, where the
// step-by-step search from 1 would arrive.
long double Teiler(long double seite, int ziel, bool drucker)
{
    const long double verglichen = drucker ? seite : std::trunc(seite);
    if (!(ziel <= verglichen))
        return 1;
    const long double q = std::trunc(verglichen / ziel);
    if (!(q < kMaxTeiler))
        return 0;
    long double d = std::max<long double>(drucker ? 1 : 0, q - 1);
    do {
        d += 1;
    } while (ziel <= std::trunc(seite / d));
    return d + 1;
}

// Where the corners land: corner 1 placed from the box and its offset in it
// (truncated to whole units where the drawing asks for it), every other
// corner from corner 1.
struct Abbildung {
    double x1 = 0, y1 = 0;
    double X1 = 0, Y1 = 0;
    double sx = 1, sy = 1;

    QPoint P(double X, double Y) const { return QPoint(Trunc(x1 + sx * (X - X1)), Trunc(y1 - sy * (Y - Y1))); }
    QPoint P(const BVieleckEcke& e) const { return P(e.X, e.Y); }
};

Abbildung Abbilden(int cx, int cy, const BVieleckEinpassung& p, const BVieleckRahmen& r, const BVieleckEcke& erste,
                   bool ganzeVersaetze)
{
    double dx = erste.X - r.minX, dy = erste.Y - r.minY;
    if (ganzeVersaetze) {
        dx = std::trunc(dx);
        dy = std::trunc(dy);
    }
    Abbildung a;
    a.X1 = erste.X;
    a.Y1 = erste.Y;
    a.sx = p.sx;
    a.sy = p.sy;
    a.x1 = cx - p.sw / 2 + p.sx * dx;
    a.y1 = cy + p.sh / 2 - p.sy * dy;
    return a;
}

int Zeilen(const SharedState& g) { return std::clamp<int32_t>(g.BVieleckAnzahl, 0, BVieleckMaxZeilen); }

void Linien(Canvas& c, const SharedState& g, const Abbildung& a)
{
    const int n = Zeilen(g);
    for (int i = 1; i <= n; ++i) {
        const QPoint p = a.P(g.BVieleckEcken[i]);
        if (i == 1)
            c.MoveTo(p.x(), p.y());
        else
            c.LineTo(p.x(), p.y());
    }
    if (g.BVieleckGeschlossen) {
        const QPoint p = a.P(g.BVieleckEcken[1]);
        c.LineTo(p.x(), p.y());
    }
}

void Kreis(Canvas& c, QPoint m, int r) { c.Ellipse(m.x() - r, m.y() - r, m.x() + r, m.y() + r); }

void Schrift(Canvas& c, int punkte, TFontStyles stil, TColor farbe)
{
    c.Font.Name = "Arial";
    c.Font.SetSize(punkte);
    c.Font.Style = stil;
    c.Font.Color = farbe;
    c.Brush.Style = bsClear;
}

// The live polygon of the input tab and the preview: red lines, a black
// circle at corner 1. The mapping for what the preview adds; false when the
// box is empty and nothing was drawn.
bool KleinesVieleck(const Zeichenflaeche& z, const SharedState& g, const BVieleckRahmen& r, Abbildung& a)
{
    const BVieleckEinpassung p =
        BVieleckEinpassen({r.Breite(), r.Hoehe(), z.breite, z.hoehe, kGrenzeKlein, false, 1});
    HintergrundFuellen(z);
    if (!p.zeichnen)
        return false;
    a = Abbilden(z.breite / 2, z.hoehe / 2, p, r, g.BVieleckEcken[1], true);
    Canvas& c = z.c();
    c.Brush.Style = bsClear;
    c.Pen = TPen{clBlack, 1, psSolid};
    Kreis(c, a.P(g.BVieleckEcken[1]), 2);
    c.Pen = TPen{clRed, z.drucker ? 3 : 1, psSolid};
    Linien(c, g, a);
    return true;
}

// The preview's notice in place of a drawing, centred across the box with its
// top at half the height.
void VorschauText(const Zeichenflaeche& z, const char* text)
{
    Canvas& c = z.c();
    Schrift(c, FigurSchrift(12), fsBold, c.Pen.Color);
    c.TextOut(std::max(0, (z.breite - c.TextWidth(text)) / 2), z.hoehe / 2, text);
}

void Pfeil(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    if (y1 == y2) {
        c.MoveTo(x2, y2);
        c.LineTo(x2 - 6, y2 - 2);
        c.MoveTo(x2, y2);
        c.LineTo(x2 - 6, y2 + 2);
    } else {
        c.MoveTo(x2, y2);
        c.LineTo(x2 - 2, y2 + 6);
        c.MoveTo(x2, y2);
        c.LineTo(x2 + 2, y2 + 6);
    }
}

}  // namespace

// ---------------------------------------------------------------- fitting
BVieleckEinpassung BVieleckEinpassen(const BVieleckEinpassEingabe& e)
{
    BVieleckEinpassung p;
    const long double breite = e.breite, hoehe = e.hoehe;
    const double verh = e.drucker ? e.verhaeltnis : 1.0;
    if (e.W <= 0 || e.H <= 0 || !std::isfinite(e.breite) || !std::isfinite(e.hoehe) || !(verh > 0) ||
        !std::isfinite(verh) || e.breite < 0 || e.hoehe < 0 || std::max(e.breite, e.hoehe) <= 0)
        return p;
    const long double dx = Teiler(breite, e.W, e.drucker);
    const long double dy = Teiler(hoehe * verh, e.H, e.drucker);
    if (dx == 0 || dy == 0)
        return p;
    double skala = static_cast<double>(1.0L / std::max(dx, dy));

    const bool platz = e.drucker ? (e.breite < e.W && e.hoehe < e.H) : (e.breite < e.grenze && e.hoehe < e.grenze);
    if (skala == 1 && platz) {
        // k steps of 0.1: the smallest k at which one side reaches the limit.
        auto reicht = [&](long double k) {
            const double s = 1.0 + static_cast<double>(k) / 10.0;
            return e.drucker ? (e.breite * s >= e.W || e.hoehe * verh * s >= e.H)
                             : (e.breite * s >= e.grenze || e.hoehe * s >= e.grenze);
        };
        const long double anteil = e.drucker ? std::max(breite / e.W, hoehe * verh / e.H)
                                             : std::max(breite, hoehe) / e.grenze;
        long double k = std::max(0.0L, std::ceil((1.0L / anteil - 1.0L) * 10.0L));
        if (!std::isfinite(static_cast<double>(k)) || k > 1e30L)
            return p;
        while (k > 0 && reicht(k - 1))
            k -= 1;
        while (!reicht(k))
            k += 1;
        // The step that reaches the limit may pass it; within a frame the
        // step before stays inside (k is at least 1 here: scale 1 had room).
        if (e.imRahmen && k > 0) {
            const double s = 1.0 + static_cast<double>(k) / 10.0;
            if (e.breite * s > e.W || e.hoehe * verh * s > e.H)
                k -= 1;
        }
        skala = 1.0 + static_cast<double>(k) / 10.0;
    }
    p.zeichnen = true;
    p.sx = skala;
    p.sy = skala * verh;
    p.sw = e.breite * p.sx;
    p.sh = e.hoehe * p.sy;
    return p;
}

int BVieleckDruckStift(int spinEditDruck) { return spinEditDruck >= 1 && spinEditDruck <= 10 ? spinEditDruck : 3; }

// ---------------------------------------------------------------- drawings
void BVieleckEingabeZeichnen(const Zeichenflaeche& z, const SharedState& g)
{
    if (Zeilen(g) < 2) {
        BVieleckHinweiseZeichnen(z, true, Zeilen(g), Englisch(g));
        return;
    }
    Abbildung a;
    KleinesVieleck(z, g, BVieleckRahmenVon(g, Zeilen(g)), a);
}

void BVieleckGrossZeichnen(const Zeichenflaeche& z, const SharedState& g, int32_t linie)
{
    const int n = Zeilen(g);
    if (n < 2) {
        BVieleckHinweiseZeichnen(z, false, n, Englisch(g));
        return;
    }
    const BVieleckRahmen r = BVieleckRahmenVon(g, n);
    const BVieleckEinpassung p =
        BVieleckEinpassen({r.Breite(), r.Hoehe(), z.breite, z.hoehe, kGrenzeGross, false, 1});
    HintergrundFuellen(z);
    if (!p.zeichnen)
        return;
    const int cx = z.breite / 2, cy = z.hoehe / 2;
    const Abbildung a = Abbilden(cx, cy, p, r, g.BVieleckEcken[1], false);
    Canvas& c = z.c();

    c.Pen = TPen{clBlack, z.drucker ? 2 : 1, psDashDot};
    const int links = Trunc(cx - p.sw / 2), rechts = Trunc(cx + p.sw / 2);
    const int oben = Trunc(cy - p.sh / 2), unten = Trunc(cy + p.sh / 2);
    c.MoveTo(links, oben);
    c.LineTo(rechts, oben);
    c.LineTo(rechts, unten);
    c.LineTo(links, unten);
    c.LineTo(links, oben);

    // Line k runs from corner k to corner k + 1: it is the line that ends
    // at row k + 1.
    const int32_t markiert = std::max(0, linie) + 1;
    const TPen rot{clRed, 1, psSolid};
    for (int i = 1; i <= n; ++i) {
        const QPoint q = a.P(g.BVieleckEcken[i]);
        c.Pen = i == markiert ? TPen{clAqua, 2, psSolid} : rot;
        if (i == 1)
            c.MoveTo(q.x(), q.y());
        else
            c.LineTo(q.x(), q.y());
    }
    if (g.BVieleckGeschlossen) {
        c.Pen = rot;
        const QPoint q = a.P(g.BVieleckEcken[1]);
        c.LineTo(q.x(), q.y());
    }
}

void BVieleckVorschauZeichnen(const Zeichenflaeche& z, const SharedState& g, const BVieleckVorschau& v)
{
    const int n = Zeilen(g);
    const bool en = Englisch(g);
    if (n < 2) {
        HintergrundFuellen(z);
        VorschauText(z, kVorschauZweiLinien.Text(en));
        return;
    }
    if (g.BVieleckGeschlossen) {
        HintergrundFuellen(z);
        VorschauText(z, kVorschauGeschlossen.Text(en));
        return;
    }
    const BVieleckRahmen r = v.endeDa ? BVieleckVorschauRahmen(g, n, v.endX, v.endY, v.laenge)
                                      : BVieleckRahmenVon(g, n);
    Abbildung a;
    if (!KleinesVieleck(z, g, r, a) || !v.endeDa)
        return;
    Canvas& c = z.c();
    c.Pen = TPen{clBlue, z.drucker ? 3 : 1, psSolid};
    const QPoint von = a.P(g.BVieleckEcken[n]);
    const QPoint bis = a.P(v.endX, v.endY);
    c.MoveTo(von.x(), von.y());
    c.LineTo(bis.x(), bis.y());
    Kreis(c, bis, 2);
}

void BVieleckPlusZeichnen(const Zeichenflaeche& z, double winkelGrad)
{
    HintergrundFuellen(z);
    Canvas& c = z.c();
    const int cx = z.breite / 2, cy = z.hoehe / 2;
    const int r = std::max(10, std::min(cx, cy) - 20);
    c.Brush.Style = bsClear;
    c.Pen = TPen{clBlack, 1, psDashDot};
    Kreis(c, QPoint(cx, cy), r);
    c.Pen = TPen{clBlue, 1, psDash};
    c.MoveTo(cx - r - 8, cy);
    c.LineTo(cx + r + 8, cy);
    c.MoveTo(cx, cy + r + 8);
    c.LineTo(cx, cy - r - 8);
    Schrift(c, FigurSchrift(12), fsBold, clBlack);
    c.TextOut(cx + r + 8 - c.TextWidth("X+"), cy - c.TextHeight("X+") - 1, "X+");
    c.TextOut(cx + 6, cy - r - 12, "Y+");
    if (!std::isfinite(winkelGrad))
        return;
    const Punkt ende = PunktAufKreis(0, 0, 2.0 * r, winkelGrad);
    c.Pen = TPen{clRed, 2, psSolid};
    c.MoveTo(cx, cy);
    c.LineTo(Trunc(cx + static_cast<double>(ende.x)), Trunc(cy - static_cast<double>(ende.y)));
}

void BVieleckHinweiseZeichnen(const Zeichenflaeche& z, bool eingabeTab, int32_t ecken, bool en)
{
    HintergrundFuellen(z);
    Canvas& c = z.c();
    const int cx = z.breite / 2, cy = z.hoehe / 2;
    auto T = [](double v) { return Trunc(v); };
    if (!eingabeTab) {
        Schrift(c, FigurSchrift(10), fsBold, clBlack);
        c.TextOut(T(cx + 2.0 * cx / 3), cy, "X+");
        c.TextOut(T(cx - 0.4 * cx), T(cy - 0.9 * cy), "Y+");
        Schrift(c, FigurSchrift(9), 0, clOlive);
        c.TextOut(T(cx - 0.9 * cx), cy + 50, kUeberschneiden1.Text(en));
        c.TextOut(T(cx - 0.9 * cx), cy + 70, kUeberschneiden2.Text(en));
        c.Pen = TPen{clRed, 1, psSolid};
        const QPoint beispiel[] = {{T(cx + 0.1 * cx - 20), cy - 20}, {T(cx + 0.4 * cx - 20), cy - 70},
                                   {T(cx + 0.8 * cx - 20), cy - 40}, {T(cx + 0.8 * cx - 20), cy - 80},
                                   {T(cx + 0.6 * cx - 20), cy - 20}};
        c.MoveTo(beispiel[0].x(), beispiel[0].y());
        for (const QPoint& q : beispiel)
            c.LineTo(q.x(), q.y());
        c.LineTo(beispiel[0].x(), beispiel[0].y());
        c.Pen = TPen{clBlack, 1, psSolid};
        Pfeil(c, T(cx - 0.6 * cx), cy, T(cx + 0.62 * cx), cy);
        Pfeil(c, T(cx - 0.4 * cx), T(cy + 0.2 * cy), T(cx - 0.4 * cx), T(cy - 0.8 * cy));
        return;
    }
    if (ecken >= 2)
        return;
    const bool einer = ecken == 1;
    Schrift(c, FigurSchrift(9), 0, einer ? clBlack : clOlive);
    c.TextOut(T(cx - 0.9 * cx), cy + 30, (einer ? kEinPunkt1 : kKeinPunkt1).Text(en));
    c.TextOut(T(cx - 0.9 * cx), cy + 50, (einer ? kEinPunkt2 : kKeinPunkt2).Text(en));
    c.Brush.Style = bsClear;
    c.Pen = TPen{clRed, 1, psSolid};
    Kreis(c, QPoint(cx, cy), 4);
    c.Pen = TPen{clBlack, 2, psSolid};
    c.MoveTo(cx - 6, cy);
    c.LineTo(cx + 6, cy);
    c.MoveTo(cx, cy - 6);
    c.LineTo(cx, cy + 6);
    c.Pen = TPen{clRed, 1, psSolid};
    Kreis(c, QPoint(cx, cy), 1);
}

void BVieleckBeschriften(const Zeichenflaeche& z)
{
    HintergrundFuellen(z);
    Canvas& c = z.c();
    // The origin sits 10 pixels inside the lower-left corner, so the cross
    // runs along the margin the drawing in front leaves free.
    const int x0 = 10, y0 = z.hoehe - 10;
    const int xEnde = x0 + z.breite / 3, yEnde = y0 - z.hoehe / 3;
    c.Pen = TPen{clBlack, 1, psSolid};
    Pfeil(c, x0, y0, xEnde, y0);
    Pfeil(c, x0, y0, x0, yEnde);
    Schrift(c, FigurSchrift(8), 0, clBlack);
    // The labels keep to the margin too: "X+" right of its arrow on the
    // lower edge, "Y+" above its arrow on the left edge.
    c.TextOut(xEnde + 3, std::max(yEnde, z.hoehe - c.TextHeight("X+")), "X+");
    c.TextOut(0, std::max(0, yEnde - c.TextHeight("Y+") - 1), "Y+");
}

void BVieleckDruckZeichnen(const Zeichenflaeche& z, const SharedState& g, bool ganzeSeite, int spinEditDruck)
{
    const int n = Zeilen(g);
    if (!z.drucker || n < 2)
        return;
    const double px = g.DruckerPixelMmX, py = g.DruckerPixelMmY;
    if (!(px > 0) || !(py > 0))
        return;
    int W, H, cx, cy;
    if (ganzeSeite) {
        // A band of 7 mm on every side, the figure centred on the page.
        W = Trunc(z.breite - 14 * px);
        H = Trunc(z.hoehe - 14 * py);
        cx = Trunc(W / 2.0 + 7 * px);
        cy = Trunc(H / 2.0 + 7 * py);
    } else {
        W = Trunc(90 * px);
        H = Trunc(90 * py);
        cx = Trunc(55 * px);
        cy = Trunc(55 * py);
    }
    const BVieleckRahmen r = BVieleckRahmenVon(g, n);
    const BVieleckEinpassung p = BVieleckEinpassen({r.Breite(), r.Hoehe(), W, H, 0, true, py / px, ganzeSeite});
    if (!p.zeichnen)
        return;
    // On the whole page the box is centred exactly: corner 1 keeps its
    // fractional offset.
    const Abbildung a = Abbilden(cx, cy, p, r, g.BVieleckEcken[1], !ganzeSeite);
    Canvas& c = z.c();
    c.Pen = TPen{clBlack, BVieleckDruckStift(spinEditDruck), psSolid};
    Linien(c, g, a);
}

}  // namespace cf
