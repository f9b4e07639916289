// Rendering a figure-sized paint box image: background, outlines, labels and
// a hatched flood fill, as a marked body figure does on every field change.

#include "platform/canvas_ziele.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Fonts need the application object; benchmarks run without a display.
void Anwendung()
{
    static int argc = 1;
    static char name[] = "canvas_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void Figur(cf::Canvas& c, int breite, int hoehe)
{
    using namespace cf;
    c.Grundzustand("Arial", 12);
    c.Brush = TBrush{clBtnFace, bsSolid};
    c.FillRect(0, 0, breite, hoehe);
    const int cx = breite / 2, cy = hoehe / 2;
    c.Pen.Width = 2;
    c.Brush.Style = bsClear;
    c.Ellipse(cx - 120, cy - 40, cx + 120, cy + 40);
    c.Pen = TPen{clBlue, 1, psDashDot};
    c.MoveTo(cx - 140, cy);
    c.LineTo(cx + 140, cy);
    c.MoveTo(cx, cy - 60);
    c.LineTo(cx, cy + 60);
    c.Pen = TPen{clRed, 1, psSolid};
    c.Ellipse(cx - 100, cy - 30, cx + 100, cy + 30);
    c.Brush = TBrush{clRed, bsDiagCross};
    c.FloodFill(cx - 50, cy - 10, clRed);
    c.Brush = TBrush{clBtnFace, bsSolid};
    c.Font.Color = clRed;
    c.TextOut(cx - 5, cy + 45, "D");
    c.TextOut(10, 10, "Durchmesser");
}

void BM_FigurMitFlutFuellung(benchmark::State& state)
{
    Anwendung();
    const int breite = static_cast<int>(state.range(0)), hoehe = static_cast<int>(state.range(1));
    cf::BildCanvas bild(breite, hoehe);
    for (auto _ : state) {
        Figur(bild.canvas(), breite, hoehe);
        benchmark::DoNotOptimize(bild.Bild().constBits());
    }
}
// The body paint box and the development's large one.
BENCHMARK(BM_FigurMitFlutFuellung)->Args({353, 273})->Args({617, 340});

void BM_FlutFuellungGanzesBild(benchmark::State& state)
{
    Anwendung();
    QImage bild(617, 340, QImage::Format_RGB32);
    bild.fill(cf::QtFarbe(cf::clRed));
    bool rot = true;
    for (auto _ : state) {
        // Swap the colour of the whole surface, so every pass fills all of it.
        cf::FlutFuellen(bild, 300, 170, rot ? cf::clRed : cf::clBlue, cf::fsSurface,
                        cf::TBrush{rot ? cf::clBlue : cf::clRed, cf::bsSolid});
        rot = !rot;
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * bild.width() * bild.height());
}
BENCHMARK(BM_FlutFuellungGanzesBild);

}  // namespace
