#pragma once

#include <array>
#include <string_view>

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
    {"TabSheet1", "0", ""},
    {"TabSheet2", "1", ""},
    {"TabSheet3", "2", ""},
    {"TabSheet4", "3", ""},
    {"TabSheet5", "6", ""},
    {"TabSheet6", "7", "Bankovní výkaz za 4 roky"},
    {"TabSheet7", "8", ""},
    {"TabSheet9", "9", ""},
    {"TabSheet8", "F9", "Stránka služeb, které zjednodušují činnost společnosti."},
    {"TabSheet10", "F10", ""},
    {"TabSheet11", "", ""},
}};
static_assert(kTabs.size() == kTabCount);

// Makes a tab the active one, restoring the tab panel when it was collapsed.
void selectTab(core::Game& game, int index);
// Right click on the tab strip: only the row of tabs stays and no tab is active.
void collapseTabs(core::Game& game);

}  // namespace ui
