/*
 * Runs the factory. A click on the processing button works through batches of the current
 * production mode's recipes, and timed steps add electricity from power stations and the grid, use
 * and pump water, and open the pipeline. A batch draws input, water, electricity and coal and adds
 * output and slag, and work counted against a limit caps the batches per click. Shortfalls of coal
 * in a row switch the mode. The connection and power-station buttons buy upgrades through
 * finance::pay at prices from the upgrade price state.
 */
#include "economy/Factory.h"

#include "core/Game.h"
#include "finance/Booking.h"
#include "state/ExportState.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/UpgradePriceState.h"

namespace economy {
namespace {

constexpr int kRounds = 101;
constexpr std::int32_t kWorkPerBatch = 5;
constexpr std::int32_t kWorkLimit = 25;
constexpr std::int32_t kShortfallsToSwitch = 4;
constexpr std::int32_t kGridElectricity = 99999;

// One batch; the tests run in this order, and a batch that fails on coal alone counts as a
// shortfall.
void tryBatch(state::FactoryState& f, const Recipe& recipe)
{
    state::Gauge& input = f.*recipe.input;
    state::Gauge& output = f.*recipe.output;
    // Water must exceed recipe.water, output plus the new amount must not pass its maximum, and
    // slag must leave room for recipe.slag. The 64-bit sums keep gauges near the 32-bit limit from
    // overflowing inside the tests.
    if (f.processingAmount >= f.processingLimit || f.factoryWater.value() <= recipe.water ||
        input.value() < recipe.inputNeed ||
        static_cast<std::int64_t>(output.value()) + recipe.outputAmount > output.max() ||
        f.factorySlag.value() > static_cast<std::int64_t>(f.factorySlag.max()) - recipe.slag ||
        f.factoryElectricity.num() < recipe.electricity)
        return;
    // A successful batch resets the count below, so only consecutive shortfalls add up to the four
    // that switch the mode.
    if (f.factoryCoal.value() < recipe.coal) {
        f.processingShortfallCount =
            state::wrap32(static_cast<std::int64_t>(f.processingShortfallCount) + 1);
        return;
    }
    // With 5 work per batch and a limit of 25, a click makes at most five batches in all, across
    // both modes, whatever the rounds and recipes.
    f.processingAmount =
        state::wrap32(static_cast<std::int64_t>(f.processingAmount) + kWorkPerBatch);
    input.add(-recipe.inputNeed);
    f.factoryWater.add(-recipe.water);
    output.add(recipe.outputAmount);
    f.factorySlag.add(recipe.slag);
    f.factoryElectricity.addNum(-recipe.electricity);
    f.factoryCoal.add(-recipe.coal);
    f.processingShortfallCount = 0;
}

template <std::size_t N>
void runRounds(state::FactoryState& f, const std::array<Recipe, N>& recipes)
{
    // processingStep is the loop counter itself and is left at 101 afterwards. Each round tries
    // every recipe in array order.
    for (f.processingStep = 0; f.processingStep < kRounds; ++f.processingStep)
        for (const Recipe& recipe : recipes)
            tryBatch(f, recipe);
}

void buyConnection(core::Game& game, state::Element& button, const state::Element& price)
{
    state::GameState& s = game.state();
    // A connection already bought reads nothing, not even a damaged price.
    if (!button.is("1"))
        return;
    const std::int32_t cost = price.num();
    // With too little money nothing is bought and the caption stays "1".
    if (s.finance.money.num() < cost)
        return;
    // The caption "0" marks a bought connection; the test above then refuses it, and the grid and
    // pipeline steps read it.
    button.setCaption("0");
    finance::pay(s, finance::StatementLine::NecessaryExpenses, cost);
}

}  // namespace

void Zpracovani1Click(core::Game& game)
{
    state::FactoryState& f = game.state().factory;
    // The lamp is red while the batches run and dark red afterwards.
    f.factoryLamp.setFontColour(state::kRed);
    f.processingShortfallCount = 0;
    f.processingAmount = 0;
    f.processingLimit = kWorkLimit;
    f.processingStep = 0;
    if (f.productionMode.index() == kPeatToOre) {
        runRounds(f, kPeatRecipes);
        // The shortfall count is not reset between the modes. If ore mode then completes no batch,
        // the count left from peat mode switches it straight back to peat.
        if (f.productionMode.index() == kPeatToOre &&
            f.processingShortfallCount >= kShortfallsToSwitch) {
            f.processingFlag = 0;
            f.productionMode.setIndex(kOreToProducts);
        }
    }
    if (f.productionMode.index() == kOreToProducts) {
        runRounds(f, kProductRecipes);
        if (f.productionMode.index() == kOreToProducts &&
            f.processingShortfallCount >= kShortfallsToSwitch)
            f.productionMode.setIndex(kPeatToOre);
    }
    f.factoryLamp.setFontColour(state::kDarkRed);
}

void powerStationsProduce(core::Game& game)
{
    state::FactoryState& f = game.state().factory;
    // Output times the station count is formed in 64 bits before it is added.
    f.factoryElectricity.addNum(static_cast<std::int64_t>(f.powerStationOutput.num()) *
                                f.powerStationCount.num());
}

void gridElectricity(core::Game& game)
{
    state::FactoryState& f = game.state().factory;
    // A bought grid connection tops the electricity up to 99999 but never lowers a larger stock.
    if (f.electricityConnectionButton.is("0") && f.factoryElectricity.num() < kGridElectricity)
        f.factoryElectricity.setNum(kGridElectricity);
}

void factoryWaterUse(core::Game& game)
{
    game.state().factory.factoryWater.add(-game.random()(25));
}

void openPipeline(core::Game& game)
{
    state::FactoryState& f = game.state().factory;
    if (f.waterConnectionButton.is("0"))
        f.pipelineActive.setFontColour(state::kWhite);
}

void pipelinePumping(core::Game& game)
{
    state::GameState& s = game.state();
    // The white "Voda:" caption beside the factory is the working pipeline.
    if (s.factory.pipelineActive.fontColour() != state::kWhite)
        return;
    // Moves at most five units per run. A full factory tank or an empty well skips the remaining
    // attempts, and each unit moved raises the water export frequency by random(20).
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (s.factory.factoryWater.value() >= s.factory.factoryWater.max() ||
            s.mines.wellWater.value() <= 0)
            continue;
        s.factory.factoryWater.add(1);
        s.mines.wellWater.add(-1);
        s.exports.waterExportFrequency.add(game.random()(20));
    }
}

void Button25Click(core::Game& game)
{
    state::FactoryState& f = game.state().factory;
    // The caption is read before buying, so the pipeline opens only on the click that buys the
    // connection.
    const bool offered = f.waterConnectionButton.is("1");
    buyConnection(game, f.waterConnectionButton, game.state().upgradePrices.waterConnectionPrice);
    if (offered && f.waterConnectionButton.is("0"))
        f.pipelineActive.setFontColour(state::kWhite);
}

void Button26Click(core::Game& game)
{
    state::GameState& s = game.state();
    buyConnection(game, s.factory.electricityConnectionButton,
                  s.upgradePrices.electricityConnectionPrice);
}

void Button32Click(core::Game& game)
{
    state::GameState& s = game.state();
    // Nothing happens without a station left to build or the money for it. Otherwise one station
    // moves from left to built and is paid for.
    if (s.factory.powerStationsLeft.num() < 1)
        return;
    const std::int32_t cost = s.upgradePrices.powerStationPrice.num();
    if (s.finance.money.num() < cost)
        return;
    s.factory.powerStationsLeft.addNum(-1);
    finance::pay(s, finance::StatementLine::NecessaryExpenses, cost);
    s.factory.powerStationCount.addNum(1);
}

void chooseProductionMode(core::Game& game, const std::string& index)
{
    game.state().factory.productionMode.setIndex(state::parseNumber(index));
}

}  // namespace economy
