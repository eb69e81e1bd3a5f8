#pragma once

#include <cstdint>
#include <optional>

namespace state {
class GameState;
}

namespace finance {

// The current year's balance: the sum of its four statement lines.
std::int64_t statementSum(const state::GameState& s);

// The balance summed afresh where all four lines hold numbers. A line of a damaged game that
// holds text leaves the balance as it is, so that the year change still closes the year.
void resumBalance(state::GameState& s);

// On 1 January every column of the bank statement moves one year back, the oldest drops off, and
// the current year starts again from nothing.
void rollStatement(state::GameState& s);

}  // namespace finance
