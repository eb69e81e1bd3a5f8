/*
 * Declares the SettingsState group, built by Group.h from the rows of Settings.def.
 */
#pragma once

#define STATE_GROUP SettingsState
#define STATE_ROWS "state/table/Settings.def"
#include "state/table/Group.h"
