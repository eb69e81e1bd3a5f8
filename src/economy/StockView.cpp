/*
 * Fills the stocks tab from the game state: each row's figure from a mine store or a factory store
 * according to the chosen view, the colours of each row's three labels, the two water figures, and
 * the factory's low-water warning. The functions share only the game state; colourStockRows reads
 * the captions that showStockFigures and showWaterStocks left behind, and showStockFigures reads
 * the view index that chooseStockView stores.
 */
#include "economy/StockView.h"

#include "core/Game.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/SettingsState.h"
#include "state/StocksViewState.h"
#include "state/ViewState.h"

namespace economy {
namespace {

// The stockView index of the factory view; every other index shows the mines.
constexpr int kAtFactory = 1;
constexpr int kMinesIcon = 1;
constexpr int kFactoryIcon = 14;
constexpr std::int32_t kLowWater = 100;

}  // namespace

void colourStockRows(core::Game& game)
{
    state::GameState& s = game.state();
    for (const StockRow& row : kStockRows) {
        const state::Element& figure = s.stocks.*row.figure;
        state::Colour colour = state::kBlack;
        // The colour follows the figure's caption, so a store at zero turns its row red, and any
        // other number leaves the row black.
        if (figure.is("0"))
            colour = state::kRed;
        else if (figure.is("Net."))
            colour = s.settings.stockViewAll.checked() ? state::kRed : state::kButtonFace;
        for (state::Element state::StocksViewState::*label : {row.figure, row.unit, row.name})
            (s.stocks.*label).setFontColour(colour);
    }
}

void showStockFigures(core::Game& game)
{
    state::GameState& s = game.state();
    const bool atFactory = s.settings.stockView.index() == kAtFactory;
    s.view.stocksTab.setImageIndex(atFactory ? kFactoryIcon : kMinesIcon);
    for (const StockRow& row : kStockRows) {
        // Only the water row has no factory store, so it is skipped here and keeps what
        // showWaterStocks wrote.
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
}

void showFactoryWaterWarning(core::Game& game)
{
    state::GameState& s = game.state();
    const bool low = s.factory.factoryWater.value() < kLowWater;
    for (state::Element* label :
         {&s.stocks.factoryWaterFigure, &s.stocks.factoryWaterUnit, &s.stocks.factoryWaterName})
        label->setFontColour(low ? state::kRed : state::kBlack);
    s.factory.factoryWater.setVisible(low);
    s.factory.pipelineActive.setVisible(low);
}

void chooseStockView(core::Game& game, const std::string& index)
{
    game.state().settings.stockView.setIndex(state::parseNumber(index));
}

}  // namespace economy
