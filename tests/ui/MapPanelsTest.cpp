#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

// The factory's panel opens over the factory and closes over either part of the map background.
TEST(MapPanels, FactoryPanelFollowsTheMouse)
{
    TestGame t(false);
    const state::Element& panel = t.state().view.factoryPanel;
    for (const char* background : {"ScrollBox1", "Image0"}) {
        ASSERT_TRUE(app::hoverElement(t.game(), "Image1"));
        EXPECT_TRUE(panel.visible());
        ASSERT_TRUE(app::hoverElement(t.game(), background));
        EXPECT_FALSE(panel.visible()) << background;
    }
}

// Of the two inner panels at most one is open; the rest of the factory's panel closes both, and
// a click on an open one closes it.
TEST(MapPanels, InnerPanelsExcludeEachOther)
{
    TestGame t(false);
    const state::Element& mode = t.state().view.productionModePanel;
    const state::Element& output = t.state().view.outputSelectionPanel;
    app::hoverElement(t.game(), "Image10");
    EXPECT_TRUE(mode.visible());
    EXPECT_FALSE(output.visible());
    app::hoverElement(t.game(), "Image11");
    EXPECT_FALSE(mode.visible());
    EXPECT_TRUE(output.visible());
    for (const char* elsewhere : {"Panel5", "Image6", "Image7", "Image8"}) {
        app::hoverElement(t.game(), "Image10");
        app::hoverElement(t.game(), elsewhere);
        EXPECT_FALSE(mode.visible()) << elsewhere;
        EXPECT_FALSE(output.visible()) << elsewhere;
    }
    // Moving onto an open inner panel keeps it open.
    app::hoverElement(t.game(), "Image10");
    ASSERT_TRUE(app::hoverElement(t.game(), "Panel7"));
    EXPECT_TRUE(mode.visible());
    ASSERT_TRUE(app::clickElement(t.game(), "Panel7"));
    EXPECT_FALSE(mode.visible());
    app::hoverElement(t.game(), "Image11");
    ASSERT_TRUE(app::hoverElement(t.game(), "Panel17"));
    EXPECT_TRUE(output.visible());
    ASSERT_TRUE(app::clickElement(t.game(), "Panel17"));
    EXPECT_FALSE(output.visible());
}

TEST(MapPanels, SecondPageOfMinePerformance)
{
    TestGame t(false);
    const state::Element& page = t.state().view.minePerformancePage2;
    ASSERT_TRUE(app::clickElement(t.game(), "Button34"));
    EXPECT_TRUE(page.visible());
    ASSERT_TRUE(app::clickElement(t.game(), "Button35"));
    EXPECT_FALSE(page.visible());
}
