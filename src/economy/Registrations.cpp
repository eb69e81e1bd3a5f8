#include "economy/Registrations.h"

#include <array>

#include "economy/Letters.h"
#include "economy/Production.h"

namespace economy {
namespace {

using core::Task;
using core::TaskStep;

constexpr std::array kSteps{
    TaskStep{Task::Tim6, 9, gridElectricity},        TaskStep{Task::Tim5, 11, exportRatings},
    TaskStep{Task::Tim9, 1, pipelinePumping},        TaskStep{Task::Tim8, 1, factoryWaterUse},
    TaskStep{Task::Tim15, 1, Zpracovani1Click},      TaskStep{Task::Tim3, 1, zpravydolytov1Click},
    TaskStep{Task::Tim3, 3, mineExtraction},         TaskStep{Task::Tim14, 1, powerStationsProduce},
    TaskStep{Task::Timer3, 1, exportFrequencyDecay},
};

}  // namespace

const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{{}, {}, kSteps};
    return kRegistrations;
}

}  // namespace economy
