#include "vehicle/Trailers.h"

#include <array>

#include "app/Game.h"

namespace vehicle {
namespace {

constexpr const char* kTrailerTable = "Tarvik\\data\\Pripvozidla.ini";

// The ten answers in the order of a trailer's block.
std::array<state::Element*, 10> canCarryValues(state::GameState& s)
{
    return {&s.canCarryGold,      &s.canCarrySilver,     &s.canCarryBauxite,
            &s.canCarryIron,      &s.canCarryCoal,       &s.canCarrySlag,
            &s.canCarryJewellery, &s.canCarryAluminium,  &s.canCarryMetalProducts,
            &s.canCarryWater};
}

}  // namespace

void pridvuz1Click(app::Game& game)
{
    state::GameState& s = game.state();
    std::vector<std::string> table;
    if (game.readLines(kTrailerTable, table))
        s.trailerTable.setLines(std::move(table));
    // A block: "<>", "SEZNAM", the trailer's name, then its ten answers.
    const std::vector<std::string>& lines = s.trailerTable.lines();
    for (std::size_t i = 0; i + 12 < lines.size(); ++i) {
        if (lines[i] != "<>" || lines[i + 1] != "SEZNAM" || lines[i + 2] != s.trailerType.caption())
            continue;
        const auto values = canCarryValues(s);
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k]->setCaption(lines[i + 3 + k]);
        return;
    }
}

// Only the tipper body is on the map so far: there is nothing to swap to.
void trailerSwap(app::Game&) {}

}  // namespace vehicle
