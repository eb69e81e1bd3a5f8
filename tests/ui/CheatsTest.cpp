/*
 * Drives the cheat window's TForm3 buttons in games without data and checks the state each button
 * changes. The tests cover the Ctrl+N reveal, additions capped at gauge maxima, money wrapping at
 * 32 bits, mine purchases, taxes and fees, clock jumps, factory connections, export records, truck
 * capacity and the unlocked price list. Each test builds its own TestGame, so no values carry over
 * between tests. Only the first test opens the window before clicking; the others click its
 * buttons directly through the helper.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "state/CargoState.h"
#include "state/CheatState.h"
#include "state/ClockState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/PriceListState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"
#include "ui/PriceList.h"
#include "ui/Tabs.h"
#include "vehicle/MapPlaces.h"
#include "vehicle/Trailers.h"

using testing_support::TestGame;

namespace {

// A fatal assertion in a void helper returns only from the helper, so the test continues after a
// failed click; the message names the button.
void cheat(TestGame& t, const char* button)
{
    ASSERT_TRUE(app::clickElement(t.game(), std::string("TForm3.") + button)) << button;
}

}  // namespace

// Ctrl+N reveals the tab "Náhody" with both counters and the button "Podvody", which opens the
// cheat window; "Opustit podvodníka" closes it. Before Ctrl+N the button does nothing.
TEST(Cheats, CtrlNRevealsTheCheatsOnANewGame)
{
    TestGame t(false);
    auto& s = t.state();
    // Before Ctrl+N, the "Podvody" button must neither open the cheat window nor reveal the tab.
    app::clickElement(t.game(), "Button13");
    EXPECT_FALSE(s.cheats.cheatWindow.visible());
    EXPECT_FALSE(s.view.chanceTab.visible());

    ASSERT_TRUE(app::pressKey(t.game(), "Ctrl+N"));
    EXPECT_TRUE(s.view.chanceTab.visible());
    EXPECT_TRUE(s.view.fineCounterGroup.visible());
    EXPECT_TRUE(s.view.robberyCounterText.visible());
    EXPECT_TRUE(s.view.cheatButton.visible());
    // Ctrl+N also switches the tab control to the information tab.
    EXPECT_EQ(s.view.pageControl.activeIndex(), ui::kInformationTab);

    app::clickElement(t.game(), "Button13");
    EXPECT_TRUE(s.cheats.cheatWindow.visible());
    // TForm3.Button1 closes the cheat window and brings the main window back.
    cheat(t, "Button1");
    EXPECT_FALSE(s.cheats.cheatWindow.visible());
    EXPECT_TRUE(s.priceList.mainWindow.visible());
}

// Additions stop at the maximum; a larger tank and engine let them go further. Money wraps
// around like every number of the game.
TEST(Cheats, AdditionsStopAtTheMaximum)
{
    TestGame t(false);
    auto& s = t.state();
    // The tank starts at its maximum of 6000. Button4 adds 1000 to the technical state, 100 to
    // 1100. After Button8 raises the maxima to 20000 and 15000, Button5 takes the full tank from
    // 6000 to 7000.
    cheat(t, "Button5");
    EXPECT_EQ(s.vehicle.fuelTank.value(), 6000) << "a full tank stays full";
    s.vehicle.fuelTank.setValue(5500);
    s.vehicle.technicalState.setValue(100);
    cheat(t, "Button5");
    cheat(t, "Button4");
    EXPECT_EQ(s.vehicle.fuelTank.value(), 6000);
    EXPECT_EQ(s.vehicle.technicalState.value(), 1100);
    cheat(t, "Button8");
    cheat(t, "Button5");
    EXPECT_EQ(s.vehicle.fuelTank.max(), 20000);
    EXPECT_EQ(s.vehicle.technicalState.max(), 15000);
    EXPECT_EQ(s.vehicle.fuelTank.value(), 7000);

    // Gold stock at 1450 ends at 1500 after the mine additions, not beyond.
    s.mines.goldMineStock.setValue(1450);
    cheat(t, "Button9");
    cheat(t, "Button14");
    cheat(t, "Button20");
    EXPECT_EQ(s.mines.goldMineStock.value(), 1500);
    EXPECT_EQ(s.mines.wellWater.value(), 100);
    EXPECT_EQ(s.mines.coalMineStock.value(), 400);

    cheat(t, "Button2");
    EXPECT_EQ(s.finance.money.caption(), "1000");
    // 2147483000+1000=2147484000, which is 353 past the 32-bit maximum and wraps to
    // 2147484000-4294967296=-2147483296.
    s.finance.money.setCaption("2147483000");
    cheat(t, "Button2");
    EXPECT_EQ(s.finance.money.caption(), "-2147483296");
    cheat(t, "Button3");
    // Button3 raises the speed slider's maximum to 50.
    EXPECT_EQ(s.vehicle.speedSlider.max(), 50);
}

// "Kup všechny doly" makes the four metal mines the company's, so the truck loads at each.
TEST(Cheats, AllMinesBoughtLoadEverywhere)
{
    TestGame t(false);
    auto& s = t.state();
    // After the mines are bought, the test grants all four carry permissions itself so that
    // loading depends only on ownership.
    cheat(t, "Button6");
    for (state::Element* e : {&s.vehicle.canCarryGold, &s.vehicle.canCarrySilver,
                              &s.vehicle.canCarryBauxite, &s.vehicle.canCarryIron})
        e->setCaption("Ano");
    app::pressKey(t.game(), "R");
    const struct {
        vehicle::PlaceId place;
        state::Gauge& stock;
    } mines[] = {{vehicle::kGoldMine, s.mines.goldMineStock},
                 {vehicle::kSilverMine, s.mines.silverMineStock},
                 {vehicle::kBauxiteMine, s.mines.bauxiteMineStock},
                 {vehicle::kIronMine, s.mines.ironMineStock}};
    for (const auto& mine : mines) {
        // Only the gold mine's ownership marker is checked, on every round.
        EXPECT_EQ(s.mines.goldMineOwned.fontColour(), state::kBlue);
        // Resetting the load, its colour, source store and source name makes each mine start from
        // the same empty truck. Placing the truck at the mine's map point then lets the timer step
        // load exactly one unit from that mine's stock.
        s.cargo.truckLoad.setValue(0);
        s.cargo.truckLoad.setColour(state::kBlack);
        s.cargo.cargoSourceStore = &s.cargo.noStore;
        s.cargo.cargoSourceName.setCaption("Gauge44");
        s.vehicle.truck.setLeft(vehicle::kPlaces[mine.place].left);
        s.vehicle.truck.setTop(vehicle::kPlaces[mine.place].top);
        const int before = mine.stock.value();
        app::Tim11Click(t.game());
        EXPECT_EQ(s.cargo.truckLoad.value(), 1) << mine.place;
        EXPECT_EQ(mine.stock.value(), before - 1) << mine.place;
    }
}

// "Zbav mě daní" drops the taxes and leaves the yearly fees due; "Zbav mě poplatků" drops both.
TEST(Cheats, TaxesAndFees)
{
    TestGame t(false);
    auto& f = t.state().finance;
    // Both buttons start from the same debts: tax 700, penalty 21 and each of the three fees 1.
    const auto owe = [&] {
        f.monthlyProfitTax.setCaption("700");
        f.taxPenalty.setCaption("21");
        for (state::Element* fee :
             {&f.stkTechnicalButton, &f.stkEcologicalButton, &f.highwayStickerButton})
            fee->setCaption("1");
    };
    owe();
    // Button19 clears tax and penalty but leaves the fees at 1; Button21 below clears all five.
    cheat(t, "Button19");
    EXPECT_EQ(f.monthlyProfitTax.caption(), "0");
    EXPECT_EQ(f.taxPenalty.caption(), "0");
    EXPECT_EQ(f.stkTechnicalButton.caption(), "1");
    EXPECT_EQ(f.highwayStickerButton.caption(), "1");
    owe();
    cheat(t, "Button21");
    EXPECT_EQ(f.monthlyProfitTax.caption(), "0");
    EXPECT_EQ(f.taxPenalty.caption(), "0");
    for (state::Element* fee :
         {&f.stkTechnicalButton, &f.stkEcologicalButton, &f.highwayStickerButton})
        EXPECT_EQ(fee->caption(), "0") << fee->name();

    auto& c = t.state().clock;
    // From day 3 of month 5, Button23 moves to day 29 of the same month, and Button22 then sets
    // the month to 12.
    c.day = 3;
    c.month = 5;
    cheat(t, "Button23");
    EXPECT_EQ(c.day, 29);
    EXPECT_EQ(c.month, 5);
    cheat(t, "Button22");
    EXPECT_EQ(c.month, 12);
}

// The factory's connections, the export records and the capacity, which the tanker forbids.
TEST(Cheats, ConnectionsExportsAndCapacity)
{
    TestGame t(false);
    auto& s = t.state();
    // After Button13 and Button16, both connection captions read 0 and the pipeline label turns
    // white.
    cheat(t, "Button13");
    cheat(t, "Button16");
    EXPECT_EQ(s.factory.waterConnectionButton.caption(), "0");
    EXPECT_EQ(s.factory.pipelineActive.fontColour(), state::kWhite);
    EXPECT_EQ(s.factory.electricityConnectionButton.caption(), "0");

    s.exports.coalExportFrequency.setValue(10);
    // Button17 fills every export frequency and the spare gauge to their maxima.
    cheat(t, "Button17");
    EXPECT_EQ(s.exports.coalExportFrequency.value(), s.exports.coalExportFrequency.max());
    EXPECT_EQ(s.exports.waterExportFrequency.value(), s.exports.waterExportFrequency.max());
    EXPECT_EQ(s.view.spareExportGauge.value(), s.view.spareExportGauge.max());

    // With a tanker, Blokovac11Click hides the capacity button and Button18 leaves the load
    // maximum at 30; with a "Korba" trailer the same button raises it to 100.
    s.vehicle.trailerType.setCaption("Cisterna");
    vehicle::Blokovac11Click(t.game());
    EXPECT_FALSE(s.cheats.capacityButton.visible());
    cheat(t, "Button18");
    EXPECT_EQ(s.cargo.truckLoad.max(), 30);
    s.vehicle.trailerType.setCaption("Korba");
    vehicle::Blokovac11Click(t.game());
    cheat(t, "Button18");
    EXPECT_EQ(s.cargo.truckLoad.max(), 100);
}

// "Odblokuj ceník" makes the eleven prices editable; the percentages stay as they are.
TEST(Cheats, UnlockedPriceList)
{
    TestGame t(false);
    auto& p = t.state().priceList;
    // While the list is locked, setting a price is refused.
    EXPECT_FALSE(ui::setPrice(t.game(), p.waterPrice, "5"));
    cheat(t, "Button7");
    int editable = 0;
    // Each enabled field adds 1, skipping the two windows and the close button, which are not
    // prices.
    for (state::Element* field : t.state().priceListElements.all())
        editable += field->enabled() && field != &p.priceListWindow && field != &p.mainWindow &&
                    field != &p.closeButton;
    EXPECT_EQ(editable, 11);
    EXPECT_FALSE(p.peatPercent.enabled());
    EXPECT_TRUE(ui::setPrice(t.game(), p.waterPrice, "5"));
    // Text that is not a number is refused, and gold keeps its price of 150.
    EXPECT_FALSE(ui::setPrice(t.game(), p.goldPrice, "dvacet"));
    EXPECT_EQ(p.goldPrice.caption(), "150");
}
