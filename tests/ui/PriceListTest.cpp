/*
 * Checks that opening the price list stops time and that closing it resumes play at normal speed,
 * whatever speed was set before. Also checks that an unlocked price accepts only a plain whole
 * number, and that the new price is what a delivery pays.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/PriceListState.h"
#include "state/VehicleState.h"
#include "support/TestGame.h"
#include "ui/PriceList.h"
#include "vehicle/Cargo.h"

using testing_support::TestGame;

TEST(PriceList, StopsTimeWhileOpenAndResumesAtNormalSpeed)
{
    TestGame t(false);
    auto& s = t.state();
    // Setting speed 2 first shows that closing resumes at speed 1, not at the speed set before.
    app::clickElement(t.game(), "Label240");
    ASSERT_EQ(s.clock.timeSpeed.caption(), "2");
    app::clickElement(t.game(), "Button5");
    EXPECT_EQ(s.clock.timeSpeed.caption(), "0");
    EXPECT_FALSE(t.game().clock().timer2.enabled);
    EXPECT_TRUE(s.priceList.priceListWindow.visible());
    EXPECT_FALSE(s.priceList.mainWindow.visible());
    app::clickElement(t.game(), "TForm2.Button1");
    EXPECT_EQ(s.clock.timeSpeed.caption(), "1");
    // Speed 1 puts the timer's interval at 10.
    EXPECT_EQ(t.game().clock().timer2.interval, 10);
    EXPECT_TRUE(s.priceList.mainWindow.visible());
}

TEST(PriceList, AnUnlockedPriceTakesOnlyWholeNumbersAndPaysAtTheNextUnit)
{
    TestGame t(false);
    auto& s = t.state();
    EXPECT_FALSE(ui::setPrice(t.game(), s.priceList.goldPrice, "300")) << "locked";
    s.priceList.goldPrice.setEnabled(true);
    // An empty string, an inner space, letters, an explicit plus sign and a number too long are
    // each refused, and the price stays 150.
    for (const char* bad : {"", "3 00", "abc", "+5", "99999999999"})
        EXPECT_FALSE(ui::setPrice(t.game(), s.priceList.goldPrice, bad)) << bad;
    EXPECT_EQ(s.priceList.goldPrice.caption(), "150");
    EXPECT_TRUE(ui::setPrice(t.game(), s.priceList.goldPrice, "300"));

    // One unit of gold, from Gauge1, with the truck at 472,288 on the first ore route, pays the
    // new price of 300 once.
    s.vehicle.canCarryGold.setCaption("Ano");
    s.cargo.truckLoad.setValue(1);
    s.cargo.truckLoad.setColour(state::product_colour::kGold);
    s.cargo.cargoSourceName.setCaption("Gauge1");
    s.vehicle.truck.setLeft(472);
    s.vehicle.truck.setTop(288);
    vehicle::evaluateRoute(t.game(), vehicle::kOreRoutes[0]);
    EXPECT_EQ(s.finance.money.caption(), "300");
}
