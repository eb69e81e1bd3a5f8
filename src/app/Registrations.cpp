/*
 * Fixed tables of the application shell: element names and keys bound to click, key and
 * double-click handlers, and refresh steps placed in the periodic tasks. All four are combined
 * into one Registrations object that registrations() returns.
 */
#include "app/Registrations.h"

#include <array>

#include "app/Banner.h"
#include "app/Closing.h"
#include "app/Refresh.h"
#include "app/Speed.h"
#include "core/GameSpeed.h"
#include "state/ClockState.h"
#include "state/CommandState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace app {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;
// Steps marked Display are display steps; showTrailerCapacity carries no mark, so it is the one
// step here that is not a display step.
constexpr core::StepKind kDisplay = core::StepKind::Display;

// The time-speed label and the speed button both run Label240Click, so clicking either one steps
// the speed.
constexpr std::array kClicks{
    Binding{state::name::quitButton, Button12Click},
    Binding{state::name::loadButton, Button22Click},
    Binding{state::name::saveButton, Button23Click},
    Binding{state::name::bannerText, Label285Click},
    Binding{state::name::timeSpeed, core::Label240Click},
    Binding{state::name::speedButton, core::Label240Click},
};

// The "P" key runs Pauza1Click.
constexpr std::array kKeys{
    Binding{"P", Pauza1Click},
};

// A double click on the speed label steps the speed as a click does.
constexpr std::array kDoubleClicks{
    Binding{state::name::timeSpeed, core::Label240Click},
};

// The places follow the steps of each task in the order they run.
constexpr std::array kSteps{
    TaskStep{Task::Tim6, 1, showTrailerCapacity},
    TaskStep{Task::Tim6, 3, showCargoAndStatement, kDisplay},
    TaskStep{Task::Tim6, 6, showFactoryPictures, kDisplay},
    TaskStep{Task::Tim6, 8, showMoneyMirrors, kDisplay},
    TaskStep{Task::Tim1, 3, showCounters, kDisplay},
    TaskStep{Task::Tim5, 1, showSpeedAndGauges, kDisplay},
    TaskStep{Task::Tim2, 1, showCaptions, kDisplay},
    TaskStep{Task::Tim9, 2, showTruckPicture, kDisplay},
};

}  // namespace

const core::Registrations& registrations()
{
    // The object is built at compile time and has static storage, so the returned reference stays
    // valid for the whole run.
    static constexpr core::Registrations kRegistrations{kClicks, kKeys, kSteps, kDoubleClicks};
    return kRegistrations;
}

}  // namespace app
