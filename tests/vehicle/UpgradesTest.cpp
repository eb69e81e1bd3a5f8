/*
 * Checks the buying limits of the truck upgrades and their charges to the money and the statement.
 * It also checks which upgrade bands keys 4 and 5 and the tab clicks show.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

// With 899 Kč Button6 buys nothing. At 95, Button9 is refused and Button8 reaches 100, and then no
// button goes further. Only Button8 was charged: 1000000 − 995500 = 4500.
TEST(Upgrades, CapacityStopsAt100AndNeedsTheMoney)
{
    TestGame t(false);
    auto& s = t.state();
    s.finance.money.setNum(899);
    app::clickElement(t.game(), "Button6");
    EXPECT_EQ(s.cargo.truckLoad.max(), 30);
    s.finance.money.setNum(1000000);
    s.cargo.truckLoad.setMax(95);
    app::clickElement(t.game(), "Button9");
    EXPECT_EQ(s.cargo.truckLoad.max(), 95);
    app::clickElement(t.game(), "Button8");
    EXPECT_EQ(s.cargo.truckLoad.max(), 100);
    for (const char* button : {"Button6", "Button8", "Button9"})
        app::clickElement(t.game(), button);
    EXPECT_EQ(s.cargo.truckLoad.max(), 100);
    EXPECT_EQ(s.finance.money.caption(), "995500");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-4500");
}

// Of 11 engine clicks only 10 are charged at 6500, of 20 tank clicks 14 at 5000, and of 60 speed
// clicks 49 at 1000. These stop at 15000, 20000 and 50.
TEST(Upgrades, EngineTankAndSpeedHaveTheirLimits)
{
    TestGame t(false);
    auto& s = t.state();
    s.finance.money.setNum(1000000);
    s.vehicle.technicalState.setValue(3000);
    for (int i = 0; i < 11; ++i)
        app::clickElement(t.game(), "Button7");
    EXPECT_EQ(s.vehicle.technicalState.max(), 15000);
    EXPECT_EQ(s.vehicle.technicalState.value(), 3000) << "a new engine is not a repair";
    for (int i = 0; i < 20; ++i)
        app::clickElement(t.game(), "Button10");
    EXPECT_EQ(s.vehicle.fuelTank.max(), 20000);
    for (int i = 0; i < 60; ++i)
        app::clickElement(t.game(), "Button3");
    EXPECT_EQ(s.vehicle.speedSlider.max(), 50);
    EXPECT_EQ(s.finance.money.num(), 1000000 - 10 * 6500 - 14 * 5000 - 49 * 1000);
    EXPECT_EQ(s.statement.statementNecessaryExpenses.num(), -(10 * 6500 + 14 * 5000 + 49 * 1000));
}

// A key shows its own band and hides the other, while clicking the tabs with the mouse shows both.
TEST(Upgrades, Keys4And5ShowOneBandAndTheMouseShowsBoth)
{
    TestGame t(false);
    auto& s = t.state();
    app::pressKey(t.game(), "5");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 3);
    EXPECT_TRUE(s.view.factoryUpgradesBand.visible());
    EXPECT_FALSE(s.view.vehicleUpgradesBand.visible());
    app::clickElement(t.game(), "TabSheet1");
    app::clickElement(t.game(), "TabSheet4");
    EXPECT_TRUE(s.view.vehicleUpgradesBand.visible());
    EXPECT_TRUE(s.view.factoryUpgradesBand.visible());
    app::pressKey(t.game(), "4");
    EXPECT_TRUE(s.view.vehicleUpgradesBand.visible());
    EXPECT_FALSE(s.view.factoryUpgradesBand.visible());
}
