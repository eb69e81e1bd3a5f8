#pragma once

namespace app {
class Game;
}

namespace vehicle {

// Loading and unloading at the places of the current haul mode.
void loadingStep(app::Game& game);
// Picks up a dumped pile when the truck stands on it.
void vzithromadu1Click(app::Game& game);

}  // namespace vehicle
