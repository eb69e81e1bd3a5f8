/*
 * Exercises startUp against small data folders built in a temporary directory. It reads the
 * start-up list, reports each missing file with its own box, then gives one warning sound and one
 * question, whose answer decides whether the program ends. It also fills the vehicle flags, help
 * and conversion tables, warns about a low screen resolution that shortens the splash, and
 * beginPlay offers the load dialog and starts the three timers.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "app/Startup.h"
#include "state/CargoState.h"
#include "state/FactoryState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// One block of Pripvozidla.ini: a start marker, SEZNAM, a name and ten values; the jewellery
// caption "Postih" checked later can only come from this block.
const char* kKorbaBlock = "<>\nSEZNAM\nKorba\nAno\nAno\nAno\nAno\nAno\nAno\nPostih\nAno\nAno\nNe\n";

// A small data directory: the start-up list names the given files, which the test may create.
void writeData(TestGame& t, const std::string& listedNames)
{
    // The list has text outside any block, a "[]" line giving the folder prefix Tarvik\, and names
    // between <> and </>; each name is looked up under that prefix with backslashes turned into
    // slashes.
    t.write("Tarvik/Data/soubory1.ini",
            "Komentář mimo blok\n[]\nTarvik\\\n<>\n" + listedNames + "</>\n");
    t.write("Tarvik/Data/Nápověda.txt", "Nápověda\nŘádek 2\n");
    t.write("Tarvik/Data/převody.ini", "Tun\nKusů\nPancéřovaný vůz\n3\n1\n");
    t.write("Tarvik/Data/Pripvozidla.ini",
            std::string("<>\nSEZNAM\nCisterna\nNe\nNe\nNe\nNe\nNe\nNe\nNe\nNe\nNe\nAno\n") +
                kKorbaBlock);
    t.write("Tarvik/Varovani.WAV", "RIFF");
}

const std::string kQuestion =
    "box confirm: Potvrzení: Nebyly nalezeny všechny soubory potřebné k chodu!\\nExistuje "
    "riziko, že se během činnosti aplikace\\nvyskytnou nějaké chyby. Nechcete ji raději "
    "ukončit a\\npřeinstalovat?\n";

}  // namespace

TEST(DataFileCheck, CompleteDataStartsANewGameSilently)
{
    TestGame t(false);
    // "varoVANI.wav" counts as found although the file is Varovani.WAV, so the lookup ignores
    // case.
    writeData(t, "Data\\Nápověda.txt\nvaroVANI.wav\n");
    t.write("Tarvik/tovarna.ico", "ico");
    app::startUp(t.game());
    EXPECT_EQ(t.events(), "");
    EXPECT_FALSE(t.game().ending);
    auto& s = t.state();
    EXPECT_EQ(s.vehicle.canCarryGold.caption(), "Ano");
    EXPECT_EQ(s.vehicle.canCarryJewellery.caption(), "Postih");
    EXPECT_EQ(s.vehicle.canCarryWater.caption(), "Ne");
    EXPECT_EQ(s.settings.helpMemo.lines(), (std::vector<std::string>{"Nápověda", "Řádek 2"}));
    EXPECT_EQ(s.view.conversionTable.lines().size(), 5u);
    EXPECT_EQ(s.view.factoryPicture.file(), "Tarvik\\tovarna.ico");
    EXPECT_EQ(s.view.servicePicture.file(), "");
    EXPECT_EQ(s.factory.factoryOutputSelection.caption(), "Dodávka\rsurovin");
    EXPECT_EQ(s.cargo.cargoSourceStore, &s.cargo.noStore);
    EXPECT_EQ(t.game().filesMissing, 0);
    EXPECT_FALSE(t.game().clock().timer1.enabled);
}

TEST(DataFileCheck, EachMissingFileGetsAMessageThenOneQuestion)
{
    TestGame t(false);
    writeData(t, "Data\\Nápověda.txt\nchybí1.bmp\nDopisy\\chybí2.txt\n");
    t.host().queueAnswer(core::Answer::Cancel);
    app::startUp(t.game());
    const std::string dir = t.dir().string() + "/";
    // Each missing file gets a plain box with its full path, and only after all of them come the
    // warning sound and the single question.
    EXPECT_EQ(t.events(), "box plain: TarvikII: Nenalezeno: " + dir +
                              "Tarvik/chybí1.bmp\n"
                              "box plain: TarvikII: Nenalezeno: " +
                              dir +
                              "Tarvik/Dopisy/chybí2.txt\n"
                              "sound Tarvik/Varovani.WAV\n" +
                              kQuestion);
    // Cancel goes on with the start; the new game is set up all the same.
    EXPECT_FALSE(t.game().ending);
    EXPECT_EQ(t.state().vehicle.canCarryGold.caption(), "Ano");
    // The missing-file count is back at zero once the question has been answered.
    EXPECT_EQ(t.game().filesMissing, 0);
}

TEST(DataFileCheck, OkOnTheQuestionEndsWithoutLoadingPictures)
{
    TestGame t(false);
    writeData(t, "chybí.bmp\n");
    t.write("Tarvik/tovarna.ico", "ico");
    t.state().settings.soundsOn.setChecked(false);
    t.host().queueAnswer(core::Answer::Ok);
    app::startUp(t.game());
    const std::string events = t.events();
    EXPECT_EQ(events.find("sound"), std::string::npos) << "no warning sound with Zvuk off";
    EXPECT_NE(events.find(kQuestion), std::string::npos);
    EXPECT_TRUE(t.game().ending);
    EXPECT_TRUE(t.host().quitRequested());
    // Ending on Ok happens before pictures are loaded, so the factory picture stays empty even
    // though tovarna.ico exists.
    EXPECT_EQ(t.state().view.factoryPicture.file(), "");
}

TEST(DataFileCheck, BlocksWithoutAnEndAndListsWithoutBlocksCheckNothing)
{
    // None of these lists has a closed <> … </> block, whether it is left open, has only folder
    // lines, is empty, holds stray bytes or has a lone "[]", so nothing is checked and nothing is
    // reported.
    for (const char* list : {"[]\nTarvik\\\n<>\nchybí.bmp\n", "[]\nTarvik\\\n[]\nData\\\n", "",
                             "\x01\x02\xff\xfe garbage\n<\n>\n[]", "[]"}) {
        TestGame t(false);
        writeData(t, "");
        t.write("Tarvik/Data/soubory1.ini", list);
        app::startUp(t.game());
        EXPECT_EQ(t.events(), "") << list;
        EXPECT_FALSE(t.game().ending);
    }
}

TEST(DataFileCheck, MissingStartupListEndsTheProgramButStillChecksTheTables)
{
    TestGame t(false);
    writeData(t, "");
    t.remove("Tarvik/Data/soubory1.ini");
    app::startUp(t.game());
    EXPECT_EQ(t.events(), "box error: Chyba: Nenalezen zaváděcí soubor!\n");
    EXPECT_TRUE(t.game().ending);
    EXPECT_EQ(t.game().startFailed, 1);

    TestGame u(false);
    writeData(u, "");
    u.remove("Tarvik/Data/soubory1.ini");
    // With the help file also missing, the table check still runs, and it brings the sound and
    // question without a box for each file.
    u.remove("Tarvik/Data/Nápověda.txt");
    app::startUp(u.game());
    EXPECT_EQ(u.events(),
              "box error: Chyba: Nenalezen zaváděcí soubor!\nsound Tarvik/Varovani.WAV\n" +
                  kQuestion);

    // The splash ends the program on its first tick after a failed start.
    app::Splash splash;
    // After a failed start, the very first splash tick returns EndProgram.
    EXPECT_EQ(app::splashTick(u.game(), splash), app::SplashStep::EndProgram);
}

TEST(DataFileCheck, AnUnreadableDataDirectoryIsReportedNotFatal)
{
    TestGame t(false);
    app::startUp(t.game());
    // With no data at all, the question follows the error box directly, with no sound line.
    EXPECT_EQ(t.events(), "box error: Chyba: Nenalezen zaváděcí soubor!\n" + kQuestion);
    EXPECT_TRUE(t.game().ending);
}

TEST(Startup, LowResolutionWarnsFirstAndHalvesTheSplash)
{
    TestGame t(false);
    writeData(t, "");
    t.host().setScreenSize({640, 480});
    app::startUp(t.game());
    // Because rfind is called with position 0, this checks a prefix: the resolution warning must
    // be the first event of the start.
    EXPECT_EQ(t.events().rfind("box info: Informace: Máte nastaveno rozlišení 640x480.\\n", 0), 0u);
    app::Splash splash;
    app::setUpSplash(t.game(), splash);
    EXPECT_TRUE(splash.halfSize);
    // The count starts at 1 so that the last tick, the one that did not return Continue, is
    // included in the 25.
    int ticks = 1;
    while (app::splashTick(t.game(), splash) == app::SplashStep::Continue)
        ++ticks;
    EXPECT_EQ(ticks, 25);
}

TEST(Startup, StartOfPlayOffersASavedGameThenRunsTheTimers)
{
    TestGame t(false);
    writeData(t, "");
    app::startUp(t.game());
    app::beginPlay(t.game());
    EXPECT_EQ(t.events(), "dialog: Načti save hry Tarvik\n");
    const core::Clock& clock = t.game().clock();
    EXPECT_TRUE(clock.timer1.enabled && clock.timer2.enabled && clock.timer3.enabled);
    EXPECT_EQ(clock.timer1.interval, 1000);
    EXPECT_EQ(clock.timer2.interval, 10);
    EXPECT_EQ(clock.timer3.interval, 1700);
    // The load dialog opens in tarvik/TVK under the test's home, and beginPlay creates that folder
    // if it is missing.
    EXPECT_EQ(t.game().openDialog.directory, t.dir().string() + "/home/tarvik/TVK/");
    EXPECT_TRUE(std::filesystem::is_directory(t.dir() / "home" / "tarvik" / "TVK"));
}
