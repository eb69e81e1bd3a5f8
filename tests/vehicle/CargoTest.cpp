/*
 * Checks loading at mines and the well, unloading at the factory and the town, payments and
 * dumping a pile. Each test builds a TestGame, sets state fields directly, presses keys and then
 * runs timer passes through the helpers below. The helpers place the truck at a place from
 * vehicle::kPlaces, set every canCarry caption to "Ano", and call Tim11Click. Loading and
 * unloading only happen during a pass, so a test must place the truck first and run passes
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "state/CargoState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"
#include "vehicle/Cargo.h"
#include "vehicle/MapPlaces.h"

using testing_support::TestGame;

namespace {

// Only moves the truck element to the place's coordinates. No pass runs here, so nothing loads or
// unloads until passes is called.
void placeTruck(TestGame& t, vehicle::PlaceId place)
{
    t.state().vehicle.truck.setLeft(vehicle::kPlaces[place].left);
    t.state().vehicle.truck.setTop(vehicle::kPlaces[place].top);
}

// Sets all ten canCarry captions to "Ano", so that no product is turned away because of its kind.
void allowEverything(TestGame& t)
{
    auto& s = t.state();
    for (state::Element* e :
         {&s.vehicle.canCarryGold, &s.vehicle.canCarrySilver, &s.vehicle.canCarryBauxite,
          &s.vehicle.canCarryIron, &s.vehicle.canCarryCoal, &s.vehicle.canCarrySlag,
          &s.vehicle.canCarryJewellery, &s.vehicle.canCarryAluminium,
          &s.vehicle.canCarryMetalProducts, &s.vehicle.canCarryWater})
        e->setCaption("Ano");
}

// Runs count timer passes. In these tests a loading pass moves at most one unit, as the counts
// checked below show.
void passes(TestGame& t, int count)
{
    for (int i = 0; i < count; ++i)
        app::Tim11Click(t.game());
}

}  // namespace

// Follows peat gold from a stock of 100 through one pass that loads 1 unit, to the capacity of 30,
// and then into the factory.
TEST(Cargo, PeatGoldLoadsOneUnitAPassUpToTheCapacity)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.mines.goldMineOwned.setFontColour(state::kBlue);
    s.mines.goldPeatMineStock.setValue(100);
    app::pressKey(t.game(), "T");
    placeTruck(t, vehicle::kGoldMine);
    passes(t, 1);
    EXPECT_EQ(s.cargo.truckLoad.value(), 1);
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Rašelinné zlato");
    EXPECT_EQ(s.cargo.cargoProductNumber.caption(), "12");
    EXPECT_EQ(s.cargo.cargoSourceName.caption(), "Gauge16");
    // After 41 passes the load stops at the capacity of 30, and only those 30 units leave the
    // stock: 100 − 30 = 70.
    passes(t, 40);
    EXPECT_EQ(s.cargo.truckLoad.value(), 30);
    EXPECT_EQ(s.mines.goldPeatMineStock.value(), 70);
    EXPECT_EQ(s.services.securityEscortPrice.caption(), "30");

    // Ten units of peat gold pay 750 at the factory, with the profit tax and the statement.
    s.cargo.truckLoad.setValue(10);
    placeTruck(t, vehicle::kFactory);
    // Twelve passes cover the 10 units, and the passes after the truck is empty change nothing.
    // The money checked next is 10 × 75 = 750.
    passes(t, 12);
    EXPECT_EQ(s.finance.money.caption(), "750");
    EXPECT_EQ(s.statement.statementProfit.caption(), "750");
    EXPECT_EQ(s.finance.monthlyProfitTax.caption(), "70");
    EXPECT_EQ(s.factory.factoryGoldPeat.value(), 10);
    EXPECT_EQ(s.cargo.cargoSourceName.caption(), "Gauge44");
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Nic");
    EXPECT_GE(s.exports.goldExportFrequency.value(), 50000);
}

// Starts with 3 units of silver, then parks at the gold mine, whose stock stays at 10 through all
// the passes.
TEST(Cargo, ALoadTakesNothingFromAnotherSource)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.mines.goldMineOwned.setFontColour(state::kBlue);
    s.mines.silverMineOwned.setFontColour(state::kBlue);
    app::pressKey(t.game(), "R");
    placeTruck(t, vehicle::kSilverMine);
    passes(t, 3);
    ASSERT_EQ(s.cargo.truckLoad.value(), 3);
    placeTruck(t, vehicle::kGoldMine);
    passes(t, 3);
    EXPECT_EQ(s.cargo.truckLoad.value(), 3);
    EXPECT_EQ(s.mines.goldMineStock.value(), 10);

    // Nor when the load's store is forgotten and only its name is left.
    s.cargo.cargoSourceStore = &s.cargo.noStore;
    passes(t, 3);
    EXPECT_EQ(s.cargo.truckLoad.value(), 3);
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Stříbro");
}

// Ten units of gold ore are loaded and then unloaded: 10 × 150 = 1500.
TEST(Cargo, GoldOrePays150AUnit)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.mines.goldMineOwned.setFontColour(state::kBlue);
    s.finance.stkEcologicalButton.setCaption("0");
    app::pressKey(t.game(), "R");
    placeTruck(t, vehicle::kGoldMine);
    passes(t, 10);
    placeTruck(t, vehicle::kFactory);
    passes(t, 10);
    EXPECT_EQ(s.finance.money.caption(), "1500");
    // 450 haléřů a unit; each pass carries 100 of them into a koruna before its delivery.
    EXPECT_EQ(s.finance.ecoBonusHaler.caption(), "3600");
    EXPECT_EQ(s.finance.ecoBonusKc.caption(), "9");
}

// Five units of water stay on the truck while the factory's water is 0. Once it is 1, they all
// unload: 1 + 5 = 6.
TEST(Cargo, NothingUnloadsWithoutWaterAtTheFactory)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    app::pressKey(t.game(), "R");
    placeTruck(t, vehicle::kWell);
    passes(t, 5);
    ASSERT_EQ(s.cargo.truckLoad.value(), 5);
    s.factory.factoryWater.setValue(0);
    placeTruck(t, vehicle::kFactory);
    passes(t, 5);
    EXPECT_EQ(s.cargo.truckLoad.value(), 5);
    s.factory.factoryWater.setValue(1);
    passes(t, 5);
    EXPECT_EQ(s.cargo.truckLoad.value(), 0);
    EXPECT_EQ(s.factory.factoryWater.value(), 6);
    EXPECT_EQ(s.finance.money.caption(), "0") << "water pays nothing";
    EXPECT_GT(s.exports.waterExportFrequency.value(), 50000);
    EXPECT_EQ(s.mines.wellLabelColour.fontColour(), state::kGrey);
}

// The export selection stops the iron load at 4 units, but those 4 still unload at the factory.
TEST(Cargo, AnExportSelectionBlocksLoadingButNotUnloading)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    app::pressKey(t.game(), "R");
    placeTruck(t, vehicle::kIronMine);
    passes(t, 4);
    s.factory.factoryOutputSelection.setCaption("Vývoz\rhliníku");
    passes(t, 4);
    EXPECT_EQ(s.cargo.truckLoad.value(), 4);
    placeTruck(t, vehicle::kFactory);
    passes(t, 4);
    EXPECT_EQ(s.cargo.truckLoad.value(), 0);
    EXPECT_EQ(s.factory.factoryIron.value(), 4);

    // Aluminium leaves the factory for the town while the selection asks for it.
    s.factory.factoryAluminium.setValue(50);
    // Loading of aluminium is started with the "Z" key.
    app::pressKey(t.game(), "Z");
    passes(t, 3);
    EXPECT_EQ(s.cargo.truckLoad.value(), 3);
    EXPECT_EQ(s.view.slagCaption.fontColour(), state::kBlack);
    placeTruck(t, vehicle::kTownAluminium);
    passes(t, 3);
    // The checks imply 4 × 50 for the iron and 3 × 100 for the aluminium.
    EXPECT_EQ(s.finance.money.caption(), "500") << "200 for the iron, 300 for the aluminium";
    passes(t, 1);
    EXPECT_EQ(s.cargo.noStore.value(), 0) << "a sale leaves nothing in the placeholder store";
}

// Dumps 7 units of iron as a pile. A second dump is then refused, and only a tipper body ("Korba")
// picks the pile up again.
TEST(Cargo, DumpOnceAndPickUpWithTheSameTrailerOnly)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    app::pressKey(t.game(), "R");
    placeTruck(t, vehicle::kIronMine);
    passes(t, 7);
    // The truck steps once before the dump, and the pile appears at left 369.
    app::pressKey(t.game(), "Right");
    app::pressKey(t.game(), "V");
    EXPECT_TRUE(s.cargo.dumpedPile.visible());
    EXPECT_EQ(s.cargo.dumpedPile.value(), 7);
    EXPECT_EQ(s.cargo.dumpedPile.left(), 369);
    EXPECT_EQ(s.cargo.truckLoad.value(), 0);
    EXPECT_EQ(s.cargo.pileSourceName.caption(), "Gauge5");
    EXPECT_EQ(s.cargo.previousCargoProductNumber.caption(), "4");
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Nic");
    placeTruck(t, vehicle::kIronMine);
    passes(t, 2);
    app::pressKey(t.game(), "V");
    EXPECT_EQ(s.cargo.dumpedPile.value(), 7) << "a second dump with a pile on the map does nothing";
    EXPECT_EQ(s.cargo.truckLoad.value(), 2);

    // Empty again, with another trailer: the pile stays.
    s.cargo.truckLoad.setValue(0);
    s.cargo.cargoSourceName.setCaption("Gauge44");
    s.cargo.cargoSourceStore = &s.cargo.noStore;
    s.cargo.loadTrailerType = "Cisterna";
    app::pressKey(t.game(), "Right");
    EXPECT_TRUE(s.cargo.dumpedPile.visible());
    s.cargo.loadTrailerType = "Korba";
    // The pickup happens on a step, so the truck steps away and back to reach the pile.
    app::pressKey(t.game(), "Left");
    app::pressKey(t.game(), "Right");
    EXPECT_FALSE(s.cargo.dumpedPile.visible());
    EXPECT_EQ(s.cargo.truckLoad.value(), 7);
    EXPECT_EQ(s.cargo.cargoSourceName.caption(), "Gauge5");
    EXPECT_EQ(s.cargo.cargoProductNumber.caption(), "4");
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Železo");
    placeTruck(t, vehicle::kFactory);
    passes(t, 7);
    // The 7 picked-up units of iron pay 7 × 50.
    EXPECT_EQ(s.finance.money.caption(), "350");
}

// Moves iron between the mine stock, the truck and the factory. Their sum must not change, and all
// the money must show up in the statement.
TEST(Cargo, UnitsAreConservedBetweenStoreTruckAndFactory)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.mines.ironMineStock.setValue(500);
    app::pressKey(t.game(), "R");
    const auto total = [&] {
        return s.mines.ironMineStock.value() + s.cargo.truckLoad.value() +
               s.factory.factoryIron.value();
    };
    const int start = total();
    for (int trip = 0; trip < 5; ++trip) {
        placeTruck(t, vehicle::kIronMine);
        // The mine gets 17 to 21 passes but the factory only 9. Part of each load stays on the
        // truck, so later trips start partly loaded.
        passes(t, 17 + trip);
        EXPECT_EQ(total(), start);
        placeTruck(t, vehicle::kFactory);
        passes(t, 9);
        EXPECT_EQ(total(), start);
    }
    EXPECT_EQ(s.finance.money.caption(), s.statement.statementProfit.caption())
        << "every revenue is booked";
    // Money equals 50 times the iron delivered, which is 50 Kč a unit.
    EXPECT_EQ(s.finance.money.num(), 50 * s.factory.factoryIron.value());
}
