#pragma once

namespace app {

class Game;

// Sets up a new game: the attached trailer, the calendar and the working values.
void Test1Click(Game& game);

}  // namespace app
