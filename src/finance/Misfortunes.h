#pragma once

namespace app {
class Game;
}

namespace finance {

// Misfortunes that cost money: an empty tank, a broken truck, a factory without water.
void prazdnanadrz1Click(app::Game& game);
void rozbitautomobil1Click(app::Game& game);
void vodavtovrn1Click(app::Game& game);

}  // namespace finance
