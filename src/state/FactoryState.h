/*
 * Defines the factory group name and row file, then includes the shared group header.
 */
#pragma once

#define STATE_GROUP FactoryState
#define STATE_ROWS "state/table/Factory.def"
#include "state/table/Group.h"
