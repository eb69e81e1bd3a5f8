#include "ui/Registrations.h"

#include <array>
#include <utility>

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

template <int Index>
void openTab(core::Game& game)
{
    selectTab(game, Index);
}

// Each tab opens by a click on its sheet and by its key.
template <std::size_t... Index>
constexpr auto tabBindings(std::string_view TabInfo::*name, std::index_sequence<Index...>)
{
    return std::array<Binding, sizeof...(Index)>{
        Binding{kTabs[Index].*name, openTab<static_cast<int>(Index)>}...};
}

constexpr std::array kOtherClicks{
    Binding{"Panel3", Panel3Click},
    Binding{"Button13", Button13Click},
    Binding{"TForm4.Memo1", Memo1Click},
    Binding{"Button5", Button5Click},
    Binding{"TForm2.Button1", closePriceList},
    Binding{"CheckBox1", Zapsysbublmen1Click},
    Binding{"CheckBox2", Zvukmen1Click},
    Binding{"CheckBox4", Panrychakmen1Click},
    Binding{"CheckBox8", Zobpouikkaretmen1Click},
    Binding{"CheckBox3", Vezassur1Click},
    Binding{"Panel10", Panel9Click},
    Binding{"Panel11", Panel10Click},
    Binding{"Panel7", Panel7Click},
    Binding{"Panel17", Panel17Click},
    Binding{"Button34", Button34Click},
    Binding{"Button35", Button35Click},
};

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
    Binding{"Image1", Image1Hover},        Binding{"ScrollBox1", mapBackgroundHover},
    Binding{"Image0", mapBackgroundHover}, Binding{"Image10", Image10Hover},
    Binding{"Image11", Image11Hover},      Binding{"Panel5", factoryPanelHover},
    Binding{"Panel7", innerPanelHover},    Binding{"Panel17", innerPanelHover},
    Binding{"Image6", factoryPanelHover},  Binding{"Image7", factoryPanelHover},
    Binding{"Image8", factoryPanelHover},
};

// A double click on the balloon ends the tour.
constexpr std::array kDoubleClicks{
    Binding{"TForm4.Memo1", Memo1DblClick},
};

// A right click on the tab strip collapses the tab panel to its row of tabs.
constexpr std::array kRightClicks{
    Binding{"PageControl1", collapseTabs},
};

// The buttons of the cheat window.
template <std::size_t... Index>
constexpr auto cheatBindings(std::index_sequence<Index...>)
{
    return std::array<Binding, sizeof...(Index)>{
        Binding{cheats::kButtons[Index].element, cheats::kButtons[Index].routine}...};
}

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

constexpr auto kClicks =
    join(join(tabBindings(&TabInfo::element, std::make_index_sequence<kTabCount>{}), kOtherClicks),
         cheatBindings(std::make_index_sequence<cheats::kButtons.size()>{}));
constexpr auto kKeys =
    join(tabBindings(&TabInfo::key, std::make_index_sequence<kTabCount>{}), kOtherKeys);

}  // namespace

const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{kClicks,       kKeys,        {},
                                                        kDoubleClicks, kRightClicks, kHovers};
    return kRegistrations;
}

}  // namespace ui
