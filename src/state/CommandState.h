/*
 * Defines the command group name and row file, then includes the shared group header.
 */
#pragma once

#define STATE_GROUP CommandState
#define STATE_ROWS "state/table/Commands.def"
#include "state/table/Group.h"
