/*
 * Money moves only through book, which changes Money and one statement line together; bookDelivery
 * works out revenue, tax and bonus in whole numbers.
 */
#include "finance/Booking.h"

#include "state/FinanceState.h"
#include "state/GameState.h"
#include "state/Number.h"
#include "state/StatementState.h"

namespace finance {

void book(state::GameState& s, StatementLine line, std::int64_t amount)
{
    state::StatementState& statement = s.statement;
    state::Element* const lines[] = {&statement.statementFuel, &statement.statementRepairs,
                                     &statement.statementNecessaryExpenses,
                                     &statement.statementProfit};
    // The enum's order must match this array, from Fuel at 0 to Profit at 3.
    state::Element& target = *lines[static_cast<int>(line)];
    // Both captions are read before either changes, so a broken one changes neither.
    const std::int64_t money = s.finance.money.num();
    const std::int64_t booked = target.num();
    s.finance.money.setNum(money + amount);
    target.setNum(booked + amount);
}

void bookDelivery(state::GameState& s, std::int64_t price, std::int64_t percent)
{
    // The percentage drops to whole tens first: a price of 250 at 85 % gives 250 * 8 / 10 = 200.
    const std::int32_t gain = state::wrap32(price * (percent / 10) / 10);
    book(s, StatementLine::Profit, gain);
    s.finance.monthlyProfitTax.addNum(
        static_cast<std::int64_t>(s.finance.profitTaxRatePercent.num()) * gain / 10 / 10);
    if (s.finance.stkEcologicalButton.is("0"))
        s.finance.ecoBonusHaler.addNum(percent == 100 ? price * 3 : price * percent / 10 * 3 / 10);
}

}  // namespace finance
