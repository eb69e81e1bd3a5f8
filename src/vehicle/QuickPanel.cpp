/*
 * Quick-panel buttons that set up a haul. Each picks a factory output selection from
 * kOutputSelections, sets the haul mode and shows advice about which trailer to take.
 * Label224Click steps the selection cyclically and keeps factoryOutputIndex, the selection caption
 * and the status bar in step. The jewellery buttons repeat that step until the index is, or is
 * not, a jewellery one.
 */
#include "vehicle/QuickPanel.h"

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "state/FactoryState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace vehicle {
namespace {

constexpr const char* kTakeTipper = "Vezměte korbu.";

void setUpHaul(core::Game& game, const char* selection, int haulMode, const char* advice)
{
    state::GameState& s = game.state();
    s.factory.factoryOutputSelection.setCaption(selection);
    s.vehicle.haulMode.setIndex(haulMode);
    game.message(advice);
}

// Indices 1 and 2 of kOutputSelections count as jewellery for the two buttons below.
bool isJewellery(int index) { return index == 1 || index == 2; }

// The selection after this one: after the last, or from an index out of range, the first.
std::int32_t nextSelection(std::int32_t index)
{
    const auto count = static_cast<std::int32_t>(kOutputSelections.size());
    // For example, with 6 selections, 4 gives 5, 5 gives 0, and -1 or 9 both give 0.
    return index >= 0 && index < count - 1 ? index + 1 : 0;
}

}  // namespace

void Label224Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.factory.factoryOutputIndex = nextSelection(s.factory.factoryOutputIndex);
    const char* text = kOutputSelections[static_cast<std::size_t>(s.factory.factoryOutputIndex)];
    s.factory.factoryOutputSelection.setCaption(text);
    s.view.statusBar.setCaption(text);
}

void Button33Click(core::Game& game) { setUpHaul(game, kOutputSelections[0], 0, kTakeTipper); }
void Button36Click(core::Game& game) { setUpHaul(game, kOutputSelections[0], 1, kTakeTipper); }
void Button40Click(core::Game& game)
{
    setUpHaul(game, kOutputSelections[0], 0, "Vezměte cisternu.");
}
void Button39Click(core::Game& game) { setUpHaul(game, kOutputSelections[5], 2, kTakeTipper); }

void Button37Click(core::Game& game)
{
    state::GameState& s = game.state();
    // One step is always taken, then the loop skips indices 1 and 2. For example, from 0 it lands
    // on 3.
    Label224Click(game);
    while (isJewellery(s.factory.factoryOutputIndex))
        Label224Click(game);
    game.message(kTakeTipper);
    s.vehicle.haulMode.setIndex(2);
}

void Button38Click(core::Game& game)
{
    state::GameState& s = game.state();
    // The do-while always steps at least once, so pressing the button while on 1 moves to 2.
    do
        Label224Click(game);
    while (!isJewellery(s.factory.factoryOutputIndex));
    game.message("Zajeďte pro pacéřovaný vůz kvůli šperkům.");
    s.vehicle.haulMode.setIndex(2);
}

void Button42Click(core::Game& game)
{
    state::RadioGroup& mode = game.state().factory.productionMode;
    // After the last production mode the index wraps to the first.
    mode.setIndex(mode.index() + 1 >= static_cast<int>(mode.items().size()) ? 0 : mode.index() + 1);
}

}  // namespace vehicle
