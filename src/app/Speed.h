#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// Pauses the game behind the "Pauza" banner, or ends the pause.
void Pauza1Click(Game& game);
// Ends the pause: the play area comes back and time runs at normal speed.
void endPause(Game& game);

}  // namespace app
