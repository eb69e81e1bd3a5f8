/*
 * Runs the game through startUp and beginPlay, then checks that more than four unpaid tax months
 * turn the Tim11Click tick into bankruptcy. Bankruptcy sets the banner, the picture, the game-over
 * and bankruptcy flags, the timers and the panels. A close request and F1 do not end the program,
 * while clicking Label285 does.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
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
    app::startUp(t.game());
    app::beginPlay(t.game());
    auto& s = t.state();
    // 4 unpaid months still leaves the game running, and 5 is the first count that ends it.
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
    EXPECT_EQ(t.game().menu, core::Menu::None);
    EXPECT_FALSE(t.game().clock().timer3.enabled);
    EXPECT_TRUE(t.game().clock().timer2.enabled);
    EXPECT_FALSE(s.view.quickPanel.visible());
    EXPECT_FALSE(s.view.vehicleTab.visible());
    EXPECT_TRUE(s.view.messagesTab.visible());
    EXPECT_EQ(s.view.pageControl.activeIndex(), 7);

    // The picture is loaded once, however many passes run.
    s.view.bannerPicture.setFile("");
    // A further pass raises the counter to 2 but does not reload the cleared picture.
    app::Tim11Click(t.game());
    EXPECT_EQ(s.view.bannerPicture.file(), "");
    EXPECT_EQ(s.finance.bankruptcyCounter, 2);

    app::requestClose(t.game());
    EXPECT_FALSE(t.host().quitRequested());
    EXPECT_FALSE(app::pressKey(t.game(), "F1"));
    app::clickElement(t.game(), "Label285");
    EXPECT_TRUE(t.host().quitRequested());
}

TEST(Bankruptcy, AGameUnderForcedAdministrationGoesStraightToTheFinalScreen)
{
    TestGame t;
    app::startUp(t.game());
    // Because this is set before beginPlay, the final screen appears at the start and the counter
    // reads 100.
    t.state().finance.unpaidTaxMonths.setCaption("99");
    app::beginPlay(t.game());
    EXPECT_EQ(t.state().finance.bankruptcyCounter, 100);
    EXPECT_EQ(t.state().clock.bannerText.caption(), "Bankrot");
    EXPECT_TRUE(t.state().clock.bannerText.visible());
    EXPECT_FALSE(t.state().settings.bottomPanel.visible());
}
