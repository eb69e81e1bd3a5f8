#pragma once

// Every group of the game state, for code that walks the whole of it.
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/GameState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/PriceListState.h"
#include "state/ServiceState.h"
#include "state/SettingsState.h"
#include "state/StatementState.h"
#include "state/StocksViewState.h"
#include "state/UpgradePriceState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
