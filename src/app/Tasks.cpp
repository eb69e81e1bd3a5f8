/*
 * Dispatches the timers' periodic tasks to the routines the subsystems register. The registered
 * steps are gathered from subsystemTables and stably sorted by task, then by place. On first use
 * they are cached in two tables: one list per task, and one list of the display steps of all
 * tasks. Each TimNClick runs its task's list in order, and refreshDisplay runs only the display
 * steps.
 */
#include "app/Tasks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/Commands.h"
#include "core/Game.h"

namespace app {
namespace {

using Steps = std::vector<core::Routine>;

// Every step of the subsystems' tables, in the order of the tasks and their places.
std::vector<core::TaskStep> allSteps()
{
    std::vector<core::TaskStep> all;
    for (const core::Registrations* table : subsystemTables())
        all.insert(all.end(), table->steps.begin(), table->steps.end());
    // stable_sort keeps steps with equal task and place in the order their tables list them.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.task != b.task ? a.task < b.task : a.place < b.place;
    });
    return all;
}

const std::array<Steps, static_cast<std::size_t>(core::Task::Count)>& taskSteps()
{
    // The static is built on the first call and reused afterwards, so the subsystem tables are
    // read only once here.
    static const auto kSteps = [] {
        std::array<Steps, static_cast<std::size_t>(core::Task::Count)> steps;
        for (const core::TaskStep& step : allSteps())
            steps[static_cast<std::size_t>(step.task)].push_back(step.routine);
        return steps;
    }();
    return kSteps;
}

const Steps& displaySteps()
{
    // Display steps keep the task-then-place order of allSteps, so refreshDisplay updates things
    // in the order the timers would.
    static const Steps kSteps = [] {
        Steps steps;
        for (const core::TaskStep& step : allSteps())
            if (step.kind == core::StepKind::Display)
                steps.push_back(step.routine);
        return steps;
    }();
    return kSteps;
}

void runSteps(Game& game, core::Task task)
{
    for (const core::Routine step : taskSteps()[static_cast<std::size_t>(task)])
        step(game);
}

}  // namespace

void Tim61Click(Game& game) { runSteps(game, core::Task::Tim6); }
void Tim11Click(Game& game) { runSteps(game, core::Task::Tim1); }
void Tim51Click(Game& game) { runSteps(game, core::Task::Tim5); }
void Tim91Click(Game& game) { runSteps(game, core::Task::Tim9); }
void Tim21Click(Game& game) { runSteps(game, core::Task::Tim2); }
void Tim81Click(Game& game) { runSteps(game, core::Task::Tim8); }
void Tim151Click(Game& game) { runSteps(game, core::Task::Tim15); }
void Tim31Click(Game& game) { runSteps(game, core::Task::Tim3); }
void Tim141Click(Game& game) { runSteps(game, core::Task::Tim14); }
void Timer3Task(Game& game) { runSteps(game, core::Task::Timer3); }

void refreshDisplay(Game& game)
{
    for (const core::Routine step : displaySteps())
        step(game);
}

bool displayTimerRuns(const Game& game)
{
    const core::GameTimer& timer = game.clock().timer2;
    // An enabled timer with an interval of 0 counts as stopped.
    return timer.enabled && timer.interval > 0;
}

}  // namespace app
