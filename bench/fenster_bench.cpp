// What a user feels in the window: leaving the field that computes a
// coordinate list (compute, write the list, repaint the figure), switching
// modules, carrying a block to the position list, and the memory after every
// module was visited. Each figure is printed beside its goal.

#include "fenster_umgebung.h"

#include "app/modultabelle.h"
#include "core/gemeinsam.h"

#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using cf::bench::Abarbeiten;
using cf::bench::Fenster;

struct Eingabe {
    const char* feld;
    const char* text;
};

// A coordinate module at its largest list: the fields typed first, then the
// one whose exit computes.
struct ListenFall {
    const char* name;
    int32_t modul;
    std::vector<Eingabe> vorher;
    Eingabe zuletzt;
    const char* memo;
    const char* textKnopf;    // shows the list
    const char* grafikKnopf;  // shows the figure
};

const std::vector<ListenFall>& ListenFaelle()
{
    static const std::vector<ListenFall> faelle{
        {"Lochkreis600", cf::ModulLochkreis, {{"Num_GL_Chi", "0"}, {"Num_GL_Anzahl", "600"}}, {"Num_GL_D", "250"},
         "Memo_GL", "Button_GL_Text", "Button_GL_Grafik"},
        {"N_Eck600", cf::ModulN_Eck, {{"Num_nAnzahl", "600"}}, {"Num_nDurchmesser", "250"}, "Memo1",
         "Button_nText", "Button_nGrafik"},
        {"Abwicklung400",
         cf::ModulAbwicklung,
         {{"Num_ChiAbwik", "0"}, {"NumEdit_Abwik_Teilung", "400"}, {"NumEdit_Abwik_D", "100"}},
         {"NumEdit_Abwik_Alpha", "45"},
         "Memo_Abwik",
         "Button_Text_Abwik",
         "Button_Grafik_Abwik"},
        {"Ellipse600", cf::ModulEllipse, {{"Num_nAnzahl", "600"}, {"Num_nInnkreis", "250"}}, {"Num_nAlpha", "120"},
         "Memo1", "Button_nText", "Button_nGrafik"},
    };
    return faelle;
}

size_t MemoZeilen(const Fenster& f, const char* memo)
{
    const auto* m = f->Komp<QPlainTextEdit>(QString::fromLatin1(memo));
    return m ? static_cast<size_t>(m->document()->blockCount()) : 0;
}

// The exit with the list shown (it is rewritten) or the figure shown (it is
// repainted).
void FeldVerlassenBerechnet(benchmark::State& state, const ListenFall& fall, bool liste)
{
    Fenster f;
    const cf::ModulZeile& z = *cf::ModulZeileFuer(fall.modul);
    f.Wechseln(z);
    for (auto _ : state) {
        state.PauseTiming();
        if (z.neu)
            z.neu(nullptr);
        Abarbeiten();
        f.Klick(liste ? fall.textKnopf : fall.grafikKnopf);
        for (const Eingabe& e : fall.vorher)
            f.Tippen(e.feld, e.text);
        f.Eintippen(fall.zuletzt.feld, fall.zuletzt.text);
        state.ResumeTiming();
        Fenster::Verlassen();
    }
    // A list of a few lines would mean the exit computed nothing.
    if (liste && MemoZeilen(f, fall.memo) < 400)
        state.SkipWithError("the exit wrote no full list");
    state.SetLabel("goal <= 2 ms");
}

// A switch to the module and back to a module of the tool bar; the figure is
// the time of one switch.
void Modulwechsel(benchmark::State& state, int32_t modul)
{
    Fenster f;
    const cf::ModulZeile& ziel = *cf::ModulZeileFuer(modul);
    const cf::ModulZeile& zurueck = *cf::ModulZeileFuer(modul == cf::ModulLochkreis ? cf::ModulN_Eck : cf::ModulLochkreis);
    f.Wechseln(zurueck);
    for (auto _ : state) {
        f.Wechseln(ziel);
        f.Wechseln(zurueck);
    }
    if (cf::G.ModulNr != zurueck.nr)
        state.SkipWithError("the switch did not arrive");
    state.counters["per_switch"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("goal <= 5 ms per switch");
}

// The bolt circle's 600 holes carried to the position list.
void BM_UebertragLochkreis600(benchmark::State& state)
{
    Fenster f;
    const cf::ModulZeile& z = *cf::ModulZeileFuer(cf::ModulLochkreis);
    for (auto _ : state) {
        state.PauseTiming();
        f.Wechseln(z);
        f.Tippen("Num_GL_Chi", "0");
        f.Tippen("Num_GL_Anzahl", "600");
        f.Tippen("Num_GL_D", "250");
        state.ResumeTiming();
        f.Klick(z.uebertrag.knopf);
    }
    if (cf::G.ModulNr != cf::ModulPositionsliste)
        state.SkipWithError("the carry did not reach the position list");
    state.SetLabel("goal: within one frame, 16 ms");
}
BENCHMARK(BM_UebertragLochkreis600)->Unit(benchmark::kMillisecond)->Iterations(30);

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return 0;
}

// Resident memory once every module has been visited.
void BM_SpeicherNachAllenModulen(benchmark::State& state)
{
    Fenster f;
    for (auto _ : state)
        for (const cf::ModulZeile& z : cf::ModulTabelle())
            f.Wechseln(z);
    state.counters["RSS_MB"] = static_cast<double>(ResidentKb()) / 1024.0;
    state.SetLabel("goal RSS <= 80 MB");
}
BENCHMARK(BM_SpeicherNachAllenModulen)->Unit(benchmark::kMillisecond)->Iterations(1);

const bool kRegistriert = [] {
    for (const ListenFall& fall : ListenFaelle())
        for (const bool liste : {true, false})
            benchmark::RegisterBenchmark(
                ("BM_FeldVerlassen/" + std::string(fall.name) + (liste ? "/Liste" : "/Figur")).c_str(),
                [&fall, liste](benchmark::State& s) { FeldVerlassenBerechnet(s, fall, liste); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(40);
    for (const cf::ModulZeile& z : cf::ModulTabelle())
        benchmark::RegisterBenchmark(("BM_Modulwechsel/" + std::to_string(z.nr) + "_" + z.deutsch).c_str(),
                                     [nr = z.nr](benchmark::State& s) { Modulwechsel(s, nr); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
