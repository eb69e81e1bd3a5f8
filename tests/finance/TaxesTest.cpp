#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "finance/Taxes.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/PriceListState.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "support/TestGame.h"
#include "vehicle/MapPlaces.h"

using testing_support::TestGame;

namespace {

bool logHas(const state::GameState& s, const std::string& text)
{
    for (const std::string& line : s.messages.messageLog.lines())
        if (line == text)
            return true;
    return false;
}

}  // namespace

TEST(MonthlyTaxes, AQuietMonthOwesNothingAndWritesNothing)
{
    TestGame t;
    auto& s = t.state();
    finance::Aktualizacedanimesic1Click(t.game());
    EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "0");
    EXPECT_TRUE(s.messages.messageLog.lines().empty());
    EXPECT_EQ(t.events(), "");
}

// Each month with the tax unpaid brings a harder letter; the fourth hands the company over to
// the tax office, and only its letter stays in the log.
TEST(MonthlyTaxes, UnpaidTaxesEscalateToForcedAdministration)
{
    TestGame t;
    auto& s = t.state();
    s.messages.messageLog.append("an old line");
    s.finance.monthlyProfitTax.setCaption("120");
    const char* subjects[] = {nullptr, "Věc: Upomínka - nedoplatek daně ze zisku",
                              "Věc: Poslední výzva k úhradě daňového nedoplatku",
                              "Věc: Rozhodnutí o zavedení nucené správy"};
    const char* months[] = {"1", "2", "3", "99"};
    for (int month = 0; month < 4; ++month) {
        finance::Aktualizacedanimesic1Click(t.game());
        EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), months[month]);
        EXPECT_EQ(s.finance.taxPenalty.caption(), "120");
        EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "0");
        if (subjects[month]) {
            EXPECT_TRUE(logHas(s, subjects[month])) << month;
            EXPECT_EQ(t.events(), "sound Tarvik/Zprava.WAV\n");
        } else {
            // The first reminder comes from the beginner accountant, and there is none.
            EXPECT_EQ(s.messages.messageLog.lines().size(), 1u);
            EXPECT_EQ(t.events(), "");
        }
    }
    EXPECT_FALSE(logHas(s, "an old line"));
    EXPECT_EQ(s.messages.messageLog.lines().front(), "<>");
    EXPECT_FALSE(logHas(s, "Věc: Upomínka - nedoplatek daně ze zisku"));

    // The next pass of the bankruptcy check ends the game.
    app::Tim11Click(t.game());
    EXPECT_EQ(s.clock.bannerText.caption(), "Bankrot");
}

TEST(MonthlyTaxes, PayingTakesTheDebtFirstAndThenThisMonthsTax)
{
    TestGame t;
    auto& s = t.state();
    s.finance.unpaidTaxMonths.setCaption("1");
    s.finance.taxPenalty.setCaption("1000");
    s.finance.monthlyProfitTax.setCaption("300");
    s.finance.money.setCaption("500");
    app::clickElement(t.game(), "Button27");
    // Not enough for the debt: only this month's tax is paid, and the months count from 0.
    EXPECT_EQ(s.finance.money.caption(), "200");
    EXPECT_EQ(s.finance.taxPenalty.caption(), "1000");
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "0");
    EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "0");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-300");
    EXPECT_EQ(t.events(), "");
    // The debt still stands, so the next month change counts one unpaid month again.
    finance::Aktualizacedanimesic1Click(t.game());
    EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "1");

    s.finance.money.setCaption("1000");
    s.finance.monthlyProfitTax.setCaption("50");
    app::clickElement(t.game(), "Button27");
    // The debt takes all the money; with the months back at 0 this month's tax waits.
    EXPECT_EQ(s.finance.money.caption(), "0");
    EXPECT_EQ(s.finance.taxPenalty.caption(), "0");
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "50");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-1300");
}

TEST(MonthlyTaxes, TheDateButtonSummarisesTheTaxes)
{
    TestGame t;
    auto& s = t.state();
    s.finance.monthlyProfitTax.setCaption("123");
    s.finance.unpaidTaxMonths.setCaption("2");
    s.clock.dateText.setCaption("5.3.2004");
    app::clickElement(t.game(), "Button19");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Měsíční daně k dnešku:\\n123\\nDaňová část: 10 "
                          "%\\nPočet daňových období: 2\\nDnes je: 5.3.2004\n");
}

// A unit that earns 7 Kč owes no tax: 10 x 7 / 10 / 10 is 0 in whole crowns.
TEST(MonthlyTaxes, TheProfitTaxOfAUnitIsTruncated)
{
    TestGame t(false);
    auto& s = t.state();
    s.vehicle.canCarryCoal.setCaption("Ano");
    s.priceList.coalPrice.setCaption("7");
    s.mines.coalMineStock.setValue(10);
    app::pressKey(t.game(), "R");
    s.vehicle.truck.setLeft(vehicle::kPlaces[vehicle::kCoalMine].left);
    s.vehicle.truck.setTop(vehicle::kPlaces[vehicle::kCoalMine].top);
    for (int pass = 0; pass < 3; ++pass)
        app::Tim11Click(t.game());
    s.vehicle.truck.setLeft(vehicle::kPlaces[vehicle::kFactory].left);
    s.vehicle.truck.setTop(vehicle::kPlaces[vehicle::kFactory].top);
    for (int pass = 0; pass < 3; ++pass)
        app::Tim11Click(t.game());
    EXPECT_EQ(s.finance.money.caption(), "21");
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "0");
}
