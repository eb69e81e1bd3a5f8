#pragma once

#include <string>
#include <vector>

#include "state/Element.h"

namespace core {
class Game;
}

namespace app {

using core::Game;

// The main window's creation: dialogs, the 640x480 warning, the data-file check, a new game.
void FormCreate(Game& game);
// Checks that every file of the start-up list exists and loads the help text, the tables and
// the pictures of the main window.
void overenisouboru1Click(Game& game);
// Walks the start-up list: "[]" sets the directory for the blocks that follow, and every line
// of a "<>" … "</>" block names a file that must exist. Each missing one is reported and
// marks the files as missing.
void checkStartupList(Game& game, state::Lines lines);
// The start of play: offers a saved game, then switches the three timers on.
void startOfPlay(Game& game);

// The splash window's gauge and its 100 ms tick.
struct Splash {
    static constexpr int kMaximum = 1000;
    int progress = 0;
    bool halfSize = false;  // shown at half size on a 640x480 screen
};
enum class SplashStep { Continue, Close, EndProgram };
void setUpSplash(Game& game, Splash& splash);
SplashStep splashTick(Game& game, Splash& splash);

}  // namespace app
