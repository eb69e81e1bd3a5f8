#pragma once

#include "core/Registry.h"

namespace economy {

// The clicks, keys and periodic steps of the mines, the factory, exports and letters.
const core::Registrations& registrations();

}  // namespace economy
