#include "ui/Settings.h"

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

void Help1Click(core::Game& game)
{
    selectTab(game, kMenuTab);
    game.state().settings.helpMemo.setVisible(true);
}

void menu1Click(core::Game& game) { selectTab(game, kMenuTab); }

void Sluby1Click(core::Game& game) { selectTab(game, kServicesTab); }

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
    CheckBox4Click(game);
}

void Zobpouikkaretmen1Click(core::Game& game) { game.state().settings.tabIconsOnly.toggle(); }

void Zapsysbublmen1Click(core::Game& game) { game.state().settings.balloonHelpOn.toggle(); }

void Vezassur1Click(core::Game& game) { game.state().settings.stockViewAll.toggle(); }

void prodsur1Click(core::Game& game)
{
    state::RadioGroup& view = game.state().settings.stockView;
    const int next = view.index() + 1;
    view.setIndex(next < static_cast<int>(view.items().size()) ? next : 0);
}

}  // namespace ui
