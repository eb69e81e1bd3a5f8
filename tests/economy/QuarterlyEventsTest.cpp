#include <gtest/gtest.h>

#include "economy/QuarterlyEvents.h"
#include "state/ClockState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/ServiceState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

constexpr int kChangeDraw[] = {0, -40, -20, 0, 20, 40};

// Turns the game's generator on until its next two draws give this change and mine, and makes
// the event due.
void arrange(TestGame& t, int change, int mine)
{
    for (;;) {
        state::Random probe = t.game().random();
        const int changeDraw = probe(6);
        if (kChangeDraw[changeDraw] == change && probe(5) == mine)
            break;
        t.game().random()(1);
    }
    t.state().clock.quarterMonthCounter = 3;
}

}  // namespace

TEST(QuarterlyEvents, AMineGainsOrLosesPowerWithANotice)
{
    TestGame t;
    auto& s = t.state();
    s.clock.dateText.setCaption("1.3.2004");
    arrange(t, 40, 2);
    economy::kvartalniudalost1Click(t.game());
    EXPECT_EQ(s.mines.silverMinePower.caption(), "140");
    EXPECT_EQ(s.clock.quarterMonthCounter, 0);
    EXPECT_EQ(s.messages.messageLog.lines(),
              (std::vector<std::string>{"<>", "1.3.2004", "",
                                        "Výkon dolu na stříbro se zvýšil o 40", "</>"}));
    EXPECT_EQ(t.events(), "sound Tarvik/Zprava.WAV\n");

    // The decrease has no date line; the power has no lower bound.
    s.messages.messageLog.clear();
    s.mines.ironMinePower.setCaption("10");
    arrange(t, -20, 4);
    economy::kvartalniudalost1Click(t.game());
    EXPECT_EQ(s.mines.ironMinePower.caption(), "-10");
    EXPECT_EQ(s.messages.messageLog.lines(),
              (std::vector<std::string>{"<>", "Výkon dolu na železo se snížil o 20", "</>"}));

    // A change of 0 posts nothing; without extraction reports the power changes silently.
    s.messages.messageLog.clear();
    arrange(t, 0, 1);
    economy::kvartalniudalost1Click(t.game());
    EXPECT_EQ(s.mines.goldMinePower.caption(), "100");
    s.services.reportsOnExtraction.setChecked(false);
    arrange(t, 20, 3);
    economy::kvartalniudalost1Click(t.game());
    EXPECT_EQ(s.mines.bauxiteMinePower.caption(), "120");
    EXPECT_TRUE(s.messages.messageLog.lines().empty());
}

// A mine at exactly "0" is passed over and the previous choice takes the change; mine 0 is no
// mine at all.
TEST(QuarterlyEvents, AMineAtZeroKeepsThePreviousChoice)
{
    TestGame t;
    auto& s = t.state();
    s.mines.goldMinePower.setCaption("20");
    arrange(t, -20, 1);
    economy::kvartalniudalost1Click(t.game());
    ASSERT_EQ(s.mines.goldMinePower.caption(), "0");

    s.mines.silverMinePower.setCaption("0");
    arrange(t, -40, 2);
    economy::kvartalniudalost1Click(t.game());
    EXPECT_EQ(s.mines.silverMinePower.caption(), "0");
    EXPECT_EQ(s.mines.goldMinePower.caption(), "-40");
    EXPECT_EQ(s.messages.messageLog.count("Výkon dolu na zlato se snížil o 40"), 1u);

    arrange(t, 40, 0);
    economy::kvartalniudalost1Click(t.game());
    EXPECT_EQ(s.mines.goldMinePower.caption(), "-40");
    EXPECT_EQ(s.mines.quarterEventLabel, nullptr);

    // In a new game with no choice yet, a mine at "0" leaves nothing to change.
    TestGame fresh;
    fresh.state().mines.ironMinePower.setCaption("0");
    arrange(fresh, 40, 4);
    economy::kvartalniudalost1Click(fresh.game());
    EXPECT_EQ(fresh.state().mines.ironMinePower.caption(), "0");
    EXPECT_TRUE(fresh.state().messages.messageLog.lines().empty());
}
