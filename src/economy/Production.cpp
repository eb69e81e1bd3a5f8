#include "economy/Production.h"

// The mines and the factory do not work yet: every step leaves the game unchanged.
namespace economy {

void mineExtraction(core::Game&) {}
void exportFrequencyDecay(core::Game&) {}
void exportRatings(core::Game&) {}
void pipelinePumping(core::Game&) {}
void factoryWaterUse(core::Game&) {}
void gridElectricity(core::Game&) {}
void powerStationsProduce(core::Game&) {}
void Zpracovani1Click(core::Game&) {}

}  // namespace economy
