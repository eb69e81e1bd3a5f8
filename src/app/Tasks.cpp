#include "app/Tasks.h"

#include "app/Refresh.h"
#include "core/Game.h"
#include "economy/Letters.h"
#include "economy/Production.h"
#include "finance/Bankruptcy.h"
#include "finance/Calendar.h"
#include "finance/Misfortunes.h"
#include "state/CargoState.h"
#include "state/FactoryState.h"
#include "state/VehicleState.h"
#include "vehicle/Cargo.h"
#include "vehicle/Movement.h"
#include "vehicle/Trailers.h"

namespace app {

void Tim61Click(Game& game)
{
    showTrailerCapacity(game);
    vehicle::trailerSwap(game);
    showCargoAndStatement(game);
    showFactoryPictures(game);
    showMoneyMirrors(game);
    economy::gridElectricity(game);
    vehicle::repairAndRefuel(game);
}

void Tim11Click(Game& game)
{
    showCargoAndCounters(game);
    finance::bankrot1Click(game);
    carryEcoBonus(game);
    game.state().cargo.noStore.setValue(0);
    clearEmptyCargo(game);
    vehicle::loadingStep(game);
}

void Tim51Click(Game& game)
{
    showSpeedAndGauges(game);
    economy::exportRatings(game);
}

void Tim91Click(Game& game)
{
    economy::pipelinePumping(game);
    showTruckPicture(game);
}

void Tim21Click(Game& game)
{
    showCaptions(game);
    state::GameState& s = game.state();
    if (s.vehicle.fuelTank.value() == 0)
        finance::prazdnanadrz1Click(game);
    if (s.vehicle.technicalState.value() == 0)
        finance::rozbitautomobil1Click(game);
    if (s.factory.factoryWater.value() == 0) {
        game.playSound("Varovani.WAV");
        finance::vodavtovrn1Click(game);
    }
}

void Tim81Click(Game& game) { economy::factoryWaterUse(game); }

void Tim151Click(Game& game) { economy::Zpracovani1Click(game); }

void Tim31Click(Game& game)
{
    economy::zpravydolytov1Click(game);
    finance::Datum1Click(game);
    economy::mineExtraction(game);
}

void Tim141Click(Game& game) { economy::powerStationsProduce(game); }

void Timer3Task(Game& game) { economy::exportFrequencyDecay(game); }

}  // namespace app
