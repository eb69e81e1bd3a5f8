#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "core/GameSpeed.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

std::size_t linesEqualTo(const state::GameState& s, const std::string& text)
{
    const auto& lines = s.messages.messageLog.lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace

// Ten minutes of game time, played at speed 10 in one minute of the clock, with every ore mine
// owned and the factory working through its stores while the truck stands still. Timer1 ticks
// every 100 ms: 600 ticks, so 60 extraction and notice passes (one every 10 ticks, the notices
// first) and 120 processing cycles (ticks 5, 10, ...; at a tick of both, the notices come first).
// Sixty passes are sixty calendar days, from 1 January to 1 March; the month counter of the
// quarterly mine event starts at 0 so that no event changes a mine's power within the run. Money
// is not checked: month changes and taxes may move it.
TEST(MinesAndFactoryPlay, TenGameMinutesAtSpeedTen)
{
    TestGame t;
    core::Game& game = t.game();
    state::GameState& s = t.state();
    app::startUp(game);
    app::beginPlay(game);
    s.finance.money.setNum(100000);
    for (const char* mine : {"Label6", "Label5", "Label4"})
        ASSERT_TRUE(app::clickElement(game, mine)) << mine;
    ASSERT_EQ(s.mines.goldMineOwned.fontColour(), state::kBlue);
    s.clock.quarterMonthCounter = 0;
    s.mines.ironMineStock.setValue(1800);
    state::FactoryState& f = s.factory;
    f.factoryIronPeat.setValue(50);
    f.factoryCoal.setValue(15);
    f.factoryGold.setValue(50);
    f.factoryElectricity.setNum(10000);
    // A large tank: the random use of water (0..24 every 5 ticks) can never bring it near 200,
    // where the factory would write about its water.
    f.factoryWater.setMax(4000);
    f.factoryWater.setValue(4000);
    for (int press = 0; press < 3; ++press)
        core::Label240Click(game);
    ASSERT_EQ(s.clock.timeSpeed.caption(), "10");

    app::TickScheduler scheduler;
    scheduler.advanceTo(game, 0);
    std::int32_t lowestWater = f.factoryWater.value();
    for (std::int64_t ms = 1; ms <= 60'000; ++ms) {
        scheduler.advanceTo(game, ms * 1000);
        lowestWater = std::min(lowestWater, f.factoryWater.value());
    }
    EXPECT_EQ(scheduler.delivered().timer1, 600);
    EXPECT_EQ(scheduler.delivered().timer2, 60'000);

    // Extraction per pass at power 100 (pure + peat): coal 20, gold 1 + 0, silver 1 + 1,
    // bauxite 4 + 3, iron 8 + 4, well 16 + 9; sixty passes, clamped at each store's maximum.
    EXPECT_EQ(s.mines.coalMineStock.value(), 300 + 60 * 20);
    EXPECT_EQ(s.mines.goldMineStock.value(), 10 + 60 * 1);
    EXPECT_EQ(s.mines.goldPeatMineStock.value(), 20);
    EXPECT_EQ(s.mines.silverMineStock.value(), 12 + 60 * 1);
    EXPECT_EQ(s.mines.silverPeatMineStock.value(), 27 + 60 * 1);
    EXPECT_EQ(s.mines.bauxiteMineStock.value(), 13 + 60 * 4);
    EXPECT_EQ(s.mines.bauxitePeatMineStock.value(), 100 + 60 * 3);
    EXPECT_EQ(s.mines.ironMineStock.value(), 2000);  // 1800 + 8 x 25 fills it
    EXPECT_EQ(s.mines.ironPeatMineStock.value(), 500 + 60 * 4);
    EXPECT_EQ(s.mines.wellWater.value(), 1000);  // 50 + 25 x 38 fills it

    // Cycle 1, mode 0: iron peat makes three batches (15 coal), the fourth and every later round
    // lacks only coal, so the cycle switches to mode 1 and makes two gold jewellery batches before
    // the cycle's work (25) is done. Cycle 2: five gold batches. Cycle 3: three gold batches, then
    // metallurgical products lack only coal for 99 rounds, back to mode 0. From cycle 4 on, each
    // cycle switches to mode 1 and back without making anything.
    EXPECT_EQ(f.factoryIronPeat.value(), 50 - 3 * 5);
    EXPECT_EQ(f.factoryIron.value(), 3 * 3);
    EXPECT_EQ(f.factoryCoal.value(), 0);
    EXPECT_EQ(f.factoryGold.value(), 50 - 10 * 5);
    EXPECT_EQ(f.factoryGoldJewellery.value(), 10 * 20);
    EXPECT_EQ(f.factorySlag.value(), 3 * 5 + 10 * 1);
    EXPECT_EQ(f.factoryElectricity.num(), 10000 - 10 * 600);
    EXPECT_EQ(f.factoryMetalProducts.value(), 0);
    EXPECT_EQ(f.productionMode.index(), 0);
    // Water: 3 x 10 + 10 x 3 for the batches, and 120 random uses of 0..24.
    EXPECT_LE(f.factoryWater.value(), 4000 - 60);
    EXPECT_GE(lowestWater, 4000 - 60 - 120 * 24);

    // Mine letters every third pass (3, 6, ... 60), written before that pass's extraction:
    // iron above 1840 from pass 7 (1800 + 8 x 6), so passes 9 ... 60; the well above 920 from
    // pass 36 (50 + 25 x 35), so passes 36 ... 60; the factory's coal, empty from cycle 1, at all
    // twenty.
    EXPECT_EQ(linesEqualTo(s, "Věc: Plný sklad železa"), 18u);
    EXPECT_EQ(linesEqualTo(s, "Věc: Plný sklad vody"), 9u);
    EXPECT_EQ(linesEqualTo(s, "Věc: Prázdný sklad uhlí"), 20u);
    EXPECT_EQ(linesEqualTo(s, "Věc: Plný sklad Uhlí"), 0u);
    // Factory letters every pass: the stores of silver and bauxite and the peat gold stay below 5;
    // the pure gold from pass 2 on (pass 1 follows cycle 1 alone, with 40 left).
    for (const char* empty :
         {"rašelinného zlata", "rašelinného stříbra", "stříbra", "rašelinného bauxitu", "bauxitu"})
        EXPECT_EQ(linesEqualTo(s, std::string("Věc: Prázdný sklad ") + empty), 60u) << empty;
    EXPECT_EQ(linesEqualTo(s, "Věc: Prázdný sklad zlata"), 59u);
    EXPECT_EQ(linesEqualTo(s, "Věc: Prázdný sklad rašelinného železa"), 0u);
    EXPECT_EQ(linesEqualTo(s, "Věc: Prázdný sklad železa"), 0u);
    EXPECT_EQ(linesEqualTo(s, "Věc: Docházející zásoby vody"), 0u);
    EXPECT_GE(s.messages.messageLog.count("<>"), 18u + 9 + 20 + 5 * 60 + 59);
}
