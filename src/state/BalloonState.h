/*
 * Defines the group name, row file and element-list name, then includes the shared group header.
 */
#pragma once

#include "state/FormShape.h"

#define STATE_GROUP BalloonState
#define STATE_ROWS "state/table/Balloon.def"
#define STATE_ELEMENT_LIST balloonElements
#include "state/table/Group.h"
