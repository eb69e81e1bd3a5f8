/*
 * Defines the finance group name and row file, then includes the shared group header.
 */
#pragma once

#define STATE_GROUP FinanceState
#define STATE_ROWS "state/table/Finance.def"
#include "state/table/Group.h"
