#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// Shows or hides the play area (map, side panel, tabs, quick-action strip) over the banner.
void showPlayArea(Game& game, bool shown);
// The click on the big banner: ends a pause, or after bankruptcy saves and ends the program.
void Label285Click(Game& game);

}  // namespace app
