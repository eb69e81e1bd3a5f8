#pragma once

namespace core {
class Game;
}

namespace state {
class GameState;
}

namespace finance {

// Whether the beginner accountant works for the company without the qualified one.
bool juniorOnly(const state::GameState& s);
// Whether both accountants work for the company.
bool bothAccountants(const state::GameState& s);

// Hires the beginner accountant for three months' salary in advance.
void Button45Click(core::Game& game);
// Hires the qualified accountant, who needs the beginner beside him.
void Button46Click(core::Game& game);
// The beginner's monthly salary; without the money he leaves.
void ucetni11Click(core::Game& game);
// The qualified accountant's monthly salary; without the money both accountants leave.
void ucetni21Click(core::Game& game);
// The beginner shows the letter just composed in a box.
void ucetni1prace1Click(core::Game& game);
// The qualified accountant pays the taxes, then the yearly fees, and with money to spare the
// ecological inspection.
void ucetni2prace1Click(core::Game& game);

}  // namespace finance
