#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// Offers the save dialog and saves to the file the player picks; a cancel saves nothing.
void saveThroughDialog(Game& game);
// Whether the main window may close: never after bankruptcy.
bool FormCloseQuery(Game& game);
// Offers to save the running game, then ends the program.
void FormClose(Game& game);
// "Konec šichty": asks the main window to close.
void Button12Click(Game& game);
// "Načti": offers to save, then loads a game the player picks.
void Button22Click(Game& game);
// "Ulož": saves to a file the player picks.
void Button23Click(Game& game);

}  // namespace app
