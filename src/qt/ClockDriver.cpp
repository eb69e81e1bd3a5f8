#include "qt/ClockDriver.h"

#include <algorithm>

#include "core/Game.h"

namespace qtui {
namespace {

// Ticks later than this are dropped rather than delivered in one burst.
constexpr std::int64_t kBacklogLimitMicroseconds = 250'000;
// Wakes come at least this far apart. Waking costs the process more than the ticks it delivers;
// at speed 10 the fast timer's ticks then come in pairs, which no player can tell from single
// ones, and the driver needs half the time.
constexpr int kLeastWakeMilliseconds = 2;

}  // namespace

ClockDriver::ClockDriver(core::Game& game, std::function<void()> afterTicks, QObject* parent)
    : QObject(parent)
    , game_(game)
    , afterTicks_(std::move(afterTicks))
{
    elapsed_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &ClockDriver::pump);
}

void ClockDriver::pump()
{
    const std::int64_t now = elapsed_.nsecsElapsed() / 1000;
    scheduler_.advanceTo(game_, now, kBacklogLimitMicroseconds);
    if (afterTicks_)
        afterTicks_();
    const std::int64_t wait = scheduler_.untilNextTick(game_, elapsed_.nsecsElapsed() / 1000);
    if (wait < 0 || game_.ending) {
        wake_.stop();
        return;
    }
    // Rounded up: a wake that came early would only spin until the tick is due. A tick that
    // comes a fraction of a millisecond late is still counted, and the next one keeps its time.
    wake_.start(std::max(kLeastWakeMilliseconds, static_cast<int>((wait + 999) / 1000)));
}

}  // namespace qtui
