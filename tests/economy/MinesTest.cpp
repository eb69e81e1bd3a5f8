/*
 * Runs the mine economy's entry points on a fresh test game: one extraction step from start values
 * and into nearly full stores, extraction with extreme power and efficiency captions, mine
 * purchases that need a prerequisite mine and enough money, and efficiency upgrades that need
 * ownership, power and room below the ceiling. Ownership is read from a mine label's font colour,
 * blue for owned and black for not owned.
 */
#include <gtest/gtest.h>

#include "economy/Mines.h"
#include "state/FinanceState.h"
#include "state/StatementState.h"
#include "support/TestGame.h"

using namespace economy;

// At the start values one step adds coal 20 + 0, gold 1 + 0, silver 1 + 1, bauxite 4 + 3,
// iron 8 + 4 and water 16 + 9, whether a mine is owned or not; a full store stays full.
TEST(Mines, ExtractionAtTheStartValuesAndIntoFullStores)
{
    testing_support::TestGame t;
    state::MineState& m = t.state().mines;
    mineExtraction(t.game());
    EXPECT_EQ(m.coalMineStock.value(), 300 + 20);
    EXPECT_EQ(m.goldMineStock.value(), 10 + 1);
    EXPECT_EQ(m.goldPeatMineStock.value(), 20 + 0);
    EXPECT_EQ(m.silverMineStock.value(), 12 + 1);
    EXPECT_EQ(m.silverPeatMineStock.value(), 27 + 1);
    EXPECT_EQ(m.bauxiteMineStock.value(), 13 + 4);
    EXPECT_EQ(m.bauxitePeatMineStock.value(), 100 + 3);
    EXPECT_EQ(m.ironMineStock.value(), 30 + 8);
    EXPECT_EQ(m.ironPeatMineStock.value(), 500 + 4);
    EXPECT_EQ(m.wellWater.value(), 50 + 16 + 9);

    // Adding 8 to 1999 would pass the iron store's top and adding 25 to 995 would pass the well's,
    // so both land exactly on their limits, 2000 and 1000.
    m.ironMineStock.setValue(1999);
    m.wellWater.setValue(995);
    mineExtraction(t.game());
    EXPECT_EQ(m.ironMineStock.value(), 2000);
    EXPECT_EQ(m.wellWater.value(), 1000);
}

// Huge captions wrap at 32 bits instead of overflowing.
TEST(Mines, ExtractionWithExtremeCaptionsStaysDefined)
{
    testing_support::TestGame t;
    state::MineState& m = t.state().mines;
    m.goldMinePower.setCaption("2147483647");
    m.goldMineEfficiency.setCaption("-2147483648");
    mineExtraction(t.game());
    // Only a non-negative stock is required, not a particular amount, because the extreme captions
    // wrap.
    EXPECT_GE(m.goldMineStock.value(), 0);
}

TEST(Mines, BuyingNeedsThePrerequisitesAndTheMoney)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    s.finance.money.setCaption("100000");
    // Money must stay untouched when the prerequisite mine is missing, not only the colour.
    Label5Click(t.game());  // silver needs bauxite first
    EXPECT_EQ(s.mines.silverMineOwned.fontColour(), state::kBlack);
    EXPECT_EQ(s.finance.money.caption(), "100000");

    Label6Click(t.game());
    EXPECT_EQ(s.mines.bauxiteMineOwned.fontColour(), state::kBlue);
    Label5Click(t.game());
    EXPECT_EQ(s.mines.silverMineOwned.fontColour(), state::kBlue);
    // Bauxite and silver together cost 15000, which is taken from money and also booked as a
    // negative necessary expense.
    EXPECT_EQ(s.finance.money.caption(), "85000");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-15000");

    s.finance.money.setCaption("16999");
    // Gold costs 17000, so 16999 is one short and buys nothing.
    Label4Click(t.game());
    EXPECT_EQ(s.mines.goldMineOwned.fontColour(), state::kBlack);
    s.finance.money.setCaption("17000");
    Label4Click(t.game());  // exactly the price is enough
    EXPECT_EQ(s.mines.goldMineOwned.fontColour(), state::kBlue);
    EXPECT_EQ(s.finance.money.caption(), "0");
    Label4Click(t.game());  // owned: nothing more is taken
    EXPECT_EQ(s.finance.money.caption(), "0");
}

TEST(Mines, EfficiencyRisesByTenUpToAHundred)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    s.finance.money.setCaption("10000");
    Button14Click(t.game());  // gold is not owned
    EXPECT_EQ(s.mines.goldMineEfficiency.caption(), "10");

    s.mines.ironMineEfficiency.setCaption("95");
    // 95 + 10 is held at 100 and costs 2500 (10000 falls to 7500). A second click at the ceiling
    // charges nothing.
    Button17Click(t.game());
    EXPECT_EQ(s.mines.ironMineEfficiency.caption(), "100");
    EXPECT_EQ(s.finance.money.caption(), "7500");
    Button17Click(t.game());
    EXPECT_EQ(s.finance.money.caption(), "7500");

    s.mines.ironMineEfficiency.setCaption("50");
    s.mines.ironMinePower.setCaption("0");
    // Power 0 blocks the upgrade even though the efficiency has room below 100.
    Button17Click(t.game());
    EXPECT_EQ(s.mines.ironMineEfficiency.caption(), "50");

    // The well rises to 70 with no ownership check, and money ends at 1500.
    Button18Click(t.game());  // the well needs only money and room
    EXPECT_EQ(s.mines.wellEfficiency.caption(), "70");
    EXPECT_EQ(s.finance.money.caption(), "1500");
}
