#include <gtest/gtest.h>

#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Upgrades, CapacityStopsAt100AndNeedsTheMoney)
{
    TestGame t(false);
    auto& s = t.state();
    s.money.setNum(899);
    t.game().click("Button6");
    EXPECT_EQ(s.cargoCapacity.max(), 30);
    s.money.setNum(1000000);
    s.cargoCapacity.setMax(95);
    t.game().click("Button9");
    EXPECT_EQ(s.cargoCapacity.max(), 95);
    t.game().click("Button8");
    EXPECT_EQ(s.cargoCapacity.max(), 100);
    for (const char* button : {"Button6", "Button8", "Button9"})
        t.game().click(button);
    EXPECT_EQ(s.cargoCapacity.max(), 100);
    EXPECT_EQ(s.money.caption(), "995500");
    EXPECT_EQ(s.statementNecessaryExpenses.caption(), "-4500");
}

TEST(Upgrades, EngineTankAndSpeedHaveTheirLimits)
{
    TestGame t(false);
    auto& s = t.state();
    s.money.setNum(1000000);
    s.technicalState.setValue(3000);
    for (int i = 0; i < 11; ++i)
        t.game().click("Button7");
    EXPECT_EQ(s.technicalState.max(), 15000);
    EXPECT_EQ(s.technicalState.value(), 3000) << "a new engine is not a repair";
    for (int i = 0; i < 20; ++i)
        t.game().click("Button10");
    EXPECT_EQ(s.fuelTank.max(), 20000);
    for (int i = 0; i < 60; ++i)
        t.game().click("Button3");
    EXPECT_EQ(s.maxVehicleSpeed.max(), 50);
    EXPECT_EQ(s.money.num(), 1000000 - 10 * 6500 - 14 * 5000 - 49 * 1000);
    EXPECT_EQ(s.statementNecessaryExpenses.num(), -(10 * 6500 + 14 * 5000 + 49 * 1000));
}

TEST(Upgrades, Keys4And5ShowOneBandAndTheMouseShowsBoth)
{
    TestGame t(false);
    auto& s = t.state();
    t.game().key("5");
    EXPECT_EQ(s.pageControl.activeIndex(), 3);
    EXPECT_TRUE(s.factoryUpgradesBand.visible());
    EXPECT_FALSE(s.vehicleUpgradesBand.visible());
    t.game().click("TabSheet1");
    t.game().click("TabSheet4");
    EXPECT_TRUE(s.vehicleUpgradesBand.visible());
    EXPECT_TRUE(s.factoryUpgradesBand.visible());
    t.game().key("4");
    EXPECT_TRUE(s.vehicleUpgradesBand.visible());
    EXPECT_FALSE(s.factoryUpgradesBand.visible());
}
