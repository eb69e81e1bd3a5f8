#pragma once

namespace core {
class Game;
}

namespace finance {

// Misfortunes that cost money: an empty tank, a broken truck, a factory without water.
void prazdnanadrz1Click(core::Game& game);
void rozbitautomobil1Click(core::Game& game);
void vodavtovrn1Click(core::Game& game);

}  // namespace finance
