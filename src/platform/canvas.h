#pragma once
// Our own drawing canvas. Figure routines draw with the rules of the class
// library they were designed for, which differ from QPainter's in small ways
// that matter for fills and exact positions:
//
// - Colours are TColor values in the byte order $00BBGGRR.
// - MoveTo/LineTo: every LineTo is a stroke of its own from the current
//   position; both end pixels are painted (so outlines meeting at a corner
//   stay closed for a later flood fill) and the current position moves to
//   the end point.
// - Rectangle and Ellipse take a bounding box whose right and bottom edges
//   are excluded: Rectangle(0, 0, 10, 10) covers pixels 0..9. Both are
//   outlined with the pen and filled with the brush.
// - Arc takes the same bounding box and two radial points; it runs
//   counter-clockwise (as seen on screen) from the ray through the start
//   point to the ray through the end point. Coinciding rays draw the whole
//   ellipse.
// - FillRect fills with the brush, right and bottom edges excluded, no outline.
// - FloodFill works on image targets only (exact colour match, 4-connected,
//   clipped to the image). On printer and recording targets it is recorded
//   and paints nothing, so a printed page must never rely on it.
// - TextOut places the text by its top-left corner; with a solid brush the
//   text cell is painted in the brush colour first, otherwise the text is
//   transparent. The current position moves to the end of the text.
// - Pens wider than one pixel always draw solid, whatever their style.
//   Dash patterns (in pixels at 96 dots per inch, scaled with the device's
//   resolution so a printed dash looks like the one on screen):
//     psDash 18 on 6 off, psDot 3 on 3 off, psDashDot 9-6-3-6,
//     psDashDotDot 9-3-3-3-3-3.
// - Font sizes in points are converted to device pixels once, at the
//   target's resolution; a negative Height is the character height in
//   pixels, a positive one the cell height.
//
// The same Canvas draws on three kinds of target (canvas_ziele.h): an image
// (paint boxes and tests), a printer or PDF page, and a recorder that logs
// every operation with the state it was drawn with.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cf {

// ---------------------------------------------------------------- colours
using TColor = uint32_t;  // $00BBGGRR

constexpr TColor RGBFarbe(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RotAnteil(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GruenAnteil(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlauAnteil(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// The face colour of buttons and panels, the background of every paint box.
// This is the one place it is defined.
constexpr TColor clBtnFace = 0xF0F0F0;

// ---------------------------------------------------------------- styles
enum TPenStyle : uint8_t {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6,  // drawn like psSolid
};

enum TBrushStyle : uint8_t {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,  // lines falling from top left to bottom right
    bsBDiagonal = 5,  // lines rising from bottom left to top right
    bsCross = 6,
    bsDiagCross = 7,
};

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;  // a combination of TFontStyle bits; 0 is plain

enum TFillStyle : uint8_t {
    fsBorder,   // fill everything up to pixels of the given colour
    fsSurface,  // fill the pixels that have the given colour
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TFont {
public:
    std::string Name = "MS Sans Serif";  // the design name; substituted when drawn (schriften.h)
    TFontStyles Style = 0;
    TColor Color = clBlack;

    // Size in points, converted at the device's resolution when drawn.
    void SetSize(int punkte)
    {
        m_punkte = punkte;
        m_inPixeln = false;
    }
    // Height in device pixels: negative is the character height (the em),
    // positive the cell height (ascent plus descent).
    void SetHeight(int pixel)
    {
        m_hoehe = pixel;
        m_inPixeln = true;
    }
    bool InPixeln() const { return m_inPixeln; }
    int Punkte() const { return m_punkte; }  // meaningful when !InPixeln()
    int Hoehe() const { return m_hoehe; }    // meaningful when InPixeln()

    bool operator==(const TFont& o) const
    {
        return Name == o.Name && Style == o.Style && Color == o.Color && m_inPixeln == o.m_inPixeln &&
               (m_inPixeln ? m_hoehe == o.m_hoehe : m_punkte == o.m_punkte);
    }

private:
    int m_punkte = 8;
    int m_hoehe = 0;
    bool m_inPixeln = false;
};

inline bool operator==(const TPen& a, const TPen& b)
{
    return a.Color == b.Color && a.Width == b.Width && a.Style == b.Style;
}
inline bool operator==(const TBrush& a, const TBrush& b) { return a.Color == b.Color && a.Style == b.Style; }

// ---------------------------------------------------------------- operations
enum class CanvasOp : uint8_t { MoveTo, LineTo, Rectangle, Ellipse, Arc, FillRect, FloodFill, TextOut, Polygon };

// One drawing operation with the state it is drawn with. Points by operation:
//   MoveTo: the target; LineTo: from, to; Rectangle, Ellipse, FillRect: the
//   two corners of the box; Arc: the box corners, start point, end point;
//   FloodFill: the seed; TextOut: the top-left corner; Polygon: its corners.
struct CanvasBefehl {
    CanvasOp op = CanvasOp::MoveTo;
    std::vector<QPoint> punkte;
    QString text;             // TextOut
    TColor fuellGrenze = 0;   // FloodFill: the border (or surface) colour
    TFillStyle fuellArt = fsBorder;
    TPen pen;
    TBrush brush;
    TFont font;
    int schriftPixel = 0;     // the font's em height in device pixels
};

// Where a canvas draws. Implementations: canvas_ziele.h.
class CanvasZiel {
public:
    virtual ~CanvasZiel() = default;
    // The device's dots per inch, for converting font points.
    virtual int PixelProZoll() const = 0;
    virtual void Ausfuehren(const CanvasBefehl& befehl) = 0;
    // Width and cell height of a text in device pixels.
    virtual int TextBreite(const CanvasBefehl& schrift, const QString& text) = 0;
    virtual int TextHoehe(const CanvasBefehl& schrift, const QString& text) = 0;
};

// ---------------------------------------------------------------- canvas
class Canvas {
public:
    explicit Canvas(CanvasZiel& ziel) : m_ziel(&ziel) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // The one state every figure routine starts from, so no figure depends
    // on what was drawn before it: black solid pen of width 1, white solid
    // brush, the routine's font in plain black.
    void Grundzustand(const char* schriftName, int punkte);

    QPoint PenPos() const { return m_pos; }
    void SetPenPos(QPoint p) { m_pos = p; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillRect(int x1, int y1, int x2, int y2);
    void FloodFill(int x, int y, TColor farbe, TFillStyle art = fsBorder);
    void Polygon(const std::vector<QPoint>& ecken);

    void TextOut(int x, int y, const QString& text);
    void TextOut(int x, int y, const std::string& text) { TextOut(x, y, QString::fromStdString(text)); }
    void TextOut(int x, int y, const char* text) { TextOut(x, y, QString::fromUtf8(text)); }
    int TextWidth(const QString& text);
    int TextWidth(const std::string& text) { return TextWidth(QString::fromStdString(text)); }
    int TextWidth(const char* text) { return TextWidth(QString::fromUtf8(text)); }
    int TextHeight(const QString& text);
    int TextHeight(const std::string& text) { return TextHeight(QString::fromStdString(text)); }
    int TextHeight(const char* text) { return TextHeight(QString::fromUtf8(text)); }

    // The current font's em height in device pixels at this target.
    int SchriftPixel() const;
    int PixelProZoll() const { return m_ziel->PixelProZoll(); }
    CanvasZiel& Ziel() const { return *m_ziel; }

private:
    CanvasBefehl Befehl(CanvasOp op) const;

    CanvasZiel* m_ziel;
    QPoint m_pos;
};

// Whoever watches the texts every canvas writes, on screen, on paper or in
// a recording, one call per TextOut (tests read what the figures and prints
// say through it); nullptr: nobody. Returns the watcher it replaces.
using TextZeuge = std::function<void(const QString& text)>;
TextZeuge* SetzeTextZeuge(TextZeuge* zeuge);

}  // namespace cf
