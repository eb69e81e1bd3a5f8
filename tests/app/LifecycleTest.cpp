/*
 * Checks how the game closes, loads, cycles its speed, pauses, reports errors and answers tab and
 * settings keys. The host replays confirm answers and dialog file names queued with queueAnswer
 * and queueFile. The event log shows which boxes and dialogs appeared and in what order.
 * quitRequested tells whether the game asked the host to end. Tests that build several TestGame
 * objects keep separate hosts and logs, so one scenario cannot answer another's questions.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "app/Speed.h"
#include "core/Paths.h"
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
    // The queued Ok accepts the offer to save, so the save dialog follows and takes the queued
    // file name.
    t.host().queueAnswer(core::Answer::Ok);
    t.host().queueFile("hra.TRV");
    app::clickElement(t.game(), "Button12");
    EXPECT_EQ(t.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n"
                          "dialog: Ulož save hry Tarvik\n");
    EXPECT_TRUE(t.host().quitRequested());

    // With no answer queued, the confirm box is declined: no save dialog appears, and the game
    // still quits.
    TestGame declined(false);
    app::requestClose(declined.game());
    EXPECT_EQ(declined.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n");
    EXPECT_TRUE(declined.host().quitRequested());
}

TEST(Closing, DuringAPauseTheSaveDialogComesWithoutTheQuestion)
{
    TestGame t(false);
    // P pauses the game, which shows Pauza on the banner. Closing from the pause skips the
    // question and opens the save dialog straight away.
    app::pressKey(t.game(), "P");
    ASSERT_EQ(t.state().clock.bannerText.caption(), "Pauza");
    app::requestClose(t.game());
    EXPECT_EQ(t.events(), "dialog: Ulož save hry Tarvik\n");
    EXPECT_TRUE(t.host().quitRequested());
}

TEST(Closing, AfterBankruptcyOnlyTheBannerEndsTheGame)
{
    TestGame t(false);
    // Once gameOver is set, neither closing nor Button12 does anything: no box appears and no quit
    // is requested.
    t.state().clock.gameOver = 1;
    app::requestClose(t.game());
    app::clickElement(t.game(), "Button12");
    EXPECT_EQ(t.events(), "");
    EXPECT_FALSE(t.host().quitRequested());

    // Only the Bankrot banner with the quick panel hidden lets a click on Label285 end the game.
    // That click also sets the banner caption back to 285.
    t.state().clock.bannerText.setCaption("Bankrot");
    t.state().view.quickPanel.setVisible(false);
    app::clickElement(t.game(), "Label285");
    EXPECT_TRUE(t.host().quitRequested());
    EXPECT_EQ(t.state().clock.bannerText.caption(), "285");
}

// The bankrupt game is saved over the game loaded last, without a dialog. When none was loaded
// there is no name to save under: the player picks one, and nothing lands in the working folder.
TEST(Closing, TheBankruptGameIsSavedOverTheLoadedOne)
{
    // Sets up the same bankrupt state that made Label285 end the game in the test above.
    const auto bankrupt = [](TestGame& t) {
        t.state().clock.gameOver = 1;
        t.state().clock.bannerText.setCaption("Bankrot");
        t.state().view.quickPanel.setVisible(false);
    };

    TestGame loaded(false);
    bankrupt(loaded);
    // Setting the open dialog's file name stands for a game that was loaded from the test folder.
    loaded.game().openDialog.fileName = (loaded.dir() / "stará.TRV").string();
    app::clickElement(loaded.game(), "Label285");
    EXPECT_EQ(loaded.events(), "");
    EXPECT_TRUE(std::filesystem::exists(loaded.dir() / "stará.TRV"));
    // The save dialog takes over the open dialog's name, so the bankrupt game is written over the
    // loaded file and no dialog is shown.
    EXPECT_EQ(loaded.game().saveDialog.fileName, loaded.game().openDialog.fileName);
    EXPECT_TRUE(loaded.host().quitRequested());

    TestGame fresh(false);
    bankrupt(fresh);
    // With no loaded file, the name the player picks gets .TRV added and is saved in the saves
    // folder. Neither the banner text nor an empty name is used as a file name in the working
    // folder.
    fresh.host().queueFile("konec");
    app::clickElement(fresh.game(), "Label285");
    EXPECT_EQ(fresh.events(), "dialog: Ulož save hry Tarvik\n");
    EXPECT_TRUE(std::filesystem::exists(core::savesFolder() / "konec.TRV"));
    EXPECT_FALSE(std::filesystem::exists("Bankrot.TRV"));
    EXPECT_FALSE(std::filesystem::exists(".TRV"));
    EXPECT_TRUE(fresh.host().quitRequested());
    EXPECT_EQ(fresh.state().clock.bannerText.caption(), "285");

    TestGame cancelled(false);
    bankrupt(cancelled);
    // Nothing is queued, so the save dialog yields no name: nothing is written to the saves
    // folder, and the game quits anyway.
    app::clickElement(cancelled.game(), "Label285");
    EXPECT_EQ(cancelled.events(), "dialog: Ulož save hry Tarvik\n");
    EXPECT_FALSE(std::filesystem::exists(core::savesFolder()) &&
                 !std::filesystem::is_empty(core::savesFolder()));
    EXPECT_TRUE(cancelled.host().quitRequested());
}

TEST(LoadCommand, OffersToSaveThenAlwaysOpens)
{
    TestGame t(false);
    // With nothing queued, the save offer is declined and the open dialog still appears.
    app::clickElement(t.game(), "Button22");
    EXPECT_EQ(t.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n"
                          "dialog: Načti save hry Tarvik\n");
    // The queued answers and file lead to the save dialog and then the open dialog. stará.TRV does
    // not exist in the default directory, so an error box follows. The open dialog still keeps the
    // joined path, and the game does not quit.
    t.host().queueAnswer(core::Answer::Ok);
    t.host().queueAnswer(core::Answer::Cancel);
    t.host().queueFile("stará.TRV");
    app::clickElement(t.game(), "Button22");
    EXPECT_EQ(t.events(), "box confirm: Potvrzení: Chcete současnou hru uložit?\n"
                          "dialog: Ulož save hry Tarvik\ndialog: Načti save hry Tarvik\n"
                          "box error: Chyba: Nelze otevřít soubor \"" +
                              (t.dir() / "home" / "tarvik" / "TVK" / "stará.TRV").string() +
                              "\".\\nSoubor nebo složka neexistuje.\n");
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
        core::Menu menu;
    };
    // Each Label240 click moves the speed one step along 1, 2, 5, 10, 0, 1. Timers 1 and 3 run at
    // 1000 and 1700 divided by the speed, and timer 2 at 10 divided by it, so speed 5 gives 200, 2
    // and 340. At speed 0 the timers keep their speed-1 intervals but stop, and no menu is
    // attached.
    const Step steps[] = {{"2", 500, 5, 850, true, core::Menu::Main},
                          {"5", 200, 2, 340, true, core::Menu::Main},
                          {"10", 100, 1, 170, true, core::Menu::Main},
                          {"0", 1000, 10, 1700, false, core::Menu::None},
                          {"1", 1000, 10, 1700, true, core::Menu::Main}};
    for (const Step& step : steps) {
        app::clickElement(t.game(), "Label240");
        const core::Clock& c = t.game().clock();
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
    // Three Button41 clicks take the speed from 1 to 10, so the test can show that leaving the
    // pause resets the speed to 1.
    for (int i = 0; i < 3; ++i)
        app::clickElement(t.game(), "Button41");
    ASSERT_EQ(t.state().clock.timeSpeed.caption(), "10");
    app::pressKey(t.game(), "P");
    // While paused, the map and the tabs are hidden, timer 2 is stopped, and only P is handled.
    EXPECT_EQ(t.game().menu, core::Menu::Pause);
    EXPECT_FALSE(t.state().settings.mapScroll.visible());
    EXPECT_FALSE(t.state().view.pageControl.visible());
    EXPECT_FALSE(t.game().clock().timer2.enabled);
    EXPECT_FALSE(app::pressKey(t.game(), "F1")) << "only P works in a pause";
    app::pressKey(t.game(), "P");
    EXPECT_EQ(t.state().clock.timeSpeed.caption(), "1");
    EXPECT_EQ(t.state().clock.bannerText.caption(), "285");
    EXPECT_TRUE(t.state().view.quickPanel.visible());
    // The resumed timer 2 runs at its speed-1 interval of 10.
    EXPECT_EQ(t.game().clock().timer2.interval, 10);

    // With time stopped by the speed cycle no menu is attached, so P does nothing.
    for (int i = 0; i < 4; ++i)
        app::clickElement(t.game(), "Label240");
    ASSERT_EQ(t.state().clock.timeSpeed.caption(), "0");
    EXPECT_FALSE(app::pressKey(t.game(), "P"));
    EXPECT_EQ(t.state().clock.bannerText.caption(), "285");
}

TEST(ErrorReports, AFailingValueIsReportedOnceUntilItChanges)
{
    TestGame t(false);
    auto& money = t.state().finance.money;
    // run executes the lambda as the routine named Tim6, and a parse failure inside it becomes an
    // error box.
    const auto readMoney = [&] { money.addNum(1); };
    money.setCaption("12a");
    // A hundred runs with the same bad caption give only one box.
    for (int i = 0; i < 100; ++i)
        t.game().run("Tim6", readMoney);
    EXPECT_EQ(t.events(), "box error: Chyba: '12a' is not a valid integer value\n");
    money.setCaption("x");
    t.game().run("Tim6", readMoney);
    EXPECT_EQ(t.events(), "box error: Chyba: 'x' is not a valid integer value\n");
    // A good value in between clears the memory of the last failure, so the same bad text is
    // reported again.
    money.setCaption("5");
    t.game().run("Tim6", readMoney);
    money.setCaption("x");
    t.game().run("Tim6", readMoney);
    EXPECT_EQ(t.events(), "box error: Chyba: 'x' is not a valid integer value\n");

    // Changes made before the failure stay.
    t.state().cargo.truckLoad.setMax(30);
    // The failure at setMax(-1) stops the routine, so day 10 is never set while day 9 stays. The
    // message names the truck load gauge Gauge2.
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
    // F1 opens tab 9 and shows the help text; a click on Panel3 hides it. The key 9 opens tab 7,
    // and F9 opens tab 8.
    app::pressKey(t.game(), "F1");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 9);
    EXPECT_TRUE(s.settings.helpMemo.visible());
    app::clickElement(t.game(), "Panel3");
    EXPECT_FALSE(s.settings.helpMemo.visible());
    app::pressKey(t.game(), "9");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 7);
    app::pressKey(t.game(), "F9");
    EXPECT_EQ(s.view.pageControl.activeIndex(), 8);

    // Ctrl+R clears the quick panel setting and hides the panel, and CheckBox4 shows it again.
    app::pressKey(t.game(), "Ctrl+R");
    EXPECT_FALSE(s.settings.quickPanelOn.checked());
    EXPECT_FALSE(s.view.quickPanel.visible());
    app::clickElement(t.game(), "CheckBox4");
    EXPECT_TRUE(s.view.quickPanel.visible());
    app::pressKey(t.game(), "Ctrl+Z");
    EXPECT_FALSE(s.settings.soundsOn.checked());
    app::pressKey(t.game(), "Ctrl+I");
    EXPECT_TRUE(s.settings.tabIconsOnly.checked());
    // Each Alt+1 switches the stock view between index 0 and index 1.
    app::pressKey(t.game(), "Alt+1");
    EXPECT_EQ(s.settings.stockView.index(), 1);
    app::pressKey(t.game(), "Alt+1");
    EXPECT_EQ(s.settings.stockView.index(), 0);
    app::pressKey(t.game(), "Ctrl+1");
    EXPECT_FALSE(s.settings.stockViewAll.checked());
}
