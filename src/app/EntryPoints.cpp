
#include "app/Closing.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "core/Game.h"

namespace app {

void startUp(Game& game)
{
    game.run("FormCreate", [&] { FormCreate(game); });
}

void beginPlay(Game& game)
{
    game.run("StartOfPlay", [&] { startOfPlay(game); });
}

bool pressKey(Game& game, std::string_view key)
{
    bool handled = false;
    game.run("key", [&] { handled = dispatchKey(game, key); });
    return handled;
}

bool clickElement(Game& game, std::string_view element)
{
    bool handled = false;
    game.run("click", [&] { handled = dispatchClick(game, element); });
    return handled;
}

void requestClose(Game& game)
{
    game.run("FormClose", [&] {
        if (FormCloseQuery(game))
            FormClose(game);
    });
}

}  // namespace app
