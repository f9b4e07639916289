// The paint box draws its figure only when asked; its paint event shows the
// image and nothing else.

#include "platform/paintbox.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

// Drives the paint box along its two separate paths: Neuzeichnen runs the OnPaint handler, which
// draws into the box's image through Canvas, while grab causes a paint event that only shows that
// image. Counting the handler's calls tells the two apart.
TEST(PaintBox, PaintEventOnlyShowsWhatTheFigureDrew)
{
    TPaintBox box;
    box.resize(60, 40);
    int aufrufe = 0;
    box.OnPaint = [&] {
        ++aufrufe;
        Canvas& c = box.Canvas();
        c.Brush = TBrush{clRed, bsSolid};
        c.FillRect(0, 0, box.Width(), box.Height());
    };
    box.Neuzeichnen();
    EXPECT_EQ(aufrufe, 1);
    const QImage gezeigt = box.grab().toImage();
    EXPECT_EQ(aufrufe, 1) << "a paint event must not run the figure";
    EXPECT_EQ(gezeigt.pixel(30, 20) & 0xFFFFFF, 0xFF0000u);
}

TEST(PaintBox, FiguresMayDrawOutsideRepaintsAndFloodFill)
{
    TPaintBox box;
    box.resize(50, 50);
    Canvas& c = box.Canvas();
    EXPECT_EQ(box.Bild().size(), QSize(50, 50));
    EXPECT_EQ(box.Bild().pixel(1, 1) & 0xFFFFFF, QtFarbe(clBtnFace).rgb() & 0xFFFFFF);
    c.Brush.Style = bsClear;
    c.Rectangle(10, 10, 40, 40);
    c.Brush = TBrush{clBlue, bsSolid};
    // The fill spreads from (20, 20) until it meets clBlack. The outline covers 10 to 39, so (5,
    // 5) outside keeps the face colour.
    c.FloodFill(20, 20, clBlack);
    EXPECT_EQ(box.Bild().pixel(20, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(box.Bild().pixel(5, 5) & 0xFFFFFF, QtFarbe(clBtnFace).rgb() & 0xFFFFFF);
}

TEST(PaintBox, ResizeRedrawsAtTheNewSize)
{
    TPaintBox box;
    box.resize(30, 30);
    QSize gesehen;
    box.OnPaint = [&] { gesehen = QSize(box.Width(), box.Height()); };
    box.Neuzeichnen();
    box.resize(80, 20);
    // The handler reads the size when it runs, so redrawing after the resize must report 80 x 20.
    box.Neuzeichnen();
    EXPECT_EQ(gesehen, QSize(80, 20));
    EXPECT_EQ(box.Bild().size(), QSize(80, 20));
}

}  // namespace
}  // namespace cf
