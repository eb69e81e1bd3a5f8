#pragma once

namespace core {
class Game;
}

namespace finance {

// At every month change: the accrued profit tax becomes a debt, the accountants are paid, and a
// company that keeps owing gets reminders and in the end forced administration.
void Aktualizacedanimesic1Click(core::Game& game);
// "Zaplatit" on the tax tab: pays the old debt if the money reaches, then this month's tax.
void Button27Click(core::Game& game);
// The date button: a box with the tax owed so far this month and today's date.
void Button19Click(core::Game& game);

}  // namespace finance
