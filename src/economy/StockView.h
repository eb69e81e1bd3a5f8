#pragma once

#include <array>
#include <string>

#include "state/FactoryState.h"
#include "state/GameState.h"
#include "state/MineState.h"
#include "state/StocksViewState.h"

namespace core {
class Game;
}

namespace economy {

// What a row of the stocks tab shows at the mines and at the factory; a row without a mine's
// store reads "Net." at the mines, and the water row is written with the water group.
struct StockRow {
    state::Element state::StocksViewState::*figure;
    state::Element state::StocksViewState::*unit;
    state::Element state::StocksViewState::*name;
    const state::Gauge* (*atMine)(state::GameState&);
    const state::Gauge* (*atFactory)(state::GameState&);
};

#define STORE(group, member)                                                                       \
    [](state::GameState& s) -> const state::Gauge* { return &s.group.member; }
#define NONE [](state::GameState&) -> const state::Gauge* { return nullptr; }
#define ROW(row)                                                                                   \
    &state::StocksViewState::row##StockFigure, &state::StocksViewState::row##StockUnit,            \
        &state::StocksViewState::row##StockName

inline constexpr std::array<StockRow, 15> kStockRows{{
    {ROW(water), NONE, NONE},
    {ROW(gold), STORE(mines, goldMineStock), STORE(factory, factoryGold)},
    {ROW(silver), STORE(mines, silverMineStock), STORE(factory, factorySilver)},
    {ROW(bauxite), STORE(mines, bauxiteMineStock), STORE(factory, factoryBauxite)},
    {ROW(iron), STORE(mines, ironMineStock), STORE(factory, factoryIron)},
    {ROW(goldPeat), STORE(mines, goldPeatMineStock), STORE(factory, factoryGoldPeat)},
    {ROW(silverPeat), STORE(mines, silverPeatMineStock), STORE(factory, factorySilverPeat)},
    {ROW(bauxitePeat), STORE(mines, bauxitePeatMineStock), STORE(factory, factoryBauxitePeat)},
    {ROW(ironPeat), STORE(mines, ironPeatMineStock), STORE(factory, factoryIronPeat)},
    {ROW(goldJewellery), NONE, STORE(factory, factoryGoldJewellery)},
    {ROW(silverJewellery), NONE, STORE(factory, factorySilverJewellery)},
    {ROW(aluminium), NONE, STORE(factory, factoryAluminium)},
    {ROW(metalProducts), NONE, STORE(factory, factoryMetalProducts)},
    {ROW(coal), STORE(mines, coalMineStock), STORE(factory, factoryCoal)},
    {ROW(slag), NONE, STORE(factory, factorySlag)},
}};

#undef STORE
#undef NONE
#undef ROW

// The stock view chosen on the stocks tab, "v dolech" or "v továrně", its index given as text.
void chooseStockView(core::Game& game, const std::string& index);

// Every 100 ms, the stocks tab and the water on the map:
void colourStockRows(core::Game& game);   // rows by the figures the last run wrote
void showStockFigures(core::Game& game);  // the figures of the mines or of the factory
void showWaterStocks(core::Game& game);   // the water figures of the well and the factory
// The factory's water figures turn red, and the map's water gauge with its "Voda:" caption shows,
// while the factory holds less than 100.
void showFactoryWaterWarning(core::Game& game);

}  // namespace economy
