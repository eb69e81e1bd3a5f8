#include "app/Speed.h"

#include "app/Banner.h"
#include "app/Game.h"
#include "state/ClockState.h"
#include "state/ViewState.h"

namespace app {

void Label240Click(Game& game)
{
    state::Element& speed = game.state().clock.timeSpeed;
    Clock& clock = game.clock();
    game.menu = Menu::Main;
    clock.timer1 = {true, 1000};
    clock.timer2 = {true, 10};
    clock.timer3 = {true, 1700};
    const auto divide = [&clock](int factor) {
        clock.timer1.interval /= factor;
        clock.timer2.interval /= factor;
        clock.timer3.interval /= factor;
    };
    // Each test sees the value the one before left, so one press moves one place.
    if (speed.is("10"))
        speed.setCaption("-1");
    if (speed.is("5")) {
        speed.setCaption("10");
        divide(10);
    }
    if (speed.is("2")) {
        speed.setCaption("5");
        divide(5);
    }
    if (speed.is("1")) {
        speed.setCaption("2");
        divide(2);
    }
    if (speed.is("0"))
        speed.setCaption("1");
    if (speed.is("-1")) {
        clock.enableAll(false);
        speed.setCaption("0");
        game.state().view.speedButton.setCaption("Rych.:0");
        game.menu = Menu::None;
    }
}

void Pauza1Click(Game& game)
{
    state::GameState& s = game.state();
    if (s.clock.bannerText.is("Pauza")) {
        Label285Click(game);
        return;
    }
    game.clock().enableAll(false);
    game.menu = Menu::Pause;
    showPlayArea(game, false);
    s.clock.bannerText.setCaption("Pauza");
    game.loadPicture(s.view.bannerPicture, s.clock.bannerText.caption() + ".jpg");
    s.clock.timeSpeed.setCaption("0");
    s.view.speedButton.setCaption("Rych.:0");
}

void endPause(Game& game)
{
    game.menu = Menu::Main;
    showPlayArea(game, true);
    Label240Click(game);
    game.state().clock.bannerText.setCaption("285");
}

}  // namespace app
