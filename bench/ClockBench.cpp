// Runs the real main window for ten seconds at each game speed and reports, for each timer,
// the ticks delivered against the ticks due, and the CPU time the process used per second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <sstream>
#include <sys/resource.h>

#include "app/EntryPoints.h"
#include "app/Speed.h"
#include "core/Game.h"
#include "core/GameSpeed.h"
#include "core/ScriptedHost.h"
#include "qt/ClockDriver.h"
#include "qt/MainWindow.h"
#include "state/ClockState.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void runAtSpeed(benchmark::State& state)
{
    const int presses = static_cast<int>(state.range(0));
    constexpr int kMilliseconds = 10000;
    for (auto _ : state) {
        std::ostringstream events;
        const std::string dir = QCoreApplication::applicationDirPath().toStdString();
        core::ScriptedHost host(events, dir);
        core::Game game(host, dir);
        qtui::MainWindow window(game);
        window.startUp();
        app::beginPlay(game);
        for (int i = 0; i < presses; ++i)
            core::Label240Click(game);
        window.show();
        window.flush();
        // The run ends at the first wake of the clock after its time: the ticks due by then are
        // compared with those delivered by then, not with those the next wake would bring.
        QElapsedTimer wall;
        std::int64_t elapsed = 0;
        qtui::ClockDriver clock(game, [&window, &wall, &elapsed] {
            window.flush();
            if (elapsed == 0 && wall.isValid() && wall.elapsed() >= kMilliseconds) {
                elapsed = wall.elapsed();
                QCoreApplication::quit();
            }
        });
        const double cpuBefore = cpuSeconds();
        wall.start();
        clock.pump();
        QApplication::exec();
        const double cpu = cpuSeconds() - cpuBefore;
        const core::Clock& c = game.clock();
        const auto ratio = [elapsed](std::int64_t delivered, int interval) {
            return static_cast<double>(delivered) / static_cast<double>(elapsed / interval);
        };
        state.counters["timer1"] = ratio(clock.delivered().timer1, c.timer1.interval);
        state.counters["timer2"] = ratio(clock.delivered().timer2, c.timer2.interval);
        state.counters["timer3"] = ratio(clock.delivered().timer3, c.timer3.interval);
        state.counters["cpu_per_s"] = cpu / (static_cast<double>(elapsed) / 1000.0);
        state.SetLabel("speed " + game.state().clock.timeSpeed.caption());
    }
}

}  // namespace

BENCHMARK(runAtSpeed)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
