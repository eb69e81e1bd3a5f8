#pragma once

#include <span>
#include <string_view>

#include "core/Registry.h"

namespace core {
class Game;
}

namespace app {

using core::Game;

// The clicks, keys and periodic steps of every subsystem, each table kept in its own folder.
std::span<const core::Registrations* const> subsystemTables();

// Runs the command bound to a key in the menu that is attached; false when there is none.
bool dispatchKey(Game& game, std::string_view key);
// Runs the click routine of a named element; false when the element takes no click.
bool dispatchClick(Game& game, std::string_view element);

}  // namespace app
