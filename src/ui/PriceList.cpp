/*
 * Opening the price list sets the timeSpeed caption to "10", and closing it sets "0"; each is
 * followed by core::Label240Click before the windows swap. setPrice writes a typed whole number
 * into an enabled field.
 */
#include "ui/PriceList.h"

#include "core/Game.h"
#include "core/GameSpeed.h"
#include "state/ClockState.h"
#include "state/Number.h"
#include "state/PriceListState.h"

namespace ui {

void Button5Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.clock.timeSpeed.setCaption("10");
    core::Label240Click(game);
    s.priceList.mainWindow.setVisible(false);
    s.priceList.priceListWindow.setVisible(true);
}

void closePriceList(core::Game& game)
{
    state::GameState& s = game.state();
    s.clock.timeSpeed.setCaption("0");
    core::Label240Click(game);
    s.priceList.priceListWindow.setVisible(false);
    s.priceList.mainWindow.setVisible(true);
}

// A disabled field fails before any parsing, so a price stays locked until cheats::Button7Click
// enables it.
bool setPrice(core::Game&, state::Element& field, const std::string& text)
{
    std::int32_t value = 0;
    if (!field.enabled() || !state::tryParseNumber(text, value))
        return false;
    field.setNum(value);
    return true;
}

}  // namespace ui
