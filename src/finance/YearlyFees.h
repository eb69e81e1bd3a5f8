#pragma once

namespace core {
class Game;
}

namespace finance {

// The pay buttons of the group "Roční": the technical inspection, the ecological inspection and
// the highway sticker, each paid only with more money than it costs.
void Button28Click(core::Game& game);
void Button29Click(core::Game& game);
void Button30Click(core::Game& game);
// On 1 January: the sticker gets dearer, the ecology subsidy is paid, the beginner accountant
// reports the year, the fees fall due again and the bank statement moves on a year.
void Aktualizacedanirok1Click(core::Game& game);
// Every 50 ms: 100 haléřů of the ecology subsidy make one koruna.
void carryEcoBonus(core::Game& game);
// The road fine for a missing inspection certificate or highway sticker.
void pokutyzdani1Click(core::Game& game);

}  // namespace finance
