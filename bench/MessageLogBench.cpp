// The message log with many notices: what the 50 ms refresh pays for the count in the tab's
// caption, with the log unchanged and after a notice arrived, what writing a notice costs, and
// the replay of a whole long log by key I.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Refresh.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "state/MessageState.h"
#include "ui/MessageLog.h"

namespace {

// A game without a data directory whose log holds the given number of dated letters.
struct LoggedGame {
    explicit LoggedGame(std::int64_t notices)
        : host(events, std::filesystem::temp_directory_path())
        , game(host, std::filesystem::temp_directory_path())
    {
        for (std::int64_t i = 0; i < notices; ++i)
            ui::writeNotice(game, {"1.1.2004", "", "Věc: Plný sklad železa"});
    }

    std::ostringstream events;
    core::ScriptedHost host;
    core::Game game;
};

// A refresh pass of the fast display task with the log as it was.
void refreshUnchangedLog(benchmark::State& state)
{
    LoggedGame g(state.range(0));
    for (auto _ : state)
        app::showCounters(g.game);
}

// A notice arrives, and the next pass counts anew; the oldest goes outside the timing, so the log
// keeps its length.
void refreshAfterANotice(benchmark::State& state)
{
    LoggedGame g(state.range(0));
    for (auto _ : state) {
        ui::writeNotice(g.game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        app::showCounters(g.game);
        state.PauseTiming();
        ui::Panel9Click(g.game);
        state.ResumeTiming();
    }
}

// Writing a notice alone, the log keeping its length as above.
void writeANotice(benchmark::State& state)
{
    LoggedGame g(state.range(0));
    for (auto _ : state) {
        ui::writeNotice(g.game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        state.PauseTiming();
        ui::Panel9Click(g.game);
        state.ResumeTiming();
    }
}

// "Smazat první" on a long log.
void deleteTheFirstNotice(benchmark::State& state)
{
    LoggedGame g(state.range(0));
    for (auto _ : state) {
        ui::Panel9Click(g.game);
        state.PauseTiming();
        ui::writeNotice(g.game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        state.ResumeTiming();
    }
}

// Key I on a long log: every notice in its own box, each removed from the log after its box.
void replayTheWholeLog(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        LoggedGame g(state.range(0));
        state.ResumeTiming();
        ui::Reprodukcezprv1Click(g.game);
        state.PauseTiming();
        g.events.str({});
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(replayTheWholeLog)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(refreshUnchangedLog)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(refreshAfterANotice)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeANotice)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(deleteTheFirstNotice)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
