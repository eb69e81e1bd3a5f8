#pragma once

namespace app {
class Game;
}

namespace vehicle {

// The quick-action strip: one click sets up a typical haul and says which trailer to fetch.
void Button33Click(app::Game& game);  // ores from the mines
void Button36Click(app::Game& game);  // peat ores from the mines
void Button40Click(app::Game& game);  // water from the well
void Button37Click(app::Game& game);  // a final product other than jewellery
void Button38Click(app::Game& game);  // jewellery
void Button39Click(app::Game& game);  // slag
void Button42Click(app::Game& game);  // the factory's next production mode
// The factory's label on the map: the next output selection.
void Label224Click(app::Game& game);

}  // namespace vehicle
