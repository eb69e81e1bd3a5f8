#include "ui/PriceList.h"

#include "app/Game.h"
#include "app/Speed.h"
#include "state/ClockState.h"
#include "state/Number.h"
#include "state/PriceListState.h"

namespace ui {

void Button5Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.clock.timeSpeed.setCaption("10");
    app::Label240Click(game);
    s.priceList.mainWindow.setVisible(false);
    s.priceList.priceListWindow.setVisible(true);
}

void closePriceList(app::Game& game)
{
    state::GameState& s = game.state();
    s.clock.timeSpeed.setCaption("0");
    app::Label240Click(game);
    s.priceList.priceListWindow.setVisible(false);
    s.priceList.mainWindow.setVisible(true);
}

bool setPrice(app::Game&, state::Element& field, const std::string& text)
{
    std::int32_t value = 0;
    if (!field.enabled() || !state::tryParseNumber(text, value))
        return false;
    field.setNum(value);
    return true;
}

}  // namespace ui
