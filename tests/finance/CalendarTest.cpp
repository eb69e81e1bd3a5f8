#include <gtest/gtest.h>

#include <string>

#include "finance/Calendar.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

void setDate(state::GameState& s, int day, int month, int year)
{
    s.clock.day = day;
    s.clock.month = month;
    s.clock.year = year;
}

// The index of the first log line that is this text, or -1.
int lineOf(const state::GameState& s, const std::string& text)
{
    const auto& lines = s.messages.messageLog.lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(Calendar, MonthsEndOnTheirLastDayAndFebruaryKnowsLeapYears)
{
    struct Case {
        int day, month, year;
        const char* next;
    };
    const Case cases[] = {
        {28, 2, 2005, "1.3.2005"},
        {28, 2, 2004, "29.2.2004"},
        {29, 2, 2004, "1.3.2004"},
        {30, 6, 2004, "1.7.2004"},
        {30, 4, 2004, "1.5.2004"},
        {31, 1, 2004, "1.2.2004"},
        {30, 1, 2004, "31.1.2004"},
        {31, 12, 2004, "1.1.2005"},
        {9, 9, 2004, "10.9.2004"},
        {30, 11, 2005, "1.12.2005"},
        // A damaged saved game: a day past the month's end or a month past December still
        // moves on instead of counting up for ever.
        {30, 2, 2005, "1.3.2005"},
        {40, 12, 2004, "1.1.2005"},
        {5, 13, 2004, "6.13.2004"},
        {31, 13, 2004, "1.1.2005"},
    };
    for (const Case& c : cases) {
        TestGame t;
        auto& s = t.state();
        setDate(s, c.day, c.month, c.year);
        finance::Datum1Click(t.game());
        EXPECT_EQ(s.clock.dateText.caption(), c.next) << c.day << "." << c.month << "." << c.year;
    }
    EXPECT_EQ(finance::monthLength(2, 2100), 29);
    EXPECT_EQ(finance::monthLength(0, 2004), 31);
}

TEST(Calendar, AWholeLeapYearHas366StepsAndThreeMonthlyGapsPerMineEvent)
{
    TestGame t;
    auto& s = t.state();
    int monthChanges = 0;
    int events = 0;
    std::string firstEvent;
    for (int step = 0; step < 366; ++step) {
        const int month = s.clock.month;
        const std::int32_t counter = s.clock.quarterMonthCounter;
        finance::Datum1Click(t.game());
        if (s.clock.month != month)
            ++monthChanges;
        if (counter == 2 && s.clock.month != month) {
            ++events;
            EXPECT_EQ(s.clock.quarterMonthCounter, 0);
            if (firstEvent.empty())
                firstEvent = s.clock.dateText.caption();
        }
    }
    EXPECT_EQ(s.clock.dateText.caption(), "1.1.2005");
    EXPECT_EQ(monthChanges, 12);
    // 1 March, 1 June, 1 September, 1 December.
    EXPECT_EQ(events, 4);
    EXPECT_EQ(firstEvent, "1.3.2004");
}

TEST(Calendar, ThePenaltyGrowsDailyWhileTaxesAreOwed)
{
    TestGame t;
    auto& s = t.state();
    finance::Datum1Click(t.game());
    EXPECT_EQ(s.view.monthlyTaxGroup.caption(), "Měsíční");
    EXPECT_EQ(s.view.monthlyTaxGroup.top(), 32);
    EXPECT_EQ(s.view.monthlyTaxGroup.height(), 41);
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "0");

    s.finance.unpaidTaxMonths.setCaption("1");
    s.finance.taxPenalty.setCaption("1000");
    finance::Datum1Click(t.game());
    finance::Datum1Click(t.game());
    EXPECT_EQ(s.view.monthlyTaxGroup.caption(), "Měsíční včetně penále");
    EXPECT_EQ(s.view.monthlyTaxGroup.top(), 16);
    EXPECT_EQ(s.view.monthlyTaxGroup.height(), 57);
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "60");
    EXPECT_EQ(s.finance.penaltyInfo.caption(), "3 :100 % (30) z");

    s.finance.taxPenalty.setCaption("30");
    finance::Datum1Click(t.game());
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "60");
    EXPECT_EQ(s.finance.penaltyInfo.caption(), "3 :100 % (0) z");
}

// On 1 January the yearly routine runs before the monthly one: the beginner accountant's annual
// letter comes before the tax office's first reminder, and the road-fine counter starts again.
TEST(Calendar, TheYearChangesBeforeTheMonth)
{
    TestGame t;
    auto& s = t.state();
    setDate(s, 31, 12, 2004);
    s.services.juniorAccountantButton.setCaption("0");
    s.finance.money.setCaption("5000");
    s.finance.monthlyProfitTax.setCaption("100");
    s.vehicle.fineMoveCounter = 77;
    s.vehicle.fineMoveLimit = 10;
    finance::Datum1Click(t.game());
    EXPECT_EQ(s.clock.dateText.caption(), "1.1.2005");
    const int annual = lineOf(s, "S politováním vám oznamuji, že jste");
    const int reminder = lineOf(s, "Věc: Nezaplacená daň ze zisku");
    ASSERT_GE(annual, 0);
    ASSERT_GE(reminder, 0);
    EXPECT_LT(annual, reminder);
    EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "1");
    EXPECT_EQ(s.statement.statementYear.caption(), "2005");
    EXPECT_EQ(s.vehicle.fineMoveCounter, 0);
    EXPECT_GE(s.vehicle.fineMoveLimit, 145);
    EXPECT_LT(s.vehicle.fineMoveLimit, 220);
}

// A damaged game whose current-year lines hold text still changes its year: the texts move into
// the previous year's column as they are, the fees fall due, January's tax is assessed and the
// new year counts from nothing again, so the balance refresh works again too.
TEST(Calendar, TextInTheStatementDoesNotStopTheYear)
{
    for (const bool beginner : {false, true}) {
        TestGame t;
        auto& s = t.state();
        setDate(s, 31, 12, 2004);
        s.services.juniorAccountantButton.setCaption(beginner ? "0" : "1");
        s.finance.money.setCaption("5000");
        s.finance.monthlyProfitTax.setCaption("100");
        s.finance.stkTechnicalButton.setCaption("0");
        s.statement.statementFuel.setCaption("benzín");
        s.statement.statementBalance.setCaption("?");
        finance::Datum1Click(t.game());
        EXPECT_EQ(t.events().find("box error"), std::string::npos) << beginner;
        EXPECT_EQ(s.statement.statementYear.caption(), "2005");
        EXPECT_EQ(s.statement.statement2Fuel.caption(), "benzín");
        EXPECT_EQ(s.statement.statement2Balance.caption(), "?");
        EXPECT_EQ(s.statement.statementFuel.caption(), "0");
        EXPECT_EQ(s.statement.statementBalance.caption(), "0");
        EXPECT_EQ(s.finance.stkTechnicalButton.caption(), "1");
        EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "1");
        EXPECT_EQ(lineOf(s, "Věc: Nezaplacená daň ze zisku") >= 0, beginner);
    }
}
