/*
 * Declares the ServiceState group, built by Group.h from the rows of Services.def.
 */
#pragma once

#define STATE_GROUP ServiceState
#define STATE_ROWS "state/table/Services.def"
#include "state/table/Group.h"
