#include "app/Banner.h"

#include "app/Game.h"
#include "app/SavedGame.h"
#include "app/Speed.h"

namespace app {

void showPlayArea(Game& game, bool shown)
{
    state::GameState& s = game.state();
    s.mapScrollX.setVisible(shown);
    s.bottomPanelExpanded.setVisible(shown);
    s.pageControl.setVisible(shown);
    s.quickPanel.setVisible(shown);
}

void Label285Click(Game& game)
{
    state::GameState& s = game.state();
    if (s.bannerText.is("Pauza"))
        endPause(game);
    if (!s.quickPanel.visible() && s.bannerText.is("Bankrot")) {
        game.saveDialog.fileName = game.openDialog.fileName;
        Button21Click(game, game.saveDialog.fileName);
        game.quit();
    }
    s.bannerText.setCaption("285");
}

}  // namespace app
