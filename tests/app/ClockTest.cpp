/*
 * Tests the game clock. It checks how Timer1Timer and Timer2Timer advance each task's tick
 * counter, the order of tasks within one tick, and how app::TickScheduler turns elapsed time into
 * timer deliveries. Scheduler times are in microseconds, as the single Timer1 delivery at
 * 1'000'000 shows. The scheduler is exercised at each game speed, while paused, after a long
 * stall, and when a modal box runs the clock from inside a tick through ReenteringHost.
 */
#include <gtest/gtest.h>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "app/Speed.h"
#include "core/GameSpeed.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Clock, TasksFallDueOnTheirTicks)
{
    TestGame t(false);
    auto& s = t.state();
    // Each counter wraps at its period and reads 0 on its due tick: Tim3 every 10 ticks, Tim8 and
    // Tim15 every 5, and Tim14 every 15.
    for (int tick = 1; tick <= 30; ++tick) {
        app::Timer1Timer(t.game());
        EXPECT_EQ(s.clock.tickCountTim3, tick % 10) << tick;
        EXPECT_EQ(s.clock.tickCountTim8, tick % 5) << tick;
        EXPECT_EQ(s.clock.tickCountTim15, tick % 5) << tick;
        EXPECT_EQ(s.clock.tickCountTim14, tick % 15) << tick;
    }
    for (int tick = 1; tick <= 100; ++tick) {
        app::Timer2Timer(t.game());
        EXPECT_EQ(s.clock.tickCountTim1, tick % 5);
        EXPECT_EQ(s.clock.tickCountTim5, tick % 10);
        EXPECT_EQ(s.clock.tickCountTim2, tick % 50);
        EXPECT_EQ(s.clock.tickCountTim9, tick % 20);
    }
    // A power-station period below the counter is never met again.
    s.clock.tickCountTim14 = 5;
    s.factory.powerStationPeriod.setCaption("3");
    for (int tick = 0; tick < 50; ++tick)
        app::Timer1Timer(t.game());
    EXPECT_EQ(s.clock.tickCountTim14, 55);
}

TEST(Clock, Tim1RunsBeforeTim6OnTheSameTick)
{
    TestGame t(false);
    auto& s = t.state();
    s.cargo.truckLoad.setValue(5);
    s.cargo.cargoSourceName.setCaption("Gauge44");
    // The fifth Timer2 tick is the one on which Tim1, with period 5, falls due.
    for (int tick = 0; tick < 4; ++tick)
        app::Timer2Timer(t.game());
    EXPECT_EQ(s.view.cargoText.caption(), "5\\30Tun");
    app::Timer2Timer(t.game());  // Tim1 empties the load, then Tim6 shows it
    EXPECT_EQ(s.view.cargoText.caption(), "0\\30Tun");
}

TEST(Clock, SchedulerDeliversEveryDueTickAtEverySpeed)
{
    for (const int presses : {0, 1, 2, 3}) {
        TestGame t(false);
        for (int i = 0; i < presses; ++i)
            core::Label240Click(t.game());
        t.game().clock().enableAll(true);
        app::TickScheduler scheduler;
        scheduler.advanceTo(t.game(), 0);
        // One-millisecond steps, given in microseconds, over ten seconds.
        for (std::int64_t ms = 1; ms <= 10000; ++ms)
            scheduler.advanceTo(t.game(), ms * 1000);
        // Presses of Label240Click raise the speed factor to 2, 5 and 10. At factor 1, Timer1
        // comes every second, Timer2 every 10 ms and Timer3 every 1.7 s; at factor 2, Timer3 gives
        // 20000 / 1700 = 11 deliveries.
        const int factor = presses == 0 ? 1 : presses == 1 ? 2 : presses == 2 ? 5 : 10;
        EXPECT_EQ(scheduler.delivered().timer1, 10 * factor);
        EXPECT_EQ(scheduler.delivered().timer2, 1000 * factor);
        EXPECT_EQ(scheduler.delivered().timer3, 10000 * factor / 1700);
    }
}

TEST(Clock, StoppedTimersDeliverNothingAndResumeWithTheirCounters)
{
    TestGame t(false);
    t.game().clock().enableAll(true);
    app::TickScheduler scheduler;
    scheduler.advanceTo(t.game(), 0);
    scheduler.advanceTo(t.game(), 1'000'000);
    EXPECT_EQ(t.state().clock.tickCountTim2, 100 % 50);
    // P stops the timers. The following minute delivers nothing, and untilNextTick returns -1
    // because no tick is pending.
    app::pressKey(t.game(), "P");
    scheduler.advanceTo(t.game(), 60'000'000);
    EXPECT_EQ(scheduler.delivered().timer2, 100);
    EXPECT_EQ(scheduler.untilNextTick(t.game(), 60'000'000), -1);
    app::pressKey(t.game(), "P");
    scheduler.advanceTo(t.game(), 60'000'000);
    // The paused minute is not caught up after resuming: 70 ms bring exactly 7 Timer2 ticks, from
    // 100 to 107, and Tim2 reads 107 % 50 = 7.
    scheduler.advanceTo(t.game(), 60'070'000);
    EXPECT_EQ(scheduler.delivered().timer2, 107);
    EXPECT_EQ(t.state().clock.tickCountTim2, 7);
}

TEST(Clock, ALongStallIsNotCaughtUpBeyondTheBacklogLimit)
{
    TestGame t(false);
    t.game().clock().enableAll(true);
    app::TickScheduler scheduler;
    scheduler.advanceTo(t.game(), 0);
    // An hour passes in one step with a backlog limit of 200'000 µs. At 10 ms per Timer2 tick that
    // allows about 20, so at most 21 are accepted.
    scheduler.advanceTo(t.game(), 3'600'000'000, 200'000);
    EXPECT_LE(scheduler.delivered().timer2, 21);
}

namespace {

// A host whose boxes run the clock further, as the nested event loop of a modal box does.
class ReenteringHost : public core::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    core::Answer showBox(core::BoxKind kind, const std::string& title,
                         const std::string& text) override
    {
        ++boxes;
        // Runs the scheduler forward from inside the tick that opened the box, as a modal loop
        // would.
        const std::int64_t inside = now + 500'000;  // half a second with the box open
        scheduler->advanceTo(*game, inside);
        return ScriptedHost::showBox(kind, title, text);
    }
    app::TickScheduler* scheduler = nullptr;
    core::Game* game = nullptr;
    std::int64_t now = 0;
    int boxes = 0;
};

}  // namespace

TEST(Clock, ATickWaitingInABoxLetsTheOthersRunOnceEach)
{
    std::ostringstream out;
    ReenteringHost host(out, std::filesystem::temp_directory_path());
    core::Game game(host, std::filesystem::temp_directory_path());
    app::TickScheduler scheduler;
    host.scheduler = &scheduler;
    host.game = &game;
    game.clock().enableAll(true);
    scheduler.advanceTo(game, 0);
    // Every Timer1 tick fails on a bad power-station period and reports it in a box.
    game.state().factory.powerStationPeriod.setCaption("x");
    // Timer1 falls due at 1 s and opens the box. The nested advance to 1.5 s delivers the
    // remaining Timer2 ticks once each, 150 in all.
    host.now = 1'000'000;
    scheduler.advanceTo(game, host.now);
    // Inside the box the clock ran on to 1.5 s: no tick twice, none lost.
    EXPECT_EQ(host.boxes, 1);
    EXPECT_EQ(scheduler.delivered().timer1, 1);
    EXPECT_EQ(scheduler.delivered().timer2, 150);
    EXPECT_EQ(game.state().clock.tickCountTim2, 150 % 50);
    // At 2 s, Timer1 meets the same bad period again, but no second box is shown.
    scheduler.advanceTo(game, 2'000'000);
    EXPECT_EQ(scheduler.delivered().timer1, 2);
    EXPECT_EQ(scheduler.delivered().timer2, 200);
    EXPECT_EQ(host.boxes, 1) << "the same failure is reported once";
}
