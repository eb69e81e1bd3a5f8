/*
 * Handlers for the help text and the settings switches. Each one reads or flips a flag in the game
 * state's settings, and where a view element depends on that flag, the handler updates the element
 * too.
 */
#include "ui/Settings.h"

#include "ui/Tabs.h"

#include "core/Game.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace ui {
void Help1Click(core::Game& game)
{
    // The tab is selected first, and the memo is shown either way. When the menu tab is already
    // active, selectTab returns early, so the help text must not depend on it.
    selectTab(game, kMenuTab);
    game.state().settings.helpMemo.setVisible(true);
}

void Panel3Click(core::Game& game)
{
    state::Memo& help = game.state().settings.helpMemo;
    help.setVisible(!help.visible());
}

void CheckBox4Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.view.quickPanel.setVisible(s.settings.quickPanelOn.checked());
}

void Zvukmen1Click(core::Game& game) { game.state().settings.soundsOn.toggle(); }

void Panrychakmen1Click(core::Game& game)
{
    game.state().settings.quickPanelOn.toggle();
    // The toggle alone would leave the strip as it was. CheckBox4Click copies the new checked
    // state onto the quick panel's visibility.
    CheckBox4Click(game);
}

void Zobpouikkaretmen1Click(core::Game& game) { game.state().settings.tabIconsOnly.toggle(); }

void Vezassur1Click(core::Game& game) { game.state().settings.stockViewAll.toggle(); }

void prodsur1Click(core::Game& game)
{
    state::RadioGroup& view = game.state().settings.stockView;
    const int next = view.index() + 1;
    // After the last item the view wraps to the first. For example, with three items, index 2
    // gives a next of 3, which is not below 3, so the index becomes 0.
    view.setIndex(next < static_cast<int>(view.items().size()) ? next : 0);
}

}  // namespace ui
