#pragma once

namespace app {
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
    kChanceTab
};

// Makes a tab the active one, restoring the tab panel when it was collapsed.
void selectTab(app::Game& game, int index);
// Right click on the tab strip: only the row of tabs stays and no tab is active.
void collapseTabs(app::Game& game);

// F1: the menu tab with the help text shown.
void Help1Click(app::Game& game);
// F10 and F9: the menu tab and the services tab.
void menu1Click(app::Game& game);
void Sluby1Click(app::Game& game);
// The narrow "Nápověda" panel shows or hides the help text.
void Panel3Click(app::Game& game);

// The settings check boxes act when clicked; the keys toggle them and act the same way.
void CheckBox4Click(app::Game& game);  // the quick-action strip follows "Panel rychlých akcí"
void Zvukmen1Click(app::Game& game);
void Panrychakmen1Click(app::Game& game);
void Zobpouikkaretmen1Click(app::Game& game);
void Zapsysbublmen1Click(app::Game& game);
// Ctrl+1 toggles "Vše" of the stock view; Alt+1 moves to the next stock view.
void Vezassur1Click(app::Game& game);
void prodsur1Click(app::Game& game);

}  // namespace ui
