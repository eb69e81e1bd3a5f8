#include "app/Banner.h"

#include "app/Closing.h"
#include "app/SavedGame.h"
#include "app/Speed.h"
#include "core/Game.h"
#include "state/ClockState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"

namespace app {

void showPlayArea(Game& game, bool shown)
{
    state::GameState& s = game.state();
    s.settings.mapScroll.setVisible(shown);
    s.settings.bottomPanel.setVisible(shown);
    s.view.pageControl.setVisible(shown);
    s.view.quickPanel.setVisible(shown);
}

void Label285Click(Game& game)
{
    state::GameState& s = game.state();
    if (s.clock.bannerText.is("Pauza"))
        endPause(game);
    if (!s.view.quickPanel.visible() && s.clock.bannerText.is("Bankrot")) {
        // The game is saved over the one loaded last; when none was loaded there is no name to
        // save under, and the player picks one in the save dialog.
        if (game.openDialog.fileName.empty()) {
            saveThroughDialog(game);
        } else {
            game.saveDialog.fileName = game.openDialog.fileName;
            Button21Click(game, game.saveDialog.fileName);
        }
        game.quit();
    }
    s.clock.bannerText.setCaption("285");
}

}  // namespace app
