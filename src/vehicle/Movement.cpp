#include "vehicle/Movement.h"

#include <algorithm>

#include "app/Game.h"
#include "finance/Calendar.h"
#include "state/Number.h"
#include "vehicle/Cargo.h"
#include "vehicle/MapPlaces.h"

namespace vehicle {
namespace {

constexpr int kMeterStep = 35;

// A fine comes after a random number of steps, at least 145.
std::int32_t drawFineLimit(app::Game& game) { return std::max(game.random()(220), 145); }

void countTowardsFine(app::Game& game)
{
    state::GameState& s = game.state();
    // While the inspection and the highway sticker are both paid the counter stands still.
    if (s.stkTechnicalButton.is("0") && s.highwayStickerButton.is("0")) {
        s.fineMoveCounter -= 1;
        s.fineMoveLimit = drawFineLimit(game);
    }
    s.fineMoveCounter += 1;
    if (s.fineMoveCounter == s.fineMoveLimit + 1) {
        s.fineMoveLimit = drawFineLimit(game);
        s.fineMoveCounter = 0;
        finance::pokutyzdani1Click(game);
    }
}

void countTowardsRobbery(app::Game& game)
{
    state::GameState& s = game.state();
    const bool armoured = s.trailerType.is("Pancéřovaný vůz");
    if (!armoured) {
        s.robberyMoveCounter = 0;
        s.robberyMoveLimit = std::max(game.random()(25), 7);
    }
    if (!armoured || s.securityEscortButton.is("0") || s.cargoAmount.value() <= 0)
        return;
    s.robberyMoveCounter += 1;
    if (s.robberyMoveCounter != s.robberyMoveLimit)
        return;
    game.message("Váš kamion byl přepaden!! Na další cestu se domluvte\rs bezpečnostní agenturou "
                 "na ochraně vašeho nákladu.");
    // A limit of 0 is never reached: no further robbery until the trailer changes.
    s.robberyMoveLimit = game.random()(20);
    s.cargoProductName.setCaption("Nic");
    s.cargoAmount.setColour(state::kBlack);
    s.robberyMoveCounter = 0;
    s.cargoAmount.setValue(0);
}

}  // namespace

bool truckAt(const app::Game& game, int place)
{
    const state::GameState& s = game.state();
    const Place& p = kPlaces[static_cast<std::size_t>(place)];
    return s.truckX.left() == p.left && s.truckY.top() == p.top;
}

void step(app::Game& game, Direction direction)
{
    state::GameState& s = game.state();
    const int speed = s.vehicleSpeed.position();
    const int dx = direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
    const int dy = direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
    s.mapScrollX.setScroll(s.mapScrollX.scrollX() + dx * (speed + 1),
                           s.mapScrollX.scrollY() + dy * (speed + 1));
    if (s.technicalState.value() > 0 && s.fuelTank.value() > 0) {
        s.truckX.setLeft(state::wrap32(static_cast<std::int64_t>(s.truckX.left()) + dx * speed));
        s.truckY.setTop(state::wrap32(static_cast<std::int64_t>(s.truckY.top()) + dy * speed));
        kilometry1Click(game);
    }
    vzithromadu1Click(game);
}

void Vlevo1Click(app::Game& game) { step(game, Direction::Left); }
void Vpravo1Click(app::Game& game) { step(game, Direction::Right); }
void Nahoru1Click(app::Game& game) { step(game, Direction::Up); }
void dol1Click(app::Game& game) { step(game, Direction::Down); }

void kilometry1Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.distanceMeter.add(static_cast<std::int64_t>(s.trailerLoadFactor.num()) +
                        s.vehicleSpeed.position());
    // The meter is capped, so at most one deduction happens in a step.
    for (int i = 0; i < 11; ++i) {
        if (s.distanceMeter.value() >= kMeterStep) {
            s.technicalState.add(-3);
            s.fuelTank.add(-2);
            s.distanceMeter.add(-kMeterStep);
        }
    }
    countTowardsFine(game);
    countTowardsRobbery(game);
}

void repairAndRefuel(app::Game& game)
{
    state::GameState& s = game.state();
    if (truckAt(game, kServiceStation) && s.money.num() >= 9 &&
        s.technicalState.value() < s.technicalState.max()) {
        s.technicalState.add(1);
        s.money.addNum(-9);
        s.statementRepairs.addNum(-9);
    }
    if (truckAt(game, kPetrolStation) && s.money.num() >= 11 &&
        s.fuelTank.value() < s.fuelTank.max()) {
        s.fuelTank.add(1);
        s.money.addNum(-11);
        s.statementFuel.addNum(-11);
    }
}

void Zobrazskryj1Click(app::Game& game)
{
    state::Picture& picture = game.state().truckPicture;
    picture.setVisible(!picture.visible());
}

void Button4Click(app::Game& game)
{
    const state::GameState& s = game.state();
    game.message("Osa X :" + state::formatNumber(s.truckX.left()) +
                 "Osa Y:" + state::formatNumber(s.truckY.top()));
}

void Button11Click(app::Game& game)
{
    std::string text;
    for (const std::string& line : game.state().positionsText.lines())
        text += (text.empty() ? "" : "\r") + line;
    game.message(text);
}

}  // namespace vehicle
