/*
 * Hires, pays and puts to work two accountants, with employment kept in their button captions: "0"
 * means employed and "1" means not. Hiring and salaries come out of Money through pay on the
 * necessary-expenses line. An unpaid salary sets the captions back to "1" and posts a leaving
 * notice. The qualified accountant works only beside the beginner, and his work runs the tax and
 * fee handlers in turn.
 */
#include "finance/Accountants.h"

#include <string>

#include "core/Game.h"
#include "finance/Booking.h"
#include "finance/Taxes.h"
#include "finance/YearlyFees.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/ServiceState.h"
#include "ui/MessageLog.h"

namespace finance {
namespace {

bool juniorEmployed(const state::GameState& s) { return s.services.juniorAccountantButton.is("0"); }

bool seniorEmployed(const state::GameState& s) { return s.services.seniorAccountantButton.is("0"); }

// Hires for StartingSalaries monthly salaries when the money reaches them.
bool hire(state::GameState& s, const state::Element& salary, state::Element& button)
{
    // The price is held in 64 bits: a salary of 8000 times 3 starting salaries costs 24000. With
    // less money nothing is paid and the caption stays.
    const std::int64_t price = std::int64_t{salary.num()} * s.services.startingSalaries.num();
    if (price > s.finance.money.num())
        return false;
    pay(s, StatementLine::NecessaryExpenses, price);
    button.setCaption("0");
    return true;
}

// Pays a salary; false when the money does not reach it.
bool paySalary(state::GameState& s, const state::Element& salary)
{
    const std::int32_t amount = salary.num();
    // Money exactly equal to the salary still pays it, leaving 0.
    if (s.finance.money.num() < amount)
        return false;
    pay(s, StatementLine::NecessaryExpenses, amount);
    return true;
}

void leave(core::Game& game)
{
    ui::writeNotice(game, {game.state().clock.dateText.caption(), "", "Účetní: odcházím, nedostal ",
                           "jsem plat, už mě nikdy neuvidíte."});
    ui::playNoticeSound(game);
}

}  // namespace

bool juniorOnly(const state::GameState& s) { return juniorEmployed(s) && !seniorEmployed(s); }

bool bothAccountants(const state::GameState& s) { return juniorEmployed(s) && seniorEmployed(s); }

void Button45Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (!juniorEmployed(s))
        hire(s, s.services.juniorAccountantSalary, s.services.juniorAccountantButton);
}

void Button46Click(core::Game& game)
{
    state::GameState& s = game.state();
    // With both accountants already employed the click does nothing; without the beginner it only
    // shows the box.
    if (juniorEmployed(s) && !seniorEmployed(s))
        hire(s, s.services.seniorAccountantSalary, s.services.seniorAccountantButton);
    if (!juniorEmployed(s))
        game.box(core::BoxKind::Plain, "Zaměstnanci", "Musíte si najmout účetního začátečníka.");
}

void ucetni11Click(core::Game& game)
{
    state::GameState& s = game.state();
    // Only the beginner-alone case pays here. With both employed this click returns at once, so
    // only ucetni21Click charges a salary then.
    if (!juniorOnly(s) || paySalary(s, s.services.juniorAccountantSalary))
        return;
    s.services.juniorAccountantButton.setCaption("1");
    leave(game);
}

void ucetni21Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (!bothAccountants(s) || paySalary(s, s.services.seniorAccountantSalary))
        return;
    s.services.juniorAccountantButton.setCaption("1");
    s.services.seniorAccountantButton.setCaption("1");
    leave(game);
}

void ucetni1prace1Click(core::Game& game)
{
    const state::GameState& s = game.state();
    if (!juniorOnly(s))
        return;
    std::string text;
    for (const std::string& line : s.messages.messageReplayBuffer.lines())
        text += (text.empty() ? "" : "\r") + line;
    game.message(text);
}

void ucetni2prace1Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (!bothAccountants(s))
        return;
    state::FinanceState& f = s.finance;
    // Button27Click runs a second time with the unpaid months set to 1; any tax or penalty still
    // owed after both runs is reported.
    Button27Click(game);
    f.unpaidTaxMonths.setNum(1);
    Button27Click(game);
    if (f.monthlyProfitTax.num() >= 1 || f.taxPenalty.num() > 0)
        game.message("Nepodařilo se uhradit daně z předchozích období.");
    // The yearly fees are tried only when both the technical inspection and the highway sticker
    // are still unbought. The warning comes only if both stay so.
    if (f.stkTechnicalButton.is("1") && f.highwayStickerButton.is("1")) {
        Button28Click(game);
        Button30Click(game);
        if (f.stkTechnicalButton.is("1") && f.highwayStickerButton.is("1"))
            game.message("Nepodařilo se uhradit roční daně.\rHrozí Vám pokuta za to, že "
                         "nevlastníte\rcertifikát STK nebo dálniční známku.");
    }
    // The ecological inspection needs the other two bought and money strictly above its fee.
    if (f.stkTechnicalButton.is("0") && f.stkEcologicalButton.is("1") &&
        f.highwayStickerButton.is("0") && f.money.num() > f.stkEcologicalFee.num()) {
        Button29Click(game);
        game.message("Zbyly nám peníze, proto jsem Vám nechal\rudělat ekologickou kontrolu, "
                     "vyplatí se to,\rto mi věřte.");
    }
}

}  // namespace finance
