#include "ui/PriceList.h"

#include "app/Game.h"
#include "app/Speed.h"
#include "state/Number.h"

namespace ui {

void Button5Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.timeSpeed.setCaption("10");
    app::Label240Click(game);
    s.mainWindow.setVisible(false);
    s.priceListWindow.setVisible(true);
}

void closePriceList(app::Game& game)
{
    state::GameState& s = game.state();
    s.timeSpeed.setCaption("0");
    app::Label240Click(game);
    s.priceListWindow.setVisible(false);
    s.mainWindow.setVisible(true);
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
