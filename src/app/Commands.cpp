#include "app/Commands.h"

#include <array>

#include "app/Registrations.h"
#include "app/Speed.h"
#include "core/Game.h"
#include "economy/Registrations.h"
#include "finance/Registrations.h"
#include "ui/Registrations.h"
#include "vehicle/Registrations.h"

namespace app {
namespace {

// The pause menu has a single item.
constexpr std::array kPauseMenu{
    core::Binding{"P", Pauza1Click},
};

bool runBinding(Game& game, std::span<const core::Binding> table, std::string_view name)
{
    for (const core::Binding& binding : table) {
        if (binding.name == name && !name.empty()) {
            binding.routine(game);
            return true;
        }
    }
    return false;
}

}  // namespace

std::span<const core::Registrations* const> subsystemTables()
{
    static const std::array<const core::Registrations*, 5> kTables{
        &registrations(), &vehicle::registrations(), &economy::registrations(),
        &finance::registrations(), &ui::registrations()};
    return kTables;
}

bool dispatchKey(Game& game, std::string_view key)
{
    switch (game.menu) {
    case core::Menu::Main:
        for (const core::Registrations* table : subsystemTables())
            if (runBinding(game, table->keys, key))
                return true;
        return false;
    case core::Menu::Pause: return runBinding(game, kPauseMenu, key);
    case core::Menu::None: return false;
    }
    return false;
}

bool dispatchClick(Game& game, std::string_view element)
{
    for (const core::Registrations* table : subsystemTables())
        if (runBinding(game, table->clicks, element))
            return true;
    return false;
}

}  // namespace app
