// The agreement check of an over-determined typed set on its largest case:
// the truncated pyramid with every value typed, so that the volume is
// computed again and compared over the rounding of the seven others.

#include "core/zahlen.h"
#include "modules/koerperstumpf.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A true frustum near L1 4, B1 3, L2 2, B2 1.5, h 6, every value rounded to
// the shown decimals.
cf::PyramidenstumpfEingabe JederWertGetippt(int stellen)
{
    cf::PyramidenstumpfEingabe e;
    e.kommastellen = stellen;
    const long double l1 = 4.00013L, b1 = 3.00021L, l2 = 2.00017L, b2 = 1.50023L, h = 6.00031L;
    const long double a1 = l1 * b1, a2 = l2 * b2;
    const long double v = h / 6 * (a1 + a2 + (l1 + l2) * (b1 + b2));
    const long double werte[8] = {l1, b1, a1, l2, b2, a2, h, v};
    for (int i = 0; i < 8; ++i) {
        e.text[i] = cf::FormatiereZahl(werte[i], stellen, '.');
        e.wert[i] = std::stod(e.text[i]);
        e.caption[i] = "Zeile " + std::to_string(i + 1);
    }
    return e;
}

}  // namespace

static void BM_PyramidenstumpfJederWertGetippt(benchmark::State& state)
{
    const cf::PyramidenstumpfEingabe e = JederWertGetippt(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const cf::PyramidenstumpfErgebnis r = cf::PyramidenstumpfRechnen(e);
        if (r.ausgang != cf::Ausgang::Berechnet)
            state.SkipWithError("the agreeing set was not accepted");
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel("goal <= 1 ms");
}
BENCHMARK(BM_PyramidenstumpfJederWertGetippt)->Arg(2)->Arg(3)->Arg(4)->Arg(8)->ArgName("decimals")->Unit(benchmark::kMicrosecond);
