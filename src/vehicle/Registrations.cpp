#include "vehicle/Registrations.h"

#include <array>

#include "vehicle/Cargo.h"
#include "vehicle/Movement.h"
#include "vehicle/QuickPanel.h"
#include "vehicle/Trailers.h"
#include "vehicle/Upgrades.h"

namespace vehicle {
namespace {

using core::Binding;
using core::Task;
using core::TaskStep;

constexpr std::array kClicks{
    Binding{"Button4", Button4Click},     Binding{"Button3", Button3Click},
    Binding{"Button6", Button6Click},     Binding{"Button7", Button7Click},
    Binding{"Button8", Button8Click},     Binding{"Button9", Button9Click},
    Binding{"Button10", Button10Click},   Binding{"Button24", Button24Click},
    Binding{"Button31", Button31Click},   Binding{"Label233", Label233Click},
    Binding{"Panel14", Panel14Click},     Binding{"Button33", Button33Click},
    Binding{"Button36", Button36Click},   Binding{"Button40", Button40Click},
    Binding{"Button37", Button37Click},   Binding{"Button38", Button38Click},
    Binding{"Button39", Button39Click},   Binding{"Button42", Button42Click},
    Binding{"Label224", Label224Click},   Binding{"Button11", Button11Click},
    Binding{"StatusBar1", Label224Click},
};

constexpr std::array kKeys{
    Binding{"Left", Vlevo1Click},      Binding{"Right", Vpravo1Click},
    Binding{"Up", Nahoru1Click},       Binding{"Down", dol1Click},
    Binding{"W", Zobrazskryj1Click},   Binding{"V", Vyloit1Click},
    Binding{"R", RudyI1Click},         Binding{"T", RaelinyII1Click},
    Binding{"Z", Konenprodukty1Click}, Binding{"4", Vylvozidlo1Click},
    Binding{"5", VylTovrna1Click},     Binding{"Ctrl+0", vozlpripvoz1Click},
};

constexpr std::array kSteps{
    TaskStep{Task::Tim6, 2, trailerSwap},
    TaskStep{Task::Tim6, 10, repairAndRefuel},
    TaskStep{Task::Tim1, 14, loadingStep},
};

}  // namespace

const core::Registrations& registrations()
{
    static constexpr core::Registrations kRegistrations{kClicks, kKeys, kSteps};
    return kRegistrations;
}

}  // namespace vehicle
