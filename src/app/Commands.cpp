/*
 * Looks up the routine bound to a key or to a click, double click, right click, hover or value
 * change of a named element, searching the registration tables of the five subsystems in a fixed
 * order. The first match wins, so an earlier table shadows a later one listing the same name.
 * Element names may carry a window prefix, stripped for the main window, and a plain name falls
 * back to a prefixed entry of another window.
 */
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

// A pointer to one of the span members of Registrations, so one search serves keys, clicks and the
// other tables.
template <typename Entry>
using Table = std::span<const Entry> core::Registrations::*;

// The pause menu has a single item.
constexpr std::array kPauseMenu{
    core::Binding{"P", Pauza1Click},
};

template <typename Entry>
auto findIn(std::span<const Entry> table, std::string_view name) -> decltype(Entry::routine)
{
    for (const Entry& entry : table)
        if (entry.name == name && !name.empty())
            return entry.routine;
    return nullptr;
}

template <typename Entry>
auto find(Table<Entry> which, std::string_view name) -> decltype(Entry::routine)
{
    for (const core::Registrations* table : subsystemTables())
        if (const auto routine = findIn(table->*which, name))
            return routine;
    return nullptr;
}

// An element of another window is listed with its window's prefix; a plain name finds it too
// when no table has an element of that name on the main window.
template <typename Entry>
auto findElementRoutine(Table<Entry> which, std::string_view name) -> decltype(Entry::routine)
{
    const state::WindowName qualified = state::splitWindowName(name);
    if (qualified.window == state::kMainWindow)
        name = qualified.element;
    if (const auto routine = find(which, name))
        return routine;
    // A name with a window prefix, the main window's included, gets no fallback.
    if (!qualified.window.empty())
        return nullptr;
    // For a plain "Button1" that no table lists as it stands, the first entry whose element part
    // is "Button1" under any window prefix is taken, e.g. "TForm2.Button1".
    for (const core::Registrations* table : subsystemTables())
        for (const Entry& entry : table->*which) {
            const state::WindowName listed = state::splitWindowName(entry.name);
            if (!listed.window.empty() && listed.element == name)
                return entry.routine;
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
    case core::Menu::Main: return find<core::Binding>(&core::Registrations::keys, key);
    // In the pause menu only P is bound, to Pauza1Click, whatever the subsystem tables hold.
    case core::Menu::Pause: return findIn<core::Binding>(kPauseMenu, key);
    case core::Menu::None: return nullptr;
    }
    return nullptr;
}

Routine clickRoutine(std::string_view element)
{
    return findElementRoutine<core::Binding>(&core::Registrations::clicks, element);
}

Routine doubleClickRoutine(std::string_view element)
{
    return findElementRoutine<core::Binding>(&core::Registrations::doubleClicks, element);
}

Routine rightClickRoutine(std::string_view element)
{
    return findElementRoutine<core::Binding>(&core::Registrations::rightClicks, element);
}

Routine hoverRoutine(std::string_view element)
{
    return findElementRoutine<core::Binding>(&core::Registrations::hovers, element);
}

core::ChangeRoutine changeRoutine(std::string_view element)
{
    return findElementRoutine<core::Change>(&core::Registrations::changes, element);
}

}  // namespace app
