#include <gtest/gtest.h>

#include "app/Tasks.h"
#include "support/TestGame.h"
#include "vehicle/Cargo.h"
#include "vehicle/MapPlaces.h"

using testing_support::TestGame;

namespace {

void placeTruck(TestGame& t, vehicle::PlaceId place)
{
    t.state().truckX.setLeft(vehicle::kPlaces[place].left);
    t.state().truckY.setTop(vehicle::kPlaces[place].top);
}

void allowEverything(TestGame& t)
{
    auto& s = t.state();
    for (state::Element* e :
         {&s.canCarryGold, &s.canCarrySilver, &s.canCarryBauxite, &s.canCarryIron, &s.canCarryCoal,
          &s.canCarrySlag, &s.canCarryJewellery, &s.canCarryAluminium, &s.canCarryMetalProducts,
          &s.canCarryWater})
        e->setCaption("Ano");
}

void passes(TestGame& t, int count)
{
    for (int i = 0; i < count; ++i)
        app::Tim11Click(t.game());
}

}  // namespace

TEST(Cargo, PeatGoldLoadsOneUnitAPassUpToTheCapacity)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.goldMineOwned.setFontColour(state::kBlue);
    s.goldPeatMineStock.setValue(100);
    t.game().key("T");
    placeTruck(t, vehicle::kGoldMine);
    passes(t, 1);
    EXPECT_EQ(s.cargoAmount.value(), 1);
    EXPECT_EQ(s.cargoProductName.caption(), "Rašelinné zlato");
    EXPECT_EQ(s.cargoProductNumber.caption(), "12");
    EXPECT_EQ(s.cargoSourceName.caption(), "Gauge16");
    passes(t, 40);
    EXPECT_EQ(s.cargoAmount.value(), 30);
    EXPECT_EQ(s.goldPeatMineStock.value(), 70);
    EXPECT_EQ(s.securityEscortPrice.caption(), "30");

    // Ten units of peat gold pay 750 at the factory, with the profit tax and the statement.
    s.cargoAmount.setValue(10);
    placeTruck(t, vehicle::kFactory);
    passes(t, 12);
    EXPECT_EQ(s.money.caption(), "750");
    EXPECT_EQ(s.statementProfit.caption(), "750");
    EXPECT_EQ(s.monthlyProfitTax.caption(), "70");
    EXPECT_EQ(s.factoryGoldPeat.value(), 10);
    EXPECT_EQ(s.cargoSourceName.caption(), "Gauge44");
    EXPECT_EQ(s.cargoProductName.caption(), "Nic");
    EXPECT_GE(s.goldExportFrequency.value(), 50000);
}

TEST(Cargo, ALoadTakesNothingFromAnotherSource)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.goldMineOwned.setFontColour(state::kBlue);
    s.silverMineOwned.setFontColour(state::kBlue);
    t.game().key("R");
    placeTruck(t, vehicle::kSilverMine);
    passes(t, 3);
    ASSERT_EQ(s.cargoAmount.value(), 3);
    placeTruck(t, vehicle::kGoldMine);
    passes(t, 3);
    EXPECT_EQ(s.cargoAmount.value(), 3);
    EXPECT_EQ(s.goldMineStock.value(), 10);

    // Nor when the load's store is forgotten and only its name is left.
    s.cargoSourceStore = &s.noStore;
    passes(t, 3);
    EXPECT_EQ(s.cargoAmount.value(), 3);
    EXPECT_EQ(s.cargoProductName.caption(), "Stříbro");
}

TEST(Cargo, GoldOrePays150AUnit)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.goldMineOwned.setFontColour(state::kBlue);
    s.stkEcologicalButton.setCaption("0");
    t.game().key("R");
    placeTruck(t, vehicle::kGoldMine);
    passes(t, 10);
    placeTruck(t, vehicle::kFactory);
    passes(t, 10);
    EXPECT_EQ(s.money.caption(), "1500");
    // 450 haléřů a unit; each pass carries 100 of them into a koruna before its delivery.
    EXPECT_EQ(s.ecoBonusHaler.caption(), "3600");
    EXPECT_EQ(s.ecoBonusKc.caption(), "9");
}

TEST(Cargo, NothingUnloadsWithoutWaterAtTheFactory)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    t.game().key("R");
    placeTruck(t, vehicle::kWell);
    passes(t, 5);
    ASSERT_EQ(s.cargoAmount.value(), 5);
    s.factoryWater.setValue(0);
    placeTruck(t, vehicle::kFactory);
    passes(t, 5);
    EXPECT_EQ(s.cargoAmount.value(), 5);
    s.factoryWater.setValue(1);
    passes(t, 5);
    EXPECT_EQ(s.cargoAmount.value(), 0);
    EXPECT_EQ(s.factoryWater.value(), 6);
    EXPECT_EQ(s.money.caption(), "0") << "water pays nothing";
    EXPECT_GT(s.waterExportFrequency.value(), 50000);
    EXPECT_EQ(s.wellLabelColour.fontColour(), state::kGrey);
}

TEST(Cargo, AnExportSelectionBlocksLoadingButNotUnloading)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    t.game().key("R");
    placeTruck(t, vehicle::kIronMine);
    passes(t, 4);
    s.factoryOutputSelection.setCaption("Vývoz\rhliníku");
    passes(t, 4);
    EXPECT_EQ(s.cargoAmount.value(), 4);
    placeTruck(t, vehicle::kFactory);
    passes(t, 4);
    EXPECT_EQ(s.cargoAmount.value(), 0);
    EXPECT_EQ(s.factoryIron.value(), 4);

    // Aluminium leaves the factory for the town while the selection asks for it.
    s.factoryAluminium.setValue(50);
    t.game().key("Z");
    passes(t, 3);
    EXPECT_EQ(s.cargoAmount.value(), 3);
    EXPECT_EQ(s.slagCaption.fontColour(), state::kBlack);
    placeTruck(t, vehicle::kTownAluminium);
    passes(t, 3);
    EXPECT_EQ(s.money.caption(), "500") << "200 for the iron, 300 for the aluminium";
    passes(t, 1);
    EXPECT_EQ(s.noStore.value(), 0) << "a sale leaves nothing in the placeholder store";
}

TEST(Cargo, DumpOnceAndPickUpWithTheSameTrailerOnly)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    t.game().key("R");
    placeTruck(t, vehicle::kIronMine);
    passes(t, 7);
    t.game().key("Right");
    t.game().key("V");
    EXPECT_TRUE(s.dumpedPile.visible());
    EXPECT_EQ(s.dumpedPile.value(), 7);
    EXPECT_EQ(s.dumpedPile.left(), 369);
    EXPECT_EQ(s.cargoAmount.value(), 0);
    EXPECT_EQ(s.pileSourceName.caption(), "Gauge5");
    EXPECT_EQ(s.previousCargoProductNumber.caption(), "4");
    EXPECT_EQ(s.cargoProductName.caption(), "Nic");
    placeTruck(t, vehicle::kIronMine);
    passes(t, 2);
    t.game().key("V");
    EXPECT_EQ(s.dumpedPile.value(), 7) << "a second dump with a pile on the map does nothing";
    EXPECT_EQ(s.cargoAmount.value(), 2);

    // Empty again, with another trailer: the pile stays.
    s.cargoAmount.setValue(0);
    s.cargoSourceName.setCaption("Gauge44");
    s.cargoSourceStore = &s.noStore;
    s.loadTrailerType = "Cisterna";
    t.game().key("Right");
    EXPECT_TRUE(s.dumpedPile.visible());
    s.loadTrailerType = "Korba";
    t.game().key("Left");
    t.game().key("Right");
    EXPECT_FALSE(s.dumpedPile.visible());
    EXPECT_EQ(s.cargoAmount.value(), 7);
    EXPECT_EQ(s.cargoSourceName.caption(), "Gauge5");
    EXPECT_EQ(s.cargoProductNumber.caption(), "4");
    EXPECT_EQ(s.cargoProductName.caption(), "Železo");
    placeTruck(t, vehicle::kFactory);
    passes(t, 7);
    EXPECT_EQ(s.money.caption(), "350");
}

TEST(Cargo, UnitsAreConservedBetweenStoreTruckAndFactory)
{
    TestGame t(false);
    auto& s = t.state();
    allowEverything(t);
    s.ironMineStock.setValue(500);
    t.game().key("R");
    const auto total = [&] {
        return s.ironMineStock.value() + s.cargoAmount.value() + s.factoryIron.value();
    };
    const int start = total();
    for (int trip = 0; trip < 5; ++trip) {
        placeTruck(t, vehicle::kIronMine);
        passes(t, 17 + trip);
        EXPECT_EQ(total(), start);
        placeTruck(t, vehicle::kFactory);
        passes(t, 9);
        EXPECT_EQ(total(), start);
    }
    EXPECT_EQ(s.money.caption(), s.statementProfit.caption()) << "every revenue is booked";
    EXPECT_EQ(s.money.num(), 50 * s.factoryIron.value());
}
