/*
 * Drives the app's entry points on a test game and checks their return values and the events the
 * host saw. pressKey, clickElement, doubleClickElement, rightClickElement and hoverElement return
 * true only when a command is bound to that key or element for that mouse action. They return true
 * even when the command then fails and shows an error box. Each call to events() returns only what
 * happened since the previous call, so every expectation covers just the action before it.
 */
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/EntryPoints.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/UpgradePriceState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(EntryPoints, ACommandThatRanIsHandledEvenWhenItFails)
{
    TestGame t(false);
    // A caption that is not a number makes the Space command fail when it parses the saved speed.
    // The failure is shown as an error box, but pressKey still reports the key as handled.
    t.state().vehicle.savedSpeed.setCaption("x");
    EXPECT_TRUE(app::pressKey(t.game(), "Space"));
    EXPECT_EQ(t.events(), "box error: Chyba: 'x' is not a valid integer value\n");
    t.state().upgradePrices.speedUpgradePrice.setCaption("y");
    EXPECT_TRUE(app::clickElement(t.game(), "Button3"));
    EXPECT_EQ(t.events(), "box error: Chyba: 'y' is not a valid integer value\n");
    // Neither F12 nor NoSuchButton has a binding, so nothing runs and both calls return false.
    EXPECT_FALSE(app::pressKey(t.game(), "F12"));
    EXPECT_FALSE(app::clickElement(t.game(), "NoSuchButton"));
}

TEST(EntryPoints, EachMouseActionHasItsOwnCommands)
{
    TestGame t(false);
    auto& s = t.state();
    // PageControl1 has a right-click binding but no click binding. The right click leaves no tab
    // active and sets the bottom panel to 25.
    EXPECT_TRUE(app::rightClickElement(t.game(), "PageControl1"));
    EXPECT_EQ(s.view.pageControl.activeIndex(), -1);
    EXPECT_EQ(s.settings.bottomPanel.height(), 25);
    EXPECT_FALSE(app::clickElement(t.game(), "PageControl1"));

    ASSERT_EQ(s.clock.timeSpeed.caption(), "1");
    // A double click on Label240 steps the game speed on, from 1 to 2.
    EXPECT_TRUE(app::doubleClickElement(t.game(), "Label240"));
    EXPECT_EQ(s.clock.timeSpeed.caption(), "2");

    // Button12 has a click binding, Label240 has a double-click binding, and neither is bound for
    // these other actions. None of these calls showed anything.
    EXPECT_FALSE(app::doubleClickElement(t.game(), "Button12"));
    EXPECT_FALSE(app::rightClickElement(t.game(), "Label240"));
    EXPECT_FALSE(app::hoverElement(t.game(), "Label240"));
    EXPECT_EQ(t.events(), "");
}

TEST(EntryPoints, ElementsOfOtherWindowsAreNamedWithTheirWindow)
{
    // A bare name means the main window, TForm1. Elements of other windows resolve only with their
    // window prefix, and TForm5 has no Button1 routine.
    ASSERT_NE(app::clickRoutine("Button1"), nullptr);
    EXPECT_EQ(app::clickRoutine("TForm1.Button1"), app::clickRoutine("Button1"));
    ASSERT_NE(app::clickRoutine("TForm2.Button1"), nullptr);
    EXPECT_NE(app::clickRoutine("TForm2.Button1"), app::clickRoutine("Button1"));
    ASSERT_NE(app::clickRoutine("TForm3.Button1"), nullptr);
    EXPECT_NE(app::clickRoutine("TForm3.Button1"), app::clickRoutine("TForm2.Button1"));
    EXPECT_EQ(app::clickRoutine("TForm5.Button1"), nullptr);
    EXPECT_EQ(app::rightClickRoutine("TForm1.PageControl1"),
              app::rightClickRoutine("PageControl1"));
    EXPECT_EQ(app::rightClickRoutine("TForm2.PageControl1"), nullptr);
}

// An upgrade already bought, at its limit or with no station left does nothing and shows
// nothing, even where a damaged game's price holds text.
TEST(EntryPoints, UpgradesThatCannotBeBoughtReadNoPrice)
{
    TestGame t(false);
    auto& s = t.state();
    auto& p = s.upgradePrices;
    // With this much money, a refused purchase cannot be put down to a lack of funds.
    s.finance.money.setCaption("999999");
    s.factory.waterConnectionButton.setCaption("0");
    s.factory.electricityConnectionButton.setCaption("0");
    s.factory.powerStationsLeft.setCaption("0");
    s.vehicle.tankerOnOffer.setCaption("0");
    s.vehicle.armouredCarOnOffer.setCaption("0");
    s.cargo.truckLoad.setMax(100);
    s.vehicle.speedSlider.setMax(50);
    s.vehicle.technicalState.setMax(15000);
    s.vehicle.fuelTank.setMax(20000);
    // Any price that were read would fail to parse and show an error box, as in the first test.
    for (state::Element* price :
         {&p.waterConnectionPrice, &p.electricityConnectionPrice, &p.powerStationPrice,
          &p.tankerPrice, &p.armouredCarPrice, &p.capacityUpgradePrice, &p.speedUpgradePrice,
          &p.newEnginePrice, &p.newTankPrice})
        price->setCaption("<b>cena</b>");
    // Each click is still handled, yet no box appears and the money stays as it was.
    for (const char* button : {"Button25", "Button26", "Button32", "Button24", "Button31",
                               "Button6", "Button8", "Button9", "Button3", "Button7", "Button10"}) {
        EXPECT_TRUE(app::clickElement(t.game(), button)) << button;
        EXPECT_EQ(t.events(), "") << button;
    }
    EXPECT_EQ(s.finance.money.caption(), "999999");
}
