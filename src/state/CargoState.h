/*
 * Defines the cargo group name and row file, then includes the shared group header.
 */
#pragma once

#define STATE_GROUP CargoState
#define STATE_ROWS "state/table/Cargo.def"
#include "state/table/Group.h"
