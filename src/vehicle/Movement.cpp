/*
 * Moves the truck and charges for it. step scrolls the view and, if the truck is working and
 * fuelled, moves it by the speed and calls kilometry1Click. kilometry1Click wears the truck, burns
 * fuel and advances the fine and robbery counters. repairAndRefuel sells at most one unit each of
 * repair and fuel per call, at fixed prices. Coordinate and counter sums wrap in 32 bits.
 */
#include "vehicle/Movement.h"

#include <algorithm>

#include "core/Game.h"
#include "finance/Booking.h"
#include "finance/YearlyFees.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "state/SettingsState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "vehicle/Cargo.h"
#include "vehicle/MapPlaces.h"

namespace vehicle {
namespace {

// Meter units per wear step. Each full 35 costs 3 points of technical state and 2 of fuel.
constexpr int kMeterStep = 35;

// A fine comes after a random number of steps, at least 145.
std::int32_t drawFineLimit(core::Game& game) { return std::max(game.random()(220), 145); }

void countTowardsFine(core::Game& game)
{
    state::GameState& s = game.state();
    // While the inspection and the highway sticker are both paid the counter stands still.
    if (s.finance.stkTechnicalButton.is("0") && s.finance.highwayStickerButton.is("0")) {
        state::wrapAdd(s.vehicle.fineMoveCounter, -1);
        s.vehicle.fineMoveLimit = drawFineLimit(game);
    }
    state::wrapAdd(s.vehicle.fineMoveCounter, 1);
    // The fine comes one step after the limit. For example, a limit of 150 fines on count 151, and
    // then both the counter and the limit start over.
    if (s.vehicle.fineMoveCounter == state::wrap32(std::int64_t{s.vehicle.fineMoveLimit} + 1)) {
        s.vehicle.fineMoveLimit = drawFineLimit(game);
        s.vehicle.fineMoveCounter = 0;
        finance::pokutyzdani1Click(game);
    }
}

void countTowardsRobbery(core::Game& game)
{
    state::GameState& s = game.state();
    const bool armoured = s.vehicle.trailerType.is("Pancéřovaný vůz");
    // Any other trailer keeps the counter at 0 and redraws a limit of at least 7, so a robbery
    // needs an unbroken run of armoured steps.
    if (!armoured) {
        s.vehicle.robberyMoveCounter = 0;
        s.vehicle.robberyMoveLimit = std::max(game.random()(25), 7);
    }
    // Only a loaded armoured car whose escort caption is not "0" counts. setEscortNeed in the
    // cargo code sets the caption to "1" for the armoured car.
    if (!armoured || s.services.securityEscortButton.is("0") || s.cargo.truckLoad.value() <= 0)
        return;
    state::wrapAdd(s.vehicle.robberyMoveCounter, 1);
    if (s.vehicle.robberyMoveCounter != s.vehicle.robberyMoveLimit)
        return;
    game.message("Váš kamion byl přepaden!! Na další cestu se domluvte\rs bezpečnostní agenturou "
                 "na ochraně vašeho nákladu.");
    // A limit of 0 is never reached: no further robbery until the trailer changes.
    s.vehicle.robberyMoveLimit = game.random()(20);
    s.cargo.cargoProductName.setCaption("Nic");
    s.cargo.truckLoad.setColour(state::kBlack);
    s.vehicle.robberyMoveCounter = 0;
    s.cargo.truckLoad.setValue(0);
    // The empty truck has no source any more: it may load wherever its routes allow.
    s.cargo.cargoSourceStore = &s.cargo.noStore;
    s.cargo.cargoSourceName.setCaption(s.cargo.noStore.name());
}

}  // namespace

bool truckAt(const core::Game& game, int place)
{
    const state::GameState& s = game.state();
    const Place& p = kPlaces[static_cast<std::size_t>(place)];
    // Both coordinates must match exactly. Any offset counts as being away.
    return s.vehicle.truck.left() == p.left && s.vehicle.truck.top() == p.top;
}

void step(core::Game& game, Direction direction)
{
    state::GameState& s = game.state();
    // Every sum wraps in 32 bits, the view's one pixel ahead included.
    const std::int64_t speed = s.vehicle.speedSlider.position();
    // The view scrolls one pixel more than the truck moves. For example, speed 5 scrolls the view
    // by 6.
    const std::int64_t view = state::wrap32(speed + 1);
    const int dx = direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
    const int dy = direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
    s.settings.mapScroll.setScroll(state::wrap32(s.settings.mapScroll.scrollX() + dx * view),
                                   state::wrap32(s.settings.mapScroll.scrollY() + dy * view));
    // Without technical state or fuel, only the view scrolls. The truck stays put and nothing is
    // charged.
    if (s.vehicle.technicalState.value() > 0 && s.vehicle.fuelTank.value() > 0) {
        s.vehicle.truck.setLeft(state::wrap32(s.vehicle.truck.left() + dx * speed));
        s.vehicle.truck.setTop(state::wrap32(s.vehicle.truck.top() + dy * speed));
        kilometry1Click(game);
    }
    // This runs after every arrow press, whether or not the truck moved, so a stopped truck on a
    // pile can still pick it up.
    vzithromadu1Click(game);
}

void Vlevo1Click(core::Game& game) { step(game, Direction::Left); }
void Vpravo1Click(core::Game& game) { step(game, Direction::Right); }
void Nahoru1Click(core::Game& game) { step(game, Direction::Up); }
void dol1Click(core::Game& game) { step(game, Direction::Down); }

void kilometry1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // The meter grows by the trailer load factor plus the speed. For example, factor 4 at speed 10
    // adds 14.
    s.vehicle.distanceMeter.add(static_cast<std::int64_t>(s.vehicle.trailerLoadFactor.num()) +
                                s.vehicle.speedSlider.position());
    // The meter is capped, so at most one deduction happens in a step.
    for (int i = 0; i < 11; ++i) {
        if (s.vehicle.distanceMeter.value() >= kMeterStep) {
            s.vehicle.technicalState.add(-3);
            s.vehicle.fuelTank.add(-2);
            s.vehicle.distanceMeter.add(-kMeterStep);
        }
    }
    // The fine and robbery counters advance once for each call.
    countTowardsFine(game);
    countTowardsRobbery(game);
}

void repairAndRefuel(core::Game& game)
{
    state::GameState& s = game.state();
    // Repair costs 9 and fuel costs 11, each bought only below its maximum and with enough money.
    // For example, money 10 at the petrol station buys nothing.
    if (truckAt(game, kServiceStation) && s.finance.money.num() >= 9 &&
        s.vehicle.technicalState.value() < s.vehicle.technicalState.max()) {
        s.vehicle.technicalState.add(1);
        finance::pay(s, finance::StatementLine::Repairs, 9);
    }
    if (truckAt(game, kPetrolStation) && s.finance.money.num() >= 11 &&
        s.vehicle.fuelTank.value() < s.vehicle.fuelTank.max()) {
        s.vehicle.fuelTank.add(1);
        finance::pay(s, finance::StatementLine::Fuel, 11);
    }
}

void Zobrazskryj1Click(core::Game& game)
{
    state::Picture& picture = game.state().view.truckPicture;
    picture.setVisible(!picture.visible());
}

void Button4Click(core::Game& game)
{
    const state::GameState& s = game.state();
    game.message("Osa X :" + state::formatNumber(s.vehicle.truck.left()) +
                 "Osa Y:" + state::formatNumber(s.vehicle.truck.top()));
}

void Button11Click(core::Game& game)
{
    std::string text;
    for (const std::string& line : game.state().view.positionsText.lines())
        text += (text.empty() ? "" : "\r") + line;
    game.message(text);
}

}  // namespace vehicle
