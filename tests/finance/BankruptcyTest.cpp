#include <gtest/gtest.h>

#include "app/Tasks.h"
#include "finance/Bankruptcy.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Bankruptcy, BeginsAboveFourUnpaidMonthsAndEndsThePlay)
{
    TestGame t;
    t.game().startUp();
    t.game().startOfPlay();
    auto& s = t.state();
    s.finance.unpaidTaxMonths.setCaption("4");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.clock.bannerText.caption(), "285");
    EXPECT_EQ(s.clock.gameOver, 0);

    s.finance.unpaidTaxMonths.setCaption("5");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.clock.bannerText.caption(), "Bankrot");
    EXPECT_EQ(s.view.bannerPicture.file(), "Tarvik\\Bankrot.jpg");
    EXPECT_EQ(s.clock.gameOver, 1);
    EXPECT_EQ(s.finance.bankruptFlag, 1);
    EXPECT_EQ(s.finance.bankruptcyCounter, 1);
    EXPECT_EQ(t.game().menu, app::Menu::None);
    EXPECT_FALSE(t.game().clock().timer3.enabled);
    EXPECT_TRUE(t.game().clock().timer2.enabled);
    EXPECT_FALSE(s.view.quickPanel.visible());
    EXPECT_FALSE(s.view.vehicleTab.visible());
    EXPECT_TRUE(s.view.messagesTab.visible());
    EXPECT_EQ(s.view.pageControl.activeIndex(), 7);

    // The picture is loaded once, however many passes run.
    s.view.bannerPicture.setFile("");
    app::Tim11Click(t.game());
    EXPECT_EQ(s.view.bannerPicture.file(), "");
    EXPECT_EQ(s.finance.bankruptcyCounter, 2);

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
    t.state().finance.unpaidTaxMonths.setCaption("99");
    t.game().startOfPlay();
    EXPECT_EQ(t.state().finance.bankruptcyCounter, 100);
    EXPECT_EQ(t.state().clock.bannerText.caption(), "Bankrot");
    EXPECT_TRUE(t.state().clock.bannerText.visible());
    EXPECT_FALSE(t.state().settings.bottomPanel.visible());
}
