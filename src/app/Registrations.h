#pragma once

#include "core/Registry.h"

namespace app {

// The clicks, keys and display-refresh steps of the application shell: speed, pause, closing,
// loading and saving.
const core::Registrations& registrations();

}  // namespace app
