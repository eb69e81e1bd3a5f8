#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// The display refresh steps of the periodic tasks: mirrors of other values, and the few writes
// that feed back into the game (marked in each).
void showTrailerCapacity(Game& game);    // Tim6: the tipper body keeps the capacity (state)
void showCargoAndStatement(Game& game);  // Tim6: status bar, load text, statement balance
void showFactoryPictures(Game& game);    // Tim6: water and electricity of the factory
void showMoneyMirrors(Game& game);       // Tim6: the "Peníze:" labels on other tabs
void showCargoAndCounters(Game& game);   // Tim1: empty-load reset (state), counters, messages
void showSpeedAndGauges(Game& game);     // Tim5: speed button, truck gauges, low-state warning
void showCaptions(Game& game);           // Tim2: stock captions, date, production, eco group
void showTruckPicture(Game& game);       // Tim9: empty, partly loaded or full truck

}  // namespace app
