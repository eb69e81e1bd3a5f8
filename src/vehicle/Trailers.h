#pragma once

namespace app {
class Game;
}

namespace vehicle {

// Refreshes what depends on the attached trailer: the ten "may carry" answers from the
// trailer table.
void pridvuz1Click(app::Game& game);
// Swaps the trailer when the empty truck stands at another trailer's place.
void trailerSwap(app::Game& game);

}  // namespace vehicle
