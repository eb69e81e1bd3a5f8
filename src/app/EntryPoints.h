#pragma once

#include <string_view>

namespace core {
class Game;
}

namespace app {

// What the front end calls. Each runs as an entry point of the game: the failure of a value is
// reported in an error box, and what was changed before it stays.
void startUp(core::Game& game);    // the main window's creation: data-file check and a new game
void beginPlay(core::Game& game);  // the open dialog, an optional load, the timers switched on
bool pressKey(core::Game& game, std::string_view key);  // false when no attached command has it
bool clickElement(core::Game& game, std::string_view element);  // false when it takes no click
void requestClose(core::Game& game);  // the window's close button or "Konec šichty"

}  // namespace app
