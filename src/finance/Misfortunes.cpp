#include "finance/Misfortunes.h"

#include "core/Game.h"
#include "state/FactoryState.h"
#include "state/VehicleState.h"

// The misfortunes themselves do not strike yet; their triggers already run.
namespace finance {

void prazdnanadrz1Click(core::Game&) {}
void rozbitautomobil1Click(core::Game&) {}
void vodavtovrn1Click(core::Game&) {}

void misfortuneTriggers(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.vehicle.fuelTank.value() == 0)
        prazdnanadrz1Click(game);
    if (s.vehicle.technicalState.value() == 0)
        rozbitautomobil1Click(game);
    if (s.factory.factoryWater.value() == 0) {
        game.playSound("Varovani.WAV");
        vodavtovrn1Click(game);
    }
}

}  // namespace finance
