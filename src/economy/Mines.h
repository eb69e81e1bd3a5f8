#pragma once

#include <array>
#include <string_view>

#include "state/MineState.h"

namespace core {
class Game;
}

namespace economy {

// One of the six sources on the map. Extraction adds P x B x E / 10000 of pure ore and a share
// of peat ore, where E is the mine's efficiency (the coal mine uses 100, the well the coal
// mine's power).
struct Mine {
    std::string_view name;
    state::Element state::MineState::*power;
    state::Element state::MineState::*baseOutput;
    state::Element state::MineState::*thirdFactor;  // nullptr: the constant 100
    state::Gauge state::MineState::*pureStore;
    state::Gauge state::MineState::*peatStore;
};

enum MineId { kCoalMine, kGoldMine, kSilverMine, kBauxiteMine, kIronMine, kWaterWell, kMineCount };

// In the order the mines extract.
inline constexpr std::array<Mine, kMineCount> kMines{{
    {"coal", &state::MineState::coalMinePower, &state::MineState::coalMineBaseOutput, nullptr,
     &state::MineState::coalMineStock, &state::MineState::coalMineStock},
    {"gold", &state::MineState::goldMinePower, &state::MineState::goldMineBaseOutput,
     &state::MineState::goldMineEfficiency, &state::MineState::goldMineStock,
     &state::MineState::goldPeatMineStock},
    {"silver", &state::MineState::silverMinePower, &state::MineState::silverMineBaseOutput,
     &state::MineState::silverMineEfficiency, &state::MineState::silverMineStock,
     &state::MineState::silverPeatMineStock},
    {"bauxite", &state::MineState::bauxiteMinePower, &state::MineState::bauxiteMineBaseOutput,
     &state::MineState::bauxiteMineEfficiency, &state::MineState::bauxiteMineStock,
     &state::MineState::bauxitePeatMineStock},
    {"iron", &state::MineState::ironMinePower, &state::MineState::ironMineBaseOutput,
     &state::MineState::ironMineEfficiency, &state::MineState::ironMineStock,
     &state::MineState::ironPeatMineStock},
    {"water", &state::MineState::wellEfficiency, &state::MineState::wellBaseOutput,
     &state::MineState::coalMinePower, &state::MineState::wellWater, &state::MineState::wellWater},
}};
static_assert(kMines.size() == kMineCount);

// Every 10 s: each mine, owned or not, adds its output to its stores.
void mineExtraction(core::Game& game);

// A click on a mine's name on the map buys it when its prerequisites are owned and the money
// suffices; the caption "Uhlí" buys the gold mine too.
void Label4Click(core::Game& game);  // gold, 17000 Kč: iron, bauxite and silver first
void Label5Click(core::Game& game);  // silver, 10000 Kč: bauxite and iron first
void Label6Click(core::Game& game);  // bauxite, 5000 Kč
void Label7Click(core::Game& game);  // iron, 2000 Kč

// The "+" beside a mine raises its separation efficiency by 10, up to 100.
void Button14Click(core::Game& game);  // gold, 5000 Kč
void Button15Click(core::Game& game);  // silver, 3500 Kč
void Button16Click(core::Game& game);  // bauxite, 3000 Kč
void Button17Click(core::Game& game);  // iron, 2500 Kč
void Button18Click(core::Game& game);  // the well, 6000 Kč

}  // namespace economy
