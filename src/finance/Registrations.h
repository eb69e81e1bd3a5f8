#pragma once

#include "core/Registry.h"

namespace finance {

// The periodic steps of the calendar, bankruptcy and misfortunes.
const core::Registrations& registrations();

}  // namespace finance
