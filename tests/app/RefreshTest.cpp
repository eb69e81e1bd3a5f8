#include <gtest/gtest.h>

#include "app/Tasks.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Refresh, EcoBonusCarriesOneKorunaAPass)
{
    TestGame t(false);
    auto& s = t.state();
    s.ecoBonusHaler.setCaption("250");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.ecoBonusHaler.caption(), "150");
    app::Tim11Click(t.game());
    app::Tim11Click(t.game());
    EXPECT_EQ(s.ecoBonusHaler.caption(), "50");
    EXPECT_EQ(s.ecoBonusKc.caption(), "2");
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
    for (const Case c : {Case{5000, 6000, false, state::kBlack, state::kBlack},
                         Case{1500, 6000, true, state::kRed, state::kBlack},
                         Case{1501, 1501, false, state::kBlack, state::kBlack},
                         Case{5000, 0, true, state::kBlack, state::kRed}}) {
        s.technicalState.setValue(c.technical);
        s.fuelTank.setValue(c.fuel);
        app::Tim51Click(t.game());
        EXPECT_EQ(s.warningSign.visible(), c.warn) << c.technical << " " << c.fuel;
        EXPECT_EQ(s.vehicleTab.highlighted(), c.warn);
        EXPECT_EQ(s.technicalText.fontColour(), c.technicalColour);
        EXPECT_EQ(s.fuelText.fontColour(), c.fuelColour);
    }
    EXPECT_EQ(s.technicalText.caption(), "5000\\5000Jednotek");
    EXPECT_EQ(s.fuelText.caption(), "0\\6000Litrů");
    EXPECT_EQ(s.speedText.caption(), "1\\ 1Kliknutí");
    EXPECT_EQ(s.speedButton.caption(), "Rych.:1");
}

TEST(Refresh, TheMessagesTabCountsNoticesAndShowsItsIcon)
{
    TestGame t(false);
    auto& s = t.state();
    app::Tim11Click(t.game());
    app::Tim21Click(t.game());
    EXPECT_EQ(s.messagesTab.caption(), "Zprá&vy(0)");
    EXPECT_EQ(s.messagesTab.imageIndex(), 10);
    s.messageLog.setLines({"<>", "1.1.2004", "", "<>", "</>", "<>", "text", "</>"});
    app::Tim11Click(t.game());
    app::Tim21Click(t.game());
    EXPECT_EQ(s.messagesTab.caption(), "Zprá&vy(3)") << "a body line of exactly <> counts too";
    EXPECT_EQ(s.messagesTab.imageIndex(), 9);
}

TEST(Refresh, CaptionsFollowTheStockViewDateAndProductionMode)
{
    TestGame t(false);
    auto& s = t.state();
    s.stockView.setIndex(1);
    s.productionMode.setIndex(2);
    s.stkEcologicalButton.setCaption("0");
    app::Tim21Click(t.game());
    EXPECT_EQ(s.stocksTab.caption(), "Zásoby &surovin v továrně");
    EXPECT_EQ(s.stocksGroup.caption(), "Zásoby surovin a zboží v továrně");
    EXPECT_EQ(s.quickPanelDate.caption(), "1.1.2004");
    EXPECT_EQ(s.productionModeButton.caption(), "V.t.: 3");
    EXPECT_TRUE(s.ecoBonusGroup.visible());
}

TEST(Refresh, FactoryPicturesAndTheTruckFollowTheirValues)
{
    TestGame t;
    t.game().startUp();
    auto& s = t.state();
    app::Tim61Click(t.game());
    EXPECT_EQ(s.factoryWaterPicture.file(), "Tarvik\\trv-voda-vůz.bmp");
    EXPECT_EQ(s.factoryElectricityPicture.file(), "Tarvik\\blesk2.bmp");
    s.powerStationCount.setCaption("1");
    app::Tim61Click(t.game());
    EXPECT_EQ(s.factoryElectricityPicture.file(), "Tarvik\\výrstanice.bmp");
    s.electricityConnectionButton.setCaption("0");
    s.waterConnectionButton.setCaption("0");
    app::Tim61Click(t.game());
    EXPECT_EQ(s.factoryElectricityPicture.file(), "Tarvik\\blesk1.bmp");
    EXPECT_EQ(s.factoryWaterPicture.file(), "Tarvik\\trv-voda-potrubí.bmp");

    app::Tim91Click(t.game());
    EXPECT_EQ(s.truckPicture.file(), "Tarvik\\Vozidlopr.ico");
    s.cargoAmount.setValue(12);
    app::Tim91Click(t.game());
    EXPECT_EQ(s.truckPicture.file(), "Tarvik\\Vozidloplnzc.ico");
    s.cargoAmount.setValue(30);
    app::Tim91Click(t.game());
    EXPECT_EQ(s.truckPicture.file(), "Tarvik\\Vozidlopln.ico");

    s.money.setNum(777);
    app::Tim61Click(t.game());
    for (const state::Element* mirror : {&s.vehicleMoney, &s.factoryMoney, &s.statementMoney,
                                         &s.statementMoney2, &s.servicesMoney})
        EXPECT_EQ(mirror->caption(), "777");
}
