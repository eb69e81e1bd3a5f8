#pragma once

namespace app {
class Game;
}

namespace economy {

// The mines and the factory at work, run by the periodic tasks.
void mineExtraction(app::Game& game);        // each mine adds its output to its stock
void exportFrequencyDecay(app::Game& game);  // export frequencies sink towards rest
void exportRatings(app::Game& game);         // the words that rate the export frequencies
void pipelinePumping(app::Game& game);       // water flows from the well to the factory
void factoryWaterUse(app::Game& game);       // the factory uses water
void gridElectricity(app::Game& game);       // electricity from the grid connection
void powerStationsProduce(app::Game& game);  // the factory's own power stations
void Zpracovani1Click(app::Game& game);      // factory production

}  // namespace economy
