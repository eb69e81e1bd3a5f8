/*
 * Declares the StatementState group, built by Group.h from the rows of Statement.def.
 */
#pragma once

#define STATE_GROUP StatementState
#define STATE_ROWS "state/table/Statement.def"
#include "state/table/Group.h"
