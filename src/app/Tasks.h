#pragma once

namespace core {
class Game;
}

namespace app {

using core::Game;

// The periodic tasks that the timers run through their tick counters.
void Tim11Click(Game& game);   // every 50 ms: cargo display, bankruptcy, loading and unloading
void Tim21Click(Game& game);   // every 500 ms: captions, misfortunes
void Tim31Click(Game& game);   // every 10 s: store notices, one calendar day, extraction
void Tim51Click(Game& game);   // every 100 ms: speed, gauges and warnings, export ratings
void Tim61Click(Game& game);   // every 10 ms: trailers, cargo and statement, repair, fuel
void Tim81Click(Game& game);   // every 5 s: the factory uses water
void Tim91Click(Game& game);   // every 200 ms: the water pipeline, the truck picture
void Tim141Click(Game& game);  // every PowerStationPeriod s: the power stations
void Tim151Click(Game& game);  // every 5 s: factory production
void Timer3Task(Game& game);   // every 1.7 s: export frequencies decay

// Runs the display steps of every task once, in the tasks' order, so that what the player sees
// is the state as it is: after a load, and after an action while time stands. No rule runs. It
// runs as its own entry point, so that a failing value is reported once however often it runs.
void refreshDisplay(Game& game);
inline constexpr const char* kRefreshEntry = "Refresh";
// Whether the timer that runs the display steps is running.
bool displayTimerRuns(const Game& game);

}  // namespace app
