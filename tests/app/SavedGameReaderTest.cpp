// The saved game's reader: files it rejects, the lines that stop a load, the lines with side
// effects, and the bytes and line ends it accepts.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "app/NewGame.h"
#include "app/SavedGame.h"
#include "core/Cp1250.h"
#include "state/AllState.h"
#include "state/SaveLines.h"
#include "state/ValueAccess.h"
#include "support/SavedGameFiles.h"

using testing_support::linesOf;
using testing_support::saves;
using testing_support::TestGame;

namespace {

// A new game's file, as lines to change before a test loads them.
std::vector<std::string> newGameLines()
{
    // The other game's data folder stays the one in use.
    const std::string folder = std::getenv("XDG_DATA_HOME");
    // Constructing another TestGame moves XDG_DATA_HOME, so the saved value is put back at once.
    // The fresh game's savedGameBytes are then split into lines, and the replaced count is
    // ignored.
    TestGame fresh(false);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    app::Test1Click(fresh.game());
    std::size_t replaced = 0;
    return linesOf(app::savedGameBytes(fresh.game(), replaced));
}

// Encodes each line to Windows-1250 and ends it with CR LF. The bytes are then written in binary
// mode into the save folder, which is created first if it does not exist.
void writeSave(TestGame& t, const std::string& name, const std::vector<std::string>& lines)
{
    std::string bytes;
    std::size_t replaced = 0;
    for (const std::string& line : lines)
        bytes += core::toCp1250(line, replaced) + "\r\n";
    std::filesystem::create_directories(saves(t));
    std::ofstream(saves(t) / name, std::ios::binary) << bytes;
}

// Text expected in the event log for a file too short to load. Each \\n stands for a line break
// inside the box.
constexpr const char* kShort = "box error: Chyba: Problém se souborem, soubor je krátký.\\nprogram "
                               "nezajišťuje opravu!!!\n";
// Text expected when the first line is not the current version.
constexpr const char* kVersion = "box error: Chyba: Problém se souborem, je z nižší verze,\\n"
                                 "program nezajišťuje kompatibilitu verzí!!!\n";

// Closing box after a rejected file. count is how many of the two checks, version and length,
// failed.
std::string summary(int count)
{
    return "box error: Chyba: Bylo zjištěno, že save, který jste označil má " +
           std::to_string(count) +
           " / 2 chyb\\na je tedy neplatný. Za vzniklé problémy se omlouvám a stojím\\nsi za tím, "
           "že program tyto chyby nevyvolal, mohu Vám poradit\\njen rozehrání nové hry.\n";
}

}  // namespace

TEST(SavedGameReader, RejectedFilesEndTheProgramAndApplyNothing)
{
    struct Case {
        const char* name;
        std::string first;  // line 0; "<empty file>" writes no line at all
        std::size_t lines;
        std::string boxes;
    };
    // Traced: an empty file fails both checks, so both boxes come before a summary of 2. A version
    // of 2 with a trailing blank, or a version of 1, fails only the version check. 249 lines fail
    // only the length check. 10 lines starting with 1 fail both. The version box always comes
    // first.
    const Case cases[] = {
        {"empty file", "<empty file>", 0, std::string(kVersion) + kShort + summary(2)},
        {"version with a blank", "2 ", 254, std::string(kVersion) + summary(1)},
        {"version 1", "1", 254, std::string(kVersion) + summary(1)},
        {"249 lines", "2", 249, std::string(kShort) + summary(1)},
        {"both", "1", 10, std::string(kVersion) + kShort + summary(2)},
    };
    for (const Case& c : cases) {
        TestGame t(false);
        std::vector<std::string> lines = newGameLines();
        // The money line is set to 999, so a money caption still at 0 shows that no line was
        // applied.
        lines[151] = "999";
        lines.resize(c.lines);
        if (!lines.empty())
            lines[0] = c.first;
        writeSave(t, "zlá.TRV", lines);
        app::Button20Click(t.game(), "zlá.TRV");
        EXPECT_EQ(t.events(), c.boxes) << c.name;
        // Every rejected file asks the host to quit.
        EXPECT_TRUE(t.host().quitRequested()) << c.name;
        EXPECT_EQ(t.state().finance.money.caption(), "0") << c.name;
    }
}

// 250 lines, indexes 0 to 249, is the shortest file accepted; the four lines after that are
// absent.
TEST(SavedGameReader, ExactlyTwoHundredFiftyLinesLoad)
{
    TestGame t(false);
    std::vector<std::string> lines = newGameLines();
    lines[151] = "777";
    lines.resize(250);
    writeSave(t, "krátká.TRV", lines);
    t.state().cargo.pileSourceName.setCaption("Gauge3");
    t.state().messages.messageLog.setLines({"x"});
    app::Button20Click(t.game(), "krátká.TRV");
    EXPECT_EQ(t.events(), "");
    EXPECT_FALSE(t.host().quitRequested());
    EXPECT_EQ(t.state().finance.money.caption(), "777");
    EXPECT_EQ(t.state().cargo.pileSourceName.caption(), "Gauge3");
    EXPECT_EQ(t.state().cargo.cargoProductNumber.caption(), "");
    EXPECT_EQ(t.state().cargo.previousCargoProductNumber.caption(), "");
    EXPECT_TRUE(t.state().messages.messageLog.lines().empty());
}

// A bad line ends the load where it stands. Lines before it keep their new values, and lines after
// it are not applied.
TEST(SavedGameReader, BadLinesStopTheLoadWhereTheyStand)
{
    struct Case {
        const char* name;
        int line;
        const char* text;
        std::string boxes;
        bool quits;
        int lastApplied;   // a line set to "7" before the bad one, which must stay applied
        int firstSkipped;  // a line set to "7" after it, which must not be applied
    };
    const std::string incomplete =
        "box info: Informace: Bylo zjištěno, že save není úplný, je tedy nefunkční.\\nZa vzniklé "
        "problémy se omlouvám, ale stojím si za tím, že\\ntento program tuto chybu nevyvolal a že "
        "je jeho funkce\\nbezchybná, pokud někdo nepoškodí jeho datové soubory.\\nMohu Vám jen "
        "doporučit založení nové společnosti.\n";
    const Case cases[] = {
        {"word on line 4", 4, "slovo", "box error: Chyba: 'slovo' is not a valid integer value\n",
         false, 3, 5},
        {"colour X", 65, "X", incomplete, true, 62, 71},
        {"colour empty", 70, "", incomplete, true, 62, 71},
        {"negative maximum", 41, "-5", "box error: Chyba: Maximum -5 is out of range for Gauge1\n",
         false, 40, 42},
        {"speed word", 189, "rychle", "box error: Chyba: 'rychle' is not a valid integer value\n",
         false, 187, 190},
        {"colour of the load", 219, "modrá",
         "box error: Chyba: 'modrá' is not a valid integer value\n", false, 218, 220},
    };
    for (const Case& c : cases) {
        TestGame t(false);
        std::vector<std::string> lines = newGameLines();
        lines[static_cast<std::size_t>(c.line)] = c.text;
        // Both neighbours are set to 7 so the test can tell which side of the bad line was
        // applied.
        lines[static_cast<std::size_t>(c.lastApplied)] = "7";
        lines[static_cast<std::size_t>(c.firstSkipped)] = "7";
        // An extra line after the fixed ones would become the log if the load ran to its end.
        lines.push_back("zpráva");
        writeSave(t, "vadná.TRV", lines);
        app::Button20Click(t.game(), "vadná.TRV");
        EXPECT_EQ(t.events(), c.boxes) << c.name;
        EXPECT_EQ(t.host().quitRequested(), c.quits) << c.name;
        // The save-line table maps each line index to the value it fills. A Max row is read from
        // the gauge's maximum, every other row through readValue, so the comparison is with the
        // text the line would hold.
        const std::vector<state::SaveLine> table = state::saveLineTable(t.state());
        const auto valueOf = [&](int n) {
            const state::SaveLine& row = table[static_cast<std::size_t>(n)];
            const state::NamedValue* v = t.state().findValue(row.value);
            if (row.field == state::Field::Max)
                return std::to_string(static_cast<state::Gauge*>(v->element)->max());
            return state::readValue(*v);
        };
        EXPECT_EQ(valueOf(c.lastApplied), "7") << c.name;
        EXPECT_NE(valueOf(c.firstSkipped), "7") << c.name;
        EXPECT_TRUE(t.state().messages.messageLog.lines().empty()) << c.name;
    }
}

TEST(SavedGameReader, LinesWithSideEffects)
{
    // Line 189: 3 runs at speed 1, 0 stops the clock.
    for (const auto& [text, caption, running] :
         {std::tuple{"3", "1", true}, std::tuple{"0", "0", false}}) {
        TestGame t(false);
        std::vector<std::string> lines = newGameLines();
        lines[189] = text;
        writeSave(t, "s.TRV", lines);
        t.game().clock().enableAll(false);
        app::Button20Click(t.game(), "s.TRV");
        EXPECT_EQ(t.state().clock.timeSpeed.caption(), caption) << text;
        EXPECT_EQ(t.game().clock().timer2.enabled, running) << text;
        EXPECT_EQ(t.game().clock().timer2.interval, 10) << text;
    }

    // Line 217: "N" collapses the bottom panel, "A" leaves a collapsed one collapsed.
    TestGame t(false);
    std::vector<std::string> lines = newGameLines();
    lines[217] = "N";
    writeSave(t, "n.TRV", lines);
    app::Button20Click(t.game(), "n.TRV");
    // N leaves the bottom panel at height 25 with no page selected.
    EXPECT_EQ(t.state().settings.bottomPanel.height(), 25);
    EXPECT_EQ(t.state().view.pageControl.activeIndex(), -1);
    // The same game then loads A, and the already collapsed panel keeps height 25.
    lines[217] = "A";
    writeSave(t, "a.TRV", lines);
    app::Button20Click(t.game(), "a.TRV");
    EXPECT_EQ(t.state().settings.bottomPanel.height(), 25);

    // Lines 249 and 250 decide whether lines 10 and 11 apply.
    const std::size_t count = t.state().elements.all().size();
    // Only the decimal texts 0 to count - 1 are accepted as indexes. The count itself, a negative
    // number, a leading zero, an empty text and a word are refused, and the source names then stay
    // Label290 and Label291.
    for (const auto& [index, applied] :
         {std::pair{std::string("0"), true}, std::pair{std::to_string(count - 1), true},
          std::pair{std::to_string(count), false}, std::pair{std::string("-1"), false},
          std::pair{std::string("01"), false}, std::pair{std::string(""), false},
          std::pair{std::string("x"), false}}) {
        TestGame u(false);
        std::vector<std::string> l = newGameLines();
        l[10] = "Gauge5";
        l[249] = index;
        l[11] = "Gauge4";
        l[250] = index;
        writeSave(u, "i.TRV", l);
        app::Button20Click(u.game(), "i.TRV");
        EXPECT_EQ(u.state().cargo.cargoSourceName.caption(), applied ? "Gauge5" : "Label290")
            << index;
        EXPECT_EQ(u.state().cargo.pileSourceName.caption(), applied ? "Gauge4" : "Label291")
            << index;
        // A refused index is dropped silently, with no box.
        EXPECT_EQ(u.events(), "");
    }

    // Line 155 at 99 ends in bankruptcy; the quick-action panel follows line 214.
    TestGame b(false);
    lines = newGameLines();
    lines[155] = "99";
    lines[214] = "N";
    writeSave(b, "b.TRV", lines);
    app::Button20Click(b.game(), "b.TRV");
    EXPECT_EQ(b.state().clock.bannerText.caption(), "Bankrot");
    EXPECT_EQ(b.state().finance.bankruptcyCounter, 100);
    EXPECT_FALSE(b.state().settings.quickPanelOn.checked());
    EXPECT_FALSE(b.state().view.quickPanel.visible());
}

// loadSavedGame takes bytes without a file. The line ends cycle LF, CR, CR LF by index modulo 3,
// and each kind splits lines alike.
TEST(SavedGameReader, UndefinedBytesAndLineEndsOfAnyKindLoad)
{
    TestGame t(false);
    std::vector<std::string> lines = newGameLines();
    std::string bytes;
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += core::toCp1250(lines[i], replaced) + (i % 3 == 0   ? "\n"
                                                       : i % 3 == 1 ? "\r"
                                                                    : "\r\n");
    // The last line, after the fixed ones, becomes the log. As the expectation shows, 0x81 loads
    // as ? and 0x9e as ž, with no box.
    bytes += "a\x81\x9e\r\n";
    app::loadSavedGame(t.game(), bytes);
    EXPECT_EQ(t.events(), "");
    EXPECT_EQ(t.state().messages.messageLog.lines(), std::vector<std::string>{"a?ž"});
}

// The pipeline's colour is not in the file: it follows the loaded water connection, so a game
// without the connection gets no water piped in because the game before it had bought one.
TEST(SavedGameReader, ThePipelineFollowsTheLoadedWaterConnection)
{
    // The pipeline colour starts opposite to what the load must produce, so a colour left over
    // from before would fail.
    for (const bool bought : {false, true}) {
        TestGame t(false);
        auto& f = t.state().factory;
        f.pipelineActive.setFontColour(bought ? state::kBlack : state::kWhite);
        std::vector<std::string> lines = newGameLines();
        lines[137] = bought ? "0" : "1";
        writeSave(t, "voda.TRV", lines);
        app::Button20Click(t.game(), "voda.TRV");
        EXPECT_EQ(t.events(), "");
        EXPECT_EQ(f.pipelineActive.fontColour(), bought ? state::kWhite : state::kBlack);
        f.factoryWater.setValue(10);
        t.state().mines.wellWater.setValue(50);
        // Forty Timer2Timer calls, with the factory store at 10 and the well at 50, are enough for
        // a working pipeline to lower the well.
        for (int i = 0; i < 40; ++i)
            app::Timer2Timer(t.game());
        EXPECT_EQ(t.state().mines.wellWater.value() < 50, bought) << bought;
    }
}

// The date's text is not in the file: after a load it is the loaded date at once, not the date
// of the game before until the next day comes.
TEST(SavedGameReader, TheDateIsTheLoadedOne)
{
    TestGame t(false);
    std::vector<std::string> lines = newGameLines();
    for (const auto& [line, value] : {std::pair{4, "17"}, std::pair{5, "5"}, std::pair{6, "2006"}})
        lines[line] = value;
    writeSave(t, "datum.TRV", lines);
    app::Button20Click(t.game(), "datum.TRV");
    EXPECT_EQ(t.events(), "");
    EXPECT_EQ(t.state().clock.dateText.caption(), "17.5.2006");
}
