#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/FactoryState.h"

namespace core {
class Game;
}

namespace economy {

// One batch of the factory: what it takes and what it makes.
struct Recipe {
    state::Gauge state::FactoryState::*input;
    std::int32_t inputNeed;
    state::Gauge state::FactoryState::*output;
    std::int32_t outputAmount;
    std::int32_t water;
    std::int32_t slag;
    std::int32_t electricity;  // KWh
    std::int32_t coal;
};

// Mode 0 turns peat ores into pure ores, mode 1 pure ores into products; each in table order.
inline constexpr std::array<Recipe, 4> kPeatRecipes{{
    {&state::FactoryState::factoryGoldPeat, 5, &state::FactoryState::factoryGold, 4, 4, 2, 450, 0},
    {&state::FactoryState::factorySilverPeat, 5, &state::FactoryState::factorySilver, 4, 4, 2, 400,
     0},
    {&state::FactoryState::factoryBauxitePeat, 5, &state::FactoryState::factoryBauxite, 4, 6, 3,
     420, 0},
    {&state::FactoryState::factoryIronPeat, 5, &state::FactoryState::factoryIron, 3, 10, 5, 0, 5},
}};
inline constexpr std::array<Recipe, 4> kProductRecipes{{
    {&state::FactoryState::factoryGold, 5, &state::FactoryState::factoryGoldJewellery, 20, 3, 1,
     600, 0},
    {&state::FactoryState::factorySilver, 5, &state::FactoryState::factorySilverJewellery, 25, 4, 2,
     560, 0},
    {&state::FactoryState::factoryBauxite, 5, &state::FactoryState::factoryAluminium, 15, 5, 3, 740,
     0},
    {&state::FactoryState::factoryIron, 5, &state::FactoryState::factoryMetalProducts, 20, 6, 4,
     500, 7},
}};

// The production modes of the radio group "Výroba:".
enum ProductionMode { kPeatToOre = 0, kOreToProducts = 1, kStopped = 2 };

// Every 5 s: one processing cycle of at most five batches.
void Zpracovani1Click(core::Game& game);
// The production mode chosen on the factory panel, its index given as text.
void chooseProductionMode(core::Game& game, const std::string& index);
// Every PowerStationPeriod s: the power stations add their output.
void powerStationsProduce(core::Game& game);
// Every fast tick: the electricity connection keeps the factory at 99999 KWh or more.
void gridElectricity(core::Game& game);
// Every 5 s: the factory uses 0 to 24 units of water.
void factoryWaterUse(core::Game& game);
// Every 100 ms: with the water connection bought, the pipeline works (its caption turns white).
void openPipeline(core::Game& game);
// Every 200 ms with the water connection: five attempts to pipe a unit from the well.
void pipelinePumping(core::Game& game);

// The factory upgrades: water connection (also a click on "Voda:"), electricity connection,
// one power station.
void Button25Click(core::Game& game);
void Button26Click(core::Game& game);
void Button32Click(core::Game& game);

}  // namespace economy
