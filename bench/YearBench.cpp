// Plays one whole game year headless, as fast as the rules run: the clock's every tick with the
// factory, the mines, the calendar and the taxes, and a coal trip each month with the taxes paid
// and the beginner accountant on the payroll. Reports the time a year takes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/VehicleState.h"
#include "vehicle/MapPlaces.h"

namespace {

constexpr std::int64_t kSecond = 1'000'000;

void park(state::GameState& s, int place)
{
    s.vehicle.truck.setLeft(vehicle::kPlaces[place].left);
    s.vehicle.truck.setTop(vehicle::kPlaces[place].top);
}

void playYear(benchmark::State& state)
{
    const std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (auto _ : state) {
        state.PauseTiming();
        std::ostringstream events;
        core::ScriptedHost host(events, dir);
        core::Game game(host, dir);
        state::GameState& s = game.state();
        app::startUp(game);
        app::beginPlay(game);
        app::pressKey(game, "R");
        app::TickScheduler scheduler;
        std::int64_t now = 0;
        scheduler.advanceTo(game, now);
        state.ResumeTiming();
        for (std::int64_t day = 1; s.clock.year == 2004; ++day) {
            now = day * 10 * kSecond + kSecond / 2;
            scheduler.advanceTo(game, now);
            s.factory.factoryWater.setValue(1000);
            if (s.clock.day == 1)
                app::clickElement(game, "Button27");
            if (s.clock.day != 5)
                continue;
            park(s, vehicle::kCoalMine);
            scheduler.advanceTo(game, now += 3 * kSecond);
            park(s, vehicle::kFactory);
            scheduler.advanceTo(game, now += 3 * kSecond);
            if (s.clock.month == 1)
                app::clickElement(game, "Button45");
        }
        benchmark::DoNotOptimize(s.finance.money.caption());
        state.counters["ticks"] = static_cast<double>(scheduler.delivered().timer2);
    }
}

}  // namespace

BENCHMARK(playYear)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
