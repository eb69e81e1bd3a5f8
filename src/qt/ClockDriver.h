#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

#include "app/Clock.h"

namespace core {
class Game;
}

namespace qtui {

// Delivers the game's timer ticks at their nominal rate. A QTimer only wakes the driver; the
// ticks due are counted from a monotonic clock, so a late wake catches up (within a limit, for
// a machine that was suspended) and speed 10 really gives 1000 fast ticks a second. Between
// ticks nothing runs, so a game standing still costs no CPU.
class ClockDriver : public QObject {
public:
    ClockDriver(core::Game& game, std::function<void()> afterTicks, QObject* parent = nullptr);

    // Delivers what is due now and sets the next wake. Safe to call from inside a tick, as the
    // event loop of a modal box does.
    void pump();
    const app::TickScheduler::Counts& delivered() const { return scheduler_.delivered(); }

private:
    core::Game& game_;
    std::function<void()> afterTicks_;
    QElapsedTimer elapsed_;
    QTimer wake_;
    app::TickScheduler scheduler_;
};

}  // namespace qtui
