#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// The refresh steps of the periodic tasks: mirrors of other values. All but the first are
// display steps.
void showTrailerCapacity(Game& game);    // Tim6: the tipper body keeps the capacity (a rule)
void showCargoAndStatement(Game& game);  // Tim6: status bar, load text, statement balance
void showFactoryPictures(Game& game);    // Tim6: water and electricity of the factory
void showMoneyMirrors(Game& game);       // Tim6: the "Peníze:" labels on other tabs
void showCounters(Game& game);           // Tim1: trailer texts, counters, messages
void showSpeedAndGauges(Game& game);     // Tim5: speed button, truck gauges, low-state warning
void showCaptions(Game& game);           // Tim2: stock captions, date, production, eco group
void showTruckPicture(Game& game);       // Tim9: empty, partly loaded or full truck

}  // namespace app
