/*
 * Runs the program's start-up. FormCreate points the saved-game dialogs at the saves folder, warns
 * on a 640x480 screen and calls overenisouboru1Click. That function reads the start-up list,
 * checks every file the list names, loads the help text, the conversion table and the main
 * window's pictures, and asks whether to quit when files are missing. startOfPlay then offers a
 * saved game and starts the timers, and the splash functions advance a gauge on each tick.
 * game.startFailed and game.filesMissing carry the results of the checks between these steps.
 */
#include "app/Startup.h"

#include <algorithm>
#include <system_error>

#include "app/NewGame.h"
#include "app/SavedGame.h"
#include "core/Game.h"
#include "core/Paths.h"
#include "finance/Bankruptcy.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "ui/BalloonHelp.h"
#include "vehicle/Trailers.h"

namespace app {
namespace {

constexpr const char* kStartupList = "Tarvik\\Data\\soubory1.ini";
constexpr const char* kHelpText = "Tarvik\\Data\\Nápověda.txt";
constexpr const char* kConversionTable = "Tarvik\\Data\\převody.ini";

constexpr const char* kLowResolution =
    "Máte nastaveno rozlišení 640x480.\rČást ovládacích prvků této hry nebude\rmožno použít!! "
    "Hratelnost této hry\rnijak zvlášť neklesne, lze ji hrát\ri s tímto rozlišením. Pokud "
    "však\rmůžete, nastavte rozlišení minimálně\rna 800x600.";
constexpr const char* kFilesMissingQuestion =
    "Nebyly nalezeny všechny soubory potřebné k chodu!\rExistuje riziko, že se během činnosti "
    "aplikace\rvyskytnou nějaké chyby. Nechcete ji raději ukončit a\rpřeinstalovat?";

bool isLowResolution(Game& game)
{
    const core::ScreenSize screen = game.host().screenSize();
    // Only exactly 640x480 counts; every other size, smaller ones included, does not.
    return screen.width == 640 && screen.height == 480;
}

// Shows a path built from the executable's directory and a Windows-style tail the way the
// player's system writes paths.
std::string displayPath(Game& game, const std::string& directory, const std::string& name)
{
    std::string tail = directory + name;
    // Example: directory "Tarvik\Data\" and name "a.ini" become "Tarvik/Data/a.ini", and with base
    // "/opt/g" the result is "/opt/g/Tarvik/Data/a.ini".
    std::replace(tail.begin(), tail.end(), '\\', '/');
    std::string base = game.exeDir().string();
    if (!base.empty() && base.back() != '/')
        base += '/';
    return base + tail;
}

void loadMainWindowPictures(Game& game)
{
    state::GameState& s = game.state();
    game.loadPicture(s.view.factoryPicture, "tovarna.ico");
    game.loadPicture(s.view.servicePicture, "servis.ico");
    game.loadPicture(s.view.petrolPicture, "benzinka.ico");
    game.loadPicture(s.view.townPicture, "mesto.ico");
    game.loadPicture(s.view.factoryArrowPicture, "sipka special.bmp");
    game.loadPicture(s.view.dumpPicture, "recyklace.bmp");
    game.loadPicture(s.view.productionModePicture, "priorita.ico");
    game.loadPicture(s.view.outputSelectionPicture, "vozidlo1.ico");
    game.loadPicture(s.view.tipperPicture, "korba.bmp");
    game.loadPicture(s.view.tankerPicture, "cisterna.bmp");
    game.loadPicture(s.view.armouredCarPicture, "pancerovvuz.bmp");
    game.loadPicture(s.view.ecoCertificatePicture, "eko.bmp");
    game.loadPicture(s.view.technicalCheckPicture, "tech.bmp");
    game.loadPicture(s.view.warningSign, "pozor.bmp");
    vehicle::loadTrailerTable(game);
    game.loadPicture(s.view.robberyPicture, "přepadení.bmp");
}

}  // namespace

void FormCreate(Game& game)
{
    // The trailing slash lets a file name be appended directly to the dialogs' directory.
    const std::string saves = core::savesFolder().string() + "/";
    game.openDialog.directory = saves;
    game.saveDialog.directory = saves;
    if (isLowResolution(game))
        game.box(core::BoxKind::Info, kLowResolution);
    // filesMissing is cleared only after the check has already shown its warning.
    overenisouboru1Click(game);
    game.state().vehicle.conversionTrailerType = "Korba";
    Test1Click(game);
    game.filesMissing = 0;
}

void checkStartupList(Game& game, state::Lines lines)
{
    std::string directory;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The directory stays in force for every later block until another "[]" appears. A "[]" on
        // the last line changes nothing.
        if (lines[i] == "[]" && i + 1 < lines.size())
            directory = lines[i + 1];
        if (lines[i] != "<>")
            continue;
        // A "<>" with no later "</>" is skipped, and its lines are not checked. The outer loop
        // still visits lines inside a block afterwards, so a "[]" there also changes the
        // directory.
        const auto close =
            std::find(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end(), "</>");
        if (close == lines.end())
            continue;
        for (auto k = lines.begin() + static_cast<std::ptrdiff_t>(i) + 1; k < close; ++k) {
            // Each missing file gets its own box, so three missing files mean three messages.
            if (core::fileExists(game.path(directory + *k)))
                continue;
            game.message("Nenalezeno: " + displayPath(game, directory, *k));
            game.filesMissing = 1;
        }
    }
}

void overenisouboru1Click(Game& game)
{
    state::GameState& s = game.state();
    std::vector<std::string> list;
    // If the list cannot be read, the program is told to end, but this function goes on. The check
    // below runs on whatever the trailer table already held, and startFailed makes the next splash
    // tick end the program.
    if (game.readLines(kStartupList, list)) {
        s.vehicle.trailerTable.setLines(list);
    } else {
        game.box(core::BoxKind::Error, "Nenalezen zaváděcí soubor!");
        game.startFailed = 1;
        game.clock().enableAll(false);
        game.quit();
    }
    checkStartupList(game, s.vehicle.trailerTable.lines());

    // On failure readLines leaves the vector as it was, so a failed read never reaches setLines.
    std::vector<std::string> lines;
    if (game.readLines(kHelpText, lines))
        s.settings.helpMemo.setLines(std::move(lines));
    else
        game.filesMissing = 1;
    if (game.readLines(kConversionTable, lines))
        s.view.conversionTable.setLines(std::move(lines));
    else
        game.filesMissing = 1;

    // OK ends the program; Cancel carries on despite the missing files.
    if (game.filesMissing == 1) {
        game.playSound("Varovani.WAV");
        if (game.box(core::BoxKind::ErrorQuestion, kFilesMissingQuestion) == core::Answer::Ok)
            game.quit();
    }
    // quit sets ending, so the pictures are skipped after a failed start-up list or after the
    // player chose to quit.
    if (!game.ending)
        loadMainWindowPictures(game);
    // The truck picture is set only when the file exists; otherwise it keeps what it had.
    if (core::fileExists(game.path("Tarvik\\Vozidlo1.ico")))
        s.view.truckPicture.setFile("Tarvik\\Vozidlo1.ico");
}

void startOfPlay(Game& game)
{
    // A cancelled dialog goes straight to the timers. A load that ends the program returns before
    // they start.
    if (const auto file = game.askOpenFile()) {
        game.openDialog.fileName = *file;
        Button20Click(game, *file);
        if (game.ending)
            return;
    }
    game.clock().enableAll(true);
    // A count of 99 unpaid tax months sets the bankruptcy counter to 99 and runs bankrot1Click
    // before play starts.
    if (game.state().finance.unpaidTaxMonths.num() == 99) {
        game.state().finance.bankruptcyCounter = 99;
        finance::bankrot1Click(game);
    }
    ui::showBalloonAtStart(game);
}

void setUpSplash(Game& game, Splash& splash) { splash.halfSize = isLowResolution(game); }

// Each tick adds 40 out of 1000, so the gauge fills and the splash closes on the 25th tick. The
// min keeps the gauge from passing the maximum.
SplashStep splashTick(Game& game, Splash& splash)
{
    // Checked before the gauge moves, so a failed start-up list ends the program on the first
    // tick.
    if (game.startFailed == 1) {
        game.clock().enableAll(false);
        game.quit();
        return SplashStep::EndProgram;
    }
    splash.progress = std::min(splash.progress + 40, Splash::kMaximum);
    return splash.progress == Splash::kMaximum ? SplashStep::Close : SplashStep::Continue;
}

}  // namespace app
