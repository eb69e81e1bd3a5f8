#include "economy/Registrations.h"

#include <array>

#include "economy/Exports.h"
#include "economy/Factory.h"
#include "economy/Letters.h"
#include "economy/Mines.h"
#include "economy/StockView.h"

namespace economy {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;

constexpr std::array kClicks{
    Binding{"Label4", Label4Click},     Binding{"Label5", Label5Click},
    Binding{"Label6", Label6Click},     Binding{"Label7", Label7Click},
    Binding{"Label187", Label4Click},   Binding{"Button14", Button14Click},
    Binding{"Button15", Button15Click}, Binding{"Button16", Button16Click},
    Binding{"Button17", Button17Click}, Binding{"Button18", Button18Click},
    Binding{"Button25", Button25Click}, Binding{"Label43", Button25Click},
    Binding{"Button26", Button26Click}, Binding{"Button32", Button32Click},
};

constexpr std::array kSteps{
    TaskStep{Task::Tim6, 9, gridElectricity},
    TaskStep{Task::Tim5, 3, colourStockRows},
    TaskStep{Task::Tim5, 4, showStockFigures},
    TaskStep{Task::Tim5, 8, showWaterStocks},
    TaskStep{Task::Tim5, 10, showFactoryWaterWarning},
    TaskStep{Task::Tim5, 11, exportRatings},
    TaskStep{Task::Tim9, 1, pipelinePumping},
    TaskStep{Task::Tim8, 1, factoryWaterUse},
    TaskStep{Task::Tim15, 1, Zpracovani1Click},
    TaskStep{Task::Tim3, 1, zpravydolytov1Click},
    TaskStep{Task::Tim3, 3, mineExtraction},
    TaskStep{Task::Tim14, 1, powerStationsProduce},
    TaskStep{Task::Timer3, 1, exportFrequencyDecay},
};

}  // namespace

const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{kClicks, {}, kSteps};
    return kRegistrations;
}

}  // namespace economy
