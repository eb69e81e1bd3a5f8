/*
 * Tests the yearly roll of the statement columns: each roll recomputes the current balance, shifts
 * every column back one year, and drops the oldest. Four rolls with different fuel amounts show
 * where each year ends up.
 */
#include <gtest/gtest.h>

#include "finance/Statement.h"
#include "state/ClockState.h"
#include "state/StatementState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

// Each roll-over moves every column one year back; after four years the oldest drops off.
TEST(Statement, TheColumnsMoveOneYearBackAndTheOldestDropsOff)
{
    TestGame t(false);
    auto& s = t.state();
    auto& st = s.statement;
    for (int year = 2004; year < 2008; ++year) {
        // Fuel is -(year - 2000), so each column can be told apart: 2004 gives -4, 2007 gives -7.
        st.statementFuel.setNum(-(year - 2000));
        st.statementRepairs.setNum(-10);
        st.statementNecessaryExpenses.setNum(-100);
        st.statementProfit.setNum(1000);
        // A stale caption shows that the roll recomputes the balance before it moves the column.
        st.statementBalance.setCaption("stale");
        s.clock.year = year + 1;
        finance::rollStatement(s);
    }
    EXPECT_EQ(st.statementYear.caption(), "2008");
    for (const state::Element* line :
         {&st.statementFuel, &st.statementRepairs, &st.statementNecessaryExpenses,
          &st.statementProfit, &st.statementBalance})
        EXPECT_EQ(line->caption(), "0");
    EXPECT_EQ(st.statement2Year.caption(), "2007");
    EXPECT_EQ(st.statement2Fuel.caption(), "-7");
    // -7 - 10 - 100 + 1000 = 883 for 2007.
    EXPECT_EQ(st.statement2Balance.caption(), "883");
    EXPECT_EQ(st.statement3Year.caption(), "2006");
    EXPECT_EQ(st.statement3Fuel.caption(), "-6");
    EXPECT_EQ(st.statement4Year.caption(), "2005");
    EXPECT_EQ(st.statement4Fuel.caption(), "-5");
    EXPECT_EQ(st.statement4Repairs.caption(), "-10");
    EXPECT_EQ(st.statement4NecessaryExpenses.caption(), "-100");
    EXPECT_EQ(st.statement4Profit.caption(), "1000");
    // -5 - 10 - 100 + 1000 = 885. 2004 no longer appears after four rolls.
    EXPECT_EQ(st.statement4Balance.caption(), "885");
}
