/*
 * Builds, at compile time, the one core::Registrations table that binds element and key names to
 * ui routines for clicks, keys, hovers, double clicks, right clicks and typed changes. Bindings
 * for tabs and cheat-window buttons are generated from kTabs and cheats::kButtons by index
 * sequences and joined with the hand-written arrays. Adding a tab or a cheat button therefore
 * needs no edit to the lists here.
 */
#include "ui/Registrations.h"

#include <array>
#include <utility>

#include "core/Game.h"
#include "state/BalloonState.h"
#include "state/CommandState.h"
#include "state/PriceListState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"
#include "ui/BalloonHelp.h"
#include "ui/Cheats.h"
#include "ui/MapPanels.h"
#include "ui/MessageLog.h"
#include "ui/PriceList.h"
#include "ui/Settings.h"
#include "ui/Tabs.h"

namespace ui {
namespace {

using core::Binding;

// A price typed into its field of the price list.
template <state::Element state::PriceListState::*Field>
void changePrice(core::Game& game, const std::string& text)
{
    // The result of setPrice is discarded, so refused text leaves the field unchanged without
    // notice.
    setPrice(game, game.state().priceList.*Field, text);
}

// One instantiation per tab index gives each binding a plain routine with the index built in.
template <int Index>
void openTab(core::Game& game)
{
    selectTab(game, Index);
}

// Each tab opens by a click on its sheet and by its key.
template <std::size_t... Index>
constexpr auto tabBindings(std::string_view TabInfo::*name, std::index_sequence<Index...>)
{
    // The member pointer picks element or key; with three tabs this expands to openTab<0>,
    // openTab<1>, openTab<2> paired with kTabs[0..2].*name.
    return std::array<Binding, sizeof...(Index)>{
        Binding{kTabs[Index].*name, openTab<static_cast<int>(Index)>}...};
}

// Button13Click here finds ui::Button13Click, the cheat button; cheats::Button13Click sits in a
// nested namespace and is bound only through kButtons.
constexpr std::array kOtherClicks{
    Binding{state::name::helpPanel, Panel3Click},
    Binding{state::name::cheatButton, Button13Click},
    Binding{state::name::balloonText, Memo1Click},
    Binding{state::name::priceListButton, Button5Click},
    Binding{state::name::closeButton, closePriceList},
    Binding{state::name::balloonHelpOn, Zapsysbublmen1Click},
    Binding{state::name::soundsOn, Zvukmen1Click},
    Binding{state::name::quickPanelOn, Panrychakmen1Click},
    Binding{state::name::tabIconsOnly, Zobpouikkaretmen1Click},
    Binding{state::name::stockViewAll, Vezassur1Click},
    Binding{state::name::deleteFirstNoticeButton, Panel9Click},
    Binding{state::name::deleteAllNoticesButton, Panel10Click},
    Binding{state::name::productionModePanel, Panel7Click},
    Binding{state::name::outputSelectionPanel, Panel17Click},
    Binding{state::name::performanceNextButton, Button34Click},
    Binding{state::name::performanceBackButton, Button35Click},
};

// Ctrl+B calls the same routine as the balloonHelpOn click above.
constexpr std::array kOtherKeys{
    Binding{"F1", Help1Click},
    Binding{"Ctrl+Z", Zvukmen1Click},
    Binding{"Ctrl+R", Panrychakmen1Click},
    Binding{"Ctrl+I", Zobpouikkaretmen1Click},
    Binding{"Ctrl+B", Zapsysbublmen1Click},
    Binding{"Ctrl+N", Podvody1Click},
    Binding{"Ctrl+1", Vezassur1Click},
    Binding{"Alt+1", prodsur1Click},
    Binding{"I", Reprodukcezprv1Click},
};

// Moving the mouse over the map opens and closes the factory's panels.
constexpr std::array kHovers{
    Binding{state::name::factoryPicture, Image1Hover},
    Binding{state::name::mapScroll, mapBackgroundHover},
    Binding{state::name::mapBackground, mapBackgroundHover},
    Binding{state::name::productionModePicture, Image10Hover},
    Binding{state::name::outputSelectionPicture, Image11Hover},
    Binding{state::name::factoryPanel, factoryPanelHover},
    Binding{state::name::productionModePanel, innerPanelHover},
    Binding{state::name::outputSelectionPanel, innerPanelHover},
    Binding{state::name::factoryElectricityPicture, factoryPanelHover},
    Binding{state::name::factoryWaterPicture, factoryPanelHover},
    Binding{state::name::factoryArrowPicture, factoryPanelHover},
};

// A double click on the balloon ends the tour.
constexpr std::array kDoubleClicks{
    Binding{state::name::balloonText, Memo1DblClick},
};

using core::Change;
using state::PriceListState;

// Each entry's name and member pointer must name the same price, or typing into one field would
// change another.
constexpr std::array kChanges{
    Change{state::name::goldPrice, changePrice<&PriceListState::goldPrice>},
    Change{state::name::silverPrice, changePrice<&PriceListState::silverPrice>},
    Change{state::name::bauxitePrice, changePrice<&PriceListState::bauxitePrice>},
    Change{state::name::ironPrice, changePrice<&PriceListState::ironPrice>},
    Change{state::name::goldJewelleryPrice, changePrice<&PriceListState::goldJewelleryPrice>},
    Change{state::name::silverJewelleryPrice, changePrice<&PriceListState::silverJewelleryPrice>},
    Change{state::name::aluminiumPrice, changePrice<&PriceListState::aluminiumPrice>},
    Change{state::name::metalProductsPrice, changePrice<&PriceListState::metalProductsPrice>},
    Change{state::name::slagPrice, changePrice<&PriceListState::slagPrice>},
    Change{state::name::coalPrice, changePrice<&PriceListState::coalPrice>},
    Change{state::name::waterPrice, changePrice<&PriceListState::waterPrice>},
};

// A right click on the tab strip collapses the tab panel to its row of tabs.
constexpr std::array kRightClicks{
    Binding{state::name::pageControl, collapseTabs},
};

// The buttons of the cheat window.
template <std::size_t... Index>
constexpr auto cheatBindings(std::index_sequence<Index...>)
{
    // Pairs each button's element with its routine, in kButtons order.
    return std::array<Binding, sizeof...(Index)>{
        Binding{cheats::kButtons[Index].element, cheats::kButtons[Index].routine}...};
}

// out{} is value-initialised because a constexpr function may not leave it uninitialised before
// the copies; Binding must be default-constructible for this.
template <std::size_t A, std::size_t B>
constexpr std::array<Binding, A + B> join(const std::array<Binding, A>& a,
                                          const std::array<Binding, B>& b)
{
    std::array<Binding, A + B> out{};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = b[i];
    return out;
}

// Order is tabs, then kOtherClicks, then the cheat buttons, giving kTabCount + 16 + 22 bindings.
constexpr auto kClicks =
    join(join(tabBindings(&TabInfo::element, std::make_index_sequence<kTabCount>{}), kOtherClicks),
         cheatBindings(std::make_index_sequence<cheats::kButtons.size()>{}));
// kTabCount tab keys followed by the 9 other keys.
constexpr auto kKeys =
    join(tabBindings(&TabInfo::key, std::make_index_sequence<kTabCount>{}), kOtherKeys);

}  // namespace

// The table is static constexpr, so the returned reference stays valid for the whole program; its
// groups are positional, and the third is left empty.
const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{
        kClicks, kKeys, {}, kDoubleClicks, kRightClicks, kHovers, kChanges};
    return kRegistrations;
}

}  // namespace ui
