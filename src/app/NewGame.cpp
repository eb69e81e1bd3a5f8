/*
 * Sets up a new game: it first runs the trailer routine, then sets the calendar to its starting
 * day, the cargo unit, the penalty rate, an empty cargo source, no selected haul mode (index -1)
 * and the factory selection caption.
 */
#include "app/NewGame.h"

#include "core/Game.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/VehicleState.h"
#include "vehicle/Trailers.h"

namespace app {

void Test1Click(Game& game)
{
    vehicle::pridvuz1Click(game);
    state::GameState& s = game.state();
    s.clock.day = 1;
    s.clock.month = 1;
    s.clock.year = 2004;
    s.cargo.cargoUnit = "Tun";
    s.clock.quarterMonthCounter = 1;
    s.finance.penaltyRatePercent = 3;
    s.cargo.cargoSourceStore = &s.cargo.noStore;
    s.vehicle.haulMode.setIndex(-1);
    s.factory.factoryOutputSelection.setCaption("Dodávka\rsurovin");
}

}  // namespace app
