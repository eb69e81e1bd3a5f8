/*
 * Sells the services on the services tab, each paid from Money on the necessary-expenses line: the
 * mail filter, opened for its price at every click, and the security escort, priced per unit of
 * the truck's load. Label282Click closes the filter, and the three checkboxes flip the report
 * filters.
 */
#include "finance/Services.h"

#include "core/Game.h"
#include "finance/Booking.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace finance {

void Button43Click(core::Game& game)
{
    state::GameState& s = game.state();
    const std::int32_t price = s.services.mailFilterPrice.num();
    // Money equal to the price is enough; with less, the filter stays closed and nothing is paid.
    if (s.finance.money.num() < price)
        return;
    s.view.mailFilterGroup.setVisible(true);
    pay(s, StatementLine::NecessaryExpenses, price);
}

void Button44Click(core::Game& game)
{
    state::GameState& s = game.state();
    const bool armoured = s.vehicle.trailerType.is("Pancéřovaný vůz");
    // The total is held in 64 bits: an escort price of 50 on a load of 40 costs 2000.
    const std::int64_t total =
        std::int64_t{s.services.securityEscortPrice.num()} * s.cargo.truckLoad.value();
    // A caption of "0" marks the escort as bought, so a second click does nothing. Buying also
    // resets robberyMoveCounter.
    if (!s.services.securityEscortButton.is("0") && s.finance.money.num() >= total && armoured) {
        s.vehicle.robberyMoveCounter = 0;
        pay(s, StatementLine::NecessaryExpenses, total);
        // Bought before the box opens, so that a second click behind it cannot pay again.
        s.services.securityEscortButton.setCaption("0");
        game.message("Celková cena této služby je: " + state::formatNumber(total) + " Kč");
    }
    // Only a trailer that is not armoured gets this box; an armoured one short of money gets no
    // message.
    if (!armoured)
        game.box(core::BoxKind::Plain, "Bezpečnostní agentura",
                 "Tato služba je použitelná jen u drahých surovin,\rprotože jedině drahé dokáže "
                 "zaujmout.");
}

void Label282Click(core::Game& game) { game.state().view.mailFilterGroup.setVisible(false); }

void CheckBox5Click(core::Game& game) { game.state().services.reportsFromMines.toggle(); }
void CheckBox6Click(core::Game& game) { game.state().services.reportsFromFactory.toggle(); }
void CheckBox7Click(core::Game& game) { game.state().services.reportsOnExtraction.toggle(); }

}  // namespace finance
