#include <gtest/gtest.h>

#include <utility>

#include "economy/StockView.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"
#include "state/StocksViewState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using namespace economy;

// The figures follow the stock view; the colours follow the figures of the run before, so a
// row turns red one run after its figure became 0, and "Net." rows vanish unless "Vše" is ticked.
TEST(StockView, FiguresFollowTheViewAndColoursLagOneRun)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    s.mines.goldMineStock.setValue(0);
    showStockFigures(t.game());
    EXPECT_EQ(s.stocks.goldStockFigure.caption(), "0");
    EXPECT_EQ(s.stocks.ironStockFigure.caption(), "30");
    EXPECT_EQ(s.stocks.slagStockFigure.caption(), "Net.");
    EXPECT_EQ(s.view.stocksTab.imageIndex(), 1);
    colourStockRows(t.game());
    EXPECT_EQ(s.stocks.goldStockName.fontColour(), state::kRed);
    EXPECT_EQ(s.stocks.ironStockUnit.fontColour(), state::kBlack);
    EXPECT_EQ(s.stocks.slagStockFigure.fontColour(), state::kRed);
    s.settings.stockViewAll.setChecked(false);
    colourStockRows(t.game());
    EXPECT_EQ(s.stocks.slagStockFigure.fontColour(), state::kButtonFace);

    s.settings.stockView.setIndex(1);
    s.factory.factorySlag.setValue(12);
    showStockFigures(t.game());
    EXPECT_EQ(s.stocks.slagStockFigure.caption(), "12");
    EXPECT_EQ(s.stocks.ironStockFigure.caption(), "0");
    EXPECT_EQ(s.view.stocksTab.imageIndex(), 14);
}

// The water figures are written every run; below 100 the factory's figures turn red and the map
// shows the factory's water gauge and "Voda:", from 100 on the figures are black and both hide.
TEST(StockView, FactoryWaterWarningBelowAHundred)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    showWaterStocks(t.game());
    EXPECT_EQ(s.stocks.factoryWaterFigure.caption(), "1000");
    EXPECT_EQ(s.stocks.waterStockFigure.caption(), "50");
    const state::Element* labels[] = {&s.stocks.factoryWaterFigure, &s.stocks.factoryWaterUnit,
                                      &s.stocks.factoryWaterName};
    for (const auto& [water, low] :
         {std::pair{99, true}, std::pair{100, false}, std::pair{0, true}, std::pair{1000, false}}) {
        s.factory.factoryWater.setValue(water);
        showFactoryWaterWarning(t.game());
        EXPECT_EQ(s.factory.factoryWater.visible(), low) << water;
        EXPECT_EQ(s.factory.pipelineActive.visible(), low) << water;
        for (const state::Element* label : labels)
            EXPECT_EQ(label->fontColour(), low ? state::kRed : state::kBlack)
                << label->name() << " at " << water;
    }
}
