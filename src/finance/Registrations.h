#pragma once

#include "core/Registry.h"

namespace finance {

// The clicks of the tax and services tabs, the hovers that close the mail filter, and the
// periodic steps of the calendar, bankruptcy and misfortunes.
const core::Registrations& registrations();

}  // namespace finance
