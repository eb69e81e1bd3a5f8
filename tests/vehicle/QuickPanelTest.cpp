/*
 * Checks the quick panel. Its buttons and the factory label move factoryOutputIndex and set the
 * selection caption, the status bar and the haul mode, and some also show a message. The selection
 * index runs from 0 to 5. Any other value starts again from the first selection.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/EntryPoints.h"
#include "state/FactoryState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

// Button38 alternates between gold jewellery (index 1) and silver jewellery, and shows the
// armoured-car message on every click.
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
    // Button33 sets the caption and haul mode 0 but keeps index 1, so Label224 advances from there
    // to silver jewellery.
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.vehicle.haulMode.index(), 0);
    app::clickElement(t.game(), "Label224");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstříbrn.\ršperků");
    EXPECT_EQ(s.view.statusBar.caption(), "Vývoz\rstříbrn.\ršperků");

    app::clickElement(t.game(), "Button39");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rstrusky");
    // Index 5 is the last selection, so Button37 wraps to index 0.
    s.factory.factoryOutputIndex = 5;
    app::clickElement(t.game(), "Button37");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.vehicle.haulMode.index(), 2);
    app::clickElement(t.game(), "Button37");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Vývoz\rhliníku");
    // This call drops the earlier messages, so only Button40's message is compared.
    t.events();
    app::clickElement(t.game(), "Button40");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Vezměte cisternu.\n");
}

// Button42 cycles productionMode through 1, 2 and 0, and Ctrl+R shows and hides the quick panel.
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

TEST(QuickPanel, AnIndexOutOfRangeStartsAgainAtTheFirstSelection)
{
    struct Case {
        std::int32_t index;
        const char* element;
        std::int32_t nextIndex;
        const char* caption;
    };
    // Indices below 0 or above 5, including both int32 extremes, restart at the first selection,
    // which Button38 leaves at index 1. The valid index 4 simply moves on to 5.
    for (const Case c :
         {Case{-3, "Label224", 0, "Dodávka\rsurovin"}, Case{6, "Label224", 0, "Dodávka\rsurovin"},
          Case{INT32_MIN, "Label224", 0, "Dodávka\rsurovin"},
          Case{-7, "Button38", 1, "Vývoz\rzlatých\ršperků"},
          Case{2147483647, "Button37", 0, "Dodávka\rsurovin"},
          Case{4, "Label224", 5, "Vývoz\rstrusky"}}) {
        TestGame t(false);
        auto& s = t.state();
        s.factory.factoryOutputIndex = c.index;
        app::clickElement(t.game(), c.element);
        EXPECT_EQ(s.factory.factoryOutputIndex, c.nextIndex) << c.index << " " << c.element;
        EXPECT_EQ(s.factory.factoryOutputSelection.caption(), c.caption) << c.index;
        EXPECT_EQ(s.view.statusBar.caption(), c.caption) << c.index;
    }
}
