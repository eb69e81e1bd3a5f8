/*
 * Collects the economy module's wiring: which control names run which click handlers, which
 * functions run as steps of which timers, and which handlers react to a changed value.
 * registrations() hands the framework one static table built at compile time.
 */
#include "economy/Registrations.h"

#include <array>

#include "economy/Exports.h"
#include "economy/Factory.h"
#include "economy/Letters.h"
#include "economy/Mines.h"
#include "economy/StockView.h"
#include "state/CommandState.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"

namespace economy {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;
// Marks the stock display steps; steps without it take TaskStep's default kind.
constexpr core::StepKind kDisplay = core::StepKind::Display;

// Two controls can share a handler: the coal mine label also runs Label4Click, and the pipeline
// caption runs Button25Click just as the water connection button does.
constexpr std::array kClicks{
    Binding{state::name::goldMineOwned, Label4Click},
    Binding{state::name::silverMineOwned, Label5Click},
    Binding{state::name::bauxiteMineOwned, Label6Click},
    Binding{state::name::ironMineOwned, Label7Click},
    Binding{state::name::coalMineLabelColour, Label4Click},
    Binding{state::name::goldMinePlusButton, Button14Click},
    Binding{state::name::silverMinePlusButton, Button15Click},
    Binding{state::name::bauxiteMinePlusButton, Button16Click},
    Binding{state::name::ironMinePlusButton, Button17Click},
    Binding{state::name::wellPlusButton, Button18Click},
    Binding{state::name::waterConnectionButton, Button25Click},
    Binding{state::name::pipelineActive, Button25Click},
    Binding{state::name::electricityConnectionButton, Button26Click},
    Binding{state::name::powerStationsLeft, Button32Click},
};

// Each step pairs a timer with a number within that timer; Tim3, for example, carries the store
// letters at 1 and mine extraction at 3.
constexpr std::array kSteps{
    TaskStep{Task::Tim6, 9, gridElectricity},
    TaskStep{Task::Tim5, 2, openPipeline},
    TaskStep{Task::Tim5, 3, colourStockRows, kDisplay},
    TaskStep{Task::Tim5, 4, showStockFigures, kDisplay},
    TaskStep{Task::Tim5, 8, showWaterStocks, kDisplay},
    TaskStep{Task::Tim5, 10, showFactoryWaterWarning, kDisplay},
    TaskStep{Task::Tim5, 11, exportRatings},
    TaskStep{Task::Tim9, 1, pipelinePumping},
    TaskStep{Task::Tim8, 1, factoryWaterUse},
    TaskStep{Task::Tim15, 1, Zpracovani1Click},
    TaskStep{Task::Tim3, 1, zpravydolytov1Click},
    TaskStep{Task::Tim3, 3, mineExtraction},
    TaskStep{Task::Tim14, 1, powerStationsProduce},
    TaskStep{Task::Timer3, 1, exportFrequencyDecay},
};

// The production mode on the factory panel and the stock view on the stocks tab.
constexpr std::array kChanges{
    core::Change{state::name::productionMode, chooseProductionMode},
    core::Change{state::name::stockView, chooseStockView},
};

}  // namespace

const core::Registrations& registrations()
{
    // The empty braces leave this module's other lists empty. The function-local static is built
    // once, so the returned reference stays valid.
    static constexpr core::Registrations kRegistrations{kClicks, {}, kSteps, {}, {}, {}, kChanges};
    return kRegistrations;
}

}  // namespace economy
