#pragma once

namespace core {
class Game;
}

namespace finance {

// Misfortunes that cost money: an empty tank, a broken truck, a factory without water.
void prazdnanadrz1Click(core::Game& game);
void rozbitautomobil1Click(core::Game& game);
void vodavtovrn1Click(core::Game& game);
// Every 500 ms: an empty tank, a broken truck or a factory without water each bring their
// misfortune.
void misfortuneTriggers(core::Game& game);

}  // namespace finance
