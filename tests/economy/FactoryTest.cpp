#include <gtest/gtest.h>

#include "economy/Factory.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/UpgradePriceState.h"
#include "support/TestGame.h"

using namespace economy;

namespace {

// A factory with plenty of everything but what a test takes away.
void stock(state::FactoryState& f)
{
    for (state::Gauge* g :
         {&f.factoryGoldPeat, &f.factorySilverPeat, &f.factoryBauxitePeat, &f.factoryIronPeat,
          &f.factoryGold, &f.factorySilver, &f.factoryBauxite, &f.factoryIron, &f.factoryCoal})
        g->setValue(100);
    f.factoryElectricity.setCaption("100000");
}

}  // namespace

// Five batches at most per cycle, in table order, each taking and making its recipe's amounts.
TEST(Factory, ACycleMakesAtMostFiveBatches)
{
    testing_support::TestGame t;
    state::FactoryState& f = t.state().factory;
    stock(f);
    Zpracovani1Click(t.game());
    // Round one: gold, silver, bauxite, iron; round two: gold. Then the work limit stops it.
    EXPECT_EQ(f.factoryGold.value(), 100 + 8);
    EXPECT_EQ(f.factorySilver.value(), 104);
    EXPECT_EQ(f.factoryBauxite.value(), 104);
    EXPECT_EQ(f.factoryIron.value(), 103);
    EXPECT_EQ(f.factoryGoldPeat.value(), 90);
    EXPECT_EQ(f.factoryWater.value(), 1000 - 4 - 4 - 6 - 10 - 4);
    EXPECT_EQ(f.factorySlag.value(), 2 + 2 + 3 + 5 + 2);
    EXPECT_EQ(f.factoryElectricity.caption(), std::to_string(100000 - 450 * 2 - 400 - 420));
    EXPECT_EQ(f.factoryCoal.value(), 95);
    EXPECT_EQ(f.processingAmount, 25);
    EXPECT_EQ(f.processingStep, 101);
    EXPECT_EQ(f.factoryLamp.fontColour(), state::kDarkRed);
}

// Water exactly the need is not enough; the test is strictly greater.
TEST(Factory, WaterExactlyTheNeedRunsNothing)
{
    testing_support::TestGame t;
    state::FactoryState& f = t.state().factory;
    stock(f);
    f.productionMode.setIndex(kOreToProducts);
    f.factoryWater.setValue(3);
    Zpracovani1Click(t.game());
    EXPECT_EQ(f.factoryGold.value(), 100);
    EXPECT_EQ(f.processingAmount, 0);
}

// With no coal, mode 0 fails on the iron recipe alone, switches to mode 1 within the cycle with
// the shortfalls carried on, and, as mode 1 needs coal for its iron too and nothing else is
// there, the cycle ends back in mode 0.
TEST(Factory, ShortOfCoalTheModeSwitchesWithinTheCycleAndBack)
{
    testing_support::TestGame t;
    state::FactoryState& f = t.state().factory;
    f.factoryIronPeat.setValue(100);
    f.factoryIron.setValue(100);
    f.factoryElectricity.setCaption("100000");
    f.processingFlag = 7;
    Zpracovani1Click(t.game());
    EXPECT_EQ(f.processingFlag, 0);
    EXPECT_EQ(f.productionMode.index(), kPeatToOre);
    EXPECT_EQ(f.processingShortfallCount, 101 + 101);
    EXPECT_EQ(f.factoryMetalProducts.value(), 0);

    // A jewellery batch in mode 1 resets the count, but the iron recipe fails on coal in each of
    // the 101 rounds after it, so the cycle still ends back in mode 0.
    f.factoryGold.setValue(5);
    Zpracovani1Click(t.game());
    EXPECT_EQ(f.factoryGoldJewellery.value(), 20);
    EXPECT_EQ(f.processingShortfallCount, 101);
    EXPECT_EQ(f.productionMode.index(), kPeatToOre);
}

// A sixth batch fails at the first test and leaves the shortfall counter alone.
TEST(Factory, AfterFiveBatchesTheShortfallCounterRests)
{
    testing_support::TestGame t;
    state::FactoryState& f = t.state().factory;
    f.factoryGoldPeat.setValue(100);
    f.factoryIronPeat.setValue(100);
    f.factoryElectricity.setCaption("100000");
    Zpracovani1Click(t.game());
    // Gold succeeds five times; iron fails on coal in the rounds before and between.
    EXPECT_EQ(f.factoryGold.value(), 20);
    EXPECT_EQ(f.processingShortfallCount, 0);
    EXPECT_EQ(f.productionMode.index(), kPeatToOre);
}

TEST(Factory, UpgradesAndElectricity)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    state::FactoryState& f = s.factory;
    s.finance.money.setCaption(s.upgradePrices.waterConnectionPrice.caption());
    Button25Click(t.game());
    EXPECT_EQ(f.waterConnectionButton.caption(), "0");
    EXPECT_EQ(f.pipelineActive.fontColour(), state::kWhite);
    EXPECT_EQ(s.finance.money.caption(), "0");

    f.factoryWater.setValue(990);
    s.mines.wellWater.setValue(3);
    pipelinePumping(t.game());
    EXPECT_EQ(f.factoryWater.value(), 993);
    EXPECT_EQ(s.mines.wellWater.value(), 0);

    s.finance.money.setCaption("60000");
    Button32Click(t.game());
    Button32Click(t.game());
    EXPECT_EQ(f.powerStationCount.caption(), "1");
    EXPECT_EQ(f.powerStationsLeft.caption(), "0");
    EXPECT_EQ(s.finance.money.caption(), "30000");
    powerStationsProduce(t.game());
    EXPECT_EQ(f.factoryElectricity.caption(), "2700");

    gridElectricity(t.game());
    EXPECT_EQ(f.factoryElectricity.caption(), "2700");
    f.electricityConnectionButton.setCaption("0");
    gridElectricity(t.game());
    EXPECT_EQ(f.factoryElectricity.caption(), "99999");
}
