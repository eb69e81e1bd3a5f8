/*
 * Collects the finance handlers into one registration table: control names bound to click
 * handlers, control names bound to hover handlers, and timed steps, with three slots left empty.
 * registrations builds the table once as a static constant and hands out a reference to it.
 */
#include "finance/Registrations.h"

#include <array>

#include "finance/Accountants.h"
#include "finance/Bankruptcy.h"
#include "finance/Calendar.h"
#include "finance/Misfortunes.h"
#include "finance/Services.h"
#include "finance/Taxes.h"
#include "finance/YearlyFees.h"
#include "state/ClockState.h"
#include "state/CommandState.h"
#include "state/FinanceState.h"
#include "state/ServiceState.h"
#include "state/ViewState.h"

namespace finance {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;

// Each binding runs its handler when the named control is clicked. The unpaid-months caption
// itself is clickable and runs Button27Click, and the mail filter's strip and its caption both
// close the filter.
constexpr std::array kClicks{
    Binding{state::name::dateText, Button19Click},
    Binding{state::name::unpaidTaxMonths, Button27Click},
    Binding{state::name::stkTechnicalButton, Button28Click},
    Binding{state::name::stkEcologicalButton, Button29Click},
    Binding{state::name::highwayStickerButton, Button30Click},
    Binding{state::name::mailFilterButton, Button43Click},
    Binding{state::name::securityEscortButton, Button44Click},
    Binding{state::name::juniorAccountantButton, Button45Click},
    Binding{state::name::seniorAccountantButton, Button46Click},
    Binding{state::name::mailFilterStripCaption, Label282Click},
    Binding{state::name::mailFilterStrip, Label282Click},
    Binding{state::name::reportsFromMines, CheckBox5Click},
    Binding{state::name::reportsFromFactory, CheckBox6Click},
    Binding{state::name::reportsOnExtraction, CheckBox7Click},
};

// The mouse over the services tab and its captions, or over the quick-action strip and its
// buttons, closes the mail filter.
constexpr std::array kHovers{
    Binding{state::name::servicesTab, Label282Click},
    Binding{state::name::mailFilterPrice, Label282Click},
    Binding{state::name::securityEscortPrice, Label282Click},
    Binding{state::name::servicesMoney, Label282Click},
    Binding{state::name::juniorAccountantSalary, Label282Click},
    Binding{state::name::seniorAccountantSalary, Label282Click},
    Binding{state::name::startingSalaries, Label282Click},
    Binding{state::name::quickPanel, Label282Click},
    Binding{state::name::quickOreButton, Label282Click},
    Binding{state::name::quickPeatButton, Label282Click},
    Binding{state::name::quickProductsButton, Label282Click},
    Binding{state::name::quickJewelleryButton, Label282Click},
    Binding{state::name::quickSlagButton, Label282Click},
    Binding{state::name::quickWaterButton, Label282Click},
    Binding{state::name::speedButton, Label282Click},
    Binding{state::name::productionModeButton, Label282Click},
    Binding{state::name::quickPanelDate, Label282Click},
};

// Each step names a timer, a number and a handler: bankruptcy and the eco bonus on Tim1 as 10 and
// 11, misfortunes on Tim2, and the calendar day on Tim3.
constexpr std::array kSteps{
    TaskStep{Task::Tim1, 10, bankrot1Click},
    TaskStep{Task::Tim1, 11, carryEcoBonus},
    TaskStep{Task::Tim2, 6, misfortuneTriggers},
    TaskStep{Task::Tim3, 2, Datum1Click},
};

}  // namespace

const core::Registrations& registrations()
{
    // An array's position decides its role: clicks first, steps third, hovers sixth.
    static constexpr core::Registrations kRegistrations{kClicks, {}, kSteps, {}, {}, kHovers};
    return kRegistrations;
}

}  // namespace finance
