// The message log's widget with 10,000 notices in the real main window: a notice arriving while
// the tab is open, the first show of the tab, a page of scrolling and "Smazat první". Run it on
// the offscreen platform: QT_QPA_PLATFORM=offscreen build/bin/tarvik-bench-messages-widget
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <memory>
#include <sstream>

#include "app/EntryPoints.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "qt/MainWindow.h"
#include "qt/TabPanel.h"
#include "state/MessageState.h"
#include "ui/MessageLog.h"

namespace {

constexpr int kNotices = 10000;
constexpr int kMessagesTab = 7;

// A shown main window whose log holds kNotices dated letters, on the vehicle tab.
struct LoggedWindow {
    LoggedWindow()
        : dir(QCoreApplication::applicationDirPath().toStdString())
        , host(events, dir)
        , game(host, dir)
        , window(game)
    {
        window.startUp();
        app::beginPlay(game);
        window.mirror().run("bench", [this] {
            for (int i = 0; i < kNotices; ++i)
                ui::writeNotice(game, {"1.1.2004", "", "Věc: Plný sklad železa"});
        });
        window.resize(1024, 768);
        window.show();
        QApplication::processEvents();
        log = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo4"));
    }

    void showMessages()
    {
        window.tabs()->pageControl()->setCurrentIndex(kMessagesTab);
        log->repaint();
    }

    std::ostringstream events;
    std::filesystem::path dir;
    core::ScriptedHost host;
    core::Game game;
    qtui::MainWindow window;
    QPlainTextEdit* log = nullptr;
};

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

}  // namespace

BENCHMARK(appendANotice)->Unit(benchmark::kMillisecond);
BENCHMARK(firstShowOfTheTab)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(deleteTheFirstNotice)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
