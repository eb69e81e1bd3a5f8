#pragma once

namespace app {

class Game;

// One step along the game-speed cycle 0 -> 1 -> 2 -> 5 -> 10 -> 0, setting the timers.
void Label240Click(Game& game);
// Pauses the game behind the "Pauza" banner, or ends the pause.
void Pauza1Click(Game& game);
// Ends the pause: the play area comes back and time runs at normal speed.
void endPause(Game& game);

}  // namespace app
