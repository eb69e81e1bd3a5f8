#include "app/Tasks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/Commands.h"
#include "core/Game.h"

namespace app {
namespace {

using Steps = std::vector<core::Routine>;

// The steps of every task, gathered once from the subsystems' tables in the order of their places.
const std::array<Steps, static_cast<std::size_t>(core::Task::Count)>& taskSteps()
{
    static const auto kSteps = [] {
        std::vector<core::TaskStep> all;
        for (const core::Registrations* table : subsystemTables())
            all.insert(all.end(), table->steps.begin(), table->steps.end());
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return a.task != b.task ? a.task < b.task : a.place < b.place;
        });
        std::array<Steps, static_cast<std::size_t>(core::Task::Count)> steps;
        for (const core::TaskStep& step : all)
            steps[static_cast<std::size_t>(step.task)].push_back(step.routine);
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

}  // namespace app
