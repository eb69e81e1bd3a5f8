/*
 * Handlers that move the driving-speed slider in the game state: one-step buttons, jumps to either
 * end, and storing and restoring a saved speed. Every move goes through setDrivingSpeed, which
 * sets the position and then applies TrackBar1Change's rule.
 */
#include "app/DrivingSpeed.h"

#include <algorithm>

#include "app/Game.h"

namespace app {

void TrackBar1Change(Game& game)
{
    state::TrackBar& speed = game.state().vehicleSpeed;
    // A slider left at 0 is raised to 1, so Button2Click from position 1 ends at 1.
    if (speed.position() == 0)
        speed.setPosition(1);
}

void setDrivingSpeed(Game& game, int position)
{
    game.state().vehicleSpeed.setPosition(position);
    TrackBar1Change(game);
}

void Button1Click(Game& game) { setDrivingSpeed(game, game.state().vehicleSpeed.position() + 1); }

void Button2Click(Game& game) { setDrivingSpeed(game, game.state().vehicleSpeed.position() - 1); }

void all1Click(Game& game) { setDrivingSpeed(game, game.state().maxVehicleSpeed.max()); }

void all2Click(Game& game) { setDrivingSpeed(game, game.state().vehicleSpeed.min()); }

void Uloenrychlost1Click(Game& game)
{
    state::GameState& s = game.state();
    const int saved = s.savedSpeed.num();
    // The stored speed is capped at the current maximum, e.g. stored 8 with maximum 5 gives 5.
    setDrivingSpeed(game, std::min(saved, s.maxVehicleSpeed.max()));
}

void Ulorychlost1Click(Game& game)
{
    game.state().savedSpeed.setNum(game.state().vehicleSpeed.position());
}

}  // namespace app
