/*
 * Turns the passage of monotonic time into ticks of three game timers and fans each tick out to
 * the periodic tasks it counts towards. TickScheduler keeps one slot per timer mirroring the game
 * clock's timer state, delivers due ticks earliest first, and after each tick reads the clock
 * again so a timer changed by a handler restarts from the tick's time. The three tick handlers
 * keep per-task counters in the clock state and run a task when its counter reaches its period.
 */
#include "app/Clock.h"

#include <algorithm>

#include "app/Tasks.h"
#include "core/Game.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/Number.h"

namespace app {
namespace {

// Counts a tick towards a task; true when the task falls due. A counter loaded from a saved game
// may stand anywhere; it wraps round in 32 bits.
bool countTo(std::int32_t& counter, std::int32_t period)
{
    // Starting from zero with period 10, the tenth call returns true and resets the counter, so
    // the task runs on every tenth tick.
    state::wrapAdd(counter, 1);
    if (counter != period)
        return false;
    counter = 0;
    return true;
}

}  // namespace

void Timer1Timer(Game& game)
{
    state::GameState& s = game.state();
    if (countTo(s.clock.tickCountTim3, 10))
        game.runTask(core::Task::Tim3, Tim31Click);
    if (countTo(s.clock.tickCountTim8, 5))
        game.runTask(core::Task::Tim8, Tim81Click);
    state::wrapAdd(s.clock.tickCountTim14, 1);
    bool powerDue = false;
    // The power station's period is game state read on each tick; as the test is equality, a
    // counter already past a lowered period runs on until it wraps round.
    game.run("Timer1",
             [&] { powerDue = s.clock.tickCountTim14 == s.factory.powerStationPeriod.num(); });
    if (powerDue) {
        s.clock.tickCountTim14 = 0;
        game.runTask(core::Task::Tim14, Tim141Click);
    }
    if (countTo(s.clock.tickCountTim15, 5))
        game.runTask(core::Task::Tim15, Tim151Click);
}

void Timer2Timer(Game& game)
{
    state::GameState& s = game.state();
    if (countTo(s.clock.tickCountTim1, 5))
        game.runTask(core::Task::Tim1, Tim11Click);
    // Tim6 has no counter and runs on every tick of this timer.
    game.runTask(core::Task::Tim6, Tim61Click);
    if (countTo(s.clock.tickCountTim5, 10))
        game.runTask(core::Task::Tim5, Tim51Click);
    if (countTo(s.clock.tickCountTim2, 50))
        game.runTask(core::Task::Tim2, Tim21Click);
    if (countTo(s.clock.tickCountTim9, 20))
        game.runTask(core::Task::Tim9, Tim91Click);
}

void Timer3Timer(Game& game) { game.runTask(core::Task::Timer3, Timer3Task); }

void TickScheduler::follow(const GameTimer& timer, Slot& slot, std::int64_t now)
{
    // A timer with a zero or negative interval counts as stopped.
    const bool runs = timer.enabled && timer.interval > 0;
    if (runs != slot.enabled || (runs && timer.interval != slot.interval)) {
        slot.enabled = runs;
        slot.interval = timer.interval;
        // Intervals are milliseconds and due times microseconds: an interval of 100 set at
        // 5,000,000 falls due at 5,100,000.
        slot.due = now + static_cast<std::int64_t>(timer.interval) * 1000;
    }
}

void TickScheduler::followAll(const Game& game, std::int64_t now)
{
    const core::Clock& clock = game.clock();
    follow(clock.timer1, slots_[0], now);
    follow(clock.timer2, slots_[1], now);
    follow(clock.timer3, slots_[2], now);
}

void TickScheduler::advanceTo(Game& game, std::int64_t now, std::int64_t backlogLimit)
{
    for (;;) {
        followAll(game, now);
        Slot* next = nullptr;
        int which = 0;
        for (int i = 0; i < 3; ++i) {
            Slot& slot = slots_[i];
            if (!slot.enabled || slot.due > now)
                continue;
            // With a limit of 1,000,000, a slot due 3,000,000 earlier is moved to now and delivers
            // one tick instead of the whole run it fell behind by.
            if (backlogLimit > 0 && now - slot.due > backlogLimit)
                slot.due = now;
            // Ties go to the lowest slot, since only a strictly earlier due time replaces the
            // pick.
            if (!next || slot.due < next->due) {
                next = &slot;
                which = i;
            }
        }
        if (!next || game.ending)
            return;
        // The due time moves on before the tick runs, so a nested call sees it taken.
        const std::int64_t tickTime = next->due;
        next->due += static_cast<std::int64_t>(next->interval) * 1000;
        switch (which) {
        case 0:
            ++delivered_.timer1;
            Timer1Timer(game);
            break;
        case 1:
            ++delivered_.timer2;
            Timer2Timer(game);
            break;
        default:
            ++delivered_.timer3;
            Timer3Timer(game);
            break;
        }
        // A timer set anew by the tick starts its period at the tick's time.
        const core::Clock& clock = game.clock();
        const GameTimer* timers[3] = {&clock.timer1, &clock.timer2, &clock.timer3};
        for (int i = 0; i < 3; ++i)
            follow(*timers[i], slots_[i], tickTime);
    }
}

std::int64_t TickScheduler::untilNextTick(const Game& game, std::int64_t now)
{
    followAll(game, now);
    std::int64_t best = -1;
    for (const Slot& slot : slots_)
        if (slot.enabled && (best < 0 || slot.due - now < best))
            best = std::max<std::int64_t>(0, slot.due - now);
    return best;
}

}  // namespace app
