/*
 * Checks truck steps made with the arrow keys: how far the truck moves, the view scroll, the
 * distance meter, fuel and wear. It also covers the fine and robbery counters, service payments in
 * Tim61Click, the speed-slider keys, the truck picture and the position messages. The robbery
 * tests rely on the step's random draw, so they count steps from a fresh TestGame.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/ServiceState.h"
#include "state/SettingsState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"
#include "vehicle/DrivingSpeed.h"

using testing_support::TestGame;

// At speed 3 the truck moves from left 23 to 26 and from top 272 to 275, and the meter adds 3 + 3
// = 6. The scroll moves by speed + 1 = 4.
TEST(Step, MovesBySpeedAndScrollsOneFurther)
{
    TestGame t(false);
    auto& s = t.state();
    s.vehicle.speedSlider.setMax(5);
    s.vehicle.speedSlider.setPosition(3);
    app::pressKey(t.game(), "Right");
    EXPECT_EQ(s.vehicle.truck.left(), 26);
    EXPECT_EQ(s.settings.mapScroll.scrollX(), 4);
    app::pressKey(t.game(), "Down");
    EXPECT_EQ(s.vehicle.truck.top(), 275);
    EXPECT_EQ(s.settings.mapScroll.scrollY(), 4);
    EXPECT_EQ(s.vehicle.distanceMeter.value(), 6);
    app::pressKey(t.game(), "Left");
    app::pressKey(t.game(), "Left");
    // Two steps left: 26 − 3 − 3 = 20. The scroll would go 4 − 4 − 4, so it stops at 0.
    EXPECT_EQ(s.vehicle.truck.left(), 20);
    EXPECT_EQ(s.settings.mapScroll.scrollX(), 0) << "the view stops at its range";

    // With an empty tank the truck stays where it is and the meter and fine counter stand still,
    // yet the view still scrolls by 4.
    s.vehicle.fuelTank.setValue(0);
    const int meter = s.vehicle.distanceMeter.value();
    const int counter = s.vehicle.fineMoveCounter;
    app::pressKey(t.game(), "Right");
    EXPECT_EQ(s.vehicle.truck.left(), 20);
    EXPECT_EQ(s.settings.mapScroll.scrollX(), 4);
    EXPECT_EQ(s.vehicle.distanceMeter.value(), meter);
    EXPECT_EQ(s.vehicle.fineMoveCounter, counter);
}

// At the top speed of 50, with the armoured car and load factor 4, every Down step costs exactly 3
// of technical state and 2 of fuel.
TEST(Step, AStepNeverCostsMoreThanOneDeduction)
{
    TestGame t(false);
    auto& s = t.state();
    s.vehicle.speedSlider.setMax(50);
    s.vehicle.speedSlider.setPosition(50);
    s.vehicle.trailerType.setCaption("Pancéřovaný vůz");
    s.vehicle.trailerLoadFactor.setCaption("4");
    for (int i = 0; i < 10; ++i) {
        const int tech = s.vehicle.technicalState.value();
        const int fuel = s.vehicle.fuelTank.value();
        app::pressKey(t.game(), "Down");
        EXPECT_EQ(tech - s.vehicle.technicalState.value(), 3);
        EXPECT_EQ(fuel - s.vehicle.fuelTank.value(), 2);
        // The meter stops at 64, so the rest of a long step's distance is lost.
        EXPECT_EQ(s.vehicle.distanceMeter.value(), i == 0 ? 54 - 35 : 64 - 35);
    }
}

// While both fees are paid, the fine counter stays at 0 and its limit stays at 145 or more. After
// stkTechnicalButton is set to "1" the counter counts steps, and on reaching the limit it goes
// back to 0.
TEST(Step, TheFineCounterStandsStillWhileBothFeesArePaid)
{
    TestGame t(false);
    auto& s = t.state();
    for (int i = 0; i < 20; ++i) {
        app::pressKey(t.game(), i % 2 ? "Left" : "Right");
        EXPECT_EQ(s.vehicle.fineMoveCounter, 0);
        EXPECT_GE(s.vehicle.fineMoveLimit, 145);
    }
    s.finance.stkTechnicalButton.setCaption("1");
    app::pressKey(t.game(), "Right");
    app::pressKey(t.game(), "Right");
    EXPECT_EQ(s.vehicle.fineMoveCounter, 2);
    s.vehicle.fineMoveCounter = s.vehicle.fineMoveLimit;
    app::pressKey(t.game(), "Right");
    EXPECT_EQ(s.vehicle.fineMoveCounter, 0);
}

// A loaded truck with gold jewellery, but without the armoured car, is never counted toward a
// robbery. With the escort button at "0" the counter still stays at 0.
TEST(Step, RobberyNeedsTheArmouredCarALoadAndNoEscort)
{
    TestGame t(false);
    auto& s = t.state();
    s.cargo.truckLoad.setValue(10);
    s.cargo.truckLoad.setColour(state::product_colour::kGoldJewellery);
    for (int i = 0; i < 30; ++i) {
        app::pressKey(t.game(), i % 2 ? "Left" : "Right");
        EXPECT_EQ(s.vehicle.robberyMoveCounter, 0);
        EXPECT_GE(s.vehicle.robberyMoveLimit, 7);
    }
    EXPECT_EQ(t.events(), "");

    s.vehicle.trailerType.setCaption("Pancéřovaný vůz");
    s.services.securityEscortButton.setCaption("0");
    app::pressKey(t.game(), "Right");
    EXPECT_EQ(s.vehicle.robberyMoveCounter, 0) << "the escort protects the load";

    s.services.securityEscortButton.setCaption("1");
    // The counter starts at 0, so exactly limit steps reach the robbery.
    const int limit = s.vehicle.robberyMoveLimit;
    for (int i = 0; i < limit; ++i)
        app::pressKey(t.game(), i % 2 ? "Left" : "Right");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Váš kamion byl přepaden!! Na další cestu se "
                          "domluvte\\ns bezpečnostní agenturou na ochraně vašeho nákladu.\n");
    EXPECT_EQ(s.cargo.truckLoad.value(), 0);
    EXPECT_EQ(s.cargo.truckLoad.colour(), state::kBlack);
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Nic");
    EXPECT_EQ(s.vehicle.robberyMoveCounter, 0);
    // Afterwards the load, its colour and its name are cleared, and both the counter and the limit
    // are reset.
    EXPECT_LT(s.vehicle.robberyMoveLimit, 20);
}

// Repairs cost 9 Kč a unit: from 20 Kč two units are bought (18 Kč), and the 2 Kč left buys no
// third unit.
TEST(Service, RepairAndFuelArePaidUnitByUnit)
{
    TestGame t(false);
    auto& s = t.state();
    s.vehicle.technicalState.setValue(4990);
    s.finance.money.setNum(20);
    app::Tim61Click(t.game());
    app::Tim61Click(t.game());
    app::Tim61Click(t.game());
    EXPECT_EQ(s.vehicle.technicalState.value(), 4992);
    EXPECT_EQ(s.finance.money.caption(), "2");
    EXPECT_EQ(s.statement.statementRepairs.caption(), "-18");

    // Left 79 is the fuel stop here. Fuel costs 11 Kč a unit, so 10 Kč buys nothing and 11 Kč buys
    // one unit.
    s.vehicle.truck.setLeft(79);
    s.vehicle.fuelTank.setValue(100);
    s.finance.money.setNum(10);
    app::Tim61Click(t.game());
    EXPECT_EQ(s.vehicle.fuelTank.value(), 100) << "10 Kč buys no fuel";
    s.finance.money.setNum(11);
    app::Tim61Click(t.game());
    EXPECT_EQ(s.vehicle.fuelTank.value(), 101);
    EXPECT_EQ(s.finance.money.caption(), "0");
    EXPECT_EQ(s.statement.statementFuel.caption(), "-11");
    app::Tim61Click(t.game());  // the balance is summed before the payments of the same run
    // −18 for repairs plus −11 for fuel gives −29.
    EXPECT_EQ(s.statement.statementBalance.caption(), "-29");
}

// Delete lowers the speed, End at 1 leaves it at 1, and Home sets it to the maximum of 4. Space
// with a saved speed of 7 raises the slider from 3 only to the maximum of 4. Tab and a click on
// Label58 store the current position in savedSpeed.
TEST(DrivingSpeed, StaysWithinTheSliderAndNeverAtZero)
{
    TestGame t(false);
    auto& s = t.state();
    app::pressKey(t.game(), "Delete");
    EXPECT_EQ(s.vehicle.speedSlider.position(), 1) << "- at 1 gives 0, then 1 at once";
    app::pressKey(t.game(), "End");
    EXPECT_EQ(s.vehicle.speedSlider.position(), 1);
    s.vehicle.speedSlider.setMax(4);
    app::pressKey(t.game(), "Home");
    EXPECT_EQ(s.vehicle.speedSlider.position(), 4);
    app::pressKey(t.game(), "Insert");
    EXPECT_EQ(s.vehicle.speedSlider.position(), 4);
    s.vehicle.savedSpeed.setCaption("7");
    app::pressKey(t.game(), "Delete");
    app::pressKey(t.game(), "Space");
    EXPECT_EQ(s.vehicle.speedSlider.position(), 4);
    app::pressKey(t.game(), "Delete");
    app::pressKey(t.game(), "Tab");
    EXPECT_EQ(s.vehicle.savedSpeed.caption(), "3");
    app::pressKey(t.game(), "Home");
    app::clickElement(t.game(), "Label58");
    EXPECT_EQ(s.vehicle.savedSpeed.caption(), "4");
    vehicle::setDrivingSpeed(t.game(), 0);
    EXPECT_EQ(s.vehicle.speedSlider.position(), 1);
}

// W toggles the truck picture. Button4 shows the truck's start position of 23 and 272, and
// Button11 lists places starting with the gold mine at 120, 80.
TEST(Truck, PictureToggleAndPositionMessages)
{
    TestGame t(false);
    app::pressKey(t.game(), "W");
    EXPECT_FALSE(t.state().view.truckPicture.visible());
    app::pressKey(t.game(), "W");
    EXPECT_TRUE(t.state().view.truckPicture.visible());
    app::clickElement(t.game(), "Button4");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Osa X :23Osa Y:272\n");
    app::clickElement(t.game(), "Button11");
    const std::string shown = t.events();
    // rfind with position 0 returns 0 only when the text starts with this prefix.
    EXPECT_EQ(shown.rfind("box plain: TarvikII: Zlatý důl    : Osa X : 120    Osa Y : 80\\n", 0),
              0u);
    EXPECT_NE(shown.find("\\nOsa X: 416 Osa Y: 248\n"), std::string::npos);
}

TEST(Step, TheRobberyLimitIsNeverBelowSeven)
{
    TestGame t(false);
    // The generator starts at 0: these steps draw 0, 5, 16, 4, 10, 11, 21, 7, 9, 8, 21, 7 out
    // of 25, and every draw below 7 is raised to 7.
    const int expected[] = {7, 7, 16, 7, 10, 11, 21, 7, 9, 8, 21, 7};
    // Alternating Right and Left keeps each draw to one step from a known generator state.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        app::pressKey(t.game(), i % 2 ? "Left" : "Right");
        EXPECT_EQ(t.state().vehicle.robberyMoveLimit, expected[i]) << "step " << i;
    }
}

// After a robbery, the truck's source is the empty placeholder again, so it may load a different
// product.
TEST(Step, ARobbedTruckMayLoadWhereverItsRoutesAllow)
{
    TestGame t(false);
    auto& s = t.state();
    s.vehicle.trailerType.setCaption("Pancéřovaný vůz");
    s.vehicle.canCarryGold.setCaption("Ano");
    s.vehicle.canCarrySilver.setCaption("Ano");
    s.mines.goldMineOwned.setFontColour(state::kBlue);
    s.mines.silverMineOwned.setFontColour(state::kBlue);
    app::pressKey(t.game(), "R");
    // The gold mine's coordinates, as listed in the Button11 message.
    s.vehicle.truck.setLeft(120);
    s.vehicle.truck.setTop(80);
    for (int i = 0; i < 3; ++i)
        app::Tim11Click(t.game());
    ASSERT_EQ(s.cargo.truckLoad.value(), 3);
    ASSERT_EQ(s.cargo.cargoSourceName.caption(), "Gauge1");

    // Counter 0 with limit 1 makes the next step the robbery.
    s.vehicle.robberyMoveCounter = 0;
    s.vehicle.robberyMoveLimit = 1;
    app::pressKey(t.game(), "Right");
    EXPECT_EQ(s.cargo.truckLoad.value(), 0);
    EXPECT_EQ(s.cargo.cargoSourceStore, &s.cargo.noStore);
    EXPECT_EQ(s.cargo.cargoSourceName.caption(), "Gauge44");

    // The same row at left 672 loads silver, and the silver stock drops from 12 to 11.
    s.vehicle.truck.setLeft(672);
    app::Tim11Click(t.game());
    EXPECT_EQ(s.cargo.truckLoad.value(), 1);
    EXPECT_EQ(s.cargo.truckLoad.colour(), state::product_colour::kSilver);
    EXPECT_EQ(s.cargo.cargoSourceName.caption(), "Gauge3");
    EXPECT_EQ(s.mines.silverMineStock.value(), 11);
}
