#pragma once

#include <string>

namespace core {
class Game;
}

namespace state {
class Element;
}

namespace ui {

// "Ceník": time stands still and the main window gives way to the price list.
void Button5Click(core::Game& game);
// "Uzavřít": back to the main window at normal speed.
void closePriceList(core::Game& game);
// A price typed into an unlocked field. Only a whole number is taken; anything else is refused
// and the field keeps its price, so no delivery ever reads a broken price.
bool setPrice(core::Game& game, state::Element& field, const std::string& text);

}  // namespace ui
