#pragma once
// The three targets of a Canvas: an image (paint boxes, tests, the gallery),
// a printer or PDF page (vector output through a QPainter the print job
// owns), and a recorder that logs every operation with its state, for exact
// geometry tests.

#include "platform/canvas.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace cf {

// QColor of a $00BBGGRR value.
QColor QtFarbe(TColor farbe);

// Draws the operations with a QPainter; the image and printer targets differ
// only in where the painter comes from and in flood fill.
class MalerZiel : public CanvasZiel {
public:
    void Ausfuehren(const CanvasBefehl& befehl) override;
    int TextBreite(const CanvasBefehl& schrift, const QString& text) override;
    int TextHoehe(const CanvasBefehl& schrift, const QString& text) override;

protected:
    virtual QPainter& Maler() = 0;
    // Flood fill; does nothing where the device cannot be read back.
    virtual void Fuellen(const CanvasBefehl&) {}
};

// An image; lines are not antialiased, so fills and pixel tests are exact.
// The painter is opened on demand: call Abschliessen() (or Bild()) before the
// image is shown, saved or read.
class BildZiel : public MalerZiel {
public:
    explicit BildZiel(QImage& bild, int pixelProZoll = 96);
    ~BildZiel() override;

    int PixelProZoll() const override { return m_pixelProZoll; }
    void SetPixelProZoll(int pixelProZoll) { m_pixelProZoll = pixelProZoll; }
    void Abschliessen();
    QImage& Bild();

protected:
    QPainter& Maler() override;
    void Fuellen(const CanvasBefehl& befehl) override;

private:
    QImage& m_bild;
    QPainter m_maler;
    int m_pixelProZoll;
};

// A printer or PDF page. The painter belongs to the print job and is active
// on the device while this target is used. It serves any other active painter
// as well, e.g. the main window's own surface during its paint event (the
// start page), with that device's dots per inch.
class DruckZiel : public MalerZiel {
public:
    DruckZiel(QPainter& maler, int pixelProZoll) : m_maler(maler), m_pixelProZoll(pixelProZoll) {}
    int PixelProZoll() const override { return m_pixelProZoll; }

protected:
    QPainter& Maler() override { return m_maler; }

private:
    QPainter& m_maler;
    int m_pixelProZoll;
};

// Logs every operation with the state it was drawn with; paints nothing.
class AufzeichnungsZiel : public CanvasZiel {
public:
    explicit AufzeichnungsZiel(int pixelProZoll = 600) : m_pixelProZoll(pixelProZoll) {}
    int PixelProZoll() const override { return m_pixelProZoll; }
    void Ausfuehren(const CanvasBefehl& befehl) override { befehle.push_back(befehl); }
    int TextBreite(const CanvasBefehl& schrift, const QString& text) override;
    int TextHoehe(const CanvasBefehl& schrift, const QString& text) override;

    // The operations of one kind, in drawing order.
    std::vector<CanvasBefehl> Nur(CanvasOp op) const;

    std::vector<CanvasBefehl> befehle;

private:
    int m_pixelProZoll;
};

// An image with its target and canvas in one object: tests, tools, benchmarks.
class BildCanvas {
public:
    BildCanvas(int breite, int hoehe, TColor hintergrund = clWhite, int pixelProZoll = 96);
    BildCanvas(const BildCanvas&) = delete;
    BildCanvas& operator=(const BildCanvas&) = delete;

    Canvas& canvas() { return m_canvas; }
    // The finished image (the painter is closed first).
    QImage& Bild() { return m_ziel.Bild(); }
    // The pixel's colour as $00BBGGRR.
    TColor Pixel(int x, int y);

private:
    QImage m_bild;
    BildZiel m_ziel;
    Canvas m_canvas;
};

// Flood fill on an image, clipped to it: the 4-connected region around the
// seed is every pixel of exactly the given colour (fsSurface) or of any other
// colour than the border (fsBorder); it is painted with the brush (a hatch
// leaves the pixels between its lines). An explicit stack keeps large regions
// off the call stack.
void FlutFuellen(QImage& bild, int x, int y, TColor farbe, TFillStyle art, const TBrush& brush);

}  // namespace cf
