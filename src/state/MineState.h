/*
 * Declares the MineState group, built by Group.h from the rows of Mines.def.
 */
#pragma once

#define STATE_GROUP MineState
#define STATE_ROWS "state/table/Mines.def"
#include "state/table/Group.h"
