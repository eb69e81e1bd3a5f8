#pragma once

namespace core {
class Game;
}

namespace economy {

// Every 100 ms, the stocks tab and the water on the map:
void colourStockRows(core::Game& game);   // rows by the figures the last run wrote
void showStockFigures(core::Game& game);  // the figures of the mines or of the factory
void showWaterStocks(core::Game& game);   // the water figures; the map's water gauge below 100

}  // namespace economy
