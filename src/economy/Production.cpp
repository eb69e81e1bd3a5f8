#include "economy/Production.h"

// The mines and the factory do not work yet: every step leaves the game unchanged.
namespace economy {

void mineExtraction(app::Game&) {}
void exportFrequencyDecay(app::Game&) {}
void exportRatings(app::Game&) {}
void pipelinePumping(app::Game&) {}
void factoryWaterUse(app::Game&) {}
void gridElectricity(app::Game&) {}
void powerStationsProduce(app::Game&) {}
void Zpracovani1Click(app::Game&) {}

}  // namespace economy
