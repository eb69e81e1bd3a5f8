#include "vehicle/Cargo.h"

// Nothing is loaded or unloaded yet.
namespace vehicle {

void loadingStep(app::Game&) {}
void vzithromadu1Click(app::Game&) {}

}  // namespace vehicle
