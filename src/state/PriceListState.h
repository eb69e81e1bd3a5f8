/*
 * Declares the PriceListState group from PriceList.def, with its elements registered in the
 * price-list window's list.
 */
#pragma once

#define STATE_GROUP PriceListState
#define STATE_ROWS "state/table/PriceList.def"
#define STATE_ELEMENT_LIST priceListElements
#include "state/table/Group.h"
