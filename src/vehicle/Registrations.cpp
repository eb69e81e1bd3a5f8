/*
 * Collects this module's handlers into constant tables and hands them out as one Registrations
 * object. The tables bind element names, key names, timed task steps and value changes to
 * functions from the movement, cargo, trailer, upgrade, quick-panel and driving-speed code. They
 * are constexpr arrays in an anonymous namespace, so registrations() is the only way to reach
 * them.
 */
#include "vehicle/Registrations.h"

#include <array>

#include "state/CommandState.h"
#include "state/FactoryState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "vehicle/Cargo.h"
#include "vehicle/DrivingSpeed.h"
#include "vehicle/Movement.h"
#include "vehicle/QuickPanel.h"
#include "vehicle/Trailers.h"
#include "vehicle/Upgrades.h"

namespace vehicle {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;

// Element clicks: each Binding pairs an element name from state::name with its handler. A handler
// may appear more than once. Label224Click serves both the factory output selection and the status
// bar, and Ulorychlost1Click serves the saved-speed title, value and unit, so a click on any of
// those does the same thing.
constexpr std::array kClicks{
    Binding{state::name::positionButton, Button4Click},
    Binding{state::name::speedUpgradeButton, Button3Click},
    Binding{state::name::capacityPlus1Button, Button6Click},
    Binding{state::name::newEngineButton, Button7Click},
    Binding{state::name::capacityPlus5Button, Button8Click},
    Binding{state::name::capacityPlus10Button, Button9Click},
    Binding{state::name::newTankButton, Button10Click},
    Binding{state::name::tankerOnOffer, Button24Click},
    Binding{state::name::armouredCarOnOffer, Button31Click},
    Binding{state::name::trailerType, Label233Click},
    Binding{state::name::trailerViewBack, Panel14Click},
    Binding{state::name::quickOreButton, Button33Click},
    Binding{state::name::quickPeatButton, Button36Click},
    Binding{state::name::quickWaterButton, Button40Click},
    Binding{state::name::quickProductsButton, Button37Click},
    Binding{state::name::quickJewelleryButton, Button38Click},
    Binding{state::name::quickSlagButton, Button39Click},
    Binding{state::name::productionModeButton, Button42Click},
    Binding{state::name::factoryOutputSelection, Label224Click},
    Binding{state::name::allPositionsButton, Button11Click},
    Binding{state::name::statusBar, Label224Click},
    Binding{state::name::fasterButton, Button1Click},
    Binding{state::name::slowerButton, Button2Click},
    Binding{state::name::savedSpeedTitle, Ulorychlost1Click},
    Binding{state::name::savedSpeed, Ulorychlost1Click},
    Binding{state::name::savedSpeedUnit, Ulorychlost1Click},
};

// Keyboard shortcuts by key name. Insert and Delete call the same handlers as the faster and
// slower buttons above, and Tab does the same as a click on the saved speed.
constexpr std::array kKeys{
    Binding{"Left", Vlevo1Click},
    Binding{"Right", Vpravo1Click},
    Binding{"Up", Nahoru1Click},
    Binding{"Down", dol1Click},
    Binding{"W", Zobrazskryj1Click},
    Binding{"V", Vyloit1Click},
    Binding{"R", RudyI1Click},
    Binding{"T", RaelinyII1Click},
    Binding{"Z", Konenprodukty1Click},
    Binding{"4", Vylvozidlo1Click},
    Binding{"5", VylTovrna1Click},
    Binding{"Ctrl+0", vozlpripvoz1Click},
    Binding{"Insert", Button1Click},
    Binding{"Delete", Button2Click},
    Binding{"Home", all1Click},
    Binding{"End", all2Click},
    Binding{"Space", Uloenrychlost1Click},
    Binding{"Tab", Ulorychlost1Click},
};

// Periodic steps: each names a task, a number and the function to run. trailerSwap and
// repairAndRefuel go to Tim6, and the cargo steps go to Tim1.
constexpr std::array kSteps{
    TaskStep{Task::Tim6, 2, trailerSwap},     TaskStep{Task::Tim6, 10, repairAndRefuel},
    TaskStep{Task::Tim1, 1, resetEmptyCargo}, TaskStep{Task::Tim1, 2, nameCargoUnit},
    TaskStep{Task::Tim1, 12, emptyNoStore},   TaskStep{Task::Tim1, 13, clearEmptyCargo},
    TaskStep{Task::Tim1, 14, loadingStep},
};

// Handlers run when the named element's value changes: the speed slider and the haul mode.
constexpr std::array kChanges{
    core::Change{state::name::speedSlider, moveSpeedSlider},
    core::Change{state::name::haulMode, chooseHaulMode},
};

}  // namespace

const core::Registrations& registrations()
{
    // Built once, on the first call. The three empty braces fill the groups between steps and
    // changes, which this module leaves empty, so the argument order must follow
    // core::Registrations.
    static constexpr core::Registrations kRegistrations{kClicks, kKeys, kSteps,  {},
                                                        {},      {},    kChanges};
    // The reference stays valid for the whole run because the object is a function-local static.
    return kRegistrations;
}

}  // namespace vehicle
