#pragma once

namespace core {
class Game;
}

namespace vehicle {

// Refreshes what depends on the attached trailer: the parked trailers, the ten "may carry"
// answers from the trailer table and their marks on the map.
void pridvuz1Click(core::Game& game);
// Reads the trailer table file into its hidden text.
void loadTrailerTable(core::Game& game);
// Takes the attached trailer's block of the loaded trailer table: its ten answers, the parked
// trailers and the marks on the map. A table without that block changes nothing.
void applyTrailerTable(core::Game& game);
// Swaps the trailer when the empty truck stands at another trailer's place.
void trailerSwap(core::Game& game);
// Converts the capacity for the armoured car by the unit-conversion table, every other attach.
void Prevod1Click(core::Game& game);
// The vehicle upgrades are blocked while the tanker is attached.
void Blokovac11Click(core::Game& game);
// Buying the tanker and the armoured car.
void Button24Click(core::Game& game);
void Button31Click(core::Game& game);
// The trailer view of the tab "Vozidlo": Label233 opens it, "<<" returns, Ctrl+0 toggles.
void Label233Click(core::Game& game);
void Panel14Click(core::Game& game);
void vozlpripvoz1Click(core::Game& game);

}  // namespace vehicle
