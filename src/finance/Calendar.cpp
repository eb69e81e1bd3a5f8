#include "finance/Calendar.h"

// The calendar stands still and nobody fines the driver yet.
namespace finance {

void Datum1Click(core::Game&) {}
void pokutyzdani1Click(core::Game&) {}

}  // namespace finance
