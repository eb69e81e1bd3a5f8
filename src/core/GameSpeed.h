#pragma once

namespace core {

class Game;

// One step along the game-speed cycle 0 -> 1 -> 2 -> 5 -> 10 -> 0, setting the timers.
void Label240Click(Game& game);

}  // namespace core
