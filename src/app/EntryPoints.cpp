#include "app/EntryPoints.h"

#include "app/Closing.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "app/Tasks.h"
#include "core/Game.h"

namespace app {
namespace {

// Runs a player's action as an entry point. While time stands, nothing else would show what the
// action changed, so the display steps follow it.
template <typename Action>
void runAction(Game& game, const char* entry, Action action)
{
    game.run(entry, action);
    if (!displayTimerRuns(game))
        game.run(kRefreshEntry, [&] { refreshDisplay(game); });
}

// Runs a command as an entry point. A command that exists counts as handled even when it fails.
bool runCommand(Game& game, const char* entry, Routine routine)
{
    if (!routine)
        return false;
    runAction(game, entry, [&] { routine(game); });
    return true;
}

}  // namespace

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
    return runCommand(game, "key", keyCommand(game, key));
}

bool clickElement(Game& game, std::string_view element)
{
    return runCommand(game, "click", clickRoutine(element));
}

bool doubleClickElement(Game& game, std::string_view element)
{
    return runCommand(game, "dblclick", doubleClickRoutine(element));
}

bool rightClickElement(Game& game, std::string_view element)
{
    return runCommand(game, "rclick", rightClickRoutine(element));
}

bool hoverElement(Game& game, std::string_view element)
{
    return runCommand(game, "hover", hoverRoutine(element));
}

bool changeElement(Game& game, std::string_view element, const std::string& value)
{
    const core::ChangeRoutine routine = changeRoutine(element);
    if (!routine)
        return false;
    runAction(game, "change", [&] { routine(game, value); });
    return true;
}

void requestClose(Game& game)
{
    game.run("FormClose", [&] {
        if (FormCloseQuery(game))
            FormClose(game);
    });
}

}  // namespace app
