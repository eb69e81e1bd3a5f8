/*
 * Steps the game speed. Each call first resets the three timers to 1000, 10 and 1700 ms. It then
 * moves the speed caption one place along the cycle and divides the intervals by the new speed, or
 * stops every timer when the cycle wraps to 0.
 */
#include "core/GameSpeed.h"

#include "core/Game.h"
#include "state/ClockState.h"
#include "state/ViewState.h"

namespace core {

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
        // At speed 0 the menu ends as None rather than the Main set above.
        game.menu = Menu::None;
    }
}

}  // namespace core
