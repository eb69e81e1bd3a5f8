#pragma once

namespace core {
class Game;
}

namespace finance {

// Opens the mail filter; every opening costs its price again.
void Button43Click(core::Game& game);
// Buys the security escort for the armoured car's current load.
void Button44Click(core::Game& game);
// Closes the mail filter: a click on its narrow strip, or the mouse moving over the services tab
// or the quick-action strip.
void Label282Click(core::Game& game);
// The filters "Dolů", "Továrny" and "O těžbě": a click turns the filter over.
void CheckBox5Click(core::Game& game);
void CheckBox6Click(core::Game& game);
void CheckBox7Click(core::Game& game);

}  // namespace finance
