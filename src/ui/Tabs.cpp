#include "ui/Tabs.h"

#include "core/Game.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace ui {
namespace {

constexpr int kFullPanelHeight = 108;
constexpr int kCollapsedPanelHeight = 25;

}  // namespace

void selectTab(core::Game& game, int index)
{
    state::GameState& s = game.state();
    if (s.view.pageControl.activeIndex() == index)
        return;
    s.view.pageControl.setActiveIndex(index);
    if (s.settings.bottomPanel.height() < kFullPanelHeight)
        s.settings.bottomPanel.setHeight(kFullPanelHeight);
    // The upgrades tab opened anew shows both bands, unless the armoured car's conversion
    // keeps the vehicle band away.
    if (index == kUpgradesTab && s.vehicle.conversionActive == 0) {
        s.view.vehicleUpgradesBand.setVisible(true);
        s.view.factoryUpgradesBand.setVisible(true);
    }
    s.view.vehicleMoney.setCaption(s.finance.money.caption());
    s.view.factoryMoney.setCaption(s.finance.money.caption());
}

void collapseTabs(core::Game& game)
{
    state::GameState& s = game.state();
    s.settings.bottomPanel.setHeight(kCollapsedPanelHeight);
    s.view.pageControl.setActiveIndex(-1);
}

}  // namespace ui
