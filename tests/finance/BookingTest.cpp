#include <gtest/gtest.h>

#include "finance/Booking.h"
#include "state/Errors.h"
#include "state/FinanceState.h"
#include "state/GameState.h"
#include "state/StatementState.h"

using finance::StatementLine;

// Money and the statement line move together, wrap together at 32 bits, and a caption that is
// not a number stops the booking before either changes.
TEST(Booking, MoneyAndOneStatementLineChangeTogether)
{
    state::GameState s;
    s.finance.money.setCaption("100");
    finance::pay(s, StatementLine::Fuel, 11);
    finance::book(s, StatementLine::Profit, 50);
    EXPECT_EQ(s.finance.money.caption(), "139");
    EXPECT_EQ(s.statement.statementFuel.caption(), "-11");
    EXPECT_EQ(s.statement.statementProfit.caption(), "50");
    EXPECT_EQ(s.statement.statementRepairs.caption(), "0");

    s.finance.money.setCaption("2147483647");
    finance::book(s, StatementLine::Profit, 1);
    EXPECT_EQ(s.finance.money.caption(), "-2147483648");

    s.statement.statementRepairs.setCaption("x");
    EXPECT_THROW(finance::pay(s, StatementLine::Repairs, 9), state::ConversionError);
    EXPECT_EQ(s.finance.money.caption(), "-2147483648");
}
