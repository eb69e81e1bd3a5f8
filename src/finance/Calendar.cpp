#include "finance/Calendar.h"

// The calendar stands still and nobody fines the driver yet.
namespace finance {

void Datum1Click(app::Game&) {}
void pokutyzdani1Click(app::Game&) {}

}  // namespace finance
