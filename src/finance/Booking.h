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

// Books the sale of one delivered unit at the price and the percentage of its kind: the revenue
// on the profit line, the profit tax it adds to this month's and, once the ecological
// inspection is paid, the haléře of the ecology subsidy.
void bookDelivery(state::GameState& s, std::int64_t price, std::int64_t percent);

// Books a payment of a positive amount.
inline void pay(state::GameState& s, StatementLine line, std::int64_t amount)
{
    book(s, line, -amount);
}

}  // namespace finance
