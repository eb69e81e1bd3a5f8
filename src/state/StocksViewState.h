/*
 * Declares the StocksViewState group, built by Group.h from the rows of Stocks.def.
 */
#pragma once

#define STATE_GROUP StocksViewState
#define STATE_ROWS "state/table/Stocks.def"
#include "state/table/Group.h"
