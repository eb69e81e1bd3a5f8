#include <gtest/gtest.h>

#include "app/Speed.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Closing, AsksToSaveThenEnds)
{
    TestGame t(false);
    t.host().queueAnswer(app::Answer::Ok);
    t.host().queueFile("hra.TRV");
    t.game().click("Button12");
    EXPECT_EQ(t.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n"
                          "dialog: Ulož save hry Tarvik\n");
    EXPECT_TRUE(t.host().quitRequested());

    TestGame declined(false);
    declined.game().requestClose();
    EXPECT_EQ(declined.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n");
    EXPECT_TRUE(declined.host().quitRequested());
}

TEST(Closing, DuringAPauseTheSaveDialogComesWithoutTheQuestion)
{
    TestGame t(false);
    t.game().key("P");
    ASSERT_EQ(t.state().clock.bannerText.caption(), "Pauza");
    t.game().requestClose();
    EXPECT_EQ(t.events(), "dialog: Ulož save hry Tarvik\n");
    EXPECT_TRUE(t.host().quitRequested());
}

TEST(Closing, AfterBankruptcyOnlyTheBannerEndsTheGame)
{
    TestGame t(false);
    t.state().clock.gameOver = 1;
    t.game().requestClose();
    t.game().click("Button12");
    EXPECT_EQ(t.events(), "");
    EXPECT_FALSE(t.host().quitRequested());

    t.state().clock.bannerText.setCaption("Bankrot");
    t.state().view.quickPanel.setVisible(false);
    t.game().click("Label285");
    EXPECT_TRUE(t.host().quitRequested());
    EXPECT_EQ(t.state().clock.bannerText.caption(), "285");
}

TEST(LoadCommand, OffersToSaveThenAlwaysOpens)
{
    TestGame t(false);
    t.game().click("Button22");
    EXPECT_EQ(t.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n"
                          "dialog: Načti save hry Tarvik\n");
    t.host().queueAnswer(app::Answer::Ok);
    t.host().queueAnswer(app::Answer::Cancel);
    t.host().queueFile("stará.TRV");
    t.game().click("Button22");
    EXPECT_EQ(t.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n"
                          "dialog: Ulož save hry Tarvik\ndialog: Načti save hry Tarvik\n");
    EXPECT_EQ(t.game().openDialog.fileName, t.game().openDialog.directory + "stará.TRV");
    EXPECT_FALSE(t.host().quitRequested());
}

TEST(Speed, FivePressesRunTheWholeCycle)
{
    TestGame t(false);
    struct Step {
        const char* speed;
        int i1, i2, i3;
        bool running;
        app::Menu menu;
    };
    const Step steps[] = {{"2", 500, 5, 850, true, app::Menu::Main},
                          {"5", 200, 2, 340, true, app::Menu::Main},
                          {"10", 100, 1, 170, true, app::Menu::Main},
                          {"0", 1000, 10, 1700, false, app::Menu::None},
                          {"1", 1000, 10, 1700, true, app::Menu::Main}};
    for (const Step& step : steps) {
        t.game().click("Label240");
        const app::Clock& c = t.game().clock();
        EXPECT_EQ(t.state().clock.timeSpeed.caption(), step.speed);
        EXPECT_EQ(c.timer1.interval, step.i1);
        EXPECT_EQ(c.timer2.interval, step.i2);
        EXPECT_EQ(c.timer3.interval, step.i3);
        EXPECT_EQ(c.timer1.enabled && c.timer2.enabled && c.timer3.enabled, step.running);
        EXPECT_EQ(t.game().menu, step.menu);
    }
    EXPECT_EQ(t.state().view.speedButton.caption(), "Rych.:0");
}

TEST(Pause, HidesThePlayAreaAndResumesAtNormalSpeed)
{
    TestGame t(false);
    for (int i = 0; i < 3; ++i)
        t.game().click("Button41");
    ASSERT_EQ(t.state().clock.timeSpeed.caption(), "10");
    t.game().key("P");
    EXPECT_EQ(t.game().menu, app::Menu::Pause);
    EXPECT_FALSE(t.state().settings.mapScroll.visible());
    EXPECT_FALSE(t.state().view.pageControl.visible());
    EXPECT_FALSE(t.game().clock().timer2.enabled);
    EXPECT_FALSE(t.game().key("F1")) << "only P works in a pause";
    t.game().key("P");
    EXPECT_EQ(t.state().clock.timeSpeed.caption(), "1");
    EXPECT_EQ(t.state().clock.bannerText.caption(), "285");
    EXPECT_TRUE(t.state().view.quickPanel.visible());
    EXPECT_EQ(t.game().clock().timer2.interval, 10);

    // With time stopped by the speed cycle no menu is attached, so P does nothing.
    for (int i = 0; i < 4; ++i)
        t.game().click("Label240");
    ASSERT_EQ(t.state().clock.timeSpeed.caption(), "0");
    EXPECT_FALSE(t.game().key("P"));
    EXPECT_EQ(t.state().clock.bannerText.caption(), "285");
}

TEST(ErrorReports, AFailingValueIsReportedOnceUntilItChanges)
{
    TestGame t(false);
    auto& money = t.state().finance.money;
    const auto readMoney = [&] { money.addNum(1); };
    money.setCaption("12a");
    for (int i = 0; i < 100; ++i)
        t.game().run("Tim6", readMoney);
    EXPECT_EQ(t.events(), "box error: Chyba: '12a' is not a valid integer value\n");
    money.setCaption("x");
    t.game().run("Tim6", readMoney);
    EXPECT_EQ(t.events(), "box error: Chyba: 'x' is not a valid integer value\n");
    money.setCaption("5");
    t.game().run("Tim6", readMoney);
    money.setCaption("x");
    t.game().run("Tim6", readMoney);
    EXPECT_EQ(t.events(), "box error: Chyba: 'x' is not a valid integer value\n");

    // Changes made before the failure stay.
    t.state().cargo.truckLoad.setMax(30);
    t.game().run("click", [&] {
        t.state().clock.day = 9;
        t.state().cargo.truckLoad.setMax(-1);
        t.state().clock.day = 10;
    });
    EXPECT_EQ(t.state().clock.day, 9);
    EXPECT_NE(t.events().find("box error: Chyba: Maximum -1 is out of range for Gauge2"),
              std::string::npos);
}

TEST(MenuTab, KeysOpenTabsAndToggleSettings)
{
    TestGame t(false);
    auto& s = t.state();
    t.game().key("F1");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 9);
    EXPECT_TRUE(s.settings.helpMemo.visible());
    t.game().click("Panel3");
    EXPECT_FALSE(s.settings.helpMemo.visible());
    t.game().key("9");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 7);
    t.game().key("F9");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 8);

    t.game().key("Ctrl+R");
    EXPECT_FALSE(s.settings.quickPanelOn.checked());
    EXPECT_FALSE(s.view.quickPanel.visible());
    t.game().click("CheckBox4");
    EXPECT_TRUE(s.view.quickPanel.visible());
    t.game().key("Ctrl+Z");
    EXPECT_FALSE(s.settings.soundsOn.checked());
    t.game().key("Ctrl+I");
    EXPECT_TRUE(s.settings.tabIconsOnly.checked());
    t.game().key("Alt+1");
    EXPECT_EQ(s.settings.stockView.index(), 1);
    t.game().key("Alt+1");
    EXPECT_EQ(s.settings.stockView.index(), 0);
    t.game().key("Ctrl+1");
    EXPECT_FALSE(s.settings.stockViewAll.checked());
}
