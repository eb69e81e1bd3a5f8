#include "ui/Settings.h"

#include "app/Game.h"

namespace ui {
namespace {

constexpr int kFullPanelHeight = 108;
constexpr int kCollapsedPanelHeight = 25;

}  // namespace

void selectTab(app::Game& game, int index)
{
    state::GameState& s = game.state();
    if (s.pageControl.activeIndex() == index)
        return;
    s.pageControl.setActiveIndex(index);
    if (s.bottomPanelExpanded.height() < kFullPanelHeight)
        s.bottomPanelExpanded.setHeight(kFullPanelHeight);
    // The upgrades tab opened anew shows both bands, unless the armoured car's conversion
    // keeps the vehicle band away.
    if (index == kUpgradesTab && s.conversionActive == 0) {
        s.vehicleUpgradesBand.setVisible(true);
        s.factoryUpgradesBand.setVisible(true);
    }
    s.vehicleMoney.setCaption(s.money.caption());
    s.factoryMoney.setCaption(s.money.caption());
}

void collapseTabs(app::Game& game)
{
    state::GameState& s = game.state();
    s.bottomPanelExpanded.setHeight(kCollapsedPanelHeight);
    s.pageControl.setActiveIndex(-1);
}

void Help1Click(app::Game& game)
{
    selectTab(game, kMenuTab);
    game.state().helpTextVisible.setVisible(true);
}

void menu1Click(app::Game& game) { selectTab(game, kMenuTab); }

void Sluby1Click(app::Game& game) { selectTab(game, kServicesTab); }

void Panel3Click(app::Game& game)
{
    state::Memo& help = game.state().helpTextVisible;
    help.setVisible(!help.visible());
}

void CheckBox4Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.quickPanel.setVisible(s.quickPanelOn.checked());
}

void Zvukmen1Click(app::Game& game) { game.state().soundsOn.toggle(); }

void Panrychakmen1Click(app::Game& game)
{
    game.state().quickPanelOn.toggle();
    CheckBox4Click(game);
}

void Zobpouikkaretmen1Click(app::Game& game) { game.state().tabIconsOnly.toggle(); }

void Zapsysbublmen1Click(app::Game& game) { game.state().balloonHelpOn.toggle(); }

void Vezassur1Click(app::Game& game) { game.state().stockViewAll.toggle(); }

void prodsur1Click(app::Game& game)
{
    state::RadioGroup& view = game.state().stockView;
    const int next = view.index() + 1;
    view.setIndex(next < static_cast<int>(view.items().size()) ? next : 0);
}

}  // namespace ui
