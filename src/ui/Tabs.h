#pragma once

#include <array>
#include <string_view>

#include "state/ViewState.h"

namespace core {
class Game;
}

namespace ui {

// Tab indices of the tab panel.
enum Tab {
    kVehicleTab = 0,
    kStocksTab,
    kExportTab,
    kUpgradesTab,
    kTaxesTab,
    kStatementTab,
    kInformationTab,
    kMessagesTab,
    kServicesTab,
    kMenuTab,
    kChanceTab,
    kTabCount
};

// One tab: the element of its sheet (whose caption and icon change in play), the key that opens
// it, and its hint.
struct TabInfo {
    std::string_view element;
    std::string_view key;  // empty for a tab without a key
    std::string_view hint;
};

inline constexpr std::array<TabInfo, kTabCount> kTabs{{
    {state::name::vehicleTab, "0", ""},
    {state::name::stocksTab, "1", ""},
    {state::name::exportTab, "2", ""},
    {state::name::upgradesTab, "3", ""},
    {state::name::taxesTab, "6", ""},
    {state::name::statementTab, "7", "Bankovní výkaz za 4 roky"},
    {state::name::informationTab, "8", ""},
    {state::name::messagesTab, "9", ""},
    {state::name::servicesTab, "F9", "Stránka služeb, které zjednodušují činnost společnosti."},
    {state::name::menuTab, "F10", ""},
    {state::name::chanceTab, "", ""},
}};
static_assert(kTabs.size() == kTabCount);

// Makes a tab the active one, restoring the tab panel when it was collapsed.
void selectTab(core::Game& game, int index);
// Right click on the tab strip: only the row of tabs stays and no tab is active.
void collapseTabs(core::Game& game);

}  // namespace ui
