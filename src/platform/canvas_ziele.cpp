#include "platform/canvas_ziele.h"

#include "platform/schriften.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

constexpr double kGrad = 57.29577951308232;

// Dash patterns in pixels at 96 dots per inch (see canvas.h).
QVector<qreal> StrichMuster(TPenStyle stil)
{
    switch (stil) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

QPen QtStift(const TPen& p, int pixelProZoll)
{
    if (p.Style == psClear)
        return QPen(Qt::NoPen);
    const int breite = std::max(1, p.Width);
    QPen q(QtFarbe(p.Color));
    q.setCosmetic(false);
    q.setWidthF(breite);
    QVector<qreal> muster = breite == 1 ? StrichMuster(p.Style) : QVector<qreal>{};
    if (!muster.isEmpty()) {
        // A flat cap keeps each dash its own length.
        const qreal faktor = std::max(1.0, pixelProZoll / 96.0);
        for (qreal& m : muster)
            m *= faktor;
        q.setDashPattern(muster);
        q.setCapStyle(Qt::FlatCap);
    } else if (breite == 1) {
        // A square cap paints both end pixels, so outlines stay closed.
        q.setCapStyle(Qt::SquareCap);
        q.setJoinStyle(Qt::MiterJoin);
    } else {
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

QBrush QtPinsel(const TBrush& b)
{
    const QColor c = QtFarbe(b.Color);
    switch (b.Style) {
    case bsSolid: return QBrush(c, Qt::SolidPattern);
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}

// Whether a pixel lies on a line of the brush's 8-pixel hatch.
bool AufMuster(TBrushStyle stil, int x, int y)
{
    const int mx = x & 7, my = y & 7;
    const bool h = my == 0, v = mx == 0, f = mx == my, b = mx == 7 - my;
    switch (stil) {
    case bsSolid: return true;
    case bsHorizontal: return h;
    case bsVertical: return v;
    case bsFDiagonal: return f;
    case bsBDiagonal: return b;
    case bsCross: return h || v;
    case bsDiagCross: return f || b;
    default: return false;
    }
}

// Box with the right and bottom edges excluded, as the inclusive rectangle
// QPainter outlines; false when it covers no pixel.
bool InnenBox(const CanvasBefehl& b, QRect& box)
{
    const int l = std::min(b.punkte[0].x(), b.punkte[1].x());
    const int r = std::max(b.punkte[0].x(), b.punkte[1].x());
    const int t = std::min(b.punkte[0].y(), b.punkte[1].y());
    const int u = std::max(b.punkte[0].y(), b.punkte[1].y());
    if (r - l < 1 || u - t < 1)
        return false;
    box = QRect(l, t, r - l - 1, u - t - 1);  // QRect(x, y, w, h) covers x .. x + w
    return true;
}

// Aliased curves are sampled at pixel centres: an ellipse through pixel
// edges would reach one pixel too far on each side. Drawn half a pixel in,
// its outline runs through the centres of the first and last pixels of the
// box.
QRectF KurvenBox(const QRect& box) { return QRectF(box).translated(0.5, 0.5); }

struct Zelle {
    QFont font;
    QString text;
    double oberlaenge;
    int breite;
    int hoehe;
};

Zelle TextZelle(const CanvasBefehl& b, const QString& text)
{
    Zelle z;
    z.font = QtSchrift(b.font, b.schriftPixel);
    z.text = DarstellungsText(b.font, text);
    const QFontMetricsF m(z.font);
    z.oberlaenge = m.ascent();
    z.breite = static_cast<int>(std::lround(m.horizontalAdvance(z.text)));
    z.hoehe = static_cast<int>(std::lround(m.ascent()) + std::lround(m.descent()));
    return z;
}

void Bogen(QPainter& p, const CanvasBefehl& b)
{
    QRect box;
    if (!InnenBox(b, box))
        return;
    // The curve is drawn half a pixel in (see KurvenBox), so its centre is
    // the middle of the box with exclusive edges.
    const double cx = (b.punkte[0].x() + b.punkte[1].x()) / 2.0, cy = (b.punkte[0].y() + b.punkte[1].y()) / 2.0;
    const double a = box.width() / 2.0, bb = box.height() / 2.0;
    const double sx = b.punkte[2].x() - cx, sy = cy - b.punkte[2].y();  // y upwards
    const double ex = b.punkte[3].x() - cx, ey = cy - b.punkte[3].y();
    // Radial points give angles of rays; QPainter wants the ellipse's
    // parameter t with (a cos t, b sin t) on that ray.
    auto parameter = [&](double x, double y) {
        const double theta = std::atan2(y, x);
        return std::atan2(a * std::sin(theta), bb * std::cos(theta)) * kGrad;
    };
    const bool gleicherStrahl = sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
    const double ts = parameter(sx, sy);
    double spanne = parameter(ex, ey) - ts;
    while (spanne <= 0)
        spanne += 360;
    while (spanne > 360)
        spanne -= 360;
    int start16 = static_cast<int>(std::lround(ts * 16));
    int spanne16 = static_cast<int>(std::lround(spanne * 16));
    if (gleicherStrahl || spanne16 <= 0 || spanne16 > 5760)
        spanne16 = 5760;
    p.setBrush(Qt::NoBrush);
    p.drawArc(KurvenBox(box), start16, spanne16);
}

}  // namespace

QColor QtFarbe(TColor farbe) { return QColor(RotAnteil(farbe), GruenAnteil(farbe), BlauAnteil(farbe)); }

// ---------------------------------------------------------------- painter targets
void MalerZiel::Ausfuehren(const CanvasBefehl& b)
{
    if (b.op == CanvasOp::MoveTo)
        return;
    if (b.op == CanvasOp::FloodFill) {
        Fuellen(b);
        return;
    }
    QPainter& p = Maler();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QtStift(b.pen, PixelProZoll()));
    p.setBrush(QtPinsel(b.brush));
    QRect box;
    switch (b.op) {
    case CanvasOp::LineTo:
        if (b.pen.Style == psClear)
            break;
        if (b.punkte[0] == b.punkte[1])
            p.drawPoint(b.punkte[0]);
        else
            p.drawLine(b.punkte[0], b.punkte[1]);
        break;
    case CanvasOp::Rectangle:
        if (InnenBox(b, box))
            p.drawRect(box);
        break;
    case CanvasOp::Ellipse:
        if (InnenBox(b, box))
            p.drawEllipse(KurvenBox(box));
        break;
    case CanvasOp::Arc:
        Bogen(p, b);
        break;
    case CanvasOp::FillRect: {
        const QRect r = QRect(b.punkte[0], b.punkte[1] - QPoint(1, 1));
        if (r.width() > 0 && r.height() > 0)
            p.fillRect(r, QtPinsel(b.brush));
        break;
    }
    case CanvasOp::Polygon:
        if (b.punkte.size() >= 2)
            p.drawPolygon(b.punkte.data(), static_cast<int>(b.punkte.size()), Qt::OddEvenFill);
        break;
    case CanvasOp::TextOut: {
        const Zelle z = TextZelle(b, b.text);
        const QPoint o = b.punkte[0];
        if (b.brush.Style == bsSolid)
            p.fillRect(QRect(o.x(), o.y(), z.breite, z.hoehe), QtFarbe(b.brush.Color));
        p.setFont(z.font);
        p.setPen(QtFarbe(b.font.Color));
        p.drawText(QPointF(o.x(), o.y() + z.oberlaenge), z.text);
        break;
    }
    case CanvasOp::MoveTo:
    case CanvasOp::FloodFill:
        break;
    }
}

int MalerZiel::TextBreite(const CanvasBefehl& b, const QString& text) { return TextZelle(b, text).breite; }
int MalerZiel::TextHoehe(const CanvasBefehl& b, const QString& text) { return TextZelle(b, text).hoehe; }

BildZiel::BildZiel(QImage& bild, int pixelProZoll) : m_bild(bild), m_pixelProZoll(pixelProZoll)
{
    if (m_bild.format() != QImage::Format_RGB32)
        m_bild = m_bild.convertToFormat(QImage::Format_RGB32);
}

BildZiel::~BildZiel() { Abschliessen(); }

void BildZiel::Abschliessen()
{
    if (m_maler.isActive())
        m_maler.end();
}

QImage& BildZiel::Bild()
{
    Abschliessen();
    return m_bild;
}

QPainter& BildZiel::Maler()
{
    if (!m_maler.isActive())
        m_maler.begin(&m_bild);
    return m_maler;
}

void BildZiel::Fuellen(const CanvasBefehl& b)
{
    // Pixels are read back, so everything painted so far must be in the image.
    Abschliessen();
    FlutFuellen(m_bild, b.punkte[0].x(), b.punkte[0].y(), b.fuellGrenze, b.fuellArt, b.brush);
}

void FlutFuellen(QImage& bild, int x0, int y0, TColor farbe, TFillStyle art, const TBrush& brush)
{
    const int w = bild.width(), h = bild.height();
    if (x0 < 0 || y0 < 0 || x0 >= w || y0 >= h || brush.Style == bsClear)
        return;
    if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32)
        bild = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb ziel = QtFarbe(farbe).rgb() & 0xFFFFFF;
    auto gehoertDazu = [&](int x, int y) {
        const QRgb c = reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x] & 0xFFFFFF;
        return art == fsBorder ? c != ziel : c == ziel;
    };
    if (!gehoertDazu(x0, y0))
        return;
    // The region is found first and painted afterwards, so a hatch (which
    // leaves pixels unchanged) cannot make the search run in circles.
    std::vector<uint8_t> besucht(static_cast<size_t>(w) * h, 0);
    std::vector<int> region;
    std::vector<int> stapel{y0 * w + x0};
    besucht[static_cast<size_t>(y0) * w + x0] = 1;
    while (!stapel.empty()) {
        const int i = stapel.back();
        stapel.pop_back();
        region.push_back(i);
        const int x = i % w, y = i / w;
        const int nachbarn[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : nachbarn) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                continue;
            const size_t k = static_cast<size_t>(n[1]) * w + n[0];
            if (!besucht[k] && gehoertDazu(n[0], n[1])) {
                besucht[k] = 1;
                stapel.push_back(static_cast<int>(k));
            }
        }
    }
    const QRgb pinsel = QtFarbe(brush.Color).rgb();
    for (int i : region) {
        const int x = i % w, y = i / w;
        if (AufMuster(brush.Style, x, y))
            reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = pinsel;
    }
}

// ---------------------------------------------------------------- recorder
int AufzeichnungsZiel::TextBreite(const CanvasBefehl& b, const QString& text) { return TextZelle(b, text).breite; }
int AufzeichnungsZiel::TextHoehe(const CanvasBefehl& b, const QString& text) { return TextZelle(b, text).hoehe; }

std::vector<CanvasBefehl> AufzeichnungsZiel::Nur(CanvasOp op) const
{
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : befehle)
        if (b.op == op)
            r.push_back(b);
    return r;
}

// ---------------------------------------------------------------- image canvas
BildCanvas::BildCanvas(int breite, int hoehe, TColor hintergrund, int pixelProZoll)
    : m_bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32),
      m_ziel(m_bild, pixelProZoll),
      m_canvas(m_ziel)
{
    m_bild.fill(QtFarbe(hintergrund));
}

TColor BildCanvas::Pixel(int x, int y)
{
    const QRgb c = Bild().pixel(x, y);
    return RGBFarbe(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace cf
