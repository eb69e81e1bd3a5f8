/*
 * Buys vehicle improvements. Each purchase checks a fixed limit, then the money, then pays through
 * finance::pay as a necessary expense and raises a gauge maximum. Capacity goes up in steps of 1,
 * 5 or 10 to at most 100, and speed by one to at most 50. The engine and the tank each add 1000
 * while their maximum is below its limit. The last two functions switch the upgrades tab between
 * its vehicle and factory bands.
 */
#include "vehicle/Upgrades.h"

#include "core/Game.h"
#include "finance/Booking.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/StatementState.h"
#include "state/UpgradePriceState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "ui/Tabs.h"

namespace vehicle {
namespace {

constexpr int kMaxCapacity = 100;
constexpr int kMaxSpeed = 50;
constexpr int kMaxTechnicalState = 15000;
constexpr int kMaxTank = 20000;

void buyCapacity(core::Game& game, int units)
{
    state::GameState& s = game.state();
    // The limit comes first: an upgrade at its limit reads no price, not even a damaged one.
    if (s.cargo.truckLoad.max() >= kMaxCapacity - units + 1)
        return;
    // Computed in 64 bits so that ten times a large price cannot overflow before it is compared
    // with the money.
    const std::int64_t cost =
        static_cast<std::int64_t>(units) * s.upgradePrices.capacityUpgradePrice.num();
    if (s.finance.money.num() < cost)
        return;
    s.cargo.truckLoad.setMax(static_cast<std::int64_t>(s.cargo.truckLoad.max()) + units);
    finance::pay(s, finance::StatementLine::NecessaryExpenses, cost);
}

void buyGaugeMaximum(core::Game& game, state::Gauge& gauge, state::Element& price, int limit)
{
    state::GameState& s = game.state();
    // Same order as buyCapacity: the limit, then the money, then payment and the new maximum.
    if (gauge.max() >= limit)
        return;
    const std::int32_t cost = price.num();
    if (s.finance.money.num() < cost)
        return;
    finance::pay(s, finance::StatementLine::NecessaryExpenses, cost);
    gauge.setMax(static_cast<std::int64_t>(gauge.max()) + 1000);
}

}  // namespace

void Button6Click(core::Game& game) { buyCapacity(game, 1); }
void Button8Click(core::Game& game) { buyCapacity(game, 5); }
void Button9Click(core::Game& game) { buyCapacity(game, 10); }

void Button3Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.vehicle.speedSlider.max() >= kMaxSpeed)
        return;
    const std::int32_t cost = s.upgradePrices.speedUpgradePrice.num();
    if (s.finance.money.num() < cost)
        return;
    finance::pay(s, finance::StatementLine::NecessaryExpenses, cost);
    s.vehicle.speedSlider.setMax(s.vehicle.speedSlider.max() + 1);
}

void Button7Click(core::Game& game)
{
    state::GameState& s = game.state();
    buyGaugeMaximum(game, s.vehicle.technicalState, s.upgradePrices.newEnginePrice,
                    kMaxTechnicalState);
}

void Button10Click(core::Game& game)
{
    state::GameState& s = game.state();
    buyGaugeMaximum(game, s.vehicle.fuelTank, s.upgradePrices.newTankPrice, kMaxTank);
}

void Vylvozidlo1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // showVehicleUpgrades disables this command while a capacity conversion is active or
    // Blokovac11Click forbids upgrades; key 4 then does nothing.
    if (!s.view.vehicleUpgradesCommand.enabled())
        return;
    s.view.vehicleUpgradesBand.setVisible(true);
    ui::selectTab(game, ui::kUpgradesTab);
    s.view.factoryUpgradesBand.setVisible(false);
}

void VylTovrna1Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.view.factoryUpgradesBand.setVisible(true);
    ui::selectTab(game, ui::kUpgradesTab);
    s.view.vehicleUpgradesBand.setVisible(false);
}

}  // namespace vehicle
