#pragma once

#include <cstdint>

namespace state {
class GameState;
}

namespace finance {

// The lines of the current year's bank statement that money moves through.
enum class StatementLine { Fuel, Repairs, NecessaryExpenses, Profit };

// Books an amount: Money and one line of the current year's statement change by it together.
// Revenue is positive, a payment negative.
void book(state::GameState& s, StatementLine line, std::int64_t amount);

// Books a payment of a positive amount.
inline void pay(state::GameState& s, StatementLine line, std::int64_t amount)
{
    book(s, line, -amount);
}

}  // namespace finance
