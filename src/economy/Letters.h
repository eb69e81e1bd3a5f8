#pragma once

namespace core {
class Game;
}

namespace economy {

// Letters from the mines and the factory about full and empty stores.
void zpravydolytov1Click(core::Game& game);

}  // namespace economy
