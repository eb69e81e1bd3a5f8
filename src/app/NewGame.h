#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// Sets up a new game: the attached trailer, the calendar and the working values.
void Test1Click(Game& game);

}  // namespace app
