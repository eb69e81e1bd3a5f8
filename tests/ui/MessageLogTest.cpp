#include <gtest/gtest.h>

#include "state/MessageState.h"
#include "support/TestGame.h"
#include "ui/MessageLog.h"

using namespace ui;

// Key I shows each complete notice in its own box, oldest first, and leaves an incomplete one.
TEST(MessageLog, ReplayShowsCompleteNoticesAndKeepsAnIncompleteOne)
{
    testing_support::TestGame t;
    state::Memo& log = t.state().messages.messageLog;
    log.setLines({"volný řádek", "<>", "a", "</>", "<>", "b", "c", "</>", "<>", "d"});
    t.events();
    Reprodukcezprv1Click(t.game());
    EXPECT_EQ(t.events(), "box plain: TarvikII: volný řádek\\na\n"
                          "box plain: TarvikII: b\\nc\n");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"<>", "d"}));
    EXPECT_EQ(t.state().messages.messageReplayBuffer.lines(), std::vector<std::string>{"d"});
}

TEST(MessageLog, DeletingTheFirstNoticeOrAll)
{
    testing_support::TestGame t;
    state::Memo& log = t.state().messages.messageLog;
    writeNotice(t.game(), {"1.1.2004", "", "první", "druhý"});
    writeNotice(t.game(), {"x"});
    Panel9Click(t.game());  // a notice of four body lines is six lines
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"<>", "x", "</>"}));
    log.append("<>");
    log.append("bez konce");
    Panel9Click(t.game());
    Panel9Click(t.game());  // no "</>" left: the whole log goes
    EXPECT_TRUE(log.lines().empty());
    writeNotice(t.game(), {"y"});
    Panel10Click(t.game());
    EXPECT_TRUE(log.lines().empty());
}
