/*
 * Hover and click handlers that do nothing but toggle the visibility of view panels. Hovering the
 * factory picture opens factoryPanel, and the two inner pictures switch between
 * productionModePanel and outputSelectionPanel. The map background or the panel body closes these
 * panels again.
 */
#include "ui/MapPanels.h"

#include "core/Game.h"
#include "state/ViewState.h"

namespace ui {

void Image1Hover(core::Game& game) { game.state().view.factoryPanel.setVisible(true); }

// Leaves the two inner panels' visibility as it is and closes only their parent and the mail
// filter.
void mapBackgroundHover(core::Game& game)
{
    state::ViewState& v = game.state().view;
    v.factoryPanel.setVisible(false);
    v.mailFilterGroup.setVisible(false);
}

// One inner panel opens as the other closes, so hovering never leaves both shown.
void Image10Hover(core::Game& game)
{
    state::ViewState& v = game.state().view;
    v.productionModePanel.setVisible(true);
    v.outputSelectionPanel.setVisible(false);
}

void Image11Hover(core::Game& game)
{
    state::ViewState& v = game.state().view;
    v.outputSelectionPanel.setVisible(true);
    v.productionModePanel.setVisible(false);
}

void factoryPanelHover(core::Game& game)
{
    state::ViewState& v = game.state().view;
    v.productionModePanel.setVisible(false);
    v.outputSelectionPanel.setVisible(false);
}

// Deliberately empty, so hover bindings on the inner panels override nothing.
void innerPanelHover(core::Game&) {}

void Panel7Click(core::Game& game) { game.state().view.productionModePanel.setVisible(false); }

void Panel17Click(core::Game& game) { game.state().view.outputSelectionPanel.setVisible(false); }

void Button34Click(core::Game& game) { game.state().view.minePerformancePage2.setVisible(true); }

void Button35Click(core::Game& game) { game.state().view.minePerformancePage2.setVisible(false); }

}  // namespace ui
