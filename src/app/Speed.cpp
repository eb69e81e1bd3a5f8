/*
 * Enters and leaves the pause. Entering stops the timers, hides the play area and shows the pause
 * banner with the speed at 0. Leaving restores the main menu and the play area, then steps the
 * speed cycle.
 */
#include "app/Speed.h"

#include "app/Banner.h"
#include "core/Game.h"
#include "core/GameSpeed.h"
#include "state/ClockState.h"
#include "state/ViewState.h"

namespace app {

void Pauza1Click(Game& game)
{
    state::GameState& s = game.state();
    // A second press while the banner already reads "Pauza" ends the pause through Label285Click
    // instead.
    if (s.clock.bannerText.is("Pauza")) {
        Label285Click(game);
        return;
    }
    game.clock().enableAll(false);
    game.menu = core::Menu::Pause;
    showPlayArea(game, false);
    s.clock.bannerText.setCaption("Pauza");
    game.loadPicture(s.view.bannerPicture, s.clock.bannerText.caption() + ".jpg");
    s.clock.timeSpeed.setCaption("0");
    s.view.speedButton.setCaption("Rych.:0");
}

void endPause(Game& game)
{
    game.menu = core::Menu::Main;
    showPlayArea(game, true);
    // After Pauza1Click left the caption at "0", this resets the base timer intervals and moves
    // the caption to "1".
    core::Label240Click(game);
    game.state().clock.bannerText.setCaption("285");
}

}  // namespace app
