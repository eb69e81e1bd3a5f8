/*
 * Declares the UpgradePriceState group, built by Group.h from the rows of UpgradePrices.def.
 */
#pragma once

#define STATE_GROUP UpgradePriceState
#define STATE_ROWS "state/table/UpgradePrices.def"
#include "state/table/Group.h"
