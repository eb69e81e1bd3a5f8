// Saving and loading a long game: a log of 230,000 notices makes a save of about 20 MB, what
// some forty minutes at the top speed leave when the log is never cleared.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/SavedGame.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "state/MessageState.h"

namespace {

// A game on the temporary directory whose message log is filled directly with the given number of
// notices, each six lines from "<>" to "</>", the body carrying its index so no two notices are
// alike.
struct LongGame {
    explicit LongGame(std::int64_t notices)
        : host(events, std::filesystem::temp_directory_path())
        , game(host, std::filesystem::temp_directory_path())
    {
        std::vector<std::string> log;
        for (std::int64_t i = 0; i < notices; ++i)
            log.insert(log.end(),
                       {"<>", "12.10.2006", "", "Věc: Plný sklad železa",
                        "Železný důl a. s. oznamuje, že sklad je plný (" + std::to_string(i) + ").",
                        "</>"});
        // The lines are set on the log in one move rather than written as notices one by one.
        game.state().messages.messageLog.setLines(std::move(log));
    }

    std::ostringstream events;
    core::ScriptedHost host;
    core::Game game;
};

void writeALongGame(benchmark::State& state)
{
    LongGame g(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::size_t replaced = 0;
        // Only the serialising is timed; the size kept is the last round's, reported in millions
        // of bytes.
        bytes = app::savedGameBytes(g.game, replaced).size();
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void loadALongGame(benchmark::State& state)
{
    LongGame source(state.range(0));
    std::size_t replaced = 0;
    // The bytes are made once, outside the timing; every round loads them into the same target,
    // whose log starts empty, so each load lands on the game the previous round left.
    const std::string bytes = app::savedGameBytes(source.game, replaced);
    LongGame target(0);
    for (auto _ : state)
        app::loadSavedGame(target.game, bytes);
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

}  // namespace

BENCHMARK(writeALongGame)->Arg(230000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadALongGame)->Arg(230000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
