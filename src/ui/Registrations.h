#pragma once

#include "core/Registry.h"

namespace ui {

// The clicks and keys of the tabs, the settings and the price list.
const core::Registrations& registrations();

}  // namespace ui
