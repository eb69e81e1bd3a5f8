#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "finance/Statement.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "support/TestGame.h"
#include "vehicle/MapPlaces.h"

using testing_support::TestGame;

namespace {

constexpr std::int64_t kSecond = 1'000'000;

// The balances of the years already closed; a column not yet used is blank.
std::int64_t closedBalances(const state::GameState& s)
{
    std::int64_t sum = 0;
    for (const state::Element* balance :
         {&s.statement.statement2Balance, &s.statement.statement3Balance,
          &s.statement.statement4Balance}) {
        std::int32_t value = 0;
        if (state::tryParseNumber(balance->caption(), value))
            sum += value;
    }
    return sum;
}

// A player who runs one coal trip a month (the truck is set down at the coal mine and then at
// the factory, so it neither drives nor uses fuel), pays the taxes on the first of each month,
// hires the beginner accountant and has the ecological inspection done.
class Year {
public:
    Year()
    {
        app::startUp(t.game());
        app::beginPlay(t.game());
        scheduler.advanceTo(t.game(), now);
        home = {s.vehicle.truck.left(), s.vehicle.truck.top()};
        app::pressKey(t.game(), "R");
    }

    // Plays up to half a second after the next calendar step.
    void nextDay()
    {
        ++steps;
        playUntil(steps * 10 * kSecond + kSecond / 2);
    }

    // Loads a truckful of coal at the mine and delivers it to the factory.
    void coalTrip()
    {
        ASSERT_GE(s.mines.coalMineStock.value(), 30);
        park(vehicle::kCoalMine);
        playUntil(now + 3 * kSecond);
        ASSERT_EQ(s.cargo.truckLoad.value(), 30);
        park(vehicle::kFactory);
        playUntil(now + 3 * kSecond);
        ASSERT_EQ(s.cargo.truckLoad.value(), 0);
        s.vehicle.truck.setLeft(home.first);
        s.vehicle.truck.setTop(home.second);
    }

    void click(const char* element) { app::clickElement(t.game(), element); }

    TestGame t;
    state::GameState& s = t.state();

private:
    void park(int place)
    {
        s.vehicle.truck.setLeft(vehicle::kPlaces[place].left);
        s.vehicle.truck.setTop(vehicle::kPlaces[place].top);
    }

    // Money changes only with a booking: it stays the sum of the current year's lines and the
    // balances of the years closed, from a start of 0.
    void playUntil(std::int64_t until)
    {
        while (now < until) {
            now += 50'000;
            scheduler.advanceTo(t.game(), now);
            // The factory's water is kept up by hand, so that it never runs dry.
            s.factory.factoryWater.setValue(1000);
            ASSERT_EQ(s.finance.money.num(), finance::statementSum(s) + closedBalances(s))
                << s.clock.dateText.caption();
        }
    }

    app::TickScheduler scheduler;
    std::int64_t now = 0;
    std::int64_t steps = 0;
    std::pair<int, int> home;
};

}  // namespace

// Hand computation. A trip delivers 30 t of coal at 47 Kč: 1410 Kč, with 10 % profit tax of
// 4 Kč a tonne (10 x 47 / 10 / 10), 120 Kč a trip. With the ecological inspection done, a trip
// also earns 3 % in haléře: 30 x 141 = 4230 h.
//   5.1.  trip +1410, beginner hired -750                                 =   660
//   1.2.  salary -250, tax -120                                           =   290
//   5.2.  trip                                                            =  1700
//   1.3.  salary -250; the tax is left unpaid for a day                   =  1450
//   2.3.  the day's penalty adds 120 x 3 / 100 = 3 to March's tax; the
//         debt of 120 is paid                                             =  1330
//   5.3.  trip                                                            =  2740
//   1.4.  salary -250, tax -(120 + 3)                                     =  2367
//   5.4.  trip, ecological inspection -2000                               =  1777
//   May to December: each month -250 -120 on the 1st and +1410 on the 5th:
//         1777 + 8 x 1040                                                 = 10097
//   1.1.2005, the year first: eight trips since the inspection earned
//         8 x 4230 = 33840 h, paid out as 338 Kč (40 h stay)              = 10435
//   then the month: salary -250 and, paid by the player, tax -120         = 10065
// 2004 closes with profit 12 x 1410 + 338 = 17258 and expenses 750 + 11 x 250 + (120 + 120 + 123
// + 8 x 120) + 2000 = 6823: a balance of 10435.
TEST(GameYear, AYearOfCoalTripsWithTaxesAndAnAccountant)
{
    Year y;
    auto& s = y.s;
    ASSERT_EQ(s.finance.money.caption(), "0");
    do {
        y.nextDay();
        const int day = s.clock.day;
        const int month = s.clock.month;
        if ((day == 1 && month != 3 && month != 1) || (day == 2 && month == 3))
            y.click("Button27");
        if (day == 5) {
            y.coalTrip();
            if (month == 1 && s.clock.year == 2004)
                y.click("Button45");
            if (month == 4)
                y.click("Button29");
        }
    } while (s.clock.year == 2004);
    ASSERT_EQ(s.clock.dateText.caption(), "1.1.2005");
    EXPECT_EQ(s.finance.money.caption(), "10185");
    y.click("Button27");
    EXPECT_EQ(s.finance.money.caption(), "10065");

    const auto& st = s.statement;
    EXPECT_EQ(st.statement2Year.caption(), "2004");
    EXPECT_EQ(st.statement2Fuel.caption(), "0");
    EXPECT_EQ(st.statement2Repairs.caption(), "0");
    EXPECT_EQ(st.statement2NecessaryExpenses.caption(), "-6823");
    EXPECT_EQ(st.statement2Profit.caption(), "17258");
    EXPECT_EQ(st.statement2Balance.caption(), "10435");
    EXPECT_EQ(st.statementYear.caption(), "2005");
    EXPECT_EQ(st.statementNecessaryExpenses.caption(), "-370");
    EXPECT_EQ(st.statementProfit.caption(), "0");
    EXPECT_EQ(s.finance.ecoBonusKc.caption(), "0");
    EXPECT_EQ(s.finance.ecoBonusHaler.caption(), "40");
    EXPECT_EQ(s.finance.highwayStickerFee.caption(), "6180");
    EXPECT_EQ(s.finance.stkEcologicalButton.caption(), "1");
    EXPECT_EQ(s.services.juniorAccountantButton.caption(), "0");
    EXPECT_EQ(s.messages.messageLog.count("za rok 2004 vydělal"), 1u);
    EXPECT_EQ(s.messages.messageLog.count("10435 Kč."), 1u);
    EXPECT_EQ(s.messages.messageLog.count("Tato dotace činí:338Kč"), 1u);
}
