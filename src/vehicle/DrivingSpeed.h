#pragma once

#include <string>

namespace core {
class Game;
}

namespace vehicle {

using core::Game;

// The driving speed: how many pixels the truck moves per arrow key. It never stays at 0.
void TrackBar1Change(Game& game);
void Button1Click(Game& game);         // "+" (Insert)
void Button2Click(Game& game);         // "-" (Delete)
void all1Click(Game& game);            // "+all" (Home): the highest speed bought
void all2Click(Game& game);            // "-all" (End): the lowest speed
void Uloenrychlost1Click(Game& game);  // "Uložená rychlost" (Space): recall the saved speed
void Ulorychlost1Click(Game& game);    // "Ulož rychlost" (Tab): save the current speed
// A new slider position from the player, kept within the slider's range.
void setDrivingSpeed(Game& game, int position);
// The slider moved to the position given as text, by the player or the driver.
void moveSpeedSlider(Game& game, const std::string& position);

}  // namespace vehicle
