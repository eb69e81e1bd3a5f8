#pragma once

namespace app {
class Game;
}

namespace vehicle {

enum class Direction { Left, Right, Up, Down };

// Whether the truck's corner lies on a place's frame.
bool truckAt(const app::Game& game, int place);

// One arrow-key step: the view scrolls, the truck moves if it can, a pile may be picked up.
void step(app::Game& game, Direction direction);
void Vlevo1Click(app::Game& game);
void Vpravo1Click(app::Game& game);
void Nahoru1Click(app::Game& game);
void dol1Click(app::Game& game);
// The costs and counters of one real step: wear and fuel, the road fine, the robbery.
void kilometry1Click(app::Game& game);
// Tim6: repair at the service station, fuel at the petrol station, paid unit by unit.
void repairAndRefuel(app::Game& game);
// W shows or hides the truck's picture.
void Zobrazskryj1Click(app::Game& game);
// "Pozice": the truck's position; "Pozice všech objektů na mapě": every place's.
void Button4Click(app::Game& game);
void Button11Click(app::Game& game);

}  // namespace vehicle
