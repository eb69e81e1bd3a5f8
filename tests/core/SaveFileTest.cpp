/*
 * Checks the CP1250 text conversion and the atomic writer and whole-file reader for saves. The
 * conversion test runs every single byte through fromCp1250 and back, then whole words, then text
 * without a CP1250 form, counting replacements. The save tests drive core::writeFileAtomically
 * against leftover temporary files, a write cut short by a file-size limit, a writer killed a
 * thousand times, read-only files and symbolic links, and use tempsIn to require that no temporary
 * file outlives a save.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/Cp1250.h"
#include "core/SaveFile.h"
#include "support/SaveContents.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// Binary mode keeps line ends untranslated; a file that cannot be opened gives an empty string, as
// the stream yields no characters.
std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts the names directly in the folder, not in subfolders, that core::isSaveTempName takes for
// a save's temporary file.
int tempsIn(const std::filesystem::path& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += core::isSaveTempName(entry.path().filename().string()) ? 1 : 0;
    return count;
}

}  // namespace

TEST(Cp1250, EveryDefinedByteComesBackAndTheUndefinedFiveBecomeQuestionMarks)
{
    // For each of the 256 single bytes, the five listed must decode to a question mark and every
    // other byte must survive fromCp1250 then toCp1250 with no replacement. CR and LF stay out of
    // the round trip because toCp1250 replaces a line end inside a line, as the x\ry\nz row below
    // shows.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string in(1, static_cast<char>(byte));
        const std::string text = core::fromCp1250(in);
        const bool undefined =
            byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
        std::size_t replaced = 0;
        if (undefined) {
            EXPECT_EQ(text, "?") << byte;
        } else if (byte != '\r' && byte != '\n') {
            EXPECT_EQ(core::toCp1250(text, replaced), in) << byte;
            EXPECT_EQ(replaced, 0u) << byte;
        }
    }
    const std::pair<const char*, std::string> words[] = {
        {"Pancéřovaný vůz", "Panc\xE9\xF8ovan\xFD v\xF9z"},
        {"Příliš žluťoučký kůň", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
        {"Dolů – €", "Dol\xF9 \x96 \x80"},
    };
    for (const auto& [utf8, bytes] : words) {
        std::size_t replaced = 0;
        EXPECT_EQ(core::toCp1250(utf8, replaced), bytes) << utf8;
        EXPECT_EQ(replaced, 0u);
        EXPECT_EQ(core::fromCp1250(bytes), utf8);
    }
    // Characters without a byte, broken UTF-8 and line ends inside a line are replaced and
    // counted, each once.
    const std::pair<std::string, std::string> replacements[] = {
        {"ß→x", "\xDF?x"},         {"日", "?"},
        {"a\xC3", "a?"},           {"\xFF\xFE", "??"},
        {"\xED\xA0\x80", "???"},   {"x\ry\nz", "x?y?z"},
        {"\xF0\x9F\x98\x80", "?"},
    };
    // The count must equal the question marks in the expected output, so each replaced character
    // or broken sequence counts once; x\ry\nz gives x?y?z and a count of 2.
    for (const auto& [utf8, bytes] : replacements) {
        std::size_t replaced = 0;
        EXPECT_EQ(core::toCp1250(utf8, replaced), bytes) << utf8;
        EXPECT_EQ(replaced, static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '?')))
            << utf8;
    }
}

TEST(AtomicSave, StrayTemporaryFilesGoAndThePlayersFilesStay)
{
    TestGame t(false);
    const std::filesystem::path dir = t.dir();
    // The two names with a leading dot and a .tarvik- suffix, one of them belonging to another
    // save, must go; the backup, the hidden file and the name without the leading dot stay, as the
    // list below expects.
    for (const char* name : {".hra.TRV.tarvik-a1B2c3", ".jiná.TRV.tarvik-zzzzzz", "hra.TRV.bak",
                             ".skrytý", "hra.tarvik-abcdef"})
        t.write(name, "x");
    EXPECT_EQ(core::writeFileAtomically((dir / "hra.TRV").string(), "nová"), "");
    EXPECT_EQ(readBytes(dir / "hra.TRV"), "nová");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".skrytý", "hra.TRV", "hra.TRV.bak", "hra.tarvik-abcdef"}));
}

TEST(AtomicSave, AFailedWriteLeavesTheOldFile)
{
    TestGame t(false);
    const std::filesystem::path file = t.dir() / "hra.TRV";
    t.write("hra.TRV", "stará hra");
    // The disk "fills up" after 1000 bytes: the write fails half-way.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = core::writeFileAtomically(file.string(), std::string(5000, 'n'));
        ::_exit(error.rfind("Nelze vytvořit soubor \"" + file.string() + "\".\r", 0) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The parent then requires the old save untouched and no temporary file left behind.
    EXPECT_EQ(readBytes(file), "stará hra");
    EXPECT_EQ(tempsIn(t.dir()), 0);

    std::string bytes;
    EXPECT_EQ(core::readWholeFile(t.dir().string(), bytes),
              "Nelze otevřít soubor \"" + t.dir().string() + "\".\rJe to složka, ne soubor.");
}

// A process that saves over and over is killed at random moments; the save is always the old
// file or the new one, whole, and the next save clears what the killed one left.
TEST(AtomicSave, SurvivesAThousandKills)
{
    TestGame t(false);
    const std::string file = (t.dir() / "hra.TRV").string();
    const std::string& older = testing_support::kOlderSave();
    const std::string& newer = testing_support::kNewerSave();
    // One timed save scales the random kill delay to at most 1000 microseconds plus twice that
    // time, so kills fall before, during and after writes; the fixed seed repeats the same delays
    // on each run.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(core::writeFileAtomically(file, older), "");
    const auto once = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(0, 1000 + 2 * once.count());

    int sawOlder = 0;
    int sawNewer = 0;
    int strays = 0;
    char* const args[] = {const_cast<char*>(TARVIK_SAVE_WRITER), const_cast<char*>(file.c_str()),
                          nullptr};
    for (int kill = 0; kill < 1000; ++kill) {
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, args[0], nullptr, nullptr, args, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A writer that ended before the kill fails the test, since each round must interrupt it.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed at kill " << kill;
        const std::string now = readBytes(file);
        ASSERT_TRUE(now == older || now == newer) << "torn file at kill " << kill;
        (now == older ? sawOlder : sawNewer)++;
        // strays only feeds the printed report; leftovers are judged after the final save.
        strays += tempsIn(t.dir());
    }
    // Both outcomes must occur, so the kills really straddle the moment the new save replaces the
    // old.
    EXPECT_GT(sawOlder, 0);
    EXPECT_GT(sawNewer, 0);
    ASSERT_EQ(core::writeFileAtomically(file, older), "");
    EXPECT_EQ(tempsIn(t.dir()), 0);
    std::cout << "kills 1000, old file " << sawOlder << ", new file " << sawNewer
              << ", stray temporary files seen " << strays << "\n";
}

// A save protected against writing stays as it is, whoever the player is; a save that is a link
// gets the new game in the file it names, and the link stays a link.
TEST(AtomicSave, ProtectedSavesStayAndLinksAreFollowed)
{
    TestGame t(false);
    const std::filesystem::path dir = t.dir();
    t.write("chráněná.TRV", "stará hra");
    // Read permission only, for owner, group and others, so the write is refused with the
    // access-denied reason and the old contents stay.
    std::filesystem::permissions(dir / "chráněná.TRV", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
    const std::string protectedSave = (dir / "chráněná.TRV").string();
    EXPECT_EQ(core::writeFileAtomically(protectedSave, "nová"),
              "Nelze vytvořit soubor \"" + protectedSave + "\".\rPřístup byl odepřen.");
    EXPECT_EQ(readBytes(dir / "chráněná.TRV"), "stará hra");
    EXPECT_EQ(tempsIn(dir), 0);

    // The first link's target is relative and resolves from the link's folder, and the second link
    // names the first, so the write goes through two links to the real file.
    t.write("hry/skutečná.TRV", "stará hra");
    std::filesystem::create_symlink("hry/skutečná.TRV", dir / "odkaz.TRV");
    std::filesystem::create_symlink(dir / "odkaz.TRV", dir / "odkaz na odkaz.TRV");
    EXPECT_EQ(core::writeFileAtomically((dir / "odkaz na odkaz.TRV").string(), "nová"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "odkaz.TRV"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "odkaz na odkaz.TRV"));
    EXPECT_EQ(readBytes(dir / "hry/skutečná.TRV"), "nová");
    // A link to nothing yet creates the file it names; a loop of links is an error, not a hang.
    std::filesystem::create_symlink("nová hra.TRV", dir / "budoucí.TRV");
    EXPECT_EQ(core::writeFileAtomically((dir / "budoucí.TRV").string(), "první"), "");
    EXPECT_EQ(readBytes(dir / "nová hra.TRV"), "první");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "budoucí.TRV"));
    // Two links naming each other must end with the loop reason, and both stay links.
    std::filesystem::create_symlink("smyčka2.TRV", dir / "smyčka1.TRV");
    std::filesystem::create_symlink("smyčka1.TRV", dir / "smyčka2.TRV");
    const std::string loop = (dir / "smyčka1.TRV").string();
    EXPECT_EQ(core::writeFileAtomically(loop, "x"),
              "Nelze vytvořit soubor \"" + loop + "\".\rOdkazy na soubor tvoří smyčku.");
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
}

// Every size the writer may write is read back; one byte more is refused before it is read.
TEST(AtomicSave, TheReaderTakesTheLargestSaveTheWriterWrites)
{
    TestGame t(false);
    const std::filesystem::path file = t.dir() / "velká.TRV";
    t.write("velká.TRV", "");
    // resize_file makes a file of exactly the limit without writing it; the read must return every
    // byte.
    std::filesystem::resize_file(file, core::kMaxSavedGameBytes);
    std::string bytes;
    EXPECT_EQ(core::readWholeFile(file.string(), bytes), "");
    EXPECT_EQ(bytes.size(), core::kMaxSavedGameBytes);
    // One byte over the limit the read fails, and bytes, still full from the read before, is left
    // empty.
    std::filesystem::resize_file(file, core::kMaxSavedGameBytes + 1);
    EXPECT_EQ(core::readWholeFile(file.string(), bytes),
              "Nelze otevřít soubor \"" + file.string() + "\".\rSoubor je příliš velký.");
    EXPECT_TRUE(bytes.empty());
}
