#pragma once

#include <array>

namespace core {
class Game;
}

namespace vehicle {

// The factory's output selections, by FactoryOutputIndex.
inline constexpr std::array<const char*, 6> kOutputSelections{
    "Dodávka\rsurovin", "Vývoz\rzlatých\ršperků",   "Vývoz\rstříbrn.\ršperků",
    "Vývoz\rhliníku",   "Vývoz\rhutnick.\rvýrobků", "Vývoz\rstrusky",
};

// The quick-action strip: one click sets up a typical haul and says which trailer to fetch.
void Button33Click(core::Game& game);  // ores from the mines
void Button36Click(core::Game& game);  // peat ores from the mines
void Button40Click(core::Game& game);  // water from the well
void Button37Click(core::Game& game);  // a final product other than jewellery
void Button38Click(core::Game& game);  // jewellery
void Button39Click(core::Game& game);  // slag
void Button42Click(core::Game& game);  // the factory's next production mode
// The factory's label on the map: the next output selection.
void Label224Click(core::Game& game);

}  // namespace vehicle
