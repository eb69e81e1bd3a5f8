#include "app/Commands.h"

#include <array>

#include "app/Registrations.h"
#include "app/Speed.h"
#include "core/Game.h"
#include "economy/Registrations.h"
#include "finance/Registrations.h"
#include "state/WindowName.h"
#include "ui/Registrations.h"
#include "vehicle/Registrations.h"

namespace app {
namespace {

using Table = std::span<const core::Binding> core::Registrations::*;

// The pause menu has a single item.
constexpr std::array kPauseMenu{
    core::Binding{"P", Pauza1Click},
};

Routine findIn(std::span<const core::Binding> table, std::string_view name)
{
    for (const core::Binding& binding : table)
        if (binding.name == name && !name.empty())
            return binding.routine;
    return nullptr;
}

Routine find(Table which, std::string_view name)
{
    for (const core::Registrations* table : subsystemTables())
        if (const Routine routine = findIn(table->*which, name))
            return routine;
    return nullptr;
}

// An element of another window is listed with its window's prefix; a plain name finds it too
// when no table has an element of that name on the main window.
Routine findElementRoutine(Table which, std::string_view name)
{
    const state::WindowName qualified = state::splitWindowName(name);
    if (qualified.window == state::kMainWindow)
        name = qualified.element;
    if (const Routine routine = find(which, name))
        return routine;
    if (!qualified.window.empty())
        return nullptr;
    for (const core::Registrations* table : subsystemTables())
        for (const core::Binding& binding : table->*which) {
            const state::WindowName listed = state::splitWindowName(binding.name);
            if (!listed.window.empty() && listed.element == name)
                return binding.routine;
        }
    return nullptr;
}

}  // namespace

std::span<const core::Registrations* const> subsystemTables()
{
    static const std::array<const core::Registrations*, 5> kTables{
        &registrations(), &vehicle::registrations(), &economy::registrations(),
        &finance::registrations(), &ui::registrations()};
    return kTables;
}

Routine keyCommand(const Game& game, std::string_view key)
{
    switch (game.menu) {
    case core::Menu::Main: return find(&core::Registrations::keys, key);
    case core::Menu::Pause: return findIn(kPauseMenu, key);
    case core::Menu::None: return nullptr;
    }
    return nullptr;
}

Routine clickRoutine(std::string_view element)
{
    return findElementRoutine(&core::Registrations::clicks, element);
}

Routine doubleClickRoutine(std::string_view element)
{
    return findElementRoutine(&core::Registrations::doubleClicks, element);
}

Routine rightClickRoutine(std::string_view element)
{
    return findElementRoutine(&core::Registrations::rightClicks, element);
}

Routine hoverRoutine(std::string_view element)
{
    return findElementRoutine(&core::Registrations::hovers, element);
}

}  // namespace app
