#pragma once

#include <string>

namespace core {
class Game;
}

namespace app {

using core::Game;

// Reads a saved game from the file chosen in the open dialog.
void Button20Click(Game& game, const std::string& file);
// Writes the running game to the file chosen in the save dialog.
void Button21Click(Game& game, const std::string& file);

}  // namespace app
