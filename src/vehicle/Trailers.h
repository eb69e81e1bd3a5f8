#pragma once

namespace app {
class Game;
}

namespace vehicle {

// Refreshes what depends on the attached trailer: the parked trailers, the ten "may carry"
// answers from the trailer table and their marks on the map.
void pridvuz1Click(app::Game& game);
// Reads the trailer table file into its hidden text.
void loadTrailerTable(app::Game& game);
// Swaps the trailer when the empty truck stands at another trailer's place.
void trailerSwap(app::Game& game);
// Converts the capacity for the armoured car by the unit-conversion table, every other attach.
void Prevod1Click(app::Game& game);
// The vehicle upgrades are blocked while the tanker is attached.
void Blokovac11Click(app::Game& game);
// Buying the tanker and the armoured car.
void Button24Click(app::Game& game);
void Button31Click(app::Game& game);
// The trailer view of the tab "Vozidlo": Label233 opens it, "<<" returns, Ctrl+0 toggles.
void Label233Click(app::Game& game);
void Panel14Click(app::Game& game);
void vozlpripvoz1Click(app::Game& game);

}  // namespace vehicle
