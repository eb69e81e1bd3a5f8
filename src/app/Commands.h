#pragma once

#include <span>
#include <string_view>

#include "core/Registry.h"

namespace app {

using core::Game;
using core::Routine;

// The clicks, keys and periodic steps of every subsystem, each table kept in its own folder.
std::span<const core::Registrations* const> subsystemTables();

// The command bound to a key in the menu that is attached; nullptr when there is none.
Routine keyCommand(const Game& game, std::string_view key);
// The routine a named element runs on a click, a double click, a right click or when the mouse
// moves over it; nullptr when it takes none. Elements of other windows than the main one are
// named with the window's prefix ("TForm2.Button1"); "TForm1.X" is the main window's X.
Routine clickRoutine(std::string_view element);
Routine doubleClickRoutine(std::string_view element);
Routine rightClickRoutine(std::string_view element);
Routine hoverRoutine(std::string_view element);
// The routine that a new value of the named element runs; nullptr when it takes none.
core::ChangeRoutine changeRoutine(std::string_view element);

}  // namespace app
