/*
 * Defines the clock group name and row file, then includes the shared group header.
 */
#pragma once

#define STATE_GROUP ClockState
#define STATE_ROWS "state/table/Clock.def"
#include "state/table/Group.h"
