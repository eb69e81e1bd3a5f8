/*
 * Adds each mine's output to its stores, and handles buying mines and raising their efficiency.
 * Ownership is kept only as the caption's font colour, with blue meaning owned, and both purchases
 * and upgrades pay through finance::pay as necessary expenses.
 */
#include "economy/Mines.h"

#include <cstdint>

#include "core/Game.h"
#include "finance/Booking.h"
#include "state/FinanceState.h"
#include "state/Number.h"

namespace economy {
namespace {

using state::wrap32;

// Multiplies in 64 bits and passes the product through state::wrap32, so a large product is
// wrapped instead of overflowing.
std::int32_t times(std::int32_t a, std::int32_t b)
{
    return wrap32(static_cast<std::int64_t>(a) * b);
}

// Truncating division by a positive constant, as the game divides.
std::int32_t over(std::int32_t a, std::int32_t b) { return a / b; }

// With power 50, base 100 and third factor 100: pure = 50 x 100 x 100 / 10000 = 50, share = 10 x 5
// x 10 / 10 = 50, and peat = (100 - 50) x 50 x 100 / 10000 = 25. The coal mine and the well name
// one gauge as both stores, so that gauge receives both amounts.
void extract(state::MineState& m, const Mine& mine)
{
    const std::int32_t power = (m.*mine.power).num();
    const std::int32_t base = (m.*mine.baseOutput).num();
    const std::int32_t third = mine.thirdFactor ? (m.*mine.thirdFactor).num() : 100;
    const std::int32_t pure = over(times(times(power, base), third), 10000);
    (m.*mine.pureStore).add(pure);
    // Each factor is truncated by 10 before multiplying, so a power or base under 10 makes the
    // share 0 and the peat part equal to the pure part.
    const std::int32_t share =
        over(times(times(over(base, 10), over(power, 10)), over(third, 10)), 10);
    const std::int32_t peat =
        over(times(times(wrap32(static_cast<std::int64_t>(base) - share), power), third), 10000);
    (m.*mine.peatStore).add(peat);
}

bool owned(const state::Element& caption) { return caption.fontColour() == state::kBlue; }

void buyMine(core::Game& game, state::Element& caption, std::int32_t price,
             std::initializer_list<const state::Element*> prerequisites)
{
    state::GameState& s = game.state();
    // Buying does nothing when the mine is already owned, the money is short, or a prerequisite is
    // not owned. Money exactly equal to the price is enough.
    if (owned(caption) || s.finance.money.num() < price)
        return;
    for (const state::Element* needed : prerequisites)
        if (!owned(*needed))
            return;
    caption.setFontColour(state::kBlue);
    finance::pay(s, finance::StatementLine::NecessaryExpenses, price);
}

void raiseEfficiency(core::Game& game, state::Element& efficiency, std::int32_t price,
                     const state::Element* power, const state::Element* caption)
{
    state::GameState& s = game.state();
    if (s.finance.money.num() < price || efficiency.num() >= 100)
        return;
    // Ore mines also need a positive power and ownership. The well passes nullptr for both and
    // skips this check; caption is read only when power is given.
    if (power && (power->num() <= 0 || !owned(*caption)))
        return;
    // Adds 10 and caps the result at 100, so 95 becomes 100.
    efficiency.setNum(
        std::min<std::int64_t>(static_cast<std::int64_t>(efficiency.num()) + 10, 100));
    finance::pay(s, finance::StatementLine::NecessaryExpenses, price);
}

}  // namespace

void mineExtraction(core::Game& game)
{
    for (const Mine& mine : kMines)
        extract(game.state().mines, mine);
}

void Label4Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    buyMine(game, m.goldMineOwned, 17000,
            {&m.ironMineOwned, &m.bauxiteMineOwned, &m.silverMineOwned});
}

void Label5Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    buyMine(game, m.silverMineOwned, 10000, {&m.bauxiteMineOwned, &m.ironMineOwned});
}

void Label6Click(core::Game& game) { buyMine(game, game.state().mines.bauxiteMineOwned, 5000, {}); }

void Label7Click(core::Game& game) { buyMine(game, game.state().mines.ironMineOwned, 2000, {}); }

void Button14Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    raiseEfficiency(game, m.goldMineEfficiency, 5000, &m.goldMinePower, &m.goldMineOwned);
}

void Button15Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    raiseEfficiency(game, m.silverMineEfficiency, 3500, &m.silverMinePower, &m.silverMineOwned);
}

void Button16Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    raiseEfficiency(game, m.bauxiteMineEfficiency, 3000, &m.bauxiteMinePower, &m.bauxiteMineOwned);
}

void Button17Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    raiseEfficiency(game, m.ironMineEfficiency, 2500, &m.ironMinePower, &m.ironMineOwned);
}

void Button18Click(core::Game& game)
{
    raiseEfficiency(game, game.state().mines.wellEfficiency, 6000, nullptr, nullptr);
}

}  // namespace economy
