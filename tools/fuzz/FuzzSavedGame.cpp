// Feeds arbitrary bytes to the saved-game reader, then lets the loaded game run for a while, so
// that a value the reader accepted cannot break a routine that uses it later.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "app/Clock.h"
#include "app/SavedGame.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path kNoData = "/nonexistent/tarvik-fuzz";
    std::ostream silent(nullptr);
    core::ScriptedHost host(silent, kNoData);
    core::Game game(host, kNoData);
    app::loadSavedGame(game, std::string_view(reinterpret_cast<const char*>(data), size));
    if (game.ending)
        return 0;
    // A few ticks of each timer: the tick counters come from the file too, so any periodic task
    // may fall due on them.
    for (int tick = 0; tick < 5; ++tick)
        app::Timer2Timer(game);
    app::Timer1Timer(game);
    app::Timer3Timer(game);
    return 0;
}
