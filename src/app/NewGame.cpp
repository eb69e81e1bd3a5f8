#include "app/NewGame.h"

#include "app/Game.h"
#include "vehicle/Trailers.h"

namespace app {

void Test1Click(Game& game)
{
    vehicle::pridvuz1Click(game);
    state::GameState& s = game.state();
    s.day = 1;
    s.month = 1;
    s.year = 2004;
    s.cargoUnit = "Tun";
    s.quarterMonthCounter = 1;
    s.penaltyRatePercent = 3;
    s.cargoSourceStore = &s.noStore;
    s.haulMode.setIndex(-1);
    s.factoryOutputSelection.setCaption("Dodávka\rsurovin");
}

}  // namespace app
