#include "economy/QuarterlyEvents.h"

#include <array>

#include "core/Game.h"
#include "state/ClockState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "ui/MessageLog.h"

namespace economy {
namespace {

using state::MineState;

// The change of power for each draw of Random(6).
constexpr std::array<std::int32_t, 6> kChanges{0, -40, -20, 0, 20, 40};

// The mines the event can reach, by the draw of Random(5); draw 0 reaches none.
struct EventMine {
    state::Element MineState::*power;
    const char* name;
};
constexpr std::array<EventMine, 4> kEventMines{{
    {&MineState::goldMinePower, "zlato"},
    {&MineState::silverMinePower, "stříbro"},
    {&MineState::bauxiteMinePower, "bauxit"},
    {&MineState::ironMinePower, "železo"},
}};

}  // namespace

void kvartalniudalost1Click(core::Game& game)
{
    state::GameState& s = game.state();
    MineState& m = s.mines;
    m.quarterEventChange = kChanges[static_cast<std::size_t>(game.random()(6))];
    m.quarterEventMine = game.random()(5);
    // A mine whose power is exactly "0" is passed over: the previous event's mine takes the
    // change again.
    if (m.quarterEventMine == 0) {
        m.quarterEventLabel = nullptr;
    } else {
        const EventMine& drawn = kEventMines[static_cast<std::size_t>(m.quarterEventMine - 1)];
        if (!(m.*drawn.power).is("0")) {
            m.quarterEventLabel = &(m.*drawn.power);
            m.quarterEventMineName = drawn.name;
        }
    }
    const std::int32_t change = m.quarterEventChange;
    if (m.quarterEventLabel && s.services.reportsOnExtraction.checked() && change != 0) {
        if (change > 0)
            ui::writeNotice(game, {s.clock.dateText.caption(), "",
                                   "Výkon dolu na " + m.quarterEventMineName + " se zvýšil o " +
                                       state::formatNumber(change)});
        else
            ui::writeNotice(game, {"Výkon dolu na " + m.quarterEventMineName + " se snížil o " +
                                   state::formatNumber(-change)});
        ui::playNoticeSound(game);
    }
    if (m.quarterEventLabel)
        m.quarterEventLabel->addNum(change);
    s.clock.quarterMonthCounter = 0;
}

}  // namespace economy
