#pragma once

namespace core {
class Game;
}

namespace finance {

// One day of the game calendar, with the monthly and yearly business it brings.
void Datum1Click(core::Game& game);
// The road fine for a missing inspection certificate or highway sticker.
void pokutyzdani1Click(core::Game& game);

}  // namespace finance
