/*
 * Checks ScriptedHost, which writes each box, dialog and sound to a stream as one text line and
 * answers boxes and file dialogs from queues filled beforehand. Answers are taken in order, but
 * only by boxes that ask; the others return Ok without using the queue.
 */
#include <gtest/gtest.h>

#include "app/ScriptedHost.h"

using app::Answer;
using app::BoxKind;

TEST(ScriptedHost, OnlyBoxesThatAskTakeTheQueuedAnswers)
{
    std::ostringstream out;
    app::ScriptedHost host(out, "/game");
    host.queueAnswer(Answer::Ok);
    host.queueAnswer(Answer::Yes);
    // Plain and error boxes use up no answer, so the queued Ok reaches the Confirm box; a carriage
    // return in the text is written as a literal \n.
    EXPECT_EQ(host.showBox(BoxKind::Plain, "T", "a\rb"), Answer::Ok);
    EXPECT_EQ(host.showBox(BoxKind::Error, "T", "c"), Answer::Ok);
    EXPECT_EQ(host.showBox(BoxKind::Confirm, "T", "d"), Answer::Ok);
    EXPECT_EQ(host.showBox(BoxKind::YesNo, "T", "e"), Answer::Yes);
    // With nothing queued a box takes its harmless answer.
    EXPECT_EQ(host.showBox(BoxKind::Confirm, "T", "f"), Answer::Cancel);
    EXPECT_EQ(host.showBox(BoxKind::YesNo, "T", "g"), Answer::No);
    EXPECT_EQ(out.str(), "box plain: T: a\\nb\nbox error: T: c\nbox confirm: T: d\n"
                         "box yesno: T: e\nbox confirm: T: f\nbox yesno: T: g\n");

    // An error box that asks reads and answers as a confirmation.
    out.str({});
    host.queueAnswer(Answer::Ok);
    EXPECT_EQ(host.showBox(BoxKind::ErrorQuestion, "T", "h"), Answer::Ok);
    EXPECT_EQ(host.showBox(BoxKind::ErrorQuestion, "T", "i"), Answer::Cancel);
    EXPECT_EQ(out.str(), "box confirm: T: h\nbox confirm: T: i\n");
}

TEST(ScriptedHost, DialogsTakeFilesAndCancel)
{
    std::ostringstream out;
    app::ScriptedHost host(out, "/game");
    // A queued relative name is joined to the dialog's directory, an absolute one is used as it
    // is, and a queued Cancel or an empty queue makes the dialog return nullopt.
    const app::FileDialog dialog{"Načti", "Save|*.TRV", "/game/Data/TVK/", {}};
    host.queueFile("a.TRV");
    host.queueFile("/elsewhere/b.TRV");
    host.queueAnswer(Answer::Cancel);
    host.queueFile("c.TRV");
    EXPECT_EQ(host.openDialog(dialog), "/game/Data/TVK/a.TRV");
    EXPECT_EQ(host.saveDialog(dialog), "/elsewhere/b.TRV");
    EXPECT_EQ(host.openDialog(dialog), std::nullopt);
    EXPECT_EQ(host.openDialog(dialog), "/game/Data/TVK/c.TRV");
    EXPECT_EQ(host.openDialog(dialog), std::nullopt);
    // The sound line names the file relative to the game root passed to the constructor.
    host.playSound("/game/Tarvik/Zprava.WAV");
    EXPECT_NE(out.str().find("sound Tarvik/Zprava.WAV\n"), std::string::npos);
}
