/*
 * Paints each tool-bar picture as vector shapes. SymbolBild makes a transparent image, scales a
 * painter from the drawing grid to the wanted size, sets the common pen and fill, and calls the
 * function that Zeichner_ holds for the index. The drawing functions change pen and brush without
 * restoring them, which works because each picture gets a fresh painter. ToolSymbol repeats this
 * for several sizes and gathers the results in one icon.
 */
#include "app/fenster/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace cf {

namespace {

// Pictures are drawn on a 20 x 20 grid and scaled to the size asked for.
using Zeichner = void (*)(QPainter&);

const QColor Linie(0, 0, 128);
const QColor Flaeche(170, 200, 235);
const QColor Rot(200, 0, 0);

// The corners lie on a circle of radius r about m, with drehung in radians. For n = 6, r = 8 and
// drehung 0 the first corner is (18, 10) and the second about (14, 3.07).
void Vieleck(QPainter& p, int n, double r, double drehung, QPointF m = {10, 10})
{
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        const double w = drehung + 2 * M_PI * i / n;
        // The sine is subtracted because y grows downwards in the painter; this makes the angles
        // run counterclockwise.
        poly << QPointF(m.x() + r * std::cos(w), m.y() - r * std::sin(w));
    }
    p.drawPolygon(poly);
}

void BeliebigesVieleck(QPainter& p)
{
    p.drawPolygon(QPolygonF({{2, 15}, {5, 3}, {11, 7}, {18, 2}, {17, 17}, {8, 13}}));
}
void RegelVieleck(QPainter& p) { Vieleck(p, 6, 8, 0); }
void Lochkreis(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setBrush(Flaeche);
    for (int i = 0; i < 6; ++i) {
        // The extra 30 degrees puts holes at 30, 90, 150 and so on. They reach out to 5.5 + 1.6 =
        // 7.1, inside the outer circle of radius 8.
        const double w = 2 * M_PI * i / 6 + M_PI / 6;
        p.drawEllipse(QPointF(10 + 5.5 * std::cos(w), 10 - 5.5 * std::sin(w)), 1.6, 1.6);
    }
}
void Abwicklung(QPainter& p)
{
    p.drawRect(QRectF(2, 4, 16, 13));
    p.setBrush(Qt::NoBrush);
    QPainterPath welle(QPointF(2, 9));
    // The control points (8, 4) and (12, 14) lie on one line through (10, 9), so the two curves
    // join there without a kink.
    welle.cubicTo(6, 4, 8, 4, 10, 9);
    welle.cubicTo(12, 14, 14, 14, 18, 9);
    p.drawPath(welle);
}
void Traeger(QPainter& p)
{
    p.drawPolygon(QPolygonF({{3, 2}, {17, 2}, {17, 5}, {11.5, 5}, {11.5, 15}, {17, 15}, {17, 18},
                             {3, 18}, {3, 15}, {8.5, 15}, {8.5, 5}, {3, 5}}));
}
void Kreis(QPainter& p) { p.drawEllipse(QPointF(10, 10), 8, 8); }
void Kreisring(QPainter& p)
{
    p.drawEllipse(QPointF(10, 10), 8, 8);
    // The hole is a white disc painted over the filled one, so it is opaque and does not show the
    // tool bar behind it.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10), 4, 4);
}
void Rechteck(QPainter& p) { p.drawRect(QRectF(2, 5, 16, 10)); }
void Parallelogramm(QPainter& p) { p.drawPolygon(QPolygonF({{2, 15}, {7, 5}, {18, 5}, {13, 15}})); }
void RechtwDreieck(QPainter& p)
{
    p.drawPolygon(QPolygonF({{3, 17}, {17, 17}, {3, 3}}));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 13, 4, 4));
}
void BelDreieck(QPainter& p) { p.drawPolygon(QPolygonF({{2, 17}, {18, 17}, {7, 3}})); }
void Kreisabschnitt(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setBrush(Flaeche);
    QPainterPath seg;
    seg.moveTo(3.1, 6);
    // arcTo takes whole degrees, counterclockwise: from 150 it sweeps back 120 to 30, over the
    // top. The point at 150 degrees is about (3.07, 6), which is why the path starts at (3.1, 6);
    // closing it draws the chord.
    seg.arcTo(QRectF(2, 2, 16, 16), 150, -120);
    seg.closeSubpath();
    p.drawPath(seg);
}
void Prisma(QPainter& p)
{
    p.drawPolygon(QPolygonF({{2, 7}, {13, 7}, {13, 18}, {2, 18}}));
    p.drawPolygon(QPolygonF({{2, 7}, {7, 2}, {18, 2}, {13, 7}}));
    p.drawPolygon(QPolygonF({{13, 7}, {18, 2}, {18, 13}, {13, 18}}));
}
void ZylinderForm(QPainter& p, bool hohl)
{
    p.drawRect(QRectF(4, 5, 12, 11));
    p.drawEllipse(QRectF(4, 13, 12, 5));
    // Without a pen this rectangle hides the upper half of the base ellipse, the edge at the back.
    // The pen must return before the sides and the top are drawn.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4.6, 6, 10.8, 10));
    p.setPen(QPen(Linie, 1.2));
    p.drawLine(QPointF(4, 5), QPointF(4, 15.5));
    p.drawLine(QPointF(16, 5), QPointF(16, 15.5));
    p.drawEllipse(QRectF(4, 2, 12, 5));
    if (hohl) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(7, 3.2, 6, 2.6));
    }
}
void Zylinder(QPainter& p) { ZylinderForm(p, false); }
void Hohlzylinder(QPainter& p) { ZylinderForm(p, true); }
void Pyramide(QPainter& p)
{
    p.drawPolygon(QPolygonF({{2, 15}, {10, 2}, {13, 18}}));
    p.drawPolygon(QPolygonF({{13, 18}, {10, 2}, {18, 14}}));
}
void Kegel(QPainter& p)
{
    p.drawEllipse(QRectF(3, 14, 14, 5));
    // The triangle's base lies at y = 16.5, the middle of the ellipse, so drawing it second leaves
    // only the front half of the ellipse visible.
    p.drawPolygon(QPolygonF({{3, 16.5}, {10, 2}, {17, 16.5}}));
}
void Kugel(QPainter& p)
{
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 8, 16, 4));
}
void Kegelstumpf(QPainter& p)
{
    p.drawPolygon(QPolygonF({{2, 16}, {6, 4}, {14, 4}, {18, 16}}));
    p.drawEllipse(QRectF(2, 14, 16, 4));
    p.drawEllipse(QRectF(6, 2.5, 8, 3));
}
void Pyramidenstumpf(QPainter& p)
{
    p.drawPolygon(QPolygonF({{2, 15}, {6, 4}, {11, 6}, {12, 18}}));
    p.drawPolygon(QPolygonF({{12, 18}, {11, 6}, {15, 4}, {18, 14}}));
}
void Trapez(QPainter& p) { p.drawPolygon(QPolygonF({{2, 16}, {6, 4}, {14, 4}, {18, 16}})); }
void Ellipse(QPainter& p) { p.drawEllipse(QRectF(1.5, 5, 17, 10)); }
void Dichte(QPainter& p)
{
    // A weight with its handle.
    p.drawPolygon(QPolygonF({{4, 7}, {16, 7}, {18, 18}, {2, 18}}));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7.5, 2, 5, 5));
}
void Einheiten(QPainter& p)
{
    // A folding rule.
    p.drawRect(QRectF(1.5, 7, 17, 6));
    // The marks stand at 4, 7, 10, 13 and 16. The step of 3 alternates odd and even, which gives
    // short and long marks in turn.
    for (int x = 4; x < 18; x += 3)
        p.drawLine(QPointF(x, 7), QPointF(x, x % 2 ? 10 : 11));
}
void GradMinute(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2, 17), QPointF(18, 17));
    p.drawLine(QPointF(2, 17), QPointF(15, 4));
    // drawArc counts in sixteenths of a degree, so 45 * 16 is 45 degrees. The rectangle is centred
    // on (2, 17), where the two lines meet.
    p.drawArc(QRectF(-6, 9, 16, 16), 0, 45 * 16);
    p.drawEllipse(QPointF(15, 11), 1.5, 1.5);
}
void KreiseGeraden(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6, 12), 4, 4);
    p.drawEllipse(QPointF(14, 8), 3, 3);
    p.setPen(QPen(Rot, 1.2));
    p.drawLine(QPointF(1, 9), QPointF(19, 3));
}
void Riemen(QPainter& p)
{
    p.drawEllipse(QPointF(6, 11), 4.5, 4.5);
    p.drawEllipse(QPointF(15, 11), 3, 3);
    p.setBrush(Qt::NoBrush);
    // The ends are the highest points of the circles, 11 - 4.5 = 6.5 and 11 - 3 = 8; the next line
    // joins the lowest ones.
    p.drawLine(QPointF(6, 6.5), QPointF(15, 8));
    p.drawLine(QPointF(6, 15.5), QPointF(15, 14));
}
void Viewer(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 12, 16));
    for (int y = 5; y < 17; y += 3)
        p.drawLine(QPointF(6, y), QPointF(14, y));
}
void Taschenrechner(QPainter& p)
{
    p.drawRect(QRectF(4, 2, 12, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 4, 8, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(6 + c * 3, 9 + r * 3, 1.8, 1.8));
}
void Drucken(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 2, 8, 6));
    p.setBrush(Flaeche);
    p.drawRect(QRectF(2, 8, 16, 7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 13, 8, 5));
}
void Ende(QPainter& p)
{
    // An open door.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 2, 11, 16));
    p.setBrush(Flaeche);
    p.drawPolygon(QPolygonF({{4, 2}, {10, 4.5}, {10, 19.5}, {4, 18}}));
    p.setPen(QPen(Rot, 1.5));
    p.drawLine(QPointF(12, 10), QPointF(18, 10));
    p.drawLine(QPointF(16, 8), QPointF(18, 10));
    p.drawLine(QPointF(16, 12), QPointF(18, 10));
}

// The position in this array is the picture number, not the module number: 5 is Kreis, 30 is Ende.
// A missing entry would still compile but leave a null pointer for SymbolBild to call.
const Zeichner Zeichner_[SymbolAnzahl] = {
    BeliebigesVieleck, RegelVieleck, Lochkreis, Abwicklung, Traeger, Kreis, Kreisring,
    Rechteck, Parallelogramm, RechtwDreieck, BelDreieck, Kreisabschnitt, Prisma, Zylinder,
    Hohlzylinder, Pyramide, Kegel, Kugel, Kegelstumpf, Pyramidenstumpf, Trapez, Ellipse,
    Dichte, Einheiten, GradMinute, KreiseGeraden, Riemen, Viewer, Taschenrechner, Drucken, Ende,
};

}  // namespace

QImage SymbolBild(int index, int groesse)
{
    if (index < 0 || index >= SymbolAnzahl || groesse <= 0)
        return {};
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is drawn.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen scales too: at 40 pixels the factor is 2 and the 1.2 line becomes 2.4 pixels wide.
    p.scale(groesse / 20.0, groesse / 20.0);
    p.setPen(QPen(Linie, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Flaeche);
    Zeichner_[index](p);
    return bild;
}

QIcon ToolSymbol(int index)
{
    // Each size is drawn anew rather than resampled from one picture. A bad index gives null
    // pixmaps, which QIcon ignores, so the icon stays empty.
    QIcon icon;
    for (int g : {16, 20, 24, 32, 40})
        icon.addPixmap(QPixmap::fromImage(SymbolBild(index, g)));
    return icon;
}

}  // namespace cf
