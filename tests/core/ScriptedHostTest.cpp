/*
 * Tests core::ScriptedHost, which writes each box, dialog and sound as a line on the given stream
 * and answers from one queue that queueAnswer and queueFile both fill. Boxes that only inform
 * return Ok without touching the queue; a box or dialog takes the first queued entry it can use,
 * leaving the rest in order, and falls back to Cancel, No or no file when none fits.
 */
#include <gtest/gtest.h>

#include "core/ScriptedHost.h"

using core::Answer;
using core::BoxKind;

TEST(ScriptedHost, OnlyBoxesThatAskTakeTheQueuedAnswers)
{
    std::ostringstream out;
    core::ScriptedHost host(out, "/game");
    host.queueAnswer(core::Answer::Ok);
    host.queueAnswer(core::Answer::Yes);
    // Ok then Yes are queued: the plain and error boxes pass them by, the Confirm takes Ok and the
    // YesNo takes Yes.
    EXPECT_EQ(host.showBox(core::BoxKind::Plain, "T", "a\rb"), core::Answer::Ok);
    EXPECT_EQ(host.showBox(core::BoxKind::Error, "T", "c"), core::Answer::Ok);
    EXPECT_EQ(host.showBox(core::BoxKind::Confirm, "T", "d"), core::Answer::Ok);
    EXPECT_EQ(host.showBox(core::BoxKind::YesNo, "T", "e"), core::Answer::Yes);
    // With nothing queued a box takes its harmless answer.
    EXPECT_EQ(host.showBox(core::BoxKind::Confirm, "T", "f"), core::Answer::Cancel);
    EXPECT_EQ(host.showBox(core::BoxKind::YesNo, "T", "g"), core::Answer::No);
    // A CR inside a message is written as a literal backslash-n, so each box stays on one log
    // line.
    EXPECT_EQ(out.str(), "box plain: T: a\\nb\nbox error: T: c\nbox confirm: T: d\n"
                         "box yesno: T: e\nbox confirm: T: f\nbox yesno: T: g\n");

    // An error box that asks reads and answers as a confirmation.
    out.str({});
    host.queueAnswer(core::Answer::Ok);
    EXPECT_EQ(host.showBox(core::BoxKind::ErrorQuestion, "T", "h"), core::Answer::Ok);
    EXPECT_EQ(host.showBox(core::BoxKind::ErrorQuestion, "T", "i"), core::Answer::Cancel);
    EXPECT_EQ(out.str(), "box confirm: T: h\nbox confirm: T: i\n");
}

TEST(ScriptedHost, DialogsTakeFilesAndCancel)
{
    std::ostringstream out;
    core::ScriptedHost host(out, "/game");
    const core::FileDialog dialog{"Načti", "Save|*.TRV", "/game/Data/TVK/", {}};
    host.queueFile("a.TRV");
    host.queueFile("/elsewhere/b.TRV");
    host.queueAnswer(core::Answer::Cancel);
    host.queueFile("c.TRV");
    // A relative queued name is joined to the dialog's folder, an absolute one is kept, the queued
    // Cancel gives no file, and an empty queue gives none as well.
    EXPECT_EQ(host.openDialog(dialog), "/game/Data/TVK/a.TRV");
    EXPECT_EQ(host.saveDialog(dialog), "/elsewhere/b.TRV");
    EXPECT_EQ(host.openDialog(dialog), std::nullopt);
    EXPECT_EQ(host.openDialog(dialog), "/game/Data/TVK/c.TRV");
    EXPECT_EQ(host.openDialog(dialog), std::nullopt);
    host.playSound("/game/Tarvik/Zprava.WAV");
    // The sound is logged by its path below the host's root folder.
    EXPECT_NE(out.str().find("sound Tarvik/Zprava.WAV\n"), std::string::npos);
}

TEST(ScriptedHost, EachBoxTakesTheFirstAnswerItCanUseAndTheRestWait)
{
    std::ostringstream out;
    core::ScriptedHost host(out, "/game");
    const core::FileDialog dialog{"Ulož", "Save|*.TRV", "/game/Data/TVK/", {}};
    host.queueAnswer(Answer::Yes);
    host.queueFile("a.TRV");
    host.queueAnswer(Answer::Ok);
    host.queueAnswer(Answer::Cancel);
    host.queueAnswer(Answer::No);
    host.queueAnswer(Answer::Ok);
    // The Confirm skips Yes and the file to take the first Ok; the dialog then takes the file,
    // still skipping Yes, which waits for the YesNo below.
    EXPECT_EQ(host.showBox(BoxKind::Confirm, "T", "a"), Answer::Ok);
    EXPECT_EQ(host.saveDialog(dialog), "/game/Data/TVK/a.TRV");
    EXPECT_EQ(host.saveDialog(dialog), std::nullopt) << "the queued cancel";
    EXPECT_EQ(host.showBox(BoxKind::YesNo, "T", "b"), Answer::Yes);
    EXPECT_EQ(host.showBox(BoxKind::YesNo, "T", "c"), Answer::No);
    EXPECT_EQ(host.showBox(BoxKind::Info, "T", "d"), Answer::Ok);
    EXPECT_EQ(host.pendingAnswers(), std::vector<std::string>{"ok"});
    // A dialog leaves answers it cannot use for the boxes after it.
    EXPECT_EQ(host.openDialog(dialog), std::nullopt);
    EXPECT_EQ(host.showBox(BoxKind::YesNo, "T", "e"), Answer::No);
    EXPECT_EQ(host.pendingAnswers(), std::vector<std::string>{"ok"});
    host.queueFile("b.TRV");
    host.queueAnswer(Answer::Cancel);
    EXPECT_EQ(host.pendingAnswers(), (std::vector<std::string>{"ok", "file b.TRV", "cancel"}));
}
