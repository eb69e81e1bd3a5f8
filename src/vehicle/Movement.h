#pragma once

namespace core {
class Game;
}

namespace vehicle {

enum class Direction { Left, Right, Up, Down };

// Whether the truck's corner lies on a place's frame.
bool truckAt(const core::Game& game, int place);

// One arrow-key step: the view scrolls, the truck moves if it can, a pile may be picked up.
void step(core::Game& game, Direction direction);
void Vlevo1Click(core::Game& game);
void Vpravo1Click(core::Game& game);
void Nahoru1Click(core::Game& game);
void dol1Click(core::Game& game);
// The costs and counters of one real step: wear and fuel, the road fine, the robbery.
void kilometry1Click(core::Game& game);
// Tim6: repair at the service station, fuel at the petrol station, paid unit by unit.
void repairAndRefuel(core::Game& game);
// W shows or hides the truck's picture.
void Zobrazskryj1Click(core::Game& game);
// "Pozice": the truck's position; "Pozice všech objektů na mapě": every place's.
void Button4Click(core::Game& game);
void Button11Click(core::Game& game);

}  // namespace vehicle
