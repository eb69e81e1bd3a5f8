/*
 * Switches and collapses the tab panel. It changes the page control's active index and sizes the
 * page control and the settings bottom panel together, to either the full or the collapsed
 * geometry. collapseTabs leaves the index at -1, so the next selectTab counts as a real change and
 * restores both full sizes.
 */
#include "ui/Tabs.h"

#include "core/Game.h"
#include "state/FinanceState.h"
#include "state/Geometry.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace ui {

void selectTab(core::Game& game, int index)
{
    state::GameState& s = game.state();
    // Reselecting the active tab does nothing. The sizes, the upgrade bands and the money captions
    // all stay as they are.
    if (s.view.pageControl.activeIndex() == index)
        return;
    s.view.pageControl.setActiveIndex(index);
    // If either part is shorter than full, as after collapseTabs, both go back to full, so the two
    // are always resized as a pair.
    if (s.view.pageControl.height() < state::kTabControlFull.height ||
        s.settings.bottomPanel.height() < state::kTabPanelFull.height) {
        state::place(s.view.pageControl, state::kTabControlFull);
        state::place(s.settings.bottomPanel, state::kTabPanelFull);
    }
    // The upgrades tab opened anew shows both bands, unless the armoured car's conversion
    // keeps the vehicle band away.
    if (index == kUpgradesTab && s.vehicle.conversionActive == 0) {
        s.view.vehicleUpgradesBand.setVisible(true);
        s.view.factoryUpgradesBand.setVisible(true);
    }
    // Both money labels are copied from the finance money caption on every real tab change.
    s.view.vehicleMoney.setCaption(s.finance.money.caption());
    s.view.factoryMoney.setCaption(s.finance.money.caption());
}

void collapseTabs(core::Game& game)
{
    state::GameState& s = game.state();
    state::place(s.view.pageControl, state::kTabControlCollapsed);
    state::place(s.settings.bottomPanel, state::kTabPanelCollapsed);
    // -1 matches no tab index, so selecting any tab afterwards gets past the early return.
    s.view.pageControl.setActiveIndex(-1);
}

}  // namespace ui
