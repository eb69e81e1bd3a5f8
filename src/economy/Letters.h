#pragma once

namespace app {
class Game;
}

namespace economy {

// Letters from the mines and the factory about full and empty stores.
void zpravydolytov1Click(app::Game& game);

}  // namespace economy
