#include <gtest/gtest.h>

#include "state/FactoryState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(QuickPanel, ExportButtonsStepThroughTheSelections)
{
    TestGame t(false);
    auto& s = t.state();
    t.game().click("Button38");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rzlatých\ršperků");
    t.game().click("Button38");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstříbrn.\ršperků");
    t.game().click("Button38");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rzlatých\ršperků");
    EXPECT_EQ(s.vehicle.haulMode.index(), 2);
    EXPECT_EQ(t.events(), "box plain: TarvikII: Zajeďte pro pacéřovaný vůz kvůli šperkům.\n"
                          "box plain: TarvikII: Zajeďte pro pacéřovaný vůz kvůli šperkům.\n"
                          "box plain: TarvikII: Zajeďte pro pacéřovaný vůz kvůli šperkům.\n");

    // "Dov. z dolů(ruda)" sets only the caption: the next factory-label click goes on from
    // the jewellery.
    t.game().click("Button33");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.vehicle.haulMode.index(), 0);
    t.game().click("Label224");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstříbrn.\ršperků");
    EXPECT_EQ(s.view.statusBar.caption(), "Vývoz\rstříbrn.\ršperků");

    t.game().click("Button39");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstrusky");
    s.factory.factoryOutputIndex = 5;
    t.game().click("Button37");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.vehicle.haulMode.index(), 2);
    t.game().click("Button37");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rhliníku");
    t.events();
    t.game().click("Button40");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Vezměte cisternu.\n");
}

TEST(QuickPanel, ProductionModeCyclesAndTheStripFollowsItsCheckBox)
{
    TestGame t(false);
    auto& s = t.state();
    for (int expected : {1, 2, 0, 1}) {
        t.game().click("Button42");
        EXPECT_EQ(s.factory.productionMode.index(), expected);
    }
    t.game().key("Ctrl+R");
    EXPECT_FALSE(s.view.quickPanel.visible());
    t.game().key("Ctrl+R");
    EXPECT_TRUE(s.view.quickPanel.visible());
}
