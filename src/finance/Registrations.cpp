#include "finance/Registrations.h"

#include <array>

#include "finance/Accountants.h"
#include "finance/Bankruptcy.h"
#include "finance/Calendar.h"
#include "finance/Misfortunes.h"
#include "finance/Services.h"
#include "finance/Taxes.h"
#include "finance/YearlyFees.h"

namespace finance {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;

constexpr std::array kClicks{
    Binding{"Button19", Button19Click},   Binding{"Button27", Button27Click},
    Binding{"Button28", Button28Click},   Binding{"Button29", Button29Click},
    Binding{"Button30", Button30Click},   Binding{"Button43", Button43Click},
    Binding{"Button44", Button44Click},   Binding{"Button45", Button45Click},
    Binding{"Button46", Button46Click},   Binding{"Label282", Label282Click},
    Binding{"Panel16", Label282Click},    Binding{"CheckBox5", CheckBox5Click},
    Binding{"CheckBox6", CheckBox6Click}, Binding{"CheckBox7", CheckBox7Click},
};

// The mouse over the services tab and its captions, or over the quick-action strip and its
// buttons, closes the mail filter.
constexpr std::array kHovers{
    Binding{"TabSheet8", Label282Click}, Binding{"Label269", Label282Click},
    Binding{"Label272", Label282Click},  Binding{"Label274", Label282Click},
    Binding{"Label276", Label282Click},  Binding{"Label279", Label282Click},
    Binding{"Label284", Label282Click},  Binding{"Panel15", Label282Click},
    Binding{"Button33", Label282Click},  Binding{"Button36", Label282Click},
    Binding{"Button37", Label282Click},  Binding{"Button38", Label282Click},
    Binding{"Button39", Label282Click},  Binding{"Button40", Label282Click},
    Binding{"Button41", Label282Click},  Binding{"Button42", Label282Click},
    Binding{"Label267", Label282Click},
};

constexpr std::array kSteps{
    TaskStep{Task::Tim1, 10, bankrot1Click},
    TaskStep{Task::Tim2, 6, misfortuneTriggers},
    TaskStep{Task::Tim3, 2, Datum1Click},
};

}  // namespace

const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{kClicks, {}, kSteps, {}, {}, kHovers};
    return kRegistrations;
}

}  // namespace finance
