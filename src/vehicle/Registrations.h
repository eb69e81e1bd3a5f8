#pragma once

#include "core/Registry.h"

namespace vehicle {

// The clicks, keys and periodic steps of the truck, its cargo, trailers and upgrades.
const core::Registrations& registrations();

}  // namespace vehicle
