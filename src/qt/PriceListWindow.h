#pragma once

#include "qt/GameWindow.h"

namespace qtui {

class Mirror;

// TForm2, the price list: what the company is paid per unit. Its fields are the game's prices;
// they take a new whole number only while the game has unlocked them. It shows while the state
// says so, and closing it goes through the game.
class PriceListWindow : public GameWindow {
public:
    explicit PriceListWindow(Mirror& mirror);
};

}  // namespace qtui
