#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {
class Game;
}

namespace app {

using core::Game;

// The name under which the game saves or loads: the extension of the chosen name replaced by
// ".TRV", or ".TRV" appended when the last part of the path has no dot.
std::string savedGameName(const std::string& chosen);

// The file that saving or loading under the chosen path really uses: savedGameName, and where no
// file of that name exists but one whose extension differs only in case does ("hra.trv"), that
// one, so that the game neither misses it nor writes a second file beside it.
std::string savedGameTarget(const std::string& chosen);

// The saved game's bytes: 254 fixed lines and the message log, Windows-1250, CR LF after every
// line. Characters that the code page cannot hold are written as "?" and counted in replaced.
std::string savedGameBytes(Game& game, std::size_t& replaced);

// Applies a saved game's bytes to the running game, with every check, message and side effect
// of a load.
void loadSavedGame(Game& game, std::string_view bytes);

// Writes the running game to exactly this path, atomically and without any box. Returns an empty
// text on success, or the error.
std::string saveGameTo(Game& game, const std::string& path);

// Saves the running game to "Přerušená hra.TRV" in the player's save folder, for an ending that
// leaves no time to ask. Returns an empty text on success, or the error.
std::string saveInterruptedGame(Game& game);

// Reads a saved game from the file chosen in the open dialog.
void Button20Click(Game& game, const std::string& file);
// Writes the running game to the file chosen in the save dialog.
void Button21Click(Game& game, const std::string& file);

}  // namespace app
