#pragma once

#include <string>

#include "vehicle/Routes.h"

namespace core {
class Game;
}

namespace vehicle {

// One pass of loading and unloading over the routes of the current haul mode.
void loadingStep(core::Game& game);
// Every 50 ms: a truck with nothing in it carries "Nic" from nowhere, and a load from nowhere is
// emptied.
void resetEmptyCargo(core::Game& game);
// Every 50 ms: the cargo's unit follows the trailer. It is saved with the game.
void nameCargoUnit(core::Game& game);
// Every 50 ms: the placeholder store that final products are sold into holds nothing again.
void emptyNoStore(core::Game& game);
// Every 50 ms: a load of no colour is no load.
void clearEmptyCargo(core::Game& game);
// Loads at most one unit at the route's source and unloads at most one at its destination.
void evaluateRoute(core::Game& game, const Route& route);
// V: dumps the whole load on the ground as a pile.
void Vyloit1Click(core::Game& game);
// Picks up a dumped pile when the truck stands on it.
void vzithromadu1Click(core::Game& game);
// R, T, Z: the haul mode "Odvážím:".
// The haul mode chosen on the vehicle tab, its index given as text.
void chooseHaulMode(core::Game& game, const std::string& index);
void RudyI1Click(core::Game& game);
void RaelinyII1Click(core::Game& game);
void Konenprodukty1Click(core::Game& game);

}  // namespace vehicle
