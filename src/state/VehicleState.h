/*
 * Declares the VehicleState group, built by Group.h from the rows of Vehicle.def.
 */
#pragma once

#define STATE_GROUP VehicleState
#define STATE_ROWS "state/table/Vehicle.def"
#include "state/table/Group.h"
