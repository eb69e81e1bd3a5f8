// The saved game's writer: the name rule, the bytes of a new game, the round trip through the
// reader, and what a failed or interrupted save leaves behind.
#include <gtest/gtest.h>

#include <fstream>
#include <iconv.h>

#include "app/EntryPoints.h"
#include "app/NewGame.h"
#include "app/SavedGame.h"
#include "core/SaveFile.h"
#include "state/AllState.h"
#include "state/ValueAccess.h"
#include "support/SavedGameFiles.h"

using testing_support::linesOf;
using testing_support::saves;
using testing_support::TestGame;

namespace {

// Reads the file in binary mode, so CR LF pairs and single-byte characters come back exactly as
// the writer left them; a file that cannot be opened gives an empty string.
std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file of a game as glibc's iconv writes it, independent of the game's own converter.
std::string iconvCp1250(const std::string& utf8)
{
    iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    // The output buffer is as long as the UTF-8 input, which is enough because each character this
    // code page takes becomes one byte, never more than its UTF-8 length.
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    char* to = out.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = out.size();
    // If a character cannot be converted, the test fails here, but the function still returns the
    // bytes converted up to that point.
    EXPECT_NE(iconv(cd, &in, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    // outLeft is the unused tail of the buffer, so cutting it off leaves only the converted bytes;
    // for example "á" is two UTF-8 bytes, one byte is written, outLeft ends at 1, and the result
    // is one byte long.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

TEST(SavedGameWriter, NameRule)
{
    // Only a dot in the last path component starts an extension, and any extension is replaced by
    // .TRV: "/a.b/hra" keeps its folder and gains .TRV, "/x/a.b.c" loses only ".c", and a leading
    // dot counts too, so "/x/.skrytá" and "" both come out as ".TRV" after their folder.
    const std::pair<const char*, const char*> cases[] = {
        {"hra", "hra.TRV"},     {"hra.sav", "hra.TRV"},       {"hra.TRV", "hra.TRV"},
        {"hra.trv", "hra.TRV"}, {"/a.b/hra", "/a.b/hra.TRV"}, {"/x/a.b.c", "/x/a.b.TRV"},
        {"", ".TRV"},           {"/x/.skrytá", "/x/.TRV"},    {"hra.", "hra.TRV"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(app::savedGameName(chosen), saved) << chosen;

    // The three names that mean hra.TRV all load the file saved as hra.
    TestGame t(false);
    // The money caption is the marker that each of the three loads below must bring back.
    t.state().finance.money.setCaption("4321");
    app::Button21Click(t.game(), "hra");
    ASSERT_TRUE(std::filesystem::exists(saves(t) / "hra.TRV"));
    for (const char* name : {"hra", "hra.sav", "hra.TRV"}) {
        TestGame u(false);
        ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
        // XDG_DATA_HOME is set on the line above to t's home, so u loads the file t wrote rather
        // than looking in its own empty folder.
        app::Button20Click(u.game(), name);
        EXPECT_EQ(u.state().finance.money.caption(), "4321") << name;
        // An empty event string means the load raised no box at all.
        EXPECT_EQ(u.events(), "");
    }
}

TEST(SavedGameWriter, NewGameFileIsByteExact)
{
    TestGame t;
    app::startUp(t.game());
    // Discards whatever start-up printed, so the check after the save sees only the save's own
    // events.
    t.events();
    app::Button21Click(t.game(), "nová");
    EXPECT_EQ(t.events(), "");

    // The expected file is kept as UTF-8 text lines, and each line gets CR LF before the whole
    // text goes through iconv, so the comparison checks the line ends and the writer's code page
    // together.
    std::ifstream expected(std::string(TARVIK_TEST_DATA_DIR) + "/new_game.lines");
    std::string text;
    for (std::string line; std::getline(expected, line);)
        text += line + "\r\n";
    const std::string bytes = readBytes(saves(t) / "nová.TRV");
    EXPECT_EQ(bytes, iconvCp1250(text));
    // These line checks pin a few positions independently of new_game.lines, so a change made to
    // both the writer and that data file still fails here.
    const std::vector<std::string> lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 254u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[4] + lines[5] + lines[6], "112004");
    EXPECT_EQ(lines[151], "0");
    for (int n = 171; n <= 188; ++n)
        EXPECT_EQ(lines[static_cast<std::size_t>(n)], "     ") << n;
    EXPECT_EQ(lines[89], "");
    EXPECT_EQ(lines[253], "");

    // Loaded at once into another game, it restores every value and an empty log.
    TestGame u(false);
    // A stale message is put in the log first; the empty log after loading shows that loading
    // replaces the log instead of appending to it.
    u.state().messages.messageLog.setLines({"stará zpráva"});
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "nová");
    std::size_t replaced = 0;
    // Writing u's state again and getting the same bytes proves the load restored every value the
    // writer stores.
    EXPECT_EQ(app::savedGameBytes(u.game(), replaced), bytes);
    EXPECT_TRUE(u.state().messages.messageLog.lines().empty());
}

TEST(SavedGameWriter, MidGameRoundTripKeepsEveryValueAndTheLog)
{
    TestGame t(false);
    state::GameState& s = t.state();
    app::Test1Click(t.game());
    s.finance.money.setCaption("-123456");
    s.clock.day = 17;
    s.clock.month = 11;
    s.clock.year = 2007;
    s.mines.goldMineStock.setMax(900);
    s.mines.goldMineStock.setValue(321);
    // The values set here cover each kind of stored property: captions, numbers with a maximum,
    // font and fill colours, visibility, check marks and a slider's range and position.
    s.mines.silverMineOwned.setFontColour(state::kBlue);
    s.cargo.truckLoad.setColour(state::product_colour::kGold);
    s.cargo.truckLoad.setValue(25);
    s.cargo.cargoSourceName.setCaption("Gauge1");
    s.cargo.dumpedPile.setVisible(true);
    s.cargo.dumpedPile.setColour(state::kAppWorkspace);
    s.vehicle.trailerType.setCaption("Pancéřovaný vůz");
    s.vehicle.speedSlider.setMax(7);
    s.vehicle.speedSlider.setPosition(5);
    s.settings.stockViewAll.setChecked(false);
    s.settings.tabIconsOnly.setChecked(true);
    s.statement.statement2Fuel.setCaption("-500");
    // Every Czech letter in this log has a byte in the file's code page, so the round trip must
    // replace nothing.
    const std::vector<std::string> log{"<>",
                                       "1.3.2005",
                                       "",
                                       "Důl na zlato: těžba vzrostla.",
                                       "Příliš žluťoučký kůň úpěl ďábelské ódy.",
                                       "</>"};
    s.messages.messageLog.setLines(log);
    app::Button21Click(t.game(), "rozehraná.TRV");
    EXPECT_EQ(t.events(), "");
    std::size_t replaced = 0;
    // The bytes the writer would produce for t right now become the reference for u after loading.
    const std::string before = app::savedGameBytes(t.game(), replaced);

    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "rozehraná.TRV");
    EXPECT_EQ(u.events(), "");
    EXPECT_EQ(app::savedGameBytes(u.game(), replaced), before);
    // A count of zero confirms that no character of this game lacked a byte in the code page.
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(u.state().messages.messageLog.lines(), log);
    EXPECT_EQ(u.state().finance.money.caption(), "-123456");
    EXPECT_EQ(u.state().vehicle.trailerType.caption(), "Pancéřovaný vůz");
    // The colour set on t's truck load comes back as the font colour of u's product name.
    EXPECT_EQ(u.state().cargo.cargoProductName.fontColour(), state::product_colour::kGold);
    EXPECT_EQ(u.state().cargo.dumpedPile.colour(), state::kAppWorkspace);
    EXPECT_EQ(u.state().vehicle.speedSlider.position(), 5);
    EXPECT_EQ(u.state().cargo.cargoSourceName.caption(), "Gauge1");
}

TEST(SavedGameWriter, ComesBackAtTheSavedSpeed)
{
    struct Case {
        const char* speed;
        bool running;
        int interval1;
    };
    // Speed 0 leaves timer1 stopped at 1000 ms; any other speed runs it at 1000 divided by the
    // speed, so "2" gives 500 and "5" gives 200.
    for (const Case& c : {Case{"0", false, 1000}, Case{"1", true, 1000}, Case{"2", true, 500},
                          Case{"5", true, 200}, Case{"10", true, 100}}) {
        TestGame t(false);
        t.state().clock.timeSpeed.setCaption(c.speed);
        app::Button21Click(t.game(), "rychlost");
        TestGame u(false);
        ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
        // All timers are switched off first, so their state afterwards comes from the load and not
        // from a fresh game.
        u.game().clock().enableAll(false);
        app::Button20Click(u.game(), "rychlost");
        EXPECT_EQ(u.state().clock.timeSpeed.caption(), c.speed);
        EXPECT_EQ(u.game().clock().timer1.enabled, c.running) << c.speed;
        EXPECT_EQ(u.game().clock().timer1.interval, c.interval1) << c.speed;
    }
}

TEST(SavedGameWriter, FileErrorsLeaveTheGameAndTheOldFile)
{
    TestGame t(false);
    t.state().finance.money.setCaption("55");
    // Loading a missing file shows the open error with the system's reason and leaves the current
    // money caption at 55.
    app::Button20Click(t.game(), "chybí");
    EXPECT_EQ(t.events(), "box error: Chyba: Nelze otevřít soubor \"" +
                              (saves(t) / "chybí.TRV").string() +
                              "\".\\nSoubor nebo složka neexistuje.\n");
    EXPECT_EQ(t.state().finance.money.caption(), "55");

    // A pipe is refused at once instead of waiting for a writer.
    std::filesystem::create_directories(saves(t));
    ASSERT_EQ(::mkfifo((saves(t) / "roura.TRV").c_str(), 0600), 0);
    app::Button20Click(t.game(), "roura.TRV");
    EXPECT_EQ(t.events(), "box error: Chyba: Nelze otevřít soubor \"" +
                              (saves(t) / "roura.TRV").string() +
                              "\".\\nNení to obyčejný soubor.\n");

    // A save over a folder fails with the file error and leaves the folder alone.
    std::filesystem::create_directories(saves(t) / "složka.TRV" / "uvnitř");
    app::Button21Click(t.game(), "složka");
    EXPECT_EQ(t.events(), "box error: Chyba: Nelze vytvořit soubor \"" +
                              (saves(t) / "složka.TRV").string() +
                              "\".\\nJe to složka, ne soubor.\n");
    EXPECT_TRUE(std::filesystem::is_directory(saves(t) / "složka.TRV" / "uvnitř"));
    // Only the FIFO and the folder remain, so the failed save left no partial or temporary file
    // beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves(t)), {}), 2);
}

TEST(SavedGameWriter, CharactersWithoutAByteAreReplacedAndCounted)
{
    TestGame t(false);
    // "€" has a byte in the code page and survives; the two CJK characters and the carriage return
    // inside a line each become '?', which makes the count of 3 in the box.
    t.state().messages.messageLog.setLines({"Cena: 5 €", "日本", "řádek\rdva"});
    app::Button21Click(t.game(), "znaky");
    EXPECT_EQ(t.events(), "box info: Informace: Hra je uložena, ale 3 znaků nemá v kódování "
                          "souboru svou podobu;\\nv souboru je nahrazuje otazník.\n");
    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "znaky");
    EXPECT_EQ(u.state().messages.messageLog.lines(),
              (std::vector<std::string>{"Cena: 5 €", "??", "řádek?dva"}));
}

TEST(SavedGameWriter, AnInterruptedGameIsKeptInTheSaveFolder)
{
    TestGame t(false);
    t.state().finance.money.setCaption("9876");
    // An empty returned string means success; the game is written as "Přerušená hra.TRV" in the
    // saves folder and loaded back below by its full path.
    EXPECT_EQ(app::saveInterruptedGame(t.game()), "");
    EXPECT_EQ(t.events(), "");
    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), (saves(t) / "Přerušená hra.TRV").string());
    EXPECT_EQ(u.events(), "");
    EXPECT_EQ(u.state().finance.money.caption(), "9876");
}

// On a file system that tells cases apart, "low.trv" is still the game the open dialog offered,
// and saving as "hra.trv" replaces that file instead of writing "hra.TRV" beside it.
TEST(SavedGameWriter, AnExtensionInAnotherCaseIsTheSameSave)
{
    TestGame t(false);
    t.state().finance.money.setCaption("777");
    app::Button21Click(t.game(), "low");
    // Renaming to a lower-case extension mimics a file saved by something that wrote ".trv".
    std::filesystem::rename(saves(t) / "low.TRV", saves(t) / "low.trv");
    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), (saves(t) / "low.trv").string());
    EXPECT_EQ(u.events(), "");
    EXPECT_EQ(u.state().finance.money.caption(), "777");

    t.state().finance.money.setCaption("888");
    // Saving as "low.trv" and then as "low" both write to the existing low.trv, so the folder
    // still holds exactly one file.
    app::Button21Click(t.game(), "low.trv");
    app::Button21Click(t.game(), "low");
    EXPECT_EQ(t.events(), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves(t)), {}), 1);
    TestGame v(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    // Asking for "low.TRV" still finds the file whose extension is lower case.
    app::Button20Click(v.game(), "low.TRV");
    EXPECT_EQ(v.state().finance.money.caption(), "888");
    // Only the extension's case is matched: another name in another case is another game.
    app::Button21Click(t.game(), "LOW");
    EXPECT_TRUE(std::filesystem::exists(saves(t) / "LOW.TRV"));
    // savedGameTarget picks the existing file whose extension matches in any case; when no such
    // file exists, it falls back to the name with .TRV, as "nová" shows.
    EXPECT_EQ(app::savedGameTarget((saves(t) / "low.Trv").string()),
              (saves(t) / "low.trv").string());
    EXPECT_EQ(app::savedGameTarget((saves(t) / "nová").string()), (saves(t) / "nová.TRV").string());
}

// A game whose log has grown beyond what the reader takes is refused with a box before anything
// is written, so that no save is reported that cannot be loaded; a long one loads back whole.
TEST(SavedGameWriter, EverySaveWrittenLoadsAgain)
{
    TestGame t(false);
    std::vector<std::string> log;
    // Each round adds a five-line entry, and the loop stops once 5 × 230,000 lines are reached,
    // which gives 230,000 entries and a file over 18 MB that must still load back whole.
    for (int i = 0; log.size() < 5 * 230'000; ++i)
        log.insert(log.end(),
                   {"<>", "1.1.2004", "",
                    "Věc: Plný sklad železa č. " + std::to_string(i) + " " + std::string(40, 'x'),
                    "</>"});
    t.state().messages.messageLog.setLines(log);
    app::Button21Click(t.game(), "dlouhá");
    EXPECT_EQ(t.events(), "");
    const auto size = std::filesystem::file_size(saves(t) / "dlouhá.TRV");
    EXPECT_GT(size, 18'000'000u);
    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "dlouhá");
    EXPECT_EQ(u.events(), "");
    EXPECT_EQ(u.state().messages.messageLog.lines(), log);

    // This single line is already kMaxSavedGameBytes long, so the whole file would pass the
    // reader's limit.
    t.state().messages.messageLog.setLines({std::string(core::kMaxSavedGameBytes, 'z')});
    app::Button21Click(t.game(), "dlouhá");
    EXPECT_EQ(t.events(), "box error: Chyba: Hru nelze uložit: soubor by měl 257 MB, ale načíst "
                          "lze nejvýše 256 MB.\\nTéměř vše zabírají zprávy; smažte je na kartě "
                          "Zprávy\\n(„Smazat vše“) a uložte hru znovu.\n");
    // The unchanged size shows that the refusal came before anything was written, leaving the
    // earlier save intact.
    EXPECT_EQ(std::filesystem::file_size(saves(t) / "dlouhá.TRV"), size);
}
