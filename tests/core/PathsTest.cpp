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
