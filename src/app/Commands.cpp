#include "app/Commands.h"

#include <array>

#include "app/Banner.h"
#include "app/Closing.h"
#include "app/DrivingSpeed.h"
#include "app/Speed.h"
#include "core/Game.h"
#include "core/GameSpeed.h"
#include "state/WindowName.h"
#include "ui/PriceList.h"
#include "ui/Settings.h"
#include "vehicle/Cargo.h"
#include "vehicle/Movement.h"
#include "vehicle/QuickPanel.h"
#include "vehicle/Trailers.h"
#include "vehicle/Upgrades.h"

namespace app {
namespace {

struct Binding {
    std::string_view name;
    Routine routine;
};

template <int Tab>
void selectTab(Game& game)
{
    ui::selectTab(game, Tab);
}

// The shortcut keys of the main menu.
constexpr std::array kMainMenu{
    Binding{"Left", vehicle::Vlevo1Click},
    Binding{"Right", vehicle::Vpravo1Click},
    Binding{"Up", vehicle::Nahoru1Click},
    Binding{"Down", vehicle::dol1Click},
    Binding{"Insert", Button1Click},
    Binding{"Delete", Button2Click},
    Binding{"Home", all1Click},
    Binding{"End", all2Click},
    Binding{"Space", Uloenrychlost1Click},
    Binding{"Tab", Ulorychlost1Click},
    Binding{"W", vehicle::Zobrazskryj1Click},
    Binding{"V", vehicle::Vyloit1Click},
    Binding{"R", vehicle::RudyI1Click},
    Binding{"T", vehicle::RaelinyII1Click},
    Binding{"Z", vehicle::Konenprodukty1Click},
    Binding{"F1", ui::Help1Click},
    Binding{"F9", ui::Sluby1Click},
    Binding{"F10", ui::menu1Click},
    Binding{"P", Pauza1Click},
    Binding{"0", selectTab<ui::kVehicleTab>},
    Binding{"1", selectTab<ui::kStocksTab>},
    Binding{"2", selectTab<ui::kExportTab>},
    Binding{"3", vehicle::Vylepen1Click},
    Binding{"4", vehicle::Vylvozidlo1Click},
    Binding{"5", vehicle::VylTovrna1Click},
    Binding{"6", selectTab<ui::kTaxesTab>},
    Binding{"7", selectTab<ui::kStatementTab>},
    Binding{"8", selectTab<ui::kInformationTab>},
    Binding{"9", selectTab<ui::kMessagesTab>},
    Binding{"Ctrl+Z", ui::Zvukmen1Click},
    Binding{"Ctrl+R", ui::Panrychakmen1Click},
    Binding{"Ctrl+I", ui::Zobpouikkaretmen1Click},
    Binding{"Ctrl+B", ui::Zapsysbublmen1Click},
    Binding{"Ctrl+1", ui::Vezassur1Click},
    Binding{"Alt+1", ui::prodsur1Click},
    Binding{"Ctrl+0", vehicle::vozlpripvoz1Click},
};

// The pause menu has a single item.
constexpr std::array kPauseMenu{
    Binding{"P", Pauza1Click},
};

constexpr std::array kClicks{
    Binding{"Button12", Button12Click},
    Binding{"Button22", Button22Click},
    Binding{"Button23", Button23Click},
    Binding{"Label285", Label285Click},
    Binding{"Label240", core::Label240Click},
    Binding{"Button41", core::Label240Click},
    Binding{"Panel3", ui::Panel3Click},
    Binding{"Button1", Button1Click},
    Binding{"Button2", Button2Click},
    Binding{"Label57", Ulorychlost1Click},
    Binding{"Label58", Ulorychlost1Click},
    Binding{"Label59", Ulorychlost1Click},
    Binding{"Button4", vehicle::Button4Click},
    Binding{"Button5", ui::Button5Click},
    Binding{"TForm2.Button1", ui::closePriceList},
    Binding{"Button3", vehicle::Button3Click},
    Binding{"Button6", vehicle::Button6Click},
    Binding{"Button7", vehicle::Button7Click},
    Binding{"Button8", vehicle::Button8Click},
    Binding{"Button9", vehicle::Button9Click},
    Binding{"Button10", vehicle::Button10Click},
    Binding{"Button24", vehicle::Button24Click},
    Binding{"Button31", vehicle::Button31Click},
    Binding{"Label233", vehicle::Label233Click},
    Binding{"Panel14", vehicle::Panel14Click},
    Binding{"Button33", vehicle::Button33Click},
    Binding{"Button36", vehicle::Button36Click},
    Binding{"Button40", vehicle::Button40Click},
    Binding{"Button37", vehicle::Button37Click},
    Binding{"Button38", vehicle::Button38Click},
    Binding{"Button39", vehicle::Button39Click},
    Binding{"Button42", vehicle::Button42Click},
    Binding{"Label224", vehicle::Label224Click},
    Binding{"Button11", vehicle::Button11Click},
    Binding{"CheckBox1", ui::Zapsysbublmen1Click},
    Binding{"CheckBox2", ui::Zvukmen1Click},
    Binding{"CheckBox4", ui::Panrychakmen1Click},
    Binding{"CheckBox8", ui::Zobpouikkaretmen1Click},
    Binding{"TabSheet1", selectTab<ui::kVehicleTab>},
    Binding{"TabSheet2", selectTab<ui::kStocksTab>},
    Binding{"TabSheet3", selectTab<ui::kExportTab>},
    Binding{"TabSheet4", selectTab<ui::kUpgradesTab>},
    Binding{"TabSheet5", selectTab<ui::kTaxesTab>},
    Binding{"TabSheet6", selectTab<ui::kStatementTab>},
    Binding{"TabSheet7", selectTab<ui::kInformationTab>},
    Binding{"TabSheet9", selectTab<ui::kMessagesTab>},
    Binding{"TabSheet8", selectTab<ui::kServicesTab>},
    Binding{"TabSheet10", selectTab<ui::kMenuTab>},
    Binding{"TabSheet11", selectTab<ui::kChanceTab>},
};

// A right click on the tab strip collapses the tab panel to its row of tabs.
constexpr std::array kRightClicks{
    Binding{"PageControl1", ui::collapseTabs},
};

// A double click on the speed label steps the speed as a click does.
constexpr std::array kDoubleClicks{
    Binding{"Label240", core::Label240Click},
};

// The routines run when the mouse moves over an element.
constexpr std::array<Binding, 0> kHovers{};

template <std::size_t N>
Routine findRoutine(const std::array<Binding, N>& table, std::string_view name)
{
    for (const Binding& binding : table)
        if (binding.name == name)
            return binding.routine;
    return nullptr;
}

// An element of another window is listed with its window's prefix; a plain name finds it too
// when the table has no element of that name on the main window.
template <std::size_t N>
Routine findElementRoutine(const std::array<Binding, N>& table, std::string_view name)
{
    const state::WindowName qualified = state::splitWindowName(name);
    if (qualified.window == state::kMainWindow)
        name = qualified.element;
    if (const Routine routine = findRoutine(table, name))
        return routine;
    if (!qualified.window.empty())
        return nullptr;
    for (const Binding& binding : table) {
        const state::WindowName listed = state::splitWindowName(binding.name);
        if (!listed.window.empty() && listed.element == name)
            return binding.routine;
    }
    return nullptr;
}

}  // namespace

Routine keyCommand(const Game& game, std::string_view key)
{
    switch (game.menu) {
    case core::Menu::Main: return findRoutine(kMainMenu, key);
    case core::Menu::Pause: return findRoutine(kPauseMenu, key);
    case core::Menu::None: return nullptr;
    }
    return nullptr;
}

Routine clickRoutine(std::string_view element) { return findElementRoutine(kClicks, element); }

Routine doubleClickRoutine(std::string_view element)
{
    return findElementRoutine(kDoubleClicks, element);
}

Routine rightClickRoutine(std::string_view element)
{
    return findElementRoutine(kRightClicks, element);
}

Routine hoverRoutine(std::string_view element) { return findElementRoutine(kHovers, element); }

}  // namespace app
