#pragma once

namespace core {
class Game;
}

namespace vehicle {

// The vehicle band of the tab "Vylepšení": each button checks its limit and the money, then
// pays (booked as a necessary expense) and applies.
void Button6Click(core::Game& game);   // capacity +1
void Button8Click(core::Game& game);   // capacity +5
void Button9Click(core::Game& game);   // capacity +10
void Button3Click(core::Game& game);   // top speed +1
void Button7Click(core::Game& game);   // new engine: technical-state maximum +1000
void Button10Click(core::Game& game);  // new tank: tank maximum +1000
// Keys 4 and 5: the upgrades tab with the vehicle band or the factory band alone.
void Vylvozidlo1Click(core::Game& game);
void VylTovrna1Click(core::Game& game);

}  // namespace vehicle
