#include "economy/StockView.h"

#include <array>

#include "core/Game.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"
#include "state/StocksViewState.h"
#include "state/ViewState.h"

namespace economy {
namespace {

using SV = state::StocksViewState;

// What a row of the stocks tab shows at the mines and at the factory; a row without a mine's
// store reads "Net." at the mines, and the water row is written with the water group.
struct StockRow {
    state::Element SV::*figure;
    state::Element SV::*unit;
    state::Element SV::*name;
    const state::Gauge* (*atMine)(state::GameState&);
    const state::Gauge* (*atFactory)(state::GameState&);
};

#define STORE(group, member)                                                                       \
    [](state::GameState& s) -> const state::Gauge* { return &s.group.member; }
#define NONE [](state::GameState&) -> const state::Gauge* { return nullptr; }
#define ROW(row) &SV::row##StockFigure, &SV::row##StockUnit, &SV::row##StockName

constexpr std::array<StockRow, 15> kRows{{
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

constexpr int kAtFactory = 1;
constexpr int kMinesIcon = 1;
constexpr int kFactoryIcon = 14;
constexpr std::int32_t kLowWater = 100;

}  // namespace

void colourStockRows(core::Game& game)
{
    state::GameState& s = game.state();
    for (const StockRow& row : kRows) {
        const state::Element& figure = s.stocks.*row.figure;
        state::Colour colour = state::kBlack;
        if (figure.is("0"))
            colour = state::kRed;
        else if (figure.is("Net."))
            colour = s.settings.stockViewAll.checked() ? state::kRed : state::kButtonFace;
        for (state::Element SV::*label : {row.figure, row.unit, row.name})
            (s.stocks.*label).setFontColour(colour);
    }
}

void showStockFigures(core::Game& game)
{
    state::GameState& s = game.state();
    const bool atFactory = s.settings.stockView.index() == kAtFactory;
    s.view.stocksTab.setImageIndex(atFactory ? kFactoryIcon : kMinesIcon);
    for (const StockRow& row : kRows) {
        if (row.atFactory(s) == nullptr)
            continue;
        const state::Gauge* store = atFactory ? row.atFactory(s) : row.atMine(s);
        state::Element& figure = s.stocks.*row.figure;
        if (store)
            figure.setNum(store->value());
        else
            figure.setCaption("Net.");
    }
}

void showWaterStocks(core::Game& game)
{
    state::GameState& s = game.state();
    s.stocks.factoryWaterFigure.setNum(s.factory.factoryWater.value());
    s.stocks.waterStockFigure.setNum(s.mines.wellWater.value());
    const bool low = s.factory.factoryWater.value() < kLowWater;
    s.stocks.factoryWaterFigure.setFontColour(low ? state::kRed : state::kBlack);
    s.factory.factoryWater.setVisible(low);
    s.factory.pipelineActive.setVisible(low);
}

}  // namespace economy
