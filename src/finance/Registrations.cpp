#include "finance/Registrations.h"

#include <array>

#include "finance/Bankruptcy.h"
#include "finance/Calendar.h"
#include "finance/Misfortunes.h"

namespace finance {
namespace {

using core::Task;
using core::TaskStep;

constexpr std::array kSteps{
    TaskStep{Task::Tim1, 10, bankrot1Click},
    TaskStep{Task::Tim2, 6, misfortuneTriggers},
    TaskStep{Task::Tim3, 2, Datum1Click},
};

}  // namespace

const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{{}, {}, kSteps};
    return kRegistrations;
}

}  // namespace finance
