#pragma once

#include <cstdint>

#include "core/Timers.h"

namespace core {
class Game;
}

namespace app {

using core::Game;
using core::GameTimer;

// The tick handlers: each counts its ticks and runs the periodic tasks that fall due.
void Timer1Timer(Game& game);
void Timer2Timer(Game& game);
void Timer3Timer(Game& game);

// Delivers the ticks that fall due as time passes, in time order. Time is in microseconds of
// a monotonic clock. A timer whose state changed (enabled, or a new interval) starts its period
// afresh, as a real timer does when it is set. Due times are read again before every tick, so
// delivery stays right when a tick opens a modal box and the scheduler is entered again.
class TickScheduler {
public:
    struct Counts {
        std::int64_t timer1 = 0;
        std::int64_t timer2 = 0;
        std::int64_t timer3 = 0;
    };

    // Delivers every tick due up to now. With a backlog limit, ticks more than that many
    // microseconds late are dropped (a suspended machine, a long stall).
    void advanceTo(Game& game, std::int64_t now, std::int64_t backlogLimit = 0);
    // Microseconds until the next tick falls due, or -1 with every timer stopped.
    std::int64_t untilNextTick(const Game& game, std::int64_t now);
    const Counts& delivered() const { return delivered_; }

private:
    struct Slot {
        bool enabled = false;
        int interval = 0;
        std::int64_t due = 0;
    };
    void follow(const GameTimer& timer, Slot& slot, std::int64_t now);
    void followAll(const Game& game, std::int64_t now);

    Slot slots_[3];
    Counts delivered_;
};

}  // namespace app
