/*
 * Handles the yearly fees: two vehicle inspections and the highway sticker, plus the ecology
 * subsidy. Each fee has an amount element and a button element whose caption reads "1" while the
 * fee is due and "0" once it is paid. The year-change handler raises the sticker fee and books the
 * subsidy. It re-sums the balance, lets the beginner accountant report, and marks all three fees
 * due again. It rolls the bank statement last. The fine handler charges for any technical
 * inspection or sticker still marked due, and carryEcoBonus turns collected haléře into whole
 * koruny.
 */
#include "finance/YearlyFees.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "economy/Letters.h"
#include "finance/Accountants.h"
#include "finance/Booking.h"
#include "finance/Statement.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/Number.h"
#include "state/StatementState.h"
#include "ui/MessageLog.h"

namespace finance {
namespace {

using state::formatNumber;

// Charged by pokutyzdani1Click when the technical inspection is still due.
constexpr std::int32_t kInspectionFine = 8000;

// A fee is paid only with strictly more money than it costs, and only while it is due.
void payFee(state::GameState& s, const state::Element& fee, state::Element& button)
{
    const std::int32_t amount = fee.num();
    // Example: with money 5000 and a fee of 5000 nothing is paid, because the money must strictly
    // exceed the fee.
    if (s.finance.money.num() <= amount || button.num() <= 0)
        return;
    pay(s, StatementLine::NecessaryExpenses, amount);
    // "0" marks the fee as paid, so the road fine skips it.
    button.setCaption("0");
}

void announceSubsidy(core::Game& game)
{
    const state::GameState& s = game.state();
    // The amount comes from the koruna caption, so this must run before that caption is reset to
    // zero.
    ui::writeNotice(game, {s.clock.dateText.caption(), "", "V souladu s místními zákony ",
                           "Vám byla přiznána dotace za ", ",,kladný vztah k přírodě.´´ ",
                           "Tato dotace činí:" + s.finance.ecoBonusKc.caption() + "Kč",
                           "Zbytek dotace(haléře) bude", "vyplacen, až bude mít hodnotu",
                           "nad 1 Kč. Věříme, že si svůj", "kladný vztah k přírodě uchováte",
                           "i nadále."});
    ui::playNoticeSound(game);
}

// The beginner accountant's letter about the year that has just ended.
void reportYear(core::Game& game)
{
    state::GameState& s = game.state();
    std::int32_t balance = 0;
    // A damaged game's balance that holds text has no year to report on.
    if (!state::tryParseNumber(s.statement.statementBalance.caption(), balance))
        return;
    ui::playNoticeSound(game);
    // The clock already reads the new year (rollStatement stamps it on the fresh column), so the
    // year closed is one less.
    const std::string year = formatNumber(std::int64_t{s.clock.year} - 1);
    std::vector<std::string> letter{ui::kNoticeStart, s.clock.dateText.caption(), ""};
    if (balance > 0) {
        letter.insert(letter.end(),
                      {"S radostí vám oznamuji, že jste", "za rok " + year + " vydělal",
                       formatNumber(balance) + " Kč."});
    } else if (balance < 0) {
        letter.insert(letter.end(),
                      {"S politováním vám oznamuji, že jste", "za rok " + year + " prodělal",
                       formatNumber(balance) + " Kč."});
    } else {
        letter.insert(letter.end(), {"S politováním vám oznamuji, že jste",
                                     "za rok " + year + " nevydělal", "ani korunu."});
    }
    letter.emplace_back(ui::kNoticeEnd);
    state::MessageState& m = s.messages;
    // The letter is both logged and kept in the replay buffer while the accountant call runs, then
    // the buffer is emptied.
    m.messageReplayBuffer.setLines(letter);
    for (const std::string& line : letter)
        m.messageLog.append(line);
    ucetni1prace1Click(game);
    m.messageReplayBuffer.clear();
}

}  // namespace

void Button28Click(core::Game& game)
{
    state::GameState& s = game.state();
    payFee(s, s.finance.stkTechnicalFee, s.finance.stkTechnicalButton);
}

void Button29Click(core::Game& game)
{
    state::GameState& s = game.state();
    payFee(s, s.finance.stkEcologicalFee, s.finance.stkEcologicalButton);
}

void Button30Click(core::Game& game)
{
    state::GameState& s = game.state();
    payFee(s, s.finance.highwayStickerFee, s.finance.highwayStickerButton);
}

void Aktualizacedanirok1Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::FinanceState& f = s.finance;
    // The rise is rate percent of the fee's whole hundreds: fee 1250 at rate 4 gives 12 * 4 = 48,
    // so the new fee is 1298.
    f.highwayStickerFee.addNum(std::int64_t{f.highwayStickerFee.num() / 100} *
                               f.highwayStickerRatePercent.num());
    const std::int32_t subsidy = f.ecoBonusKc.num();
    // Nothing to book leaves the profit line unread, so a damaged line does not stop the year.
    if (subsidy != 0)
        book(s, StatementLine::Profit, subsidy);
    // The balance of the closed year includes its subsidy.
    resumBalance(s);
    // Only a positive subsidy is announced; a negative one is booked silently.
    if (subsidy > 0)
        announceSubsidy(game);
    if (juniorOnly(s))
        reportYear(game);
    // Cleared after the announcement, which reads it.
    f.ecoBonusKc.setNum(0);
    // All three fees fall due again for the new year.
    for (state::Element* button :
         {&f.stkTechnicalButton, &f.stkEcologicalButton, &f.highwayStickerButton})
        button->setCaption("1");
    if (bothAccountants(s))
        ucetni2prace1Click(game);
    // Last, because it moves the current column (with its balance) back and zeroes it, which the
    // report above still needs.
    rollStatement(s);
}

void carryEcoBonus(core::Game& game)
{
    state::FinanceState& f = game.state().finance;
    // At most one koruna per call: 250 haléřů become 150 and one koruna, and the rest needs
    // further calls.
    if (f.ecoBonusHaler.num() >= 100) {
        f.ecoBonusHaler.addNum(-100);
        f.ecoBonusKc.addNum(1);
    }
}

void pokutyzdani1Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::FinanceState& f = s.finance;
    // A caption still reading "1" means the fee was not paid.
    if (f.stkTechnicalButton.is("1")) {
        economy::postLetter(game, "stk.txt", {});
        pay(s, StatementLine::NecessaryExpenses, kInspectionFine);
        ui::playNoticeSound(game);
    }
    if (f.highwayStickerButton.is("1")) {
        economy::postLetter(game, "dálničníznámka.txt", {});
        const std::int32_t fee = f.highwayStickerFee.num();
        // The sticker fine is the fee and a half, widened to 64 bits before adding; fee 1001 gives
        // 1001 + 500 = 1501.
        pay(s, StatementLine::NecessaryExpenses, std::int64_t{fee} + fee / 2);
        ui::playNoticeSound(game);
    }
}

}  // namespace finance
