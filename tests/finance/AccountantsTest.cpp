/*
 * Exercises hiring, paying and losing the two accountants, and the qualified accountant's monthly
 * work, through click names and direct handler calls on a test game. A button caption of "0" marks
 * an accountant as employed and "1" as not. Results are checked in three places: the money and
 * statement captions, the message log lines, and t.events(), which records sounds and message
 * boxes as text lines. Each test starts from a fresh TestGame, so every figure starts from its
 * default captions.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "finance/Accountants.h"
#include "finance/Taxes.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// Marks both accountants as employed by caption alone, charging nothing.
void hireBoth(state::GameState& s)
{
    s.services.juniorAccountantButton.setCaption("0");
    s.services.seniorAccountantButton.setCaption("0");
}

}  // namespace

TEST(Accountants, HiringCostsThreeSalariesAndTheQualifiedOneNeedsTheBeginner)
{
    TestGame t;
    auto& s = t.state();
    // 749 is one short of the beginner's 750, three times the 250 salary seen in the next test, so
    // the hire fails without a box.
    s.finance.money.setCaption("749");
    app::clickElement(t.game(), "Button45");
    EXPECT_EQ(s.services.juniorAccountantButton.caption(), "1");
    // The qualified accountant needs the beginner hired first. The refusal shows a box and takes
    // no money.
    app::clickElement(t.game(), "Button46");
    EXPECT_EQ(t.events(), "box plain: Zaměstnanci: Musíte si najmout účetního začátečníka.\n");
    EXPECT_EQ(s.finance.money.caption(), "749");

    s.finance.money.setCaption("750");
    app::clickElement(t.game(), "Button45");
    EXPECT_EQ(s.services.juniorAccountantButton.caption(), "0");
    EXPECT_EQ(s.finance.money.caption(), "0");
    // A second hire click on an employed beginner charges nothing.
    app::clickElement(t.game(), "Button45");
    EXPECT_EQ(s.finance.money.caption(), "0") << "hired once";

    s.finance.money.setCaption("1800");
    app::clickElement(t.game(), "Button46");
    EXPECT_EQ(s.services.seniorAccountantButton.caption(), "0");
    EXPECT_EQ(s.finance.money.caption(), "0");
    // The beginner's 750 and the qualified accountant's 1800 (three times 600) are booked together
    // as necessary expenses.
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-2550");
    EXPECT_EQ(t.events(), "");
}

TEST(Accountants, AnAccountantWithoutPayLeaves)
{
    TestGame t;
    auto& s = t.state();
    s.clock.dateText.setCaption("1.2.2004");
    s.services.juniorAccountantButton.setCaption("0");
    s.finance.money.setCaption("250");
    // Across this pair of calls 250 is taken, leaving 0. The next ucetni11Click then finds no
    // money, and the beginner leaves with a dated log notice and a sound.
    finance::ucetni11Click(t.game());
    finance::ucetni21Click(t.game());
    EXPECT_EQ(s.finance.money.caption(), "0");
    finance::ucetni11Click(t.game());
    EXPECT_EQ(s.services.juniorAccountantButton.caption(), "1");
    EXPECT_EQ(s.messages.messageLog.lines(),
              (std::vector<std::string>{"<>", "1.2.2004", "", "Účetní: odcházím, nedostal ",
                                        "jsem plat, už mě nikdy neuvidíte.", "</>"}));
    EXPECT_EQ(t.events(), "sound Tarvik/Zprava.WAV\n");

    // With both employed only the qualified one is paid, and both leave together.
    hireBoth(s);
    // 600 covers only the qualified accountant's salary. With money then at 0, the next
    // ucetni21Click dismisses both accountants at once.
    s.finance.money.setCaption("600");
    finance::ucetni11Click(t.game());
    finance::ucetni21Click(t.game());
    EXPECT_EQ(s.finance.money.caption(), "0");
    finance::ucetni21Click(t.game());
    EXPECT_EQ(s.services.juniorAccountantButton.caption(), "1");
    EXPECT_EQ(s.services.seniorAccountantButton.caption(), "1");
}

// The beginner reads the tax office's first reminder out in a box.
TEST(Accountants, TheBeginnerShowsTheFirstReminder)
{
    TestGame t;
    auto& s = t.state();
    s.services.juniorAccountantButton.setCaption("0");
    s.finance.money.setCaption("1000");
    s.finance.monthlyProfitTax.setCaption("100");
    // With the beginner employed, the reminder appears as a box at once instead of going to the
    // replay buffer, and money falls from 1000 to 750.
    finance::Aktualizacedanimesic1Click(t.game());
    const std::string events = t.events();
    // rfind at position 0 is a prefix test: the events must start with the sound and then the box.
    EXPECT_EQ(
        events.rfind("sound Tarvik/Zprava.WAV\nbox plain: TarvikII: Od: účetní oddělení\\n", 0), 0u)
        << events;
    EXPECT_NE(events.find("Váš účetní\n"), std::string::npos) << events;
    EXPECT_TRUE(s.messages.messageReplayBuffer.lines().empty());
    EXPECT_EQ(s.finance.money.caption(), "750");
}

// With both accountants the debts are paid when the money reaches; when it does not, the unpaid
// months are set back to 1 every month, so the second reminder comes every month and forced
// administration never does.
TEST(Accountants, TheQualifiedAccountantKeepsForcedAdministrationAway)
{
    TestGame t;
    auto& s = t.state();
    hireBoth(s);
    s.finance.stkEcologicalButton.setCaption("0");
    s.finance.money.setCaption("5000");
    s.finance.monthlyProfitTax.setCaption("100");
    s.finance.taxPenalty.setCaption("900");
    s.finance.unpaidTaxMonths.setCaption("3");
    // The 100 tax plus the 900 penalty, 1000 in all, fit within 5000, so everything is paid and
    // the unpaid months reset to 0 without a box.
    finance::ucetni2prace1Click(t.game());
    EXPECT_EQ(s.finance.money.caption(), "4000");
    EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "0");
    EXPECT_EQ(t.events(), "");

    s.finance.taxPenalty.setCaption("50000");
    for (int month = 0; month < 6; ++month) {
        s.finance.money.setCaption("1500");
        s.finance.monthlyProfitTax.setCaption("2000");
        finance::Aktualizacedanimesic1Click(t.game());
        // 1500 cannot cover the 2000 tax, so every month ends at 2 unpaid months and the count
        // never climbs toward administration.
        EXPECT_EQ(s.finance.unpaidTaxMonths.caption(), "2") << month;
    }
    EXPECT_EQ(s.messages.messageLog.count("Věc: Upomínka - nedoplatek daně ze zisku"), 6u);
    EXPECT_EQ(s.messages.messageLog.count("Věc: Rozhodnutí o zavedení nucené správy"), 0u);
    const std::string events = t.events();
    EXPECT_NE(events.find("box plain: TarvikII: Nepodařilo se uhradit daně z předchozích období."),
              std::string::npos);
}

TEST(Accountants, TheQualifiedAccountantPaysTheFeesOnlyBothTogether)
{
    TestGame t;
    auto& s = t.state();
    hireBoth(s);
    s.finance.stkTechnicalButton.setCaption("1");
    s.finance.highwayStickerButton.setCaption("1");
    s.finance.money.setCaption("4000");
    // 4000 − 2500 = 1500, so the technical inspection is paid and the remaining 1500 does not pay
    // the sticker.
    finance::ucetni2prace1Click(t.game());
    // The inspection is paid, the sticker not; no warning, since not both are still due.
    EXPECT_EQ(s.finance.money.caption(), "1500");
    EXPECT_EQ(s.finance.stkTechnicalButton.caption(), "0");
    EXPECT_EQ(s.finance.highwayStickerButton.caption(), "1");
    EXPECT_EQ(t.events(), "");

    // Only one due: nothing is paid.
    s.finance.money.setCaption("100000");
    // With only the sticker due, nothing is paid even from 100000.
    finance::ucetni2prace1Click(t.game());
    EXPECT_EQ(s.finance.highwayStickerButton.caption(), "1");

    s.finance.stkTechnicalButton.setCaption("1");
    s.finance.money.setCaption("2000");
    // 2000 is below the 2500 inspection, so with both fees due neither is paid and the warning box
    // appears.
    finance::ucetni2prace1Click(t.game());
    EXPECT_EQ(t.events(), "box plain: TarvikII: Nepodařilo se uhradit roční daně.\\nHrozí Vám "
                          "pokuta za to, že nevlastníte\\ncertifikát STK nebo dálniční známku.\n");

    // With both fees paid and money to spare the ecological inspection follows.
    s.finance.stkTechnicalButton.setCaption("0");
    s.finance.highwayStickerButton.setCaption("0");
    s.finance.money.setCaption("2001");
    // 2001 leaves 1 after the ecological inspection, which therefore costs 2000.
    finance::ucetni2prace1Click(t.game());
    EXPECT_EQ(s.finance.stkEcologicalButton.caption(), "0");
    EXPECT_EQ(s.finance.money.caption(), "1");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Zbyly nám peníze, proto jsem Vám nechal\\nudělat "
                          "ekologickou kontrolu, vyplatí se to,\\nto mi věřte.\n");
}
