// The message log's widget in the real main window. With 10,000 notices: a notice arriving while
// the tab is open, the first show of the tab, a page of scrolling and "Smazat první". With a
// saved game of 2,000, 20,000 and 100,000 notices: the load from the open dialog until the window
// is shown, and the first show of the log's tab after it, each with the growth of the resident
// memory in its first round (later rounds reuse the memory that the first one freed). The memory
// figures are clean only for a benchmark run alone in its process, e.g.
// --benchmark_filter=loadASavedGame/100000. Run it on the offscreen platform:
// QT_QPA_PLATFORM=offscreen build/bin/tarvik-bench-messages-widget
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/EntryPoints.h"
#include "app/SavedGame.h"
#include "core/Cp1250.h"
#include "core/Game.h"
#include "core/SaveFile.h"
#include "core/ScriptedHost.h"
#include "qt/MainWindow.h"
#include "qt/TabPanel.h"
#include "state/MessageState.h"
#include "ui/MessageLog.h"

namespace {

constexpr int kNotices = 10000;
constexpr int kMessagesTab = 7;

std::filesystem::path dataDir() { return QCoreApplication::applicationDirPath().toStdString(); }

// The resident memory of the process in MB.
double residentMB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// A main window of a started game on the vehicle tab; its log widget is found once it is shown.
struct GameWindow {
    GameWindow() : host(events, dataDir()), game(host, dataDir()), window(game)
    {
        window.startUp();
    }

    void show()
    {
        window.resize(1024, 768);
        window.show();
        QApplication::processEvents();
        log = window.findChild<QAbstractScrollArea*>(QStringLiteral("Memo4"));
    }

    void showMessages()
    {
        window.tabs()->pageControl()->setCurrentIndex(kMessagesTab);
        log->repaint();
    }

    std::ostringstream events;
    core::ScriptedHost host;
    core::Game game;
    qtui::MainWindow window;
    QAbstractScrollArea* log = nullptr;
};

// A shown main window whose log holds kNotices dated letters.
struct LoggedWindow : GameWindow {
    LoggedWindow()
    {
        app::beginPlay(game);
        window.mirror().run("bench", [this] {
            for (int i = 0; i < kNotices; ++i)
                ui::writeNotice(game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        });
        show();
    }
};

// A saved game whose log holds so many notices, about 83 bytes each, written once per count. The
// log's lines go straight to the file, so that no game holding them stays in the memory.
std::string savedGame(int notices)
{
    static QTemporaryDir folder;
    static std::map<int, std::string> written;
    if (auto found = written.find(notices); found != written.end())
        return found->second;
    std::ostringstream events;
    core::ScriptedHost host(events, dataDir());
    core::Game game(host, dataDir());
    app::startUp(game);
    app::beginPlay(game);
    std::size_t replaced = 0;
    std::string bytes = app::savedGameBytes(game, replaced);
    for (int i = 0; i < notices; ++i)
        for (const char* line : {ui::kNoticeStart, "12.10.2006", "", "Věc: Plný sklad železa",
                                 "Železný důl hlásí plný sklad.", ui::kNoticeEnd})
            bytes += core::toCp1250(line, replaced) + "\r\n";
    const std::string path =
        QDir(folder.path()).filePath(QStringLiteral("log%1.TRV").arg(notices)).toStdString();
    if (const std::string error = core::writeFileAtomically(path, bytes); !error.empty())
        throw std::runtime_error(error);
    return written[notices] = path;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void appendANotice(benchmark::State& state)
{
    LoggedWindow w;
    w.showMessages();
    for (auto _ : state) {
        w.window.mirror().run("bench", [&w] {
            ui::writeNotice(w.game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        });
        w.log->repaint();
    }
}

void firstShowOfTheTab(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<LoggedWindow>();
        state.ResumeTiming();
        w->showMessages();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void scrollAPage(benchmark::State& state)
{
    LoggedWindow w;
    w.showMessages();
    QScrollBar* bar = w.log->verticalScrollBar();
    int step = -bar->pageStep();
    for (auto _ : state) {
        if (bar->value() + step < 0 || bar->value() + step > bar->maximum())
            step = -step;
        bar->setValue(bar->value() + step);
        w.log->repaint();
    }
}

void deleteTheFirstNotice(benchmark::State& state)
{
    LoggedWindow w;
    w.showMessages();
    for (auto _ : state) {
        w.window.mirror().click("Panel10");
        w.log->repaint();
        state.PauseTiming();
        w.window.mirror().run("bench", [&w] {
            ui::writeNotice(w.game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        });
        state.ResumeTiming();
    }
}

// The player chooses the saved game in the open dialog; the time runs from the answer until the
// main window is shown. The window is made and torn down outside the time.
void loadASavedGame(benchmark::State& state)
{
    const std::string file = savedGame(static_cast<int>(state.range(0)));
    double grown = -1;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<GameWindow>();
        w->host.queueFile(file);
        const double before = residentMB();
        state.ResumeTiming();
        app::beginPlay(w->game);
        w->window.flush();
        w->show();
        state.PauseTiming();
        if (grown < 0)
            grown = residentMB() - before;
        w.reset();
        state.ResumeTiming();
    }
    state.counters["grown_MB"] = grown;
}

// The first show of the log's tab after the load, timed by hand as the load comes before it.
void firstShowOfTheLoadedLog(benchmark::State& state)
{
    const std::string file = savedGame(static_cast<int>(state.range(0)));
    double grown = -1;
    double resident = 0;
    for (auto _ : state) {
        GameWindow w;
        w.host.queueFile(file);
        app::beginPlay(w.game);
        w.window.flush();
        w.show();
        const double before = residentMB();
        const auto start = std::chrono::steady_clock::now();
        w.showMessages();
        state.SetIterationTime(seconds(start));
        if (grown < 0) {
            resident = residentMB();
            grown = resident - before;
        }
    }
    state.counters["grown_MB"] = grown;
    state.counters["resident_MB"] = resident;
}

}  // namespace

BENCHMARK(appendANotice)->Unit(benchmark::kMillisecond);
BENCHMARK(firstShowOfTheTab)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(deleteTheFirstNotice)->Unit(benchmark::kMillisecond);
BENCHMARK(loadASavedGame)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstShowOfTheLoadedLog)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
