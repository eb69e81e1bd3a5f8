#pragma once

namespace core {
class Game;
}

namespace ui {

// The panels that the mouse opens and closes on the map, and the second page of mine
// performance on the information tab.

// Over the factory picture: the factory's detail panel opens.
void Image1Hover(core::Game& game);
// Over the map's background: the factory's detail panel and the services' mail filter close.
void mapBackgroundHover(core::Game& game);
// Inside the detail panel: over its production-mode picture the production-mode panel opens and
// the output-selection panel closes, over the output picture the other way round, and over the
// panel's background, other pictures and product groups both close.
void Image10Hover(core::Game& game);
void Image11Hover(core::Game& game);
void factoryPanelHover(core::Game& game);
// Over an open inner panel itself nothing changes, so the player can read it and choose in it.
void innerPanelHover(core::Game& game);
// A click on either inner panel closes it.
void Panel7Click(core::Game& game);
void Panel17Click(core::Game& game);
// ">>" shows the well and the coal mine on the information tab, "<<" hides them.
void Button34Click(core::Game& game);
void Button35Click(core::Game& game);

}  // namespace ui
