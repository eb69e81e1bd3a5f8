#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "state/FactoryState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(QuickPanel, ExportButtonsStepThroughTheSelections)
{
    TestGame t(false);
    auto& s = t.state();
    app::clickElement(t.game(), "Button38");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rzlatých\ršperků");
    app::clickElement(t.game(), "Button38");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstříbrn.\ršperků");
    app::clickElement(t.game(), "Button38");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rzlatých\ršperků");
    EXPECT_EQ(s.vehicle.haulMode.index(), 2);
    EXPECT_EQ(t.events(), "box plain: TarvikII: Zajeďte pro pacéřovaný vůz kvůli šperkům.\n"
                          "box plain: TarvikII: Zajeďte pro pacéřovaný vůz kvůli šperkům.\n"
                          "box plain: TarvikII: Zajeďte pro pacéřovaný vůz kvůli šperkům.\n");

    // "Dov. z dolů(ruda)" sets only the caption: the next factory-label click goes on from
    // the jewellery.
    app::clickElement(t.game(), "Button33");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.vehicle.haulMode.index(), 0);
    app::clickElement(t.game(), "Label224");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstříbrn.\ršperků");
    EXPECT_EQ(s.view.statusBar.caption(), "Vývoz\rstříbrn.\ršperků");

    app::clickElement(t.game(), "Button39");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstrusky");
    s.factory.factoryOutputIndex = 5;
    app::clickElement(t.game(), "Button37");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.vehicle.haulMode.index(), 2);
    app::clickElement(t.game(), "Button37");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rhliníku");
    t.events();
    app::clickElement(t.game(), "Button40");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Vezměte cisternu.\n");
}

TEST(QuickPanel, ProductionModeCyclesAndTheStripFollowsItsCheckBox)
{
    TestGame t(false);
    auto& s = t.state();
    for (int expected : {1, 2, 0, 1}) {
        app::clickElement(t.game(), "Button42");
        EXPECT_EQ(s.factory.productionMode.index(), expected);
    }
    app::pressKey(t.game(), "Ctrl+R");
    EXPECT_FALSE(s.view.quickPanel.visible());
    app::pressKey(t.game(), "Ctrl+R");
    EXPECT_TRUE(s.view.quickPanel.visible());
}
