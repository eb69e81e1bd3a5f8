#include "app/SavedGame.h"

#include "core/Game.h"

namespace app {

// The saved-game file format comes with its own reader and writer; until then a load keeps the
// running game and a save writes nothing.
void Button20Click(Game&, const std::string&) {}

void Button21Click(Game&, const std::string&) {}

}  // namespace app
