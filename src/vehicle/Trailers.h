#pragma once

namespace app {
class Game;
}

namespace vehicle {

// Refreshes what depends on the attached trailer: the ten "may carry" answers from the
// trailer table.
void pridvuz1Click(app::Game& game);

}  // namespace vehicle
