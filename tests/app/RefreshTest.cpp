/*
 * Checks the refresh steps that turn game values into what the window shows. The timer handlers
 * Tim11Click, Tim21Click, Tim51Click, Tim61Click and Tim91Click each handle one part, and
 * refreshDisplay runs the display work with no timer. changeElement refreshes at once only while
 * the clock is stopped. Each test sets state fields directly, runs one step, and reads back
 * captions, colours, pictures and visibility.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "app/Tasks.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Refresh, EcoBonusCarriesOneKorunaAPass)
{
    // Each pass moves at most 100 haléřů into korun. 250 becomes 150 with 1 Kč, then 50 with 2 Kč.
    // The third pass leaves 50 alone because it is below 100.
    TestGame t(false);
    auto& s = t.state();
    s.finance.ecoBonusHaler.setCaption("250");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.finance.ecoBonusHaler.caption(), "150");
    app::Tim11Click(t.game());
    app::Tim11Click(t.game());
    EXPECT_EQ(s.finance.ecoBonusHaler.caption(), "50");
    EXPECT_EQ(s.finance.ecoBonusKc.caption(), "2");
}

TEST(Refresh, EcoBonusCarriesFromExactly100Haleru)
{
    struct Case {
        const char* before;
        const char* haler;
        const char* kc;
    };
    // Each case starts a fresh game, so the koruna count begins at 0. 99 stays as it is, 100
    // carries to 0 with 1 Kč, 101 leaves 1 with 1 Kč, and 0 carries nothing.
    for (const Case c : {Case{"99", "99", "0"}, Case{"100", "0", "1"}, Case{"101", "1", "1"},
                         Case{"0", "0", "0"}}) {
        TestGame t(false);
        auto& s = t.state();
        s.finance.ecoBonusHaler.setCaption(c.before);
        app::Tim11Click(t.game());
        EXPECT_EQ(s.finance.ecoBonusHaler.caption(), c.haler) << c.before;
        EXPECT_EQ(s.finance.ecoBonusKc.caption(), c.kc) << c.before;
    }
}

TEST(Refresh, TheWarningSignNeedsBothValuesAbove1500)
{
    TestGame t(false);
    auto& s = t.state();
    struct Case {
        int technical, fuel;
        bool warn;
        state::Colour technicalColour, fuelColour;
    };
    // A value of 1500 or less warns and turns only its own text red. 1501 in both is already fine.
    // Either value alone at or below 1500 is enough to show the sign and highlight the vehicle
    // tab.
    for (const Case c : {Case{5000, 6000, false, state::kBlack, state::kBlack},
                         Case{1500, 6000, true, state::kRed, state::kBlack},
                         Case{1501, 1501, false, state::kBlack, state::kBlack},
                         Case{5000, 0, true, state::kBlack, state::kRed}}) {
        s.vehicle.technicalState.setValue(c.technical);
        s.vehicle.fuelTank.setValue(c.fuel);
        app::Tim51Click(t.game());
        EXPECT_EQ(s.view.warningSign.visible(), c.warn) << c.technical << " " << c.fuel;
        EXPECT_EQ(s.view.vehicleTab.highlighted(), c.warn);
        EXPECT_EQ(s.view.technicalText.fontColour(), c.technicalColour);
        EXPECT_EQ(s.view.fuelText.fontColour(), c.fuelColour);
    }
    // The captions are value, backslash, maximum and unit, so after the last case they read 5000
    // of 5000 and 0 of 6000. A new game's speed shows 1 in both the text and the button.
    EXPECT_EQ(s.view.technicalText.caption(), "5000\\5000Jednotek");
    EXPECT_EQ(s.view.fuelText.caption(), "0\\6000Litrů");
    EXPECT_EQ(s.view.speedText.caption(), "1\\ 1Kliknutí");
    EXPECT_EQ(s.view.speedButton.caption(), "Rych.:1");
}

TEST(Refresh, TheMessagesTabCountsNoticesAndShowsItsIcon)
{
    TestGame t(false);
    auto& s = t.state();
    // Both steps run, Tim11Click before Tim21Click, before the tab is read. An empty log shows (0)
    // and icon 10.
    app::Tim11Click(t.game());
    app::Tim21Click(t.game());
    EXPECT_EQ(s.view.messagesTab.caption(), "Zprá&vy(0)");
    EXPECT_EQ(s.view.messagesTab.imageIndex(), 10);
    // Three lines equal <>, at positions 0, 3 and 5. The one at 3 lies inside the first message's
    // body and still counts, so the tab counts equal lines, not messages.
    s.messages.messageLog.setLines({"<>", "1.1.2004", "", "<>", "</>", "<>", "text", "</>"});
    app::Tim11Click(t.game());
    app::Tim21Click(t.game());
    EXPECT_EQ(s.view.messagesTab.caption(), "Zprá&vy(3)") << "a body line of exactly <> counts too";
    // Any counted notice switches the icon from 10 to 9.
    EXPECT_EQ(s.view.messagesTab.imageIndex(), 9);
}

TEST(Refresh, CaptionsFollowTheStockViewDateAndProductionMode)
{
    TestGame t(false);
    auto& s = t.state();
    // Stock view index 1 selects the factory captions. Production mode index 2 is shown one
    // higher, as V.t.: 3.
    s.settings.stockView.setIndex(1);
    s.factory.productionMode.setIndex(2);
    // A caption of 0 on the STK ecological button makes the eco bonus group visible.
    s.finance.stkEcologicalButton.setCaption("0");
    app::Tim21Click(t.game());
    EXPECT_EQ(s.view.stocksTab.caption(), "Zásoby &surovin v továrně");
    EXPECT_EQ(s.view.stocksGroup.caption(), "Zásoby surovin a zboží v továrně");
    EXPECT_EQ(s.clock.quickPanelDate.caption(), "1.1.2004");
    EXPECT_EQ(s.view.productionModeButton.caption(), "V.t.: 3");
    EXPECT_TRUE(s.view.ecoBonusGroup.visible());
}

TEST(Refresh, FactoryPicturesAndTheTruckFollowTheirValues)
{
    TestGame t;
    app::startUp(t.game());
    auto& s = t.state();
    // With the starting values, water shows the truck picture and electricity shows blesk2.
    app::Tim61Click(t.game());
    EXPECT_EQ(s.view.factoryWaterPicture.file(), "Tarvik\\trv-voda-vůz.bmp");
    EXPECT_EQ(s.view.factoryElectricityPicture.file(), "Tarvik\\blesk2.bmp");
    // One power station switches the electricity picture to the station.
    s.factory.powerStationCount.setCaption("1");
    app::Tim61Click(t.game());
    EXPECT_EQ(s.view.factoryElectricityPicture.file(), "Tarvik\\výrstanice.bmp");
    // With the electricity connection caption at 0 the picture is blesk1, even though a station is
    // still counted. A water connection caption of 0 shows the pipeline picture.
    s.factory.electricityConnectionButton.setCaption("0");
    s.factory.waterConnectionButton.setCaption("0");
    app::Tim61Click(t.game());
    EXPECT_EQ(s.view.factoryElectricityPicture.file(), "Tarvik\\blesk1.bmp");
    EXPECT_EQ(s.view.factoryWaterPicture.file(), "Tarvik\\trv-voda-potrubí.bmp");

    // The truck icon follows truckLoad against its maximum of 30: an empty icon at 0, a partly
    // loaded one at 12, a full one at 30.
    app::Tim91Click(t.game());
    EXPECT_EQ(s.view.truckPicture.file(), "Tarvik\\Vozidlopr.ico");
    s.cargo.truckLoad.setValue(12);
    app::Tim91Click(t.game());
    EXPECT_EQ(s.view.truckPicture.file(), "Tarvik\\Vozidloplnzc.ico");
    s.cargo.truckLoad.setValue(30);
    app::Tim91Click(t.game());
    EXPECT_EQ(s.view.truckPicture.file(), "Tarvik\\Vozidlopln.ico");

    // Tim61Click also copies the money caption into each of the five mirror captions.
    s.finance.money.setNum(777);
    app::Tim61Click(t.game());
    for (const state::Element* mirror :
         {&s.view.vehicleMoney, &s.view.factoryMoney, &s.view.statementMoney,
          &s.view.statementMoney2, &s.view.servicesMoney})
        EXPECT_EQ(mirror->caption(), "777");
}

// The display steps may run at any moment, so they must leave every rule's value as it was: the
// eco carry, the placeholder store, a load of no colour, the cargo's unit, the pipeline, the
// tipper's capacity and the export frequencies.
TEST(Refresh, TheDisplayStepsRunNoRule)
{
    TestGame t(false);
    auto& s = t.state();
    s.finance.ecoBonusHaler.setCaption("250");
    s.cargo.noStore.setValue(5);
    s.cargo.truckLoad.setValue(7);
    s.cargo.truckLoad.setColour(state::kBlack);
    s.cargo.cargoSourceName.setCaption("Gauge44");
    s.vehicle.trailerType.setCaption("Cisterna");
    s.cargo.cargoUnit = "Tun";
    s.cargo.storedCapacity.setCaption("12");
    s.factory.waterConnectionButton.setCaption("0");
    s.factory.pipelineActive.setFontColour(state::kBlack);
    s.exports.goldExportFrequency.setValue(3);
    s.finance.money.setNum(4321);

    // refreshDisplay is called directly, with no timer, so only display work can run. Each value
    // set above must read back unchanged.
    app::refreshDisplay(t.game());
    EXPECT_EQ(s.finance.ecoBonusHaler.caption(), "250");
    EXPECT_EQ(s.cargo.noStore.value(), 5);
    EXPECT_EQ(s.cargo.truckLoad.value(), 7);
    EXPECT_EQ(s.cargo.cargoUnit, "Tun");
    EXPECT_EQ(s.cargo.storedCapacity.caption(), "12");
    EXPECT_EQ(s.factory.pipelineActive.fontColour(), state::kBlack);
    EXPECT_EQ(s.exports.goldExportFrequency.value(), 3);
    // What it does do: the mirrors.
    EXPECT_EQ(s.view.vehicleMoney.caption(), "4321");
    // The cargo text is the load, a backslash, the maximum of 30, and the unit held in cargoUnit.
    EXPECT_EQ(s.view.cargoText.caption(), "7\\30Tun");
}

// While time stands nothing else would show what an action changed; while it runs, the timer
// shows it on its next tick and the action adds no work.
TEST(Refresh, AnActionWhileTimeStandsIsShownAtOnce)
{
    // The timers are enabled only further down, so the first change happens with time stopped.
    TestGame t(false);
    auto& s = t.state();
    s.finance.money.setNum(900);
    s.vehicle.speedSlider.setMax(5);
    // With time stopped, changeElement refreshes at once: the new slider position, the money set
    // just before, and the date.
    ASSERT_TRUE(app::changeElement(t.game(), state::name::speedSlider, "3"));
    EXPECT_EQ(s.view.speedText.caption(), "3\\ 1Kliknutí");
    EXPECT_EQ(s.view.statementMoney.caption(), "900");
    EXPECT_EQ(s.clock.quickPanelDate.caption(), "1.1.2004");

    // Once the timers run, a change leaves the shown values alone until the next tick. Position 3
    // and 900 stay, although the slider is now 4 and the money 100.
    t.game().clock().enableAll(true);
    s.finance.money.setNum(100);
    ASSERT_TRUE(app::changeElement(t.game(), state::name::speedSlider, "4"));
    EXPECT_EQ(s.view.speedText.caption(), "3\\ 1Kliknutí");
    EXPECT_EQ(s.view.statementMoney.caption(), "900");
}
