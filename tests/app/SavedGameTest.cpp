/*
 * Tests saving and loading a game through files. Button21Click writes the state under a name that
 * savedGameName turns into a .TRV file in the save folder, and Button20Click reads one back;
 * savedGameBytes gives the bytes a save would write, with no file. A file is Windows-1250 text of
 * at least 250 lines, each ending in CR LF, with the message log after the fixed lines. A second
 * TestGame loads the first one's file after XDG_DATA_HOME is pointed at the first one's home, so
 * every round trip crosses two games.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iconv.h>
#include <sys/stat.h>

#include "app/EntryPoints.h"
#include "app/NewGame.h"
#include "app/SavedGame.h"
#include "core/Cp1250.h"
#include "state/AllState.h"
#include "state/SaveLines.h"
#include "state/ValueAccess.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// The save folder lies in tarvik/TVK under XDG_DATA_HOME, which the tests point at dir()/home.
std::filesystem::path saves(TestGame& t) { return t.dir() / "home" / "tarvik" / "TVK"; }

// Reads the whole file in binary mode, so CR LF stays as written.
std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines of a saved game as UTF-8, split at CR LF.
std::vector<std::string> linesOf(const std::string& bytes)
{
    // The bytes are decoded before splitting, and each line must end in CR LF. A final CR LF adds
    // no empty line: a\r\nb\r\n gives a and b.
    const std::string text = core::fromCp1250(bytes);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A new game's file, as lines to change before a test loads them.
std::vector<std::string> newGameLines()
{
    // The other game's data folder stays the one in use.
    const std::string folder = std::getenv("XDG_DATA_HOME");
    // Building the fresh game moves XDG_DATA_HOME, which is restored so the calling test keeps its
    // own folder.
    TestGame fresh(false);
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    app::Test1Click(fresh.game());
    std::size_t replaced = 0;
    return linesOf(app::savedGameBytes(fresh.game(), replaced));
}

// Rewrites lines as the game writes them: Windows-1250, with CR LF after every line, in the save
// folder.
void writeSave(TestGame& t, const std::string& name, const std::vector<std::string>& lines)
{
    std::string bytes;
    std::size_t replaced = 0;
    for (const std::string& line : lines)
        bytes += core::toCp1250(line, replaced) + "\r\n";
    std::filesystem::create_directories(saves(t));
    std::ofstream(saves(t) / name, std::ios::binary) << bytes;
}

// The file of a game as glibc's iconv writes it, independent of the game's own converter.
std::string iconvCp1250(const std::string& utf8)
{
    // The output buffer is as long as the input. That is enough because each UTF-8 character takes
    // at least one byte and comes out as one byte; outLeft then trims the unused tail. A character
    // iconv cannot convert fails the test.
    iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    char* to = out.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// Box for a file shorter than the load needs.
constexpr const char* kShort = "box error: Chyba: Problém se souborem, soubor je krátký.\\nprogram "
                               "nezajišťuje opravu!!!\n";
// Box for a first line other than the current version.
constexpr const char* kVersion = "box error: Chyba: Problém se souborem, je z nižší verze,\\n"
                                 "program nezajišťuje kompatibilitu verzí!!!\n";

// Closing box with the number of failed checks out of two.
std::string summary(int count)
{
    return "box error: Chyba: Bylo zjištěno, že save, který jste označil má " +
           std::to_string(count) +
           " / 2 chyb\\na je tedy neplatný. Za vzniklé problémy se omlouvám a stojím\\nsi za tím, "
           "že program tyto chyby nevyvolal, mohu Vám poradit\\njen rozehrání nové hry.\n";
}

}  // namespace

TEST(SavedGame, NameRule)
{
    // Traced: anything after the last dot of the file name, in any case, is replaced by .TRV. Dots
    // in folder names are ignored, so /a.b/hra just gains .TRV, and a.b.c keeps a.b. A leading
    // dot, as in .skrytá, starts the extension, so that name becomes .TRV, as does the empty name.
    // A trailing dot is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"hra", "hra.TRV"},         {"hra.sav", "hra.TRV"},         {"hra.TRV", "hra.TRV"},
        {"hra.trv", "hra.TRV"},     {"/a.b/hra", "/a.b/hra.TRV"},   {"/x/a.b.c", "/x/a.b.TRV"},
        {"", ".TRV"},               {"/x/.skrytá", "/x/.TRV"},      {"hra.", "hra.TRV"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(app::savedGameName(chosen), saved) << chosen;

    // The three names that mean hra.TRV all load the file saved as hra.
    TestGame t(false);
    t.state().finance.money.setCaption("4321");
    // Saved under the bare name hra, so the file on disk must be hra.TRV.
    app::Button21Click(t.game(), "hra");
    ASSERT_TRUE(std::filesystem::exists(saves(t) / "hra.TRV"));
    for (const char* name : {"hra", "hra.sav", "hra.TRV"}) {
        TestGame u(false);
        ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
        app::Button20Click(u.game(), name);
        EXPECT_EQ(u.state().finance.money.caption(), "4321") << name;
        EXPECT_EQ(u.events(), "");
    }
}

TEST(SavedGame, NewGameFileIsByteExact)
{
    TestGame t;
    // The first events() call drains startUp's own events, so the later check sees only what the
    // save reported.
    app::startUp(t.game());
    t.events();
    app::Button21Click(t.game(), "nová");
    EXPECT_EQ(t.events(), "");

    // The expected file holds UTF-8 lines. They are joined with CR LF and converted by iconv, so
    // the game's converter is checked against an independent one.
    std::ifstream expected(std::string(TARVIK_TEST_DATA_DIR) + "/new_game.lines");
    std::string text;
    for (std::string line; std::getline(expected, line);)
        text += line + "\r\n";
    const std::string bytes = readBytes(saves(t) / "nová.TRV");
    EXPECT_EQ(bytes, iconvCp1250(text));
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
    // An old log line that the load must drop, because a new game's file holds no log.
    u.state().messages.messageLog.setLines({"stará zpráva"});
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "nová");
    std::size_t replaced = 0;
    // Saving the loaded game again gives identical bytes, so every value was restored.
    EXPECT_EQ(app::savedGameBytes(u.game(), replaced), bytes);
    EXPECT_TRUE(u.state().messages.messageLog.lines().empty());
}

TEST(SavedGame, MidGameRoundTripKeepsEveryValueAndTheLog)
{
    TestGame t(false);
    state::GameState& s = t.state();
    app::Test1Click(t.game());
    // Values of many kinds move away from a new game's: a negative amount, a date, a gauge's
    // maximum and value, font colours, and the load's colour and source. Also a visible pile, a
    // trailer name with accents, a slider's maximum and position, two check boxes and a statement
    // entry.
    s.finance.money.setCaption("-123456");
    s.clock.day = 17;
    s.clock.month = 11;
    s.clock.year = 2007;
    s.mines.goldMineStock.setMax(900);
    s.mines.goldMineStock.setValue(321);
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
    // Every accented character here has a Windows-1250 byte, so replaced must stay 0.
    const std::vector<std::string> log{"<>", "1.3.2005", "", "Důl na zlato: těžba vzrostla.",
                                       "Příliš žluťoučký kůň úpěl ďábelské ódy.", "</>"};
    s.messages.messageLog.setLines(log);
    app::Button21Click(t.game(), "rozehraná.TRV");
    EXPECT_EQ(t.events(), "");
    std::size_t replaced = 0;
    const std::string before = app::savedGameBytes(t.game(), replaced);

    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "rozehraná.TRV");
    EXPECT_EQ(u.events(), "");
    EXPECT_EQ(app::savedGameBytes(u.game(), replaced), before);
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(u.state().messages.messageLog.lines(), log);
    EXPECT_EQ(u.state().finance.money.caption(), "-123456");
    EXPECT_EQ(u.state().vehicle.trailerType.caption(), "Pancéřovaný vůz");
    // The product name's font colour follows the load colour set on truckLoad.
    EXPECT_EQ(u.state().cargo.cargoProductName.fontColour(), state::product_colour::kGold);
    EXPECT_EQ(u.state().cargo.dumpedPile.colour(), state::kAppWorkspace);
    EXPECT_EQ(u.state().vehicle.speedSlider.position(), 5);
    EXPECT_EQ(u.state().cargo.cargoSourceName.caption(), "Gauge1");
}

TEST(SavedGame, ComesBackAtTheSavedSpeed)
{
    struct Case {
        const char* speed;
        bool running;
        int interval1;
    };
    // Timer1's interval is 1000 ms divided by the speed: 1000, 500, 200 and 100 for speeds 1, 2, 5
    // and 10. At speed 0 the timer is stopped and keeps 1000.
    for (const Case& c : {Case{"0", false, 1000}, Case{"1", true, 1000}, Case{"2", true, 500},
                          Case{"5", true, 200}, Case{"10", true, 100}}) {
        TestGame t(false);
        t.state().clock.timeSpeed.setCaption(c.speed);
        app::Button21Click(t.game(), "rychlost");
        TestGame u(false);
        ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
        // Timers are switched off first, so the running state seen afterwards is set by the load.
        u.game().clock().enableAll(false);
        app::Button20Click(u.game(), "rychlost");
        EXPECT_EQ(u.state().clock.timeSpeed.caption(), c.speed);
        EXPECT_EQ(u.game().clock().timer1.enabled, c.running) << c.speed;
        EXPECT_EQ(u.game().clock().timer1.interval, c.interval1) << c.speed;
    }
}

TEST(SavedGame, RejectedFilesEndTheProgramAndApplyNothing)
{
    struct Case {
        const char* name;
        std::string first;  // line 0; "<empty file>" writes no line at all
        std::size_t lines;
        std::string boxes;
    };
    // An empty file fails both version and length. A version of 2 followed by a blank, or of 1,
    // fails the version alone. 249 lines fail the length alone. The version box always precedes
    // the short box.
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
        // Money is set away from 0, so any applied line would show.
        lines[151] = "999";
        lines.resize(c.lines);
        if (!lines.empty())
            lines[0] = c.first;
        writeSave(t, "zlá.TRV", lines);
        app::Button20Click(t.game(), "zlá.TRV");
        EXPECT_EQ(t.events(), c.boxes) << c.name;
        // Each of these files requests a quit.
        EXPECT_TRUE(t.host().quitRequested()) << c.name;
        EXPECT_EQ(t.state().finance.money.caption(), "0") << c.name;
    }
}

TEST(SavedGame, ExactlyTwoHundredFiftyLinesLoad)
{
    TestGame t(false);
    std::vector<std::string> lines = newGameLines();
    lines[151] = "777";
    // The 250-line minimum loads. The absent last lines leave the pile source as it was and clear
    // the product numbers and the log.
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

TEST(SavedGame, BadLinesStopTheLoadWhereTheyStand)
{
    struct Case {
        const char* name;
        int line;
        const char* text;
        std::string boxes;
        bool quits;
        int lastApplied;  // a line set to "7" before the bad one, which must stay applied
        int firstSkipped;  // a line set to "7" after it, which must not be applied
    };
    const std::string incomplete =
        "box info: Informace: Bylo zjištěno, že save není úplný, je tedy nefunkční.\\nZa vzniklé "
        "problémy se omlouvám, ale stojím si za tím, že\\ntento program tuto chybu nevyvolal a že "
        "je jeho funkce\\nbezchybná, pokud někdo nepoškodí jeho datové soubory.\\nMohu Vám jen "
        "doporučit založení nové společnosti.\n";
    const Case cases[] = {
        {"word on line 4", 4, "slovo",
         "box error: Chyba: 'slovo' is not a valid integer value\n", false, 3, 5},
        {"colour X", 65, "X", incomplete, true, 62, 71},
        {"colour empty", 70, "", incomplete, true, 62, 71},
        {"negative maximum", 41, "-5",
         "box error: Chyba: Maximum -5 is out of range for Gauge1\n", false, 40, 42},
        {"speed word", 189, "rychle", "box error: Chyba: 'rychle' is not a valid integer value\n",
         false, 187, 190},
        {"colour of the load", 219, "modrá",
         "box error: Chyba: 'modrá' is not a valid integer value\n", false, 218, 220},
    };
    for (const Case& c : cases) {
        TestGame t(false);
        std::vector<std::string> lines = newGameLines();
        lines[static_cast<std::size_t>(c.line)] = c.text;
        // A 7 on both sides of the bad line shows where the load stopped.
        lines[static_cast<std::size_t>(c.lastApplied)] = "7";
        lines[static_cast<std::size_t>(c.firstSkipped)] = "7";
        // A log line that is never read, because the load stops first.
        lines.push_back("zpráva");
        writeSave(t, "vadná.TRV", lines);
        app::Button20Click(t.game(), "vadná.TRV");
        EXPECT_EQ(t.events(), c.boxes) << c.name;
        EXPECT_EQ(t.host().quitRequested(), c.quits) << c.name;
        const std::vector<state::SaveLine> table = state::saveLineTable(t.state());
        // Reads the current value of the line's target, taken from the gauge's maximum for Max
        // rows.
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

TEST(SavedGame, LinesWithSideEffects)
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
    EXPECT_EQ(t.state().settings.bottomPanel.height(), 25);
    // N also leaves no page selected, index -1.
    EXPECT_EQ(t.state().view.pageControl.activeIndex(), -1);
    lines[217] = "A";
    writeSave(t, "a.TRV", lines);
    app::Button20Click(t.game(), "a.TRV");
    EXPECT_EQ(t.state().settings.bottomPanel.height(), 25);

    // Lines 249 and 250 decide whether lines 10 and 11 apply.
    const std::size_t count = t.state().elements.all().size();
    // Only the decimal texts 0 to count - 1 are accepted as element indexes. Any other text leaves
    // Label290 and Label291 in place, with no box.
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

TEST(SavedGame, FileErrorsLeaveTheGameAndTheOldFile)
{
    TestGame t(false);
    t.state().finance.money.setCaption("55");
    // A file that does not exist gives a box naming the full path with .TRV added, and the money
    // stays 55.
    app::Button20Click(t.game(), "chybí");
    EXPECT_EQ(t.events(), "box error: Chyba: Nelze otevřít soubor \"" + (saves(t) / "chybí.TRV").string() +
                              "\".\\nSoubor nebo složka neexistuje.\n");
    EXPECT_EQ(t.state().finance.money.caption(), "55");

    // A pipe is refused at once instead of waiting for a writer.
    std::filesystem::create_directories(saves(t));
    // A FIFO with mode 0600 is created in the save folder. The box names it as not an ordinary
    // file.
    ASSERT_EQ(::mkfifo((saves(t) / "roura.TRV").c_str(), 0600), 0);
    app::Button20Click(t.game(), "roura.TRV");
    EXPECT_EQ(t.events(), "box error: Chyba: Nelze otevřít soubor \"" +
                              (saves(t) / "roura.TRV").string() +
                              "\".\\nNení to obyčejný soubor.\n");

    // A save over a folder fails with the file error and leaves the folder alone.
    std::filesystem::create_directories(saves(t) / "složka.TRV" / "uvnitř");
    // Saving as složka targets the existing folder složka.TRV.
    app::Button21Click(t.game(), "složka");
    EXPECT_EQ(t.events(), "box error: Chyba: Nelze vytvořit soubor \"" +
                              (saves(t) / "složka.TRV").string() +
                              "\".\\nJe to složka, ne soubor.\n");
    EXPECT_TRUE(std::filesystem::is_directory(saves(t) / "složka.TRV" / "uvnitř"));
    // The save folder then holds exactly two entries, the pipe and the folder. The first load's
    // absent file was never created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves(t)), {}), 2);
}

TEST(SavedGame, CharactersWithoutAByteAreReplacedAndCounted)
{
    TestGame t(false);
    // € has a Windows-1250 byte and survives. The two Japanese characters and the CR inside the
    // third line are replaced by ?, and 2 + 1 = 3 are counted in the box.
    t.state().messages.messageLog.setLines({"Cena: 5 €", "日本", "řádek\rdva"});
    app::Button21Click(t.game(), "znaky");
    EXPECT_EQ(t.events(), "box info: Informace: Hra je uložena, ale 3 znaků nemá v kódování "
                          "souboru svou podobu;\\nv souboru je nahrazuje otazník.\n");
    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    app::Button20Click(u.game(), "znaky");
    // The file holds the question marks, so they are what loads back.
    EXPECT_EQ(u.state().messages.messageLog.lines(),
              (std::vector<std::string>{"Cena: 5 €", "??", "řádek?dva"}));
}

TEST(SavedGame, UndefinedBytesAndLineEndsOfAnyKindLoad)
{
    TestGame t(false);
    std::vector<std::string> lines = newGameLines();
    std::string bytes;
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += core::toCp1250(lines[i], replaced) + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
    // This line becomes the log. As expected, 0x81 loads as ? and 0x9e as ž.
    bytes += "a\x81\x9e\r\n";
    app::loadSavedGame(t.game(), bytes);
    EXPECT_EQ(t.events(), "");
    EXPECT_EQ(t.state().messages.messageLog.lines(), std::vector<std::string>{"a?ž"});
}

TEST(SavedGame, AnInterruptedGameIsKeptInTheSaveFolder)
{
    TestGame t(false);
    t.state().finance.money.setCaption("9876");
    // An empty return means the save succeeded, with no box.
    EXPECT_EQ(app::saveInterruptedGame(t.game()), "");
    EXPECT_EQ(t.events(), "");
    TestGame u(false);
    ::setenv("XDG_DATA_HOME", (t.dir() / "home").c_str(), 1);
    // The file is named Přerušená hra.TRV and is loaded by its full path.
    app::Button20Click(u.game(), (saves(t) / "Přerušená hra.TRV").string());
    EXPECT_EQ(u.events(), "");
    EXPECT_EQ(u.state().finance.money.caption(), "9876");
}
