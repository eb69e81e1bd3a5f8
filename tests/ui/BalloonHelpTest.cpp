#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/EntryPoints.h"
#include "app/SavedGame.h"
#include "state/BalloonState.h"
#include "state/SettingsState.h"
#include "support/TestGame.h"
#include "ui/BalloonHelp.h"

using testing_support::TestGame;

namespace {

// The first line of a help file's text, as the balloon shows it.
std::string firstTextLine(TestGame& t, std::string_view file)
{
    std::vector<std::string> lines;
    EXPECT_TRUE(t.game().readLines("Tarvik\\Bublnap\\" + std::string(file), lines)) << file;
    return lines.size() > 14 ? lines[14] : std::string();
}

std::string shownLine(TestGame& t)
{
    const auto& lines = t.state().balloon.balloonText.lines();
    return lines.empty() ? std::string() : lines.front();
}

// A help file with a header of these lines from line 8 on and one line of text at line 14.
std::string helpFile(const std::vector<std::string>& header, const std::string& text)
{
    std::string out;
    for (int i = 0; i < 8; ++i)
        out += "poznámka\n";
    for (std::size_t i = 0; i < 6; ++i)
        out += (i < header.size() ? header[i] : "Text:") + "\n";
    return out + text + "\n";
}

}  // namespace

// Ctrl+B starts the tour at its first text; each click shows the next, eleven in all, and the
// click after the last closes the balloon.
TEST(BalloonHelp, TourRunsThroughElevenTextsAndCloses)
{
    TestGame t;
    auto& s = t.state();
    const state::Element& window = s.balloon.balloonWindow;
    ASSERT_TRUE(app::pressKey(t.game(), "Ctrl+B"));
    EXPECT_TRUE(s.settings.balloonHelpOn.checked());
    for (std::size_t i = 0; i < ui::kBalloonTour.size(); ++i) {
        if (i > 0) {
            ASSERT_TRUE(app::clickElement(t.game(), "TForm4.Memo1"));
        }
        EXPECT_TRUE(window.visible()) << i;
        EXPECT_EQ(shownLine(t), firstTextLine(t, ui::kBalloonTour[i])) << i;
        // The texts of the upgrades and the taxes tabs switch the reshaping off, and nothing
        // switches it on again before the tour ends.
        EXPECT_EQ(s.balloon.balloonShape.reshape(), i < 7) << i;
    }
    // The header of the last text "4.HND": 440 × 160 at left 310, top 140.
    EXPECT_EQ(window.width(), 440);
    EXPECT_EQ(window.height(), 160);
    EXPECT_EQ(window.left(), 310);
    EXPECT_EQ(window.top(), 140);
    app::clickElement(t.game(), "TForm4.Memo1");
    EXPECT_FALSE(window.visible());
    EXPECT_TRUE(s.balloon.balloonShape.reshape());
    // A further click does not start again; switching off and on again does.
    app::clickElement(t.game(), "TForm4.Memo1");
    EXPECT_FALSE(window.visible());
    app::pressKey(t.game(), "Ctrl+B");
    EXPECT_FALSE(s.settings.balloonHelpOn.checked());
    EXPECT_FALSE(s.balloon.balloonShape.reshape());
    app::clickElement(t.game(), "CheckBox1");
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(shownLine(t), firstTextLine(t, "1.HND"));
}

// A double click ends the tour at once, at whatever text it is.
TEST(BalloonHelp, DoubleClickEndsTheTourAtAnyStep)
{
    for (std::size_t step = 0; step < ui::kBalloonTour.size(); ++step) {
        TestGame t;
        const state::Element& window = t.state().balloon.balloonWindow;
        app::pressKey(t.game(), "Ctrl+B");
        for (std::size_t i = 0; i < step; ++i)
            app::clickElement(t.game(), "TForm4.Memo1");
        ASSERT_TRUE(window.visible());
        ASSERT_TRUE(app::doubleClickElement(t.game(), "TForm4.Memo1"));
        EXPECT_FALSE(window.visible()) << step;
        EXPECT_EQ(t.state().settings.balloonTourStep, 11);
    }
}

// With the balloon help off, clicks on the balloon do nothing.
TEST(BalloonHelp, NothingHappensWhileSwitchedOff)
{
    TestGame t;
    app::clickElement(t.game(), "TForm4.Memo1");
    app::doubleClickElement(t.game(), "TForm4.Memo1");
    EXPECT_FALSE(t.state().balloon.balloonWindow.visible());
    EXPECT_TRUE(t.state().balloon.balloonText.lines().empty());
    EXPECT_EQ(t.state().settings.balloonTourStep, 0);
}

// The header sets size, place and stem; a stem of 0 or a line that is not a number leaves
// that part as it was, a missing file leaves the whole balloon, and the balloon never leaves
// the screen.
TEST(BalloonHelp, HeaderIsCheckedAndKeptOnScreen)
{
    TestGame t;
    auto& s = t.state();
    const state::Element& window = s.balloon.balloonWindow;
    t.write("Tarvik/Bublnap/1.HND", helpFile({"300", "120", "50", "60", "25"}, "první"));
    t.write("Tarvik/Bublnap/14.HND", helpFile({"šířka", "130", "70", "80", "0"}, "druhá"));
    t.remove("Tarvik/Bublnap/15.HND");
    t.write("Tarvik/Bublnap/16.HND", helpFile({"5000", "100", "-40", "99999", "-1"}, "čtvrtá"));
    t.write("Tarvik/Bublnap/17.HND", "krátký\n");

    app::pressKey(t.game(), "Ctrl+B");
    EXPECT_EQ(s.balloon.balloonText.lines(), (std::vector<std::string>{"první"}));
    EXPECT_EQ(window.width(), 300);
    EXPECT_EQ(window.height(), 120);
    EXPECT_EQ(window.top(), 50);
    EXPECT_EQ(window.left(), 60);
    EXPECT_EQ(s.balloon.balloonShape.indent(), 25);

    app::clickElement(t.game(), "TForm4.Memo1");
    EXPECT_EQ(shownLine(t), "druhá");
    EXPECT_EQ(window.width(), 300) << "not a number";
    EXPECT_EQ(window.height(), 130);
    EXPECT_EQ(s.balloon.balloonShape.indent(), 25) << "a stem of 0";

    app::clickElement(t.game(), "TForm4.Memo1");
    EXPECT_EQ(shownLine(t), "druhá") << "missing file";
    EXPECT_EQ(window.height(), 130);
    EXPECT_EQ(t.state().settings.balloonTourStep, 3);

    t.host().setScreenSize({1280, 1024});
    app::clickElement(t.game(), "TForm4.Memo1");
    EXPECT_EQ(window.width(), 1280);
    EXPECT_EQ(window.left(), 0);
    EXPECT_EQ(window.top(), 0);
    EXPECT_EQ(s.balloon.balloonShape.indent(), 25);

    // A file shorter than its header leaves no text and the balloon as it was.
    app::clickElement(t.game(), "TForm4.Memo1");
    EXPECT_TRUE(s.balloon.balloonText.lines().empty());
    EXPECT_EQ(window.height(), 100);
    EXPECT_TRUE(window.visible());
}

// With the balloon help on, the balloon shows at the start of play.
TEST(BalloonHelp, ShownAtStartWhenSwitchedOn)
{
    TestGame t;
    t.state().settings.balloonHelpOn.setChecked(true);
    app::beginPlay(t.game());
    EXPECT_TRUE(t.state().balloon.balloonWindow.visible());
}

// A game saved with the balloon help on starts the tour when loaded.
TEST(BalloonHelp, LoadedGameStartsTheTour)
{
    TestGame t;
    t.state().settings.balloonHelpOn.setChecked(true);
    app::Button21Click(t.game(), "bublina");
    TestGame u;
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "bublina");
    EXPECT_TRUE(u.state().settings.balloonHelpOn.checked());
    EXPECT_TRUE(u.state().balloon.balloonWindow.visible());
    EXPECT_EQ(shownLine(u), firstTextLine(u, "1.HND"));
}
