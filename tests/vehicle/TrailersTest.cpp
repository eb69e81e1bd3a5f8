/*
 * Checks buying trailers, swapping them at their parking places and the armoured car's capacity
 * conversion. The conversion is read from a table file and applies on every other attach. A latch
 * stops repeated swaps while the truck stays along the row of places. Swaps happen in the
 * Tim61Click pass that driveTo runs after moving the truck.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"
#include "vehicle/MapPlaces.h"
#include "vehicle/Trailers.h"

using testing_support::TestGame;

namespace {

// A started game with money to spend and both extra trailers bought.
void startWithTrailers(TestGame& t)
{
    app::startUp(t.game());
    // 200000 Kč is enough for both purchases. The tanker costs 27000 Kč, as shown in the buying
    // test.
    t.state().finance.money.setNum(200000);
    app::clickElement(t.game(), "Button24");
    app::clickElement(t.game(), "Button31");
}

// Moves the truck and runs one Tim61Click, the pass in which these tests see trailers swap.
void driveTo(TestGame& t, vehicle::PlaceId place)
{
    t.state().vehicle.truck.setLeft(vehicle::kPlaces[place].left);
    t.state().vehicle.truck.setTop(vehicle::kPlaces[place].top);
    app::Tim61Click(t.game());
}

}  // namespace

// After startUp no trailer picture is shown, and each mark has its own icon file.
TEST(Trailers, ANewGameHasTheTipperBodyAndItsMarks)
{
    TestGame t;
    app::startUp(t.game());
    auto& s = t.state();
    EXPECT_FALSE(s.view.tipperPicture.visible());
    EXPECT_FALSE(s.view.tankerPicture.visible());
    EXPECT_FALSE(s.view.armouredCarPicture.visible());
    EXPECT_EQ(s.view.goldMark.file(), "Tarvik\\nic.ico");
    EXPECT_EQ(s.view.jewelleryMark.file(), "Tarvik\\pozor2.ico");
    EXPECT_EQ(s.view.waterMark.file(), "Tarvik\\pozor.ico");
}

// At 26999 Kč, one short of the price, Button24 buys nothing. With 60000 Kč the second click is
// not charged again: 60000 − 27000 = 33000.
TEST(Trailers, BuyingPaysOnceAndParksTheTrailer)
{
    TestGame t;
    app::startUp(t.game());
    auto& s = t.state();
    s.finance.money.setNum(26999);
    app::clickElement(t.game(), "Button24");
    EXPECT_EQ(s.vehicle.tankerOnOffer.caption(), "1");
    s.finance.money.setNum(60000);
    app::pressKey(t.game(), "9");
    app::clickElement(t.game(), "Button24");
    app::clickElement(t.game(), "Button24");
    EXPECT_EQ(s.vehicle.tankerOnOffer.caption(), "0");
    EXPECT_EQ(s.finance.money.caption(), "33000");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-27000");
    EXPECT_TRUE(s.view.tankerPicture.visible());
    EXPECT_EQ(s.view.pageControl.activeIndex(), 0);
}

// With a load of 3 the swap is refused. Once the truck is empty the tanker is attached and the
// tipper is parked in its place. While the tanker is attached, the upgrade band is hidden and key
// 4 is ignored.
TEST(Trailers, OnlyTheEmptyTruckSwapsAndTheTankerBlocksUpgrades)
{
    TestGame t;
    startWithTrailers(t);
    auto& s = t.state();
    s.cargo.truckLoad.setValue(3);
    driveTo(t, vehicle::kTankerPlace);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Korba");
    s.cargo.truckLoad.setValue(0);
    driveTo(t, vehicle::kTankerPlace);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Cisterna");
    EXPECT_EQ(s.vehicle.trailerLoadFactor.caption(), "1");
    EXPECT_EQ(s.cargo.cargoUnit, "Litrů");
    EXPECT_EQ(s.vehicle.canCarryWater.caption(), "Ano");
    EXPECT_EQ(s.vehicle.canCarryGold.caption(), "Ne");
    EXPECT_FALSE(s.view.tankerPicture.visible());
    EXPECT_TRUE(s.view.tipperPicture.visible());
    EXPECT_FALSE(s.view.vehicleUpgradesBand.visible());
    app::pressKey(t.game(), "4");
    EXPECT_NE(s.view.pageControl.activeIndex(), 3) << "key 4 does nothing with the tanker";

    driveTo(t, vehicle::kTipperPlace);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Korba");
    EXPECT_TRUE(s.view.vehicleUpgradesBand.visible());
}

// The first attach of the armoured car halves the capacity to 15 and keeps 30 in storedCapacity. A
// second attach restores 30 and leaves conversionActive at 0.
TEST(Trailers, TheArmouredCarConvertsEveryOtherAttachAndTheLatchHolds)
{
    TestGame t;
    startWithTrailers(t);
    auto& s = t.state();
    driveTo(t, vehicle::kArmouredCarPlace);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Pancéřovaný vůz");
    EXPECT_EQ(s.cargo.truckLoad.max(), 15);
    EXPECT_EQ(s.vehicle.trailerSwapLatch, 1);
    EXPECT_EQ(s.vehicle.conversionActive, 1);
    EXPECT_EQ(s.cargo.storedCapacity.caption(), "30");
    EXPECT_EQ(s.vehicle.conversionScanIndex, 10) << "the scan ends at the table's line count";
    for (int i = 0; i < 10; ++i)
        app::Tim61Click(t.game());
    EXPECT_EQ(s.cargo.truckLoad.max(), 15) << "standing still does not swap again";

    // Along the row of parking places the latch holds; away from it, it clears.
    driveTo(t, vehicle::kTipperPlace);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Pancéřovaný vůz");
    driveTo(t, vehicle::kPetrolStation);
    driveTo(t, vehicle::kTipperPlace);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Korba");
    EXPECT_EQ(s.cargo.truckLoad.max(), 30);
    driveTo(t, vehicle::kServiceStation);
    driveTo(t, vehicle::kArmouredCarPlace);
    EXPECT_EQ(s.cargo.truckLoad.max(), 30) << "the second attach converts back";
    EXPECT_EQ(s.vehicle.conversionActive, 0);
}

// Each table holds a row that is unusable or unfinished. Capacity must stay at 30 through two
// rounds of attaching, with no conversion active, the scan reaching the table's line count and no
// message shown.
TEST(Trailers, ABrokenConversionRowIsSkippedAndNoCapacityIsLost)
{
    struct Case {
        const char* name;
        const char* table;
        std::int32_t lines;
    };
    const Case cases[] = {
        {"divisor 0 or no number",
         "Tun\nKusů\nPancéřovaný vůz\n0\n1\nTun\nKusů\nPancéřovaný vůz\nx\n1\n", 10},
        {"multiplier 0", "Tun\nKusů\nPancéřovaný vůz\n2\n0\n", 5},
        {"multiplier below 0", "Tun\nKusů\nPancéřovaný vůz\n2\n-1\n", 5},
        {"too large for a gauge", "Tun\nKusů\nPancéřovaný vůz\n1\n100000000\n", 5},
        {"an unfinished last row", "Tun\nLitrů\ncisterna\n1\n1\nTun\nKusů\n", 7},
    };
    for (const Case& c : cases) {
        TestGame t;
        // The table is written before startUp, so the game reads it instead of its default.
        t.write("Tarvik/Data/převody.ini", c.table);
        startWithTrailers(t);
        auto& s = t.state();
        t.events();
        // Each attach is tried twice: a broken row once took capacity away on every try.
        for (int round = 0; round < 2; ++round) {
            driveTo(t, vehicle::kArmouredCarPlace);
            EXPECT_EQ(s.vehicle.trailerType.caption(), "Pancéřovaný vůz") << c.name;
            EXPECT_EQ(s.cargo.truckLoad.max(), 30) << c.name;
            EXPECT_EQ(s.vehicle.conversionActive, 0) << c.name;
            EXPECT_EQ(s.vehicle.conversionScanIndex, c.lines) << c.name;
            driveTo(t, vehicle::kServiceStation);
            driveTo(t, vehicle::kTipperPlace);
            EXPECT_EQ(s.vehicle.trailerType.caption(), "Korba") << c.name;
            EXPECT_EQ(s.cargo.truckLoad.max(), 30) << c.name;
            driveTo(t, vehicle::kServiceStation);
        }
        EXPECT_EQ(t.events(), "") << c.name;
    }
}

// Ctrl+0 switches the vehicle tab between the trailer view and the vehicle view. Clicking Label233
// and then Panel14 also sets the tab image back to 0.
TEST(Trailers, TheTrailerViewTogglesWithCtrl0)
{
    TestGame t(false);
    auto& s = t.state();
    app::pressKey(t.game(), "Ctrl+0");
    EXPECT_EQ(s.view.vehicleTab.caption(), "Přípojné vo&zidlo");
    EXPECT_EQ(s.view.vehicleTab.imageIndex(), 11);
    EXPECT_TRUE(s.view.trailerGroup.visible());
    EXPECT_FALSE(s.view.vehicleGroup.visible());
    app::pressKey(t.game(), "Ctrl+0");
    EXPECT_EQ(s.view.vehicleTab.caption(), "Vo&zidlo");
    EXPECT_TRUE(s.view.vehicleGroup.visible());
    app::clickElement(t.game(), "Label233");
    app::clickElement(t.game(), "Panel14");
    EXPECT_EQ(s.view.vehicleTab.imageIndex(), 0);
}
