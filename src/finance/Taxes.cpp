/*
 * Handles the monthly tax cycle on the finance state's three shared counters: the accrued profit
 * tax, the older tax debt and the count of unpaid months. At each month change the accrued tax is
 * added to the debt and the month count rises. The tax office then posts a letter chosen by that
 * count. A pay button clears whatever the money covers, and a date button shows the current
 * figures in a message box.
 */
#include "finance/Taxes.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "economy/Letters.h"
#include "finance/Accountants.h"
#include "finance/Booking.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "ui/MessageLog.h"

namespace finance {
namespace {

// What the unpaid-months caption reads once the tax office has taken over the company.
constexpr int kForcedAdministration = 99;

void postTaxLetter(core::Game& game, const char* file)
{
    economy::postLetter(game, file, {});
    ui::playNoticeSound(game);
}

// The tax office writes according to how many months the taxes have been owed.
void sendTaxLetters(core::Game& game)
{
    state::GameState& s = game.state();
    const std::int32_t months = s.finance.unpaidTaxMonths.num();
    // At one owed month a letter goes out only when juniorOnly holds; otherwise the first month
    // passes without one.
    if (months == 1 && juniorOnly(s)) {
        postTaxLetter(game, "Daně1.txt");
        // The beginner accountant reads the same letter out to the player.
        std::vector<std::string> letter;
        game.readLines("Tarvik\\Dopisy\\Daně1.txt", letter);
        s.messages.messageReplayBuffer.setLines(letter);
        ucetni1prace1Click(game);
        s.messages.messageReplayBuffer.clear();
    } else if (months == 2) {
        postTaxLetter(game, "Daně2.txt");
    } else if (months == 3) {
        postTaxLetter(game, "Daněvarování.txt");
    } else if (months >= 4 && months != kForcedAdministration) {
        s.finance.unpaidTaxMonths.setNum(kForcedAdministration);
        s.messages.messageLog.clear();
        postTaxLetter(game, "nucenáspráva.txt");
    }
}

}  // namespace

void Aktualizacedanimesic1Click(core::Game& game)
{
    state::FinanceState& f = game.state().finance;
    ucetni2prace1Click(game);
    // Example: tax 500 and debt 1000 become debt 1500 and tax 0, and the month count goes up by
    // one.
    f.unpaidTaxMonths.addNum(1);
    f.taxPenalty.addNum(f.monthlyProfitTax.num());
    f.monthlyProfitTax.setNum(0);
    ucetni11Click(game);
    ucetni21Click(game);
    // When nothing is owed after the two accountant calls, the count drops back to zero, so no
    // letter follows.
    if (f.monthlyProfitTax.num() == 0 && f.taxPenalty.num() == 0)
        f.unpaidTaxMonths.setNum(0);
    sendTaxLetters(game);
}

void Button27Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::FinanceState& f = s.finance;
    const std::int32_t penalty = f.taxPenalty.num();
    // The debt is paid only when it is positive and the money covers it; the month count is then
    // cleared as well.
    if (f.money.num() >= penalty && penalty > 0) {
        pay(s, StatementLine::NecessaryExpenses, penalty);
        f.taxPenalty.setNum(0);
        f.unpaidTaxMonths.setNum(0);
    }
    const std::int32_t tax = f.monthlyProfitTax.num();
    // This runs only while the month count is still above zero and the money covers the tax.
    if (f.unpaidTaxMonths.num() > 0 && f.money.num() >= tax) {
        pay(s, StatementLine::NecessaryExpenses, tax);
        f.monthlyProfitTax.setNum(0);
        f.unpaidTaxMonths.setNum(0);
    }
}

void Button19Click(core::Game& game)
{
    const state::GameState& s = game.state();
    // Each '\r' starts a new line in the message box.
    game.message("Měsíční daně k dnešku:\r" + s.finance.monthlyProfitTax.caption() +
                 "\rDaňová část: " + s.finance.profitTaxRatePercent.caption() + " %" +
                 "\rPočet daňových období: " + s.finance.unpaidTaxMonths.caption() +
                 "\rDnes je: " + s.clock.dateText.caption());
}

}  // namespace finance
