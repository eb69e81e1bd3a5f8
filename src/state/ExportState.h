/*
 * Defines the export group name and row file, then includes the shared group header.
 */
#pragma once

#define STATE_GROUP ExportState
#define STATE_ROWS "state/table/Exports.def"
#include "state/table/Group.h"
