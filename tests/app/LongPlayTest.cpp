#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <string>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "app/SavedGame.h"
#include "finance/Statement.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/Number.h"
#include "state/StatementState.h"
#include "state/ValueAccess.h"
#include "state/VehicleState.h"
#include "support/TestGame.h"
#include "vehicle/MapPlaces.h"

using testing_support::TestGame;

namespace {

// Keys and clicks of normal play: driving, haul modes, speed, dumping, trailers, upgrades, the
// quick panel, tabs, game speed and pause. Nothing that saves, loads or ends the game.
constexpr const char* kKeys[] = {"Left", "Right",  "Up",     "Down", "R",   "T",     "Z",   "V",
                                 "W",    "Insert", "Delete", "Home", "End", "Space", "Tab", "P",
                                 "0",    "3",      "4",      "5",    "7",   "Ctrl+0"};
constexpr const char* kClicks[] = {
    "Button1",  "Button2",  "Button3",  "Button6",  "Button7",  "Button8",  "Button9",  "Button10",
    "Button24", "Button31", "Button33", "Button36", "Button37", "Button38", "Button39", "Button40",
    "Button42", "Label224", "Label233", "Panel14",  "Label58",  "Label240", "Button27", "Button27",
    "Button28", "Button29", "Button30", "Button43", "Button44", "Button45", "Label282"};

// What Money holds beyond the statement: the current year's four lines are summed here, as the
// balance caption is refreshed only by a periodic task, and the closed years count with their
// balances.
std::int64_t unbooked(const state::GameState& s)
{
    const state::StatementState& st = s.statement;
    std::int64_t closed = 0;
    for (const state::Element* balance :
         {&st.statement2Balance, &st.statement3Balance, &st.statement4Balance}) {
        std::int32_t value = 0;
        if (state::tryParseNumber(balance->caption(), value))
            closed += value;
    }
    return std::int64_t{s.finance.money.num()} - finance::statementSum(s) - closed;
}

// The values whose table row gives numeric bounds ("1..31") or a list ("0, 1, 2, 5, 10") and
// that lie outside them; a bound that names another value is kept by that value's own rule.
std::string valuesOutsideTheirLimits(const state::GameState& s)
{
    std::string outside;
    for (const state::NamedValue& value : s.values()) {
        const std::string limit(value.limit);
        std::int32_t number = 0;
        if (limit.empty() || !state::tryParseNumber(state::readValue(value), number))
            continue;
        std::int32_t low = 0;
        std::int32_t high = 0;
        const auto dots = limit.find("..");
        bool within = true;
        if (dots != std::string::npos) {
            if (!state::tryParseNumber(limit.substr(0, dots), low) ||
                !state::tryParseNumber(limit.substr(dots + 2), high))
                continue;
            within = number >= low && number <= high;
        } else if (limit.find(", ") != std::string::npos) {
            within =
                (", " + limit + ",").find(", " + std::to_string(number) + ",") != std::string::npos;
        } else {
            continue;
        }
        if (!within)
            outside += std::string(value.name) + "=" + std::to_string(number) + " ";
    }
    return outside;
}

// A seeded player: it heads for a random place of the map with the arrow keys, waits there a
// while, and now and then presses a random key or clicks a random button.
class Driver {
public:
    explicit Driver(core::Game& game, std::uint32_t seed) : game_(game), random_(seed) {}

    // One action; returns what was done.
    std::string act()
    {
        const state::GameState& s = game_.state();
        // A careful player pays the taxes before the office takes over the company.
        if (s.finance.unpaidTaxMonths.num() >= 2) {
            app::clickElement(game_, "Button27");
            return "click Button27";
        }
        if (pick(4) == 0)
            return randomAction();
        const vehicle::Place& target = vehicle::kPlaces[target_];
        const int dx = target.left - s.vehicle.truck.left();
        const int dy = target.top - s.vehicle.truck.top();
        if (dx == 0 && dy == 0) {
            if (--wait_ <= 0)
                chooseTarget();
            return "wait";
        }
        const int distance = dx != 0 ? std::abs(dx) : std::abs(dy);
        if (distance < s.vehicle.speedSlider.position())
            return press("End");
        if (dx != 0)
            return press(dx < 0 ? "Left" : "Right");
        return press(dy < 0 ? "Up" : "Down");
    }

private:
    int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    // A worn or thirsty truck goes to be served while there is money; otherwise every other trip
    // ends at the factory, where the ores are sold.
    void chooseTarget()
    {
        const state::GameState& s = game_.state();
        const bool canPay = s.finance.money.num() >= 500;
        if (canPay && s.vehicle.technicalState.value() <= 1500)
            target_ = vehicle::kServiceStation;
        else if (canPay && s.vehicle.fuelTank.value() <= 1500)
            target_ = vehicle::kPetrolStation;
        else
            target_ = pick(2) == 0 ? vehicle::kFactory : pick(vehicle::kPlaceCount);
        wait_ = 50 + pick(200);
    }

    std::string press(const char* key)
    {
        app::pressKey(game_, key);
        return std::string("key ") + key;
    }

    std::string randomAction()
    {
        if (pick(3) == 0) {
            const char* element = kClicks[pick(static_cast<int>(std::size(kClicks)))];
            app::clickElement(game_, element);
            return std::string("click ") + element;
        }
        return press(kKeys[pick(static_cast<int>(std::size(kKeys)))]);
    }

    core::Game& game_;
    std::mt19937 random_;
    int target_ = vehicle::kIronMine;
    int wait_ = 100;
};

}  // namespace

// Without cheats, Money minus the statement's sum never changes: every payment and every revenue
// is booked, at the year change the closed year keeps its balance, and a game saved and loaded
// again is the same game. Every value stays within the limits its table row gives. The play runs
// past 1 January.
TEST(LongPlay, EveryPaymentAndRevenueIsBooked)
{
    TestGame t;
    app::startUp(t.game());
    app::beginPlay(t.game());
    const state::GameState& s = t.state();
    // The random player never hauls water; a full factory tank keeps the court's water bills,
    // which would bankrupt the company by summer, out of the play.
    t.state().factory.factoryWater.setMax(1'000'000);
    t.state().factory.factoryWater.setValue(1'000'000);
    Driver driver(t.game(), 20040101);
    app::TickScheduler scheduler;
    std::int64_t now = 0;
    scheduler.advanceTo(t.game(), now);
    const std::int32_t year = s.clock.year;
    const std::int64_t expected = unbooked(s);
    std::deque<std::string> recent;
    int loads = 0;
    for (int step = 0; step < 190000; ++step) {
        recent.push_back(driver.act());
        if (recent.size() > 8)
            recent.pop_front();
        now += 20'000;
        scheduler.advanceTo(t.game(), now);
        // Now and then the game is saved and loaded again in the middle of play.
        if (step % 9'500 == 9'499) {
            app::Button21Click(t.game(), "dlouhá hra");
            app::Button20Click(t.game(), "dlouhá hra");
            ASSERT_FALSE(t.game().ending) << "step " << step;
            ++loads;
        }
        if (step % 1'000 == 0) {
            ASSERT_EQ(valuesOutsideTheirLimits(s), "") << "step " << step;
        }
        if (unbooked(s) != expected) {
            std::string trail;
            for (const std::string& action : recent)
                trail += action + "; ";
            FAIL() << "step " << step << ": Money " << s.finance.money.caption() << " is "
                   << unbooked(s) - expected << " Kč off the statement after " << trail;
        }
    }
    EXPECT_EQ(loads, 20);
    EXPECT_GT(s.clock.year, year) << "on " << s.clock.dateText.caption() << " with Money "
                                  << s.finance.money.caption() << " and "
                                  << s.finance.unpaidTaxMonths.caption() << " unpaid months";
}
