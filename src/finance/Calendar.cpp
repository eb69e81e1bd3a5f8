#include "finance/Calendar.h"

#include <algorithm>

#include "core/Game.h"
#include "economy/QuarterlyEvents.h"
#include "finance/Taxes.h"
#include "finance/YearlyFees.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/Geometry.h"
#include "state/Number.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace finance {
namespace {

using state::formatNumber;

// While taxes are owed, every day adds a share of the debt to this month's tax, and the tax group
// grows to show it.
void chargePenalty(state::GameState& s)
{
    state::Element& group = s.view.monthlyTaxGroup;
    if (s.finance.unpaidTaxMonths.num() < 1) {
        group.setCaption("Měsíční");
        state::place(group, state::kMonthlyTaxGroup);
        return;
    }
    group.setCaption("Měsíční včetně penále");
    state::place(group, state::kMonthlyTaxGroupWithPenalty);
    const std::int32_t increase = state::wrap32(std::int64_t{s.finance.taxPenalty.num()} *
                                                s.finance.penaltyRatePercent / 100);
    s.finance.monthlyProfitTax.addNum(increase);
    s.finance.penaltyInfo.setCaption(formatNumber(s.finance.penaltyRatePercent) + " :100 % (" +
                                     formatNumber(increase) + ") z");
}

}  // namespace

int monthLength(std::int32_t month, std::int32_t year)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    if (month == 2 && year % 4 == 0)
        return 29;
    return kDays[month - 1];
}

void Datum1Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::ClockState& c = s.clock;
    chargePenalty(s);
    // A day beyond the month's end (a damaged saved game) ends the month as its last day does.
    if (c.day < monthLength(c.month, c.year)) {
        state::wrapAdd(c.day, 1);
    } else if (c.month < 12) {
        c.day = 1;
        state::wrapAdd(c.month, 1);
        state::wrapAdd(c.quarterMonthCounter, 1);
        Aktualizacedanimesic1Click(game);
    } else {
        c.day = 1;
        c.month = 1;
        state::wrapAdd(c.year, 1);
        state::wrapAdd(c.quarterMonthCounter, 1);
        Aktualizacedanirok1Click(game);
        Aktualizacedanimesic1Click(game);
        s.vehicle.fineMoveLimit = std::max(game.random()(220), 145);
        s.vehicle.fineMoveCounter = 0;
    }
    // A counter past 3 (a damaged saved game) brings the event at once rather than never.
    if (c.quarterMonthCounter >= 3)
        economy::kvartalniudalost1Click(game);
    showDate(game);
}

void showDate(core::Game& game)
{
    state::ClockState& c = game.state().clock;
    c.dateText.setCaption(formatNumber(c.day) + "." + formatNumber(c.month) + "." +
                          formatNumber(c.year));
}

}  // namespace finance
