/*
 * Tests the yearly fees: paying the inspection and sticker buttons, the yearly routine that pays
 * the nature subsidy and makes the fees due, the beginner accountant's year report and the fines
 * for unpaid fees. Notices are read from the message log between "<>" and "</>" markers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EntryPoints.h"
#include "finance/YearlyFees.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// The log's lines between the first "<>" and "</>", without the markers.
std::vector<std::string> firstNotice(const state::GameState& s)
{
    std::vector<std::string> body;
    bool inside = false;
    for (const std::string& line : s.messages.messageLog.lines()) {
        // The closing marker ends the search only inside a notice, so a stray "</>" before the
        // first "<>" is skipped.
        if (line == "</>" && inside)
            break;
        if (inside)
            body.push_back(line);
        // Set after the push, so the "<>" line itself is never copied into the body.
        inside = inside || line == "<>";
    }
    return body;
}

}  // namespace

// A fee is paid only with more money than it costs, and only while its button says it is due.
TEST(YearlyFees, AFeeNeedsMoreMoneyThanItCosts)
{
    struct Case {
        const char* button;
        const char* money;
        const char* moneyAfter;
        const char* buttonAfter;
    };
    // The inspection costs 2500: 2500 is not enough, 2501 pays and leaves 1, and a button at 0
    // takes nothing even from 9000.
    const Case cases[] = {
        {"1", "2500", "2500", "1"},
        {"1", "2501", "1", "0"},
        {"0", "9000", "9000", "0"},
    };
    for (const Case& c : cases) {
        TestGame t;
        auto& s = t.state();
        s.finance.stkTechnicalButton.setCaption(c.button);
        s.finance.money.setCaption(c.money);
        app::clickElement(t.game(), "Button28");
        EXPECT_EQ(s.finance.money.caption(), c.moneyAfter) << c.money;
        EXPECT_EQ(s.finance.stkTechnicalButton.caption(), c.buttonAfter) << c.money;
    }
    TestGame t;
    auto& s = t.state();
    s.finance.highwayStickerButton.setCaption("1");
    s.finance.money.setCaption("10000");
    app::clickElement(t.game(), "Button29");
    app::clickElement(t.game(), "Button30");
    // The two clicks together take 8000, all booked as necessary expenses.
    EXPECT_EQ(s.finance.money.caption(), "2000");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-8000");
    EXPECT_EQ(s.finance.stkEcologicalButton.caption(), "0");
    EXPECT_EQ(s.finance.highwayStickerButton.caption(), "0");
}

TEST(YearlyFees, TheYearlyRoutinePaysTheSubsidyAndMakesTheFeesDue)
{
    TestGame t;
    auto& s = t.state();
    s.clock.year = 2005;
    s.clock.dateText.setCaption("31.12.2004");
    s.finance.ecoBonusKc.setCaption("338");
    s.finance.ecoBonusHaler.setCaption("40");
    s.finance.money.setCaption("1000");
    s.statement.statementProfit.setCaption("1000");
    finance::Aktualizacedanirok1Click(t.game());
    // Only the whole crowns of the subsidy are paid: 1000 + 338; the 40 haléře stay for a later
    // year.
    EXPECT_EQ(s.finance.money.caption(), "1338");
    // 6000 grows by 3 % of its 60 whole hundreds, that is 180.
    EXPECT_EQ(s.finance.highwayStickerFee.caption(), "6180");
    EXPECT_EQ(s.finance.ecoBonusKc.caption(), "0");
    EXPECT_EQ(s.finance.ecoBonusHaler.caption(), "40");
    EXPECT_EQ(s.finance.stkTechnicalButton.caption(), "1");
    EXPECT_EQ(s.finance.stkEcologicalButton.caption(), "1");
    EXPECT_EQ(s.finance.highwayStickerButton.caption(), "1");
    EXPECT_EQ(firstNotice(s),
              (std::vector<std::string>{
                  "31.12.2004", "", "V souladu s místními zákony ", "Vám byla přiznána dotace za ",
                  ",,kladný vztah k přírodě.´´ ", "Tato dotace činí:338Kč",
                  "Zbytek dotace(haléře) bude", "vyplacen, až bude mít hodnotu",
                  "nad 1 Kč. Věříme, že si svůj", "kladný vztah k přírodě uchováte", "i nadále."}));
    EXPECT_EQ(t.events(), "sound Tarvik/Zprava.WAV\n");
    // The closed year keeps its subsidy and a balance that matches its lines.
    EXPECT_EQ(s.statement.statement2Year.caption(), "2004");
    // The closed year's profit of 1000 plus the 338 subsidy.
    EXPECT_EQ(s.statement.statement2Profit.caption(), "1338");
    EXPECT_EQ(s.statement.statement2Balance.caption(), "1338");
    EXPECT_EQ(s.statement.statementYear.caption(), "2005");

    // The sticker grows by 3 % of its whole hundreds each year.
    finance::Aktualizacedanirok1Click(t.game());
    // 6180 has 61 whole hundreds, so 3 % of 6100 is 183; next, 6363 has 63, and 189 gives 6552.
    EXPECT_EQ(s.finance.highwayStickerFee.caption(), "6363");
    finance::Aktualizacedanirok1Click(t.game());
    EXPECT_EQ(s.finance.highwayStickerFee.caption(), "6552");
    // The later years find the subsidy at 0 crowns and write no further notice.
    EXPECT_EQ(s.messages.messageLog.count("<>"), 1u) << "no subsidy, no notice";
}

// The beginner accountant writes how the year ended and shows the letter in a box.
TEST(YearlyFees, TheBeginnerReportsTheYear)
{
    struct Case {
        const char* balance;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"2500", {"S radostí vám oznamuji, že jste", "za rok 2004 vydělal", "2500 Kč."}},
        {"-40", {"S politováním vám oznamuji, že jste", "za rok 2004 prodělal", "-40 Kč."}},
        {"0", {"S politováním vám oznamuji, že jste", "za rok 2004 nevydělal", "ani korunu."}},
    };
    for (const Case& c : cases) {
        TestGame t;
        auto& s = t.state();
        s.clock.year = 2005;
        s.clock.dateText.setCaption("31.12.2004");
        s.services.juniorAccountantButton.setCaption("0");
        s.statement.statementProfit.setCaption(c.balance);
        finance::Aktualizacedanirok1Click(t.game());
        std::vector<std::string> expected{"31.12.2004", ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(firstNotice(s), expected);
        std::string box = "box plain: TarvikII: <>\\n31.12.2004\\n";
        for (const std::string& line : c.lines)
            box += "\\n" + line;
        // The box joins the notice lines with literal "\\n" and ends with the closing marker.
        EXPECT_EQ(t.events(), "sound Tarvik/Zprava.WAV\n" + box + "\\n</>\n");
        EXPECT_TRUE(s.messages.messageReplayBuffer.lines().empty());
    }
}

TEST(YearlyFees, FinesForMissingInspectionAndSticker)
{
    TestGame t;
    auto& s = t.state();
    s.finance.money.setCaption("1000");
    finance::pokutyzdani1Click(t.game());
    // At the start of a test game neither fee is due, so no fine is charged.
    EXPECT_EQ(s.finance.money.caption(), "1000") << "both paid: no fine";

    s.finance.stkTechnicalButton.setCaption("1");
    s.finance.highwayStickerButton.setCaption("1");
    finance::pokutyzdani1Click(t.game());
    // 8000 for the inspection, 6000 + 3000 for the sticker; the money may go below zero.
    EXPECT_EQ(s.finance.money.caption(), "-16000");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-17000");
    EXPECT_EQ(s.messages.messageLog.count("<>"), 2u);
    EXPECT_EQ(t.events(), "sound Tarvik/Zprava.WAV\nsound Tarvik/Zprava.WAV\n");

    // After a year change the sticker costs 6180, and its fine 9270.
    s.finance.highwayStickerFee.setCaption("6180");
    s.finance.stkTechnicalButton.setCaption("0");
    finance::pokutyzdani1Click(t.game());
    EXPECT_EQ(s.finance.money.caption(), "-25270");
}
