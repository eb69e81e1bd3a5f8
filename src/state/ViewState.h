/*
 * Declares the ViewState group, built by Group.h from the rows of View.def.
 */
#pragma once

#define STATE_GROUP ViewState
#define STATE_ROWS "state/table/View.def"
#include "state/table/Group.h"
