#include <gtest/gtest.h>

#include "app/Tasks.h"
#include "finance/Bankruptcy.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Bankruptcy, BeginsAboveFourUnpaidMonthsAndEndsThePlay)
{
    TestGame t;
    t.game().startUp();
    t.game().startOfPlay();
    auto& s = t.state();
    s.unpaidTaxMonths.setCaption("4");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.bannerText.caption(), "285");
    EXPECT_EQ(s.gameOver, 0);

    s.unpaidTaxMonths.setCaption("5");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.bannerText.caption(), "Bankrot");
    EXPECT_EQ(s.bannerPicture.file(), "Tarvik\\Bankrot.jpg");
    EXPECT_EQ(s.gameOver, 1);
    EXPECT_EQ(s.bankruptFlag, 1);
    EXPECT_EQ(s.bankruptcyCounter, 1);
    EXPECT_EQ(t.game().menu, app::Menu::None);
    EXPECT_FALSE(t.game().clock().timer3.enabled);
    EXPECT_TRUE(t.game().clock().timer2.enabled);
    EXPECT_FALSE(s.quickPanel.visible());
    EXPECT_FALSE(s.vehicleTab.visible());
    EXPECT_TRUE(s.messagesTab.visible());
    EXPECT_EQ(s.pageControl.activeIndex(), 7);

    // The picture is loaded once, however many passes run.
    s.bannerPicture.setFile("");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.bannerPicture.file(), "");
    EXPECT_EQ(s.bankruptcyCounter, 2);

    t.game().requestClose();
    EXPECT_FALSE(t.host().quitRequested());
    EXPECT_FALSE(t.game().key("F1"));
    t.game().click("Label285");
    EXPECT_TRUE(t.host().quitRequested());
}

TEST(Bankruptcy, AGameUnderForcedAdministrationGoesStraightToTheFinalScreen)
{
    TestGame t;
    t.game().startUp();
    t.state().unpaidTaxMonths.setCaption("99");
    t.game().startOfPlay();
    EXPECT_EQ(t.state().bankruptcyCounter, 100);
    EXPECT_EQ(t.state().bannerText.caption(), "Bankrot");
    EXPECT_TRUE(t.state().bannerText.visible());
    EXPECT_FALSE(t.state().bottomPanelExpanded.visible());
}
