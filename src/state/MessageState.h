/*
 * Declares the MessageState group, built by Group.h from the rows of Messages.def.
 */
#pragma once

#define STATE_GROUP MessageState
#define STATE_ROWS "state/table/Messages.def"
#include "state/table/Group.h"
