/*
 * Times four coordinate list functions at 600 points each, one benchmark per function. They share
 * one list format, built before the timed loop, so a result covers making the lines and releasing
 * them again, but no window or memo. The goals are only labels beside the results: a slower run
 * still passes.
 */
#include "modules/koordinatenliste.h"

#include <benchmark/benchmark.h>

namespace {

// Eight decimals and numbered lines make for long list lines, so the text work weighs in the
// figures.
cf::ListenFormat Format()
{
    cf::ListenFormat f;
    f.kommastellen = 8;
    f.trenner = ',';
    f.nummeriert = true;
    f.sprache = "EN";
    return f;
}

}  // namespace

static void BM_N_EckListe600(benchmark::State& state)
{
    const auto f = Format();
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::N_EckListenZeilen(0, 600, 17.5, 250, 12.5, -40, f));
    state.SetLabel("goal <= 0.3 ms");
}
BENCHMARK(BM_N_EckListe600)->Unit(benchmark::kMicrosecond);

// Takes the polygon's values plus one more, 120, so the two results can be compared.
static void BM_EllipseListe600(benchmark::State& state)
{
    const auto f = Format();
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::EllipseListenZeilen(1, 600, 17.5, 250, 120, 12.5, -40, f));
    state.SetLabel("goal <= 0.3 ms");
}
BENCHMARK(BM_EllipseListe600)->Unit(benchmark::kMicrosecond);

static void BM_LochkreisListe600(benchmark::State& state)
{
    const auto f = Format();
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::LochkreisListenZeilen(600, -45, 250, 12.5, -40, f));
    state.SetLabel("goal <= 0.3 ms");
}
BENCHMARK(BM_LochkreisListe600)->Unit(benchmark::kMicrosecond);

static void BM_AbwicklungListe600(benchmark::State& state)
{
    const auto f = Format();
    for (auto _ : state)
        benchmark::DoNotOptimize(cf::AbwicklungListenZeilen(600, 125, 30, 45, f));
    state.SetLabel("goal <= 0.3 ms");
}
BENCHMARK(BM_AbwicklungListe600)->Unit(benchmark::kMicrosecond);
