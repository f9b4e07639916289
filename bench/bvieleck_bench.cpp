// The arbitrary polygon at its largest: closing and calculating 400 corners,
// fitting a box (the tiny one used to take hundreds of billions of steps),
// drawing the closed 400-gon into the graphic tab's paint box.

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "drawing/bvieleck_figur.h"
#include "modules/bvieleck.h"
#include "platform/canvas_ziele.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void Anwendung()
{
    // QGuiApplication keeps references to argc and argv, so both are static and last as long as
    // the static application object.
    static int argc = 1;
    static char name[] = "bvieleck_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Set before the constructor runs, because the platform plugin is chosen there.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// Enters the corners on a circle of radius 50, clearing the old polygon first so that repeated
// calls don't add to it. With 400 corners the step is 0.9 degrees and the last corner lies at
// 359.1, so the first one is not entered twice.
void Kreis(cf::SharedState& g)
{
    cf::BVieleckNeu(g);
    const cf::ListenFormat f;
    for (int i = 0; i < cf::BVieleckMaxEcken; ++i) {
        const double w = i * 360.0 / cf::BVieleckMaxEcken;
        cf::BVieleckEckeNehmen(g, 50 * cf::CosGrad(w), 50 * cf::SinGrad(w), false, 0, f);
    }
}

void BM_Schliessen400(benchmark::State& state)
{
    auto g = std::make_unique<cf::SharedState>();
    const cf::ListenFormat f;
    for (auto _ : state) {
        // Each pass needs a newly entered, still open polygon; entering it stays out of the
        // measured time.
        state.PauseTiming();
        Kreis(*g);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cf::BVieleckSchliessen(*g, true, f));
    }
}
BENCHMARK(BM_Schliessen400);

void BM_Einpassen(benchmark::State& state)
{
    // Argument 0 gives a box of 1e-8 by 5e-9, argument 1 one of 5000 by 2500.
    const double ausdehnung = state.range(0) == 0 ? 1e-8 : 5000;
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::BVieleckEinpassen({ausdehnung, ausdehnung / 2, 473, 441, 400, false, 1}));
}
BENCHMARK(BM_Einpassen)->Arg(0)->Arg(1);

void BM_Zeichnen400(benchmark::State& state)
{
    // Comes before the canvas, since text drawing needs the application object.
    Anwendung();
    auto g = std::make_unique<cf::SharedState>();
    Kreis(*g);
    cf::BVieleckSchliessen(*g, true, cf::ListenFormat{});
    cf::BildCanvas bild(473, 441);
    cf::Zeichenflaeche z{&bild.canvas(), false, 473, 441};
    for (auto _ : state) {
        cf::BVieleckGrossZeichnen(z, *g, 7);
        benchmark::DoNotOptimize(bild.Bild().constBits());
    }
}
BENCHMARK(BM_Zeichnen400);

}  // namespace
