#pragma once

namespace core {
class Game;
}

namespace finance {

// The bankruptcy pass: once the tax debts reach forced administration the game ends behind
// the "Bankrot" banner.
void bankrot1Click(core::Game& game);

}  // namespace finance
