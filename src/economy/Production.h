#pragma once

namespace core {
class Game;
}

namespace economy {

// The mines and the factory at work, run by the periodic tasks.
void mineExtraction(core::Game& game);        // each mine adds its output to its stock
void exportFrequencyDecay(core::Game& game);  // export frequencies sink towards rest
void exportRatings(core::Game& game);         // the words that rate the export frequencies
void pipelinePumping(core::Game& game);       // water flows from the well to the factory
void factoryWaterUse(core::Game& game);       // the factory uses water
void gridElectricity(core::Game& game);       // electricity from the grid connection
void powerStationsProduce(core::Game& game);  // the factory's own power stations
void Zpracovani1Click(core::Game& game);      // factory production

}  // namespace economy
