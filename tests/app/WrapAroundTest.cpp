/*
 * Runs a table of cases, each putting the largest 32-bit value into one counter or into the speed
 * slider of a fresh game, firing one timer tick, key press or click through the app entry points
 * and reading one value back. Most cases expect INT32_MIN after the step; the fine-move limit,
 * factory output index and view cases expect 0 and the Insert case 1. Each case also requires that
 * no error box was shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/ServiceState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// INT32_MAX and INT32_MIN: one 32-bit step past kTop lands on kBottom, the result most of the
// cases below expect.
constexpr std::int32_t kTop = 2147483647;
constexpr std::int32_t kBottom = INT32_MIN;

// Sets the speed slider's maximum and then its position to kTop, so the truck, view and Insert
// cases start from the largest speed.
void topSpeed(state::GameState& s)
{
    s.vehicle.speedSlider.setMax(kTop);
    s.vehicle.speedSlider.setPosition(kTop);
}

}  // namespace

// A saved game may hold any 32-bit number; the next step from the largest wraps round.
TEST(WrapAround, EveryCounterStepsOnFromTheLargestNumber)
{
    using State = state::GameState;
    // setUp edits the fresh state, step fires the single event, read takes the value afterwards
    // for comparison with expected; name labels a failure.
    struct Case {
        const char* name;
        std::function<void(State&)> setUp;
        std::function<void(core::Game&)> step;
        std::function<std::int32_t(const State&)> read;
        std::int32_t expected;
    };
    // The timers split the clock counters: in the table Timer2Timer is the step for tim1, tim2,
    // tim5 and tim9, and Timer1Timer for tim3, tim8, tim14 and tim15.
    const auto timer1 = [](core::Game& g) { app::Timer1Timer(g); };
    const auto timer2 = [](core::Game& g) { app::Timer2Timer(g); };
    const auto right = [](core::Game& g) { app::pressKey(g, "Right"); };
    const Case cases[] = {
        {"TickCountTim1", [](State& s) { s.clock.tickCountTim1 = kTop; }, timer2,
         [](const State& s) { return s.clock.tickCountTim1; }, kBottom},
        {"TickCountTim2", [](State& s) { s.clock.tickCountTim2 = kTop; }, timer2,
         [](const State& s) { return s.clock.tickCountTim2; }, kBottom},
        {"TickCountTim5", [](State& s) { s.clock.tickCountTim5 = kTop; }, timer2,
         [](const State& s) { return s.clock.tickCountTim5; }, kBottom},
        {"TickCountTim9", [](State& s) { s.clock.tickCountTim9 = kTop; }, timer2,
         [](const State& s) { return s.clock.tickCountTim9; }, kBottom},
        {"TickCountTim3", [](State& s) { s.clock.tickCountTim3 = kTop; }, timer1,
         [](const State& s) { return s.clock.tickCountTim3; }, kBottom},
        {"TickCountTim8", [](State& s) { s.clock.tickCountTim8 = kTop; }, timer1,
         [](const State& s) { return s.clock.tickCountTim8; }, kBottom},
        {"TickCountTim14", [](State& s) { s.clock.tickCountTim14 = kTop; }, timer1,
         [](const State& s) { return s.clock.tickCountTim14; }, kBottom},
        {"TickCountTim15", [](State& s) { s.clock.tickCountTim15 = kTop; }, timer1,
         [](const State& s) { return s.clock.tickCountTim15; }, kBottom},
        {"truck step right", topSpeed, right, [](const State& s) { return s.vehicle.truck.left(); },
         -2147483626},
        {"truck step down", topSpeed, [](core::Game& g) { app::pressKey(g, "Down"); },
         [](const State& s) { return s.vehicle.truck.top(); }, -2147483377},
        {"view one pixel ahead", topSpeed, [](core::Game& g) { app::pressKey(g, "Left"); },
         [](const State& s) { return s.settings.mapScroll.scrollX(); }, 0},
        {"Insert at the top speed", topSpeed, [](core::Game& g) { app::pressKey(g, "Insert"); },
         [](const State& s) { return s.vehicle.speedSlider.position(); }, 1},
        {"FineMoveCounter",
         [](State& s) {
             s.finance.stkTechnicalButton.setCaption("1");
             s.vehicle.fineMoveLimit = 200;
             s.vehicle.fineMoveCounter = kTop;
         },
         right, [](const State& s) { return s.vehicle.fineMoveCounter; }, kBottom},
        {"FineMoveLimit",
         [](State& s) {
             s.finance.stkTechnicalButton.setCaption("1");
             // Same set-up as the row above except that the limit is kTop as well; here the
             // counter is expected at 0, not kBottom.
             s.vehicle.fineMoveLimit = kTop;
             s.vehicle.fineMoveCounter = kTop;
         },
         right, [](const State& s) { return s.vehicle.fineMoveCounter; }, 0},
        {"RobberyMoveCounter",
         [](State& s) {
             s.vehicle.trailerType.setCaption("Pancéřovaný vůz");
             s.services.securityEscortButton.setCaption("1");
             s.cargo.truckLoad.setValue(5);
             s.vehicle.robberyMoveLimit = 9;
             s.vehicle.robberyMoveCounter = kTop;
         },
         right, [](const State& s) { return s.vehicle.robberyMoveCounter; }, kBottom},
        {"BankruptcyCounter",
         [](State& s) {
             s.finance.unpaidTaxMonths.setCaption("5");
             s.finance.bankruptcyCounter = kTop;
         },
         [](core::Game& g) { app::Tim11Click(g); },
         [](const State& s) { return s.finance.bankruptcyCounter; }, kBottom},
        {"FactoryOutputIndex", [](State& s) { s.factory.factoryOutputIndex = kTop; },
         [](core::Game& g) { app::clickElement(g, "Label224"); },
         [](const State& s) { return s.factory.factoryOutputIndex; }, 0},
    };
    // A new TestGame per row keeps one row's set-up and results out of the next.
    for (const Case& c : cases) {
        TestGame t(false);
        c.setUp(t.state());
        c.step(t.game());
        EXPECT_EQ(c.read(t.state()), c.expected) << c.name;
        // The event log must hold no error box line, so the step copes with the wrapped value
        // without reporting an error.
        EXPECT_EQ(t.events().find("box error"), std::string::npos) << c.name;
    }
}
