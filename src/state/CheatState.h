/*
 * Defines the cheat group name, row file and element-list name, then includes the group header.
 */
#pragma once

#define STATE_GROUP CheatState
#define STATE_ROWS "state/table/Cheats.def"
#define STATE_ELEMENT_LIST cheatElements
#include "state/table/Group.h"
