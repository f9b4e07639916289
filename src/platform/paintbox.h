#pragma once
// A paint box that keeps its own image. Figure routines may draw on its
// canvas at any time (from an enter handler as well as on a repaint), and
// flood fill works because the pixels can be read back. Its paint event only
// shows the image; it never computes or draws a figure.

#include "platform/canvas.h"
#include "platform/canvas_ziele.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    ~TPaintBox() override;

    // The figure routine of this box, set by the window's handlers.
    std::function<void()> OnPaint;

    // Redraws: runs OnPaint into the image, then shows it. This is what a
    // handler calls when its figure changed (instead of update()).
    void Neuzeichnen();
    // The same for a box that may be hidden: drawn now when it shows, else
    // when it is next shown (its figure reads what changed, such as the
    // language, only when drawn).
    void NeuzeichnenWennGezeigt();

    // The canvas on the box's image. Size, Width and Height are in device
    // pixels of the image, which always has the widget's size.
    cf::Canvas& Canvas();
    int Width() const { return width(); }
    int Height() const { return height(); }
    // The image as drawn so far (tests, the gallery).
    const QImage& Bild();

    // The resolution fonts in points are converted at; the screen's logical
    // dots per inch, from which DpiFaktor and SchriftKorrektur also come.
    void SetPixelProZoll(int pixelProZoll);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BildAnlegen(QSize groesse);
    void GroesseAbgleichen();

    QImage m_bild;
    std::unique_ptr<cf::BildZiel> m_ziel;
    std::unique_ptr<cf::Canvas> m_canvas;
    int m_pixelProZoll = 96;
    bool m_zeichnetGerade = false;
    bool m_beimZeigen = false;
};
