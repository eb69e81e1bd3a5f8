#include <gtest/gtest.h>

#include "core/Paths.h"
#include "support/TestGame.h"

TEST(Paths, FoldCaseCoversCzechLetters)
{
    EXPECT_EQ(core::foldCase("NÁPOVĚDA.TXT"), "nápověda.txt");
    EXPECT_EQ(core::foldCase("ŘÍŠE ŽLUŤOUČKÝ KŮŇ ĎÁBELSKÉ ÓDY"), "říše žluťoučký kůň ďábelské ódy");
    EXPECT_EQ(core::foldCase("Pancéřovaný vůz"), "pancéřovaný vůz");
}

TEST(Paths, ResolvesBackslashesAndAnyCase)
{
    testing_support::TestGame t(false);
    t.write("Tarvik/Data/převody.ini", "x");
    t.write("Tarvik/Data/Pripvozidla.ini", "y");
    t.write("Tarvik/Data/Nápověda.txt", "z");
    const auto& dir = t.dir();
    EXPECT_EQ(core::resolvePath(dir, "Tarvik\\data\\Pripvozidla.ini"),
              dir / "Tarvik/Data/Pripvozidla.ini");
    EXPECT_EQ(core::resolvePath(dir, "TARVIK\\DATA\\PŘEVODY.INI"), dir / "Tarvik/Data/převody.ini");
    EXPECT_EQ(core::resolvePath(dir, "tarvik/data/nápověda.TXT"), dir / "Tarvik/Data/Nápověda.txt");
    EXPECT_TRUE(core::fileExists(core::resolvePath(dir, "Tarvik\\\\Data\\převody.ini")));
    // Missing components are kept as written, so the path names what was looked for.
    EXPECT_EQ(core::resolvePath(dir, "Tarvik\\Dopisy\\dul.txt"), dir / "Tarvik/Dopisy/dul.txt");
    EXPECT_FALSE(core::fileExists(core::resolvePath(dir, "Tarvik\\Dopisy\\dul.txt")));
    EXPECT_FALSE(core::fileExists(core::resolvePath(dir, "Tarvik\\Data")));
}

namespace {

std::filesystem::perms modeOf(const std::filesystem::path& path)
{
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

constexpr auto kPrivate = std::filesystem::perms::owner_all;
constexpr auto kShared = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec;

}  // namespace

TEST(Paths, MakeFolderCreatesFoldersForThePlayerAlone)
{
    testing_support::TestGame t(false);
    const auto& dir = t.dir();
    std::filesystem::permissions(dir, kShared);
    // The save folder below a data folder that does not exist yet, written with a trailing slash
    // as the dialogs have it.
    EXPECT_EQ(core::makeFolder((dir / "data/tarvik/TVK").string() + "/"), "");
    for (const char* created : {"data", "data/tarvik", "data/tarvik/TVK"})
        EXPECT_EQ(modeOf(dir / created), kPrivate) << created;
    EXPECT_EQ(modeOf(dir), kShared);
    // Folders that exist keep their mode; only the new one below is private.
    std::filesystem::permissions(dir / "data/tarvik", kShared);
    EXPECT_EQ(core::makeFolder(dir / "data/tarvik/TVK"), "");
    EXPECT_EQ(core::makeFolder(dir / "data/tarvik/other"), "");
    EXPECT_EQ(modeOf(dir / "data/tarvik"), kShared);
    EXPECT_EQ(modeOf(dir / "data/tarvik/other"), kPrivate);
}

TEST(Paths, MakeFolderReportsAFileInTheWay)
{
    testing_support::TestGame t(false);
    t.write("TVK", "not a folder");
    for (const char* folder : {"TVK", "TVK/below"}) {
        const std::string error = core::makeFolder(t.dir() / folder);
        EXPECT_EQ(
            error.rfind("Nelze vytvořit složku \"" + (t.dir() / folder).string() + "\".\r", 0), 0u)
            << error;
    }
    EXPECT_TRUE(core::fileExists(t.dir() / "TVK"));
}

TEST(Paths, DataFolderIsTheBuildTreeOrTheMovedInstallation)
{
    testing_support::TestGame t(false);
    const auto& dir = t.dir();
    const std::filesystem::path installed = "../share/games/tarvik";
    const std::filesystem::path games = dir / "usr/games";
    std::filesystem::create_directories(games);
    // Neither holds the data directory: the executable's folder, where start-up reports the files.
    EXPECT_EQ(core::dataFolder(games, installed), games);
    // A file of the data directory's name is no data directory.
    t.write("usr/share/games/tarvik/Tarvik", "");
    EXPECT_EQ(core::dataFolder(games, installed), games);
    t.remove("usr/share/games/tarvik/Tarvik");
    // The installation, wherever its prefix lies.
    t.write("usr/share/games/tarvik/Tarvik/Data/soubory1.ini", "");
    EXPECT_EQ(core::dataFolder(games, installed), dir / "usr/share/games/tarvik");
    EXPECT_EQ(core::dataFolder(games, ""), games);
    // The build tree: the data directory beside the executable wins.
    t.write("usr/games/Tarvik/Data/soubory1.ini", "");
    EXPECT_EQ(core::dataFolder(games, installed), games);
}
