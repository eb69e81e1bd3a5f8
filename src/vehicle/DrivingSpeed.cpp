/*
 * Sets the truck's speed slider from buttons, keys and text. Every path goes through
 * setDrivingSpeed, which sets the position and then lets TrackBar1Change lift a 0 to 1. A speed
 * can also be saved and recalled later.
 */
#include "vehicle/DrivingSpeed.h"

#include <algorithm>

#include "core/Game.h"
#include "state/Number.h"
#include "state/VehicleState.h"

namespace vehicle {

void TrackBar1Change(Game& game)
{
    state::TrackBar& speed = game.state().vehicle.speedSlider;
    // Only 0 is lifted. step moves the truck by this position in pixels, so a 0 would leave it
    // standing.
    if (speed.position() == 0)
        speed.setPosition(1);
}

void setDrivingSpeed(Game& game, int position)
{
    game.state().vehicle.speedSlider.setPosition(position);
    TrackBar1Change(game);
}

void moveSpeedSlider(Game& game, const std::string& position)
{
    setDrivingSpeed(game, state::parseNumber(position));
}

// One faster or slower; the sum wraps in 32 bits like every other number of the game.
void Button1Click(Game& game)
{
    const std::int64_t speed = game.state().vehicle.speedSlider.position();
    setDrivingSpeed(game, state::wrap32(speed + 1));
}

void Button2Click(Game& game)
{
    const std::int64_t speed = game.state().vehicle.speedSlider.position();
    setDrivingSpeed(game, state::wrap32(speed - 1));
}

// The two extremes come from the slider's own range.
void all1Click(Game& game) { setDrivingSpeed(game, game.state().vehicle.speedSlider.max()); }

void all2Click(Game& game) { setDrivingSpeed(game, game.state().vehicle.speedSlider.min()); }

void Uloenrychlost1Click(Game& game)
{
    state::GameState& s = game.state();
    const int saved = s.vehicle.savedSpeed.num();
    // The recalled speed is capped at the current maximum. For example, a saved 12 with a maximum
    // of 8 gives 8.
    setDrivingSpeed(game, std::min(saved, s.vehicle.speedSlider.max()));
}

void Ulorychlost1Click(Game& game)
{
    game.state().vehicle.savedSpeed.setNum(game.state().vehicle.speedSlider.position());
}

}  // namespace vehicle
