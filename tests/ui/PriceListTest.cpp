#include <gtest/gtest.h>

#include "support/TestGame.h"
#include "ui/PriceList.h"
#include "vehicle/Cargo.h"

using testing_support::TestGame;

TEST(PriceList, StopsTimeWhileOpenAndResumesAtNormalSpeed)
{
    TestGame t(false);
    auto& s = t.state();
    t.game().click("Label240");
    ASSERT_EQ(s.timeSpeed.caption(), "2");
    t.game().click("Button5");
    EXPECT_EQ(s.timeSpeed.caption(), "0");
    EXPECT_FALSE(t.game().clock().timer2.enabled);
    EXPECT_TRUE(s.priceListWindow.visible());
    EXPECT_FALSE(s.mainWindow.visible());
    t.game().click("TForm2.Button1");
    EXPECT_EQ(s.timeSpeed.caption(), "1");
    EXPECT_EQ(t.game().clock().timer2.interval, 10);
    EXPECT_TRUE(s.mainWindow.visible());
}

TEST(PriceList, AnUnlockedPriceTakesOnlyWholeNumbersAndPaysAtTheNextUnit)
{
    TestGame t(false);
    auto& s = t.state();
    EXPECT_FALSE(ui::setPrice(t.game(), s.goldPrice, "300")) << "locked";
    s.goldPrice.setEnabled(true);
    for (const char* bad : {"", "3 00", "abc", "+5", "99999999999"})
        EXPECT_FALSE(ui::setPrice(t.game(), s.goldPrice, bad)) << bad;
    EXPECT_EQ(s.goldPrice.caption(), "150");
    EXPECT_TRUE(ui::setPrice(t.game(), s.goldPrice, "300"));

    s.canCarryGold.setCaption("Ano");
    s.cargoAmount.setValue(1);
    s.cargoAmount.setColour(state::product_colour::kGold);
    s.cargoSourceName.setCaption("Gauge1");
    s.truckX.setLeft(472);
    s.truckY.setTop(288);
    vehicle::evaluateRoute(t.game(), vehicle::kOreRoutes[0]);
    EXPECT_EQ(s.money.caption(), "300");
}
