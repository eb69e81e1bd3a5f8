#include <gtest/gtest.h>

#include "app/DrivingSpeed.h"
#include "app/Tasks.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Step, MovesBySpeedAndScrollsOneFurther)
{
    TestGame t(false);
    auto& s = t.state();
    s.maxVehicleSpeed.setMax(5);
    s.vehicleSpeed.setPosition(3);
    t.game().key("Right");
    EXPECT_EQ(s.truckX.left(), 26);
    EXPECT_EQ(s.mapScrollX.scrollX(), 4);
    t.game().key("Down");
    EXPECT_EQ(s.truckY.top(), 275);
    EXPECT_EQ(s.mapScrollX.scrollY(), 4);
    EXPECT_EQ(s.distanceMeter.value(), 6);
    t.game().key("Left");
    t.game().key("Left");
    EXPECT_EQ(s.truckX.left(), 20);
    EXPECT_EQ(s.mapScrollX.scrollX(), 0) << "the view stops at its range";

    s.fuelTank.setValue(0);
    const int meter = s.distanceMeter.value();
    const int counter = s.fineMoveCounter;
    t.game().key("Right");
    EXPECT_EQ(s.truckX.left(), 20);
    EXPECT_EQ(s.mapScrollX.scrollX(), 4);
    EXPECT_EQ(s.distanceMeter.value(), meter);
    EXPECT_EQ(s.fineMoveCounter, counter);
}

TEST(Step, AStepNeverCostsMoreThanOneDeduction)
{
    TestGame t(false);
    auto& s = t.state();
    s.maxVehicleSpeed.setMax(50);
    s.vehicleSpeed.setPosition(50);
    s.trailerType.setCaption("Pancéřovaný vůz");
    s.trailerLoadFactor.setCaption("4");
    for (int i = 0; i < 10; ++i) {
        const int tech = s.technicalState.value();
        const int fuel = s.fuelTank.value();
        t.game().key("Down");
        EXPECT_EQ(tech - s.technicalState.value(), 3);
        EXPECT_EQ(fuel - s.fuelTank.value(), 2);
        // The meter stops at 64, so the rest of a long step's distance is lost.
        EXPECT_EQ(s.distanceMeter.value(), i == 0 ? 54 - 35 : 64 - 35);
    }
}

TEST(Step, TheFineCounterStandsStillWhileBothFeesArePaid)
{
    TestGame t(false);
    auto& s = t.state();
    for (int i = 0; i < 20; ++i) {
        t.game().key(i % 2 ? "Left" : "Right");
        EXPECT_EQ(s.fineMoveCounter, 0);
        EXPECT_GE(s.fineMoveLimit, 145);
    }
    s.stkTechnicalButton.setCaption("1");
    t.game().key("Right");
    t.game().key("Right");
    EXPECT_EQ(s.fineMoveCounter, 2);
    s.fineMoveCounter = s.fineMoveLimit;
    t.game().key("Right");
    EXPECT_EQ(s.fineMoveCounter, 0);
}

TEST(Step, RobberyNeedsTheArmouredCarALoadAndNoEscort)
{
    TestGame t(false);
    auto& s = t.state();
    s.cargoAmount.setValue(10);
    s.cargoAmount.setColour(state::product_colour::kGoldJewellery);
    for (int i = 0; i < 30; ++i) {
        t.game().key(i % 2 ? "Left" : "Right");
        EXPECT_EQ(s.robberyMoveCounter, 0);
        EXPECT_GE(s.robberyMoveLimit, 7);
    }
    EXPECT_EQ(t.events(), "");

    s.trailerType.setCaption("Pancéřovaný vůz");
    s.securityEscortButton.setCaption("0");
    t.game().key("Right");
    EXPECT_EQ(s.robberyMoveCounter, 0) << "the escort protects the load";

    s.securityEscortButton.setCaption("1");
    const int limit = s.robberyMoveLimit;
    for (int i = 0; i < limit; ++i)
        t.game().key(i % 2 ? "Left" : "Right");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Váš kamion byl přepaden!! Na další cestu se "
                          "domluvte\\ns bezpečnostní agenturou na ochraně vašeho nákladu.\n");
    EXPECT_EQ(s.cargoAmount.value(), 0);
    EXPECT_EQ(s.cargoAmount.colour(), state::kBlack);
    EXPECT_EQ(s.cargoProductName.caption(), "Nic");
    EXPECT_EQ(s.robberyMoveCounter, 0);
    EXPECT_LT(s.robberyMoveLimit, 20);
}

TEST(Service, RepairAndFuelArePaidUnitByUnit)
{
    TestGame t(false);
    auto& s = t.state();
    s.technicalState.setValue(4990);
    s.money.setNum(20);
    app::Tim61Click(t.game());
    app::Tim61Click(t.game());
    app::Tim61Click(t.game());
    EXPECT_EQ(s.technicalState.value(), 4992);
    EXPECT_EQ(s.money.caption(), "2");
    EXPECT_EQ(s.statementRepairs.caption(), "-18");

    s.truckX.setLeft(79);
    s.fuelTank.setValue(100);
    s.money.setNum(10);
    app::Tim61Click(t.game());
    EXPECT_EQ(s.fuelTank.value(), 100) << "10 Kč buys no fuel";
    s.money.setNum(11);
    app::Tim61Click(t.game());
    EXPECT_EQ(s.fuelTank.value(), 101);
    EXPECT_EQ(s.money.caption(), "0");
    EXPECT_EQ(s.statementFuel.caption(), "-11");
    app::Tim61Click(t.game());  // the balance is summed before the payments of the same run
    EXPECT_EQ(s.statementBalance.caption(), "-29");
}

TEST(DrivingSpeed, StaysWithinTheSliderAndNeverAtZero)
{
    TestGame t(false);
    auto& s = t.state();
    t.game().key("Delete");
    EXPECT_EQ(s.vehicleSpeed.position(), 1) << "- at 1 gives 0, then 1 at once";
    t.game().key("End");
    EXPECT_EQ(s.vehicleSpeed.position(), 1);
    s.maxVehicleSpeed.setMax(4);
    t.game().key("Home");
    EXPECT_EQ(s.vehicleSpeed.position(), 4);
    t.game().key("Insert");
    EXPECT_EQ(s.vehicleSpeed.position(), 4);
    s.savedSpeed.setCaption("7");
    t.game().key("Delete");
    t.game().key("Space");
    EXPECT_EQ(s.vehicleSpeed.position(), 4);
    t.game().key("Delete");
    t.game().key("Tab");
    EXPECT_EQ(s.savedSpeed.caption(), "3");
    t.game().key("Home");
    t.game().click("Label58");
    EXPECT_EQ(s.savedSpeed.caption(), "4");
    app::setDrivingSpeed(t.game(), 0);
    EXPECT_EQ(s.vehicleSpeed.position(), 1);
}

TEST(Truck, PictureToggleAndPositionMessages)
{
    TestGame t(false);
    t.game().key("W");
    EXPECT_FALSE(t.state().truckPicture.visible());
    t.game().key("W");
    EXPECT_TRUE(t.state().truckPicture.visible());
    t.game().click("Button4");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Osa X :23Osa Y:272\n");
    t.game().click("Button11");
    const std::string shown = t.events();
    EXPECT_EQ(shown.rfind("box plain: TarvikII: Zlatý důl    : Osa X : 120    Osa Y : 80\\n", 0),
              0u);
    EXPECT_NE(shown.find("\\nOsa X: 416 Osa Y: 248\n"), std::string::npos);
}
