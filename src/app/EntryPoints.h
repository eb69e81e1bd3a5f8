#pragma once

#include <string>
#include <string_view>

namespace core {
class Game;
}

namespace app {

// What the front end calls. Each runs as an entry point of the game: the failure of a value is
// reported in an error box, and what was changed before it stays.
void startUp(core::Game& game);    // the main window's creation: data-file check and a new game
void beginPlay(core::Game& game);  // the open dialog, an optional load, the timers switched on
// A key or a mouse action on an element runs its command, if it has one: these return false when
// there is none, and true when the command ran, even if it failed. Elements of other windows are
// named with the window's prefix ("TForm2.Button1").
bool pressKey(core::Game& game, std::string_view key);
bool clickElement(core::Game& game, std::string_view element);
bool doubleClickElement(core::Game& game, std::string_view element);
bool rightClickElement(core::Game& game, std::string_view element);  // the right mouse button
bool hoverElement(core::Game& game, std::string_view element);       // the mouse moves over it
// A new value of a slider, an edit or a radio group, as text, runs the element's change routine.
bool changeElement(core::Game& game, std::string_view element, const std::string& value);
void requestClose(core::Game& game);  // the window's close button or "Konec šichty"

}  // namespace app
