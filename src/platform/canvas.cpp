/*
 * Each drawing call becomes one self-contained command, carrying copies of the pen, brush and font
 * as they stand, and goes to the target at once. Changing Pen, Brush or Font therefore affects
 * later calls only. Of the drawing calls, MoveTo, LineTo and TextOut move the current position;
 * the shapes and fills leave it alone.
 */
#include "platform/canvas.h"

#include "platform/schriften.h"

namespace cf {

namespace {
// Shared by all canvases and not owned: the watcher must outlive its registration.
TextZeuge* DerTextZeuge = nullptr;
}  // namespace

// Keep the returned pointer and pass it back in to restore the earlier watcher.
TextZeuge* SetzeTextZeuge(TextZeuge* zeuge)
{
    TextZeuge* vorher = DerTextZeuge;
    DerTextZeuge = zeuge;
    return vorher;
}

void Canvas::Grundzustand(const char* schriftName, int punkte)
{
    // The current position is not reset here, so a LineTo without a MoveTo still starts where the
    // last drawing ended.
    Pen = TPen{clBlack, 1, psSolid};
    Brush = TBrush{clWhite, bsSolid};
    Font = TFont{};
    Font.Name = schriftName;
    Font.SetSize(punkte);
}

CanvasBefehl Canvas::Befehl(CanvasOp op) const
{
    CanvasBefehl b;
    b.op = op;
    b.pen = Pen;
    b.brush = Brush;
    b.font = Font;
    b.schriftPixel = SchriftPixel();
    return b;
}

int Canvas::SchriftPixel() const { return SchriftPixelFuer(Font, m_ziel->PixelProZoll()); }

void Canvas::MoveTo(int x, int y)
{
    CanvasBefehl b = Befehl(CanvasOp::MoveTo);
    b.punkte = {QPoint(x, y)};
    m_pos = QPoint(x, y);
    m_ziel->Ausfuehren(b);
}

void Canvas::LineTo(int x, int y)
{
    CanvasBefehl b = Befehl(CanvasOp::LineTo);
    // The old position must be read before it is overwritten: after MoveTo(0, 0) and LineTo(5, 0),
    // LineTo(5, 5) records (5, 0) to (5, 5).
    b.punkte = {m_pos, QPoint(x, y)};
    m_pos = QPoint(x, y);
    m_ziel->Ausfuehren(b);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    CanvasBefehl b = Befehl(CanvasOp::Rectangle);
    b.punkte = {QPoint(x1, y1), QPoint(x2, y2)};
    m_ziel->Ausfuehren(b);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    CanvasBefehl b = Befehl(CanvasOp::Ellipse);
    b.punkte = {QPoint(x1, y1), QPoint(x2, y2)};
    m_ziel->Ausfuehren(b);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    CanvasBefehl b = Befehl(CanvasOp::Arc);
    b.punkte = {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)};
    m_ziel->Ausfuehren(b);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2)
{
    CanvasBefehl b = Befehl(CanvasOp::FillRect);
    b.punkte = {QPoint(x1, y1), QPoint(x2, y2)};
    m_ziel->Ausfuehren(b);
}

void Canvas::FloodFill(int x, int y, TColor farbe, TFillStyle art)
{
    CanvasBefehl b = Befehl(CanvasOp::FloodFill);
    b.punkte = {QPoint(x, y)};
    b.fuellGrenze = farbe;
    b.fuellArt = art;
    m_ziel->Ausfuehren(b);
}

void Canvas::Polygon(const std::vector<QPoint>& ecken)
{
    CanvasBefehl b = Befehl(CanvasOp::Polygon);
    b.punkte = ecken;
    m_ziel->Ausfuehren(b);
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    CanvasBefehl b = Befehl(CanvasOp::TextOut);
    b.punkte = {QPoint(x, y)};
    b.text = text;
    m_ziel->Ausfuehren(b);
    // The second test skips an empty std::function, whose call would throw.
    if (DerTextZeuge && *DerTextZeuge)
        (*DerTextZeuge)(text);
    // Like the class library, the current position moves past the text.
    m_pos = QPoint(x + m_ziel->TextBreite(b, text), y);
}

int Canvas::TextWidth(const QString& text) { return m_ziel->TextBreite(Befehl(CanvasOp::TextOut), text); }

int Canvas::TextHeight(const QString& text) { return m_ziel->TextHoehe(Befehl(CanvasOp::TextOut), text); }

}  // namespace cf
