/*
 * Save-and-quit and save-and-load flows for the main window, all routing saves through
 * saveThroughDialog, which stores the chosen name in the save dialog before saving.
 */
#include "app/Closing.h"

#include "app/SavedGame.h"
#include "core/Game.h"
#include "state/ClockState.h"

namespace app {
namespace {

constexpr const char* kSaveQuestion = "Chcete současnou hru uložit?";

}  // namespace

void saveThroughDialog(Game& game)
{
    if (const auto file = game.askSaveFile()) {
        game.saveDialog.fileName = *file;
        Button21Click(game, *file);
    }
}

bool FormCloseQuery(Game& game) { return game.state().clock.gameOver != 1; }

void FormClose(Game& game)
{
    // With the banner showing "285" the player is asked first; with any other banner the save
    // dialog opens at once. Either way the program quits, cancelled or not.
    if (game.state().clock.bannerText.is("285")) {
        if (game.box(core::BoxKind::Confirm, kSaveQuestion) == core::Answer::Ok)
            saveThroughDialog(game);
    } else {
        saveThroughDialog(game);
    }
    game.quit();
}

void Button12Click(Game& game)
{
    if (FormCloseQuery(game))
        FormClose(game);
}

void Button22Click(Game& game)
{
    if (game.box(core::BoxKind::Confirm, kSaveQuestion) == core::Answer::Ok)
        saveThroughDialog(game);
    if (const auto file = game.askOpenFile()) {
        game.openDialog.fileName = *file;
        Button20Click(game, *file);
    }
}

void Button23Click(Game& game) { saveThroughDialog(game); }

}  // namespace app
