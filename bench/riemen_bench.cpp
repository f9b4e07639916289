#include "modules/riemen.h"

#include <benchmark/benchmark.h>

namespace {

// Belt lengths as multiples of the shortest one the pulleys accept: just
// above touching, a usual drive, a long one, and one far beyond.
constexpr long double kLaengenFaktor[] = {1.000001L, 1.5L, 10, 1000};

}  // namespace

// The centre distance from the belt length over pulley ratios D2 : D1 of
// 1, 2, 10 and 100 (D1 = 100).
static void BM_RiemenAbstandAusLaenge(benchmark::State& state)
{
    const long double d1 = 100;
    const long double d2 = d1 * static_cast<long double>(state.range(0));
    const long double laenge = cf::RiemenKuerzesteLaenge(d1, d2) * kLaengenFaktor[state.range(1)];
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::RiemenAbstandAusLaenge(d1, d2, laenge));
}
BENCHMARK(BM_RiemenAbstandAusLaenge)->ArgsProduct({{1, 2, 10, 100}, {0, 1, 2, 3}})->ArgNames({"ratio", "length"});

// The belt length from the centre distance, the step the solver repeats.
static void BM_RiemenLaengeAusAbstand(benchmark::State& state)
{
    long double l = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cf::RiemenLaengeAusAbstand(100, 200, l));
        l += 0.001L;
    }
}
BENCHMARK(BM_RiemenLaengeAusAbstand);
