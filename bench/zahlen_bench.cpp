/*
 * Times the conversion of numbers to text and back, without any field or window. Formatting is
 * measured once per decimal count on a slowly growing value and once over a fixed mix of sizes;
 * parsing uses a single text.
 */
#include "core/zahlen.h"

#include <benchmark/benchmark.h>

static void BM_FormatiereZahl(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    long double v = 1234.56789L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cf::FormatiereZahl(v, k, ','));
        // A changing value keeps the calls from all formatting the same number.
        v += 0.001L;
    }
    state.SetLabel("goal <= 100 ns");
}
// Every mask a field or list uses: no decimals to ten.
BENCHMARK(BM_FormatiereZahl)->DenseRange(0, 10);

// Values of every size the fields hold, small to large, and negative.
static void BM_FormatiereZahlGemischt(benchmark::State& state)
{
    // At three decimals 999999.9995 lies at the edge of a carry into a seventh digit, and
    // 6.123e-17 rounds to zero.
    static const long double kWerte[] = {0.0L, 1.005L, -0.125L, 3.14159265358979323846L, 1e-7L, -42.5L,
                                         123456789012.345L, 999999.9995L, 6.123e-17L, -1e17L};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cf::FormatiereZahl(kWerte[i], 3, '.'));
        // Wraps from index 9 to 0, so the result is an average over the ten values.
        i = (i + 1) % (sizeof kWerte / sizeof kWerte[0]);
    }
    state.SetLabel("goal <= 100 ns");
}
BENCHMARK(BM_FormatiereZahlGemischt);

static void BM_TextZuZahl(benchmark::State& state)
{
    const std::string text = "-12345,678";
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::TextZuZahl(text, ','));
    state.SetLabel("goal <= 120 ns");
}
BENCHMARK(BM_TextZuZahl);
