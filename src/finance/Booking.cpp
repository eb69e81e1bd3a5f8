#include "finance/Booking.h"

#include "state/FinanceState.h"
#include "state/GameState.h"
#include "state/StatementState.h"

namespace finance {

void book(state::GameState& s, StatementLine line, std::int64_t amount)
{
    state::StatementState& statement = s.statement;
    state::Element* const lines[] = {&statement.statementFuel, &statement.statementRepairs,
                                     &statement.statementNecessaryExpenses,
                                     &statement.statementProfit};
    state::Element& target = *lines[static_cast<int>(line)];
    // Both captions are read before either changes, so a broken one changes neither.
    const std::int64_t money = s.finance.money.num();
    const std::int64_t booked = target.num();
    s.finance.money.setNum(money + amount);
    target.setNum(booked + amount);
}

}  // namespace finance
