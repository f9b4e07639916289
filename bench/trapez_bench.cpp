#include "modules/trapez.h"

#include <benchmark/benchmark.h>

namespace {

using F = cf::TrapezFeld;

}  // namespace

// The computation of a typed set one value too many, judged over the
// rounding of every typed value: the sides with both runs and the height,
// and the sides with a run, the height and the angle at the other leg. It
// runs on every exit of a field, so it has to stay well below what a user
// notices (goal: under one millisecond).
static void BM_TrapezUeberbestimmt(benchmark::State& state)
{
    cf::TrapezEingabe e;
    e.Setzen(F::L1, 10);
    e.Setzen(F::L2, 6);
    e.Setzen(F::B, 4);
    if (state.range(0) == 0) {
        e.Setzen(F::X1, 2);
        e.Setzen(F::X2, 2);
    } else {
        e.Setzen(F::X1, 1);
        e.Setzen(F::Beta, 53.1301L);
    }
    e.verlassen = F::B;
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::TrapezBerechnen(e));
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_TrapezUeberbestimmt)->Arg(0)->Arg(1)->ArgName("set")->Unit(benchmark::kMicrosecond);
