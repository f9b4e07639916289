#include "core/zahlen.h"

#include <benchmark/benchmark.h>

static void BM_FormatiereZahl(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    long double v = 1234.56789L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cf::FormatiereZahl(v, k, ','));
        v += 0.001L;
    }
}
BENCHMARK(BM_FormatiereZahl)->Arg(0)->Arg(3)->Arg(10);

static void BM_TextZuZahl(benchmark::State& state)
{
    const std::string text = "-12345,678";
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::TextZuZahl(text, ','));
}
BENCHMARK(BM_TextZuZahl);
