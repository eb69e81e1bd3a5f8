#pragma once

#include "qt/GameWindow.h"

namespace qtui {

class Mirror;

// TForm3, the cheat window: a scrolling column of buttons that change the game at once, and
// "Opustit podvodníka" below it. While it is open the main window takes no input.
class CheatWindow : public GameWindow {
public:
    explicit CheatWindow(Mirror& mirror);
};

}  // namespace qtui
