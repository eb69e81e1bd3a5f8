#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/ValueAccess.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"
#include "ui/Tabs.h"

using testing_support::TestGame;

// Every key opens its tab.
TEST(Tabs, KeysOpenTheirTabs)
{
    TestGame t(false);
    for (int i = 0; i < ui::kTabCount; ++i) {
        const std::string_view key = ui::kTabs[static_cast<std::size_t>(i)].key;
        if (key.empty())
            continue;
        ASSERT_TRUE(app::pressKey(t.game(), key)) << key;
        EXPECT_EQ(t.state().view.pageControl.activeIndex(), i) << key;
    }
    app::pressKey(t.game(), "9");
    EXPECT_EQ(t.state().view.pageControl.activeIndex(), ui::kMessagesTab);
    app::pressKey(t.game(), "F10");
    EXPECT_EQ(t.state().view.pageControl.activeIndex(), ui::kMenuTab);
}

// A right click leaves the row of tabs alone, and no tab active; the next tab chosen brings the
// panel back whole.
TEST(Tabs, CollapsedPanelComesBackWithTheNextTab)
{
    TestGame t(false);
    auto& s = t.state();
    // Left, top, width and height of the tab control and its panel, as the driver reads them.
    const auto geometry = [&s] {
        std::string out;
        for (const state::Element* e :
             {static_cast<const state::Element*>(&s.view.pageControl),
              static_cast<const state::Element*>(&s.settings.bottomPanel)})
            for (const char* attr : {"left", "top", "width", "height"}) {
                std::string value;
                EXPECT_TRUE(state::readAttribute(*e, attr, value)) << attr;
                out += value + " ";
            }
        return out;
    };
    EXPECT_EQ(geometry(), "1 2 776 105 0 324 778 108 ");
    ASSERT_TRUE(app::rightClickElement(t.game(), "PageControl1"));
    EXPECT_EQ(geometry(), "1 2 776 22 0 407 778 25 ");
    EXPECT_EQ(s.view.pageControl.activeIndex(), -1);
    app::pressKey(t.game(), "2");
    EXPECT_EQ(geometry(), "1 2 776 105 0 324 778 108 ");
    EXPECT_EQ(s.view.pageControl.activeIndex(), ui::kExportTab);
    // Also the first tab, the one that was active before.
    app::pressKey(t.game(), "0");
    app::rightClickElement(t.game(), "PageControl1");
    app::clickElement(t.game(), "TabSheet1");
    EXPECT_EQ(s.settings.bottomPanel.height(), 108);
    EXPECT_EQ(s.view.pageControl.activeIndex(), ui::kVehicleTab);
}

// Key 5 shows the factory's band alone; opening the tab anew brings back both bands, unless the
// armoured car's conversion keeps the vehicle's band away. The money labels follow Money.
TEST(Tabs, UpgradesTabShowsBothBandsWhenOpenedAnew)
{
    TestGame t(false);
    auto& s = t.state();
    app::pressKey(t.game(), "5");
    EXPECT_FALSE(s.view.vehicleUpgradesBand.visible());
    EXPECT_TRUE(s.view.factoryUpgradesBand.visible());
    app::clickElement(t.game(), "TabSheet4");
    EXPECT_FALSE(s.view.vehicleUpgradesBand.visible()) << "the tab did not change";
    s.finance.money.setCaption("4321");
    app::pressKey(t.game(), "2");
    app::clickElement(t.game(), "TabSheet4");
    EXPECT_TRUE(s.view.vehicleUpgradesBand.visible());
    EXPECT_TRUE(s.view.factoryUpgradesBand.visible());
    EXPECT_EQ(s.view.vehicleMoney.caption(), "4321");
    EXPECT_EQ(s.view.factoryMoney.caption(), "4321");

    app::pressKey(t.game(), "5");
    s.vehicle.conversionActive = 1;
    app::pressKey(t.game(), "2");
    app::clickElement(t.game(), "TabSheet4");
    EXPECT_FALSE(s.view.vehicleUpgradesBand.visible());
}

// The toggle keys act as a click on their check box; F1 and the narrow panel show the help.
TEST(Tabs, SettingsKeysAndHelpText)
{
    TestGame t(false);
    auto& s = t.state();
    app::pressKey(t.game(), "Ctrl+I");
    EXPECT_TRUE(s.settings.tabIconsOnly.checked());
    app::clickElement(t.game(), "CheckBox8");
    EXPECT_FALSE(s.settings.tabIconsOnly.checked());
    app::pressKey(t.game(), "Ctrl+R");
    EXPECT_FALSE(s.settings.quickPanelOn.checked());
    EXPECT_FALSE(s.view.quickPanel.visible());
    app::pressKey(t.game(), "Ctrl+Z");
    EXPECT_FALSE(s.settings.soundsOn.checked());

    EXPECT_FALSE(s.settings.helpMemo.visible());
    app::pressKey(t.game(), "F1");
    EXPECT_EQ(s.view.pageControl.activeIndex(), ui::kMenuTab);
    EXPECT_TRUE(s.settings.helpMemo.visible());
    app::clickElement(t.game(), "Panel3");
    EXPECT_FALSE(s.settings.helpMemo.visible());
    app::clickElement(t.game(), "Panel3");
    EXPECT_TRUE(s.settings.helpMemo.visible());
}
