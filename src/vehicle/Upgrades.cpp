#include "vehicle/Upgrades.h"

#include "app/Game.h"
#include "ui/Settings.h"

namespace vehicle {
namespace {

constexpr int kMaxCapacity = 100;
constexpr int kMaxSpeed = 50;
constexpr int kMaxTechnicalState = 15000;
constexpr int kMaxTank = 20000;

void pay(state::GameState& s, std::int64_t amount)
{
    s.money.addNum(-amount);
    s.statementNecessaryExpenses.addNum(-amount);
}

void buyCapacity(app::Game& game, int units)
{
    state::GameState& s = game.state();
    const std::int64_t cost = static_cast<std::int64_t>(units) * s.capacityUpgradePrice.num();
    if (s.cargoCapacity.max() >= kMaxCapacity - units + 1 || s.money.num() < cost)
        return;
    s.cargoCapacity.setMax(static_cast<std::int64_t>(s.cargoCapacity.max()) + units);
    pay(s, cost);
}

void buyGaugeMaximum(app::Game& game, state::Gauge& gauge, state::Element& price, int limit)
{
    state::GameState& s = game.state();
    const std::int32_t cost = price.num();
    if (s.money.num() < cost || gauge.max() >= limit)
        return;
    pay(s, cost);
    gauge.setMax(static_cast<std::int64_t>(gauge.max()) + 1000);
}

}  // namespace

void Button6Click(app::Game& game) { buyCapacity(game, 1); }
void Button8Click(app::Game& game) { buyCapacity(game, 5); }
void Button9Click(app::Game& game) { buyCapacity(game, 10); }

void Button3Click(app::Game& game)
{
    state::GameState& s = game.state();
    const std::int32_t cost = s.speedUpgradePrice.num();
    if (s.money.num() < cost || s.maxVehicleSpeed.max() >= kMaxSpeed)
        return;
    pay(s, cost);
    s.maxVehicleSpeed.setMax(s.maxVehicleSpeed.max() + 1);
}

void Button7Click(app::Game& game)
{
    state::GameState& s = game.state();
    buyGaugeMaximum(game, s.technicalState, s.newEnginePrice, kMaxTechnicalState);
}

void Button10Click(app::Game& game)
{
    state::GameState& s = game.state();
    buyGaugeMaximum(game, s.fuelTank, s.newTankPrice, kMaxTank);
}

void Vylepen1Click(app::Game& game) { ui::selectTab(game, ui::kUpgradesTab); }

void Vylvozidlo1Click(app::Game& game)
{
    state::GameState& s = game.state();
    if (!s.vehicleUpgradesCommand.enabled())
        return;
    s.vehicleUpgradesBand.setVisible(true);
    ui::selectTab(game, ui::kUpgradesTab);
    s.factoryUpgradesBand.setVisible(false);
}

void VylTovrna1Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.factoryUpgradesBand.setVisible(true);
    ui::selectTab(game, ui::kUpgradesTab);
    s.vehicleUpgradesBand.setVisible(false);
}

}  // namespace vehicle
