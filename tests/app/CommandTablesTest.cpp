#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/Commands.h"
#include "state/GameState.h"
#include "ui/Tabs.h"

// A name bound twice would make the second binding dead, and two steps at one place of a task
// would run in an order no table says.
TEST(CommandTables, NamesAndStepPlacesAreUnique)
{
    std::set<std::string_view> clicks;
    std::set<std::string_view> keys;
    std::map<core::Task, std::set<int>> places;
    for (const core::Registrations* table : app::subsystemTables()) {
        for (const core::Binding& click : table->clicks)
            EXPECT_TRUE(click.name.empty() || clicks.insert(click.name).second) << click.name;
        for (const core::Binding& key : table->keys)
            EXPECT_TRUE(key.name.empty() || keys.insert(key.name).second) << key.name;
        for (const core::TaskStep& step : table->steps)
            EXPECT_TRUE(places[step.task].insert(step.place).second)
                << static_cast<int>(step.task) << " place " << step.place;
    }
    for (int task = 0; task < static_cast<int>(core::Task::Count); ++task)
        EXPECT_FALSE(places[static_cast<core::Task>(task)].empty()) << "task " << task;
}

// Every tab of the table is a tab sheet of the state, opened by a click on it and by its key.
TEST(CommandTables, EveryTabIsASheetWithItsClickAndKey)
{
    state::GameState s;
    std::set<std::string_view> clicks;
    std::set<std::string_view> keys;
    for (const core::Registrations* table : app::subsystemTables()) {
        for (const core::Binding& click : table->clicks)
            clicks.insert(click.name);
        for (const core::Binding& key : table->keys)
            keys.insert(key.name);
    }
    for (const ui::TabInfo& tab : ui::kTabs) {
        const std::string name(tab.element);
        EXPECT_NE(dynamic_cast<state::TabSheet*>(s.elements.find(name)), nullptr) << name;
        EXPECT_TRUE(clicks.count(tab.element)) << name;
        EXPECT_TRUE(tab.key.empty() || keys.count(tab.key)) << name;
    }
}

// Every element that a click, double click, right click or hover is bound to is an element of
// the game's windows; a misspelt or vanished name would be a command nobody can reach.
TEST(CommandTables, EveryBoundNameIsAnElement)
{
    state::GameState s;
    int bound = 0;
    for (const core::Registrations* table : app::subsystemTables())
        for (const auto* bindings :
             {&table->clicks, &table->doubleClicks, &table->rightClicks, &table->hovers})
            for (const core::Binding& binding : *bindings) {
                EXPECT_NE(s.findElement(binding.name), nullptr) << binding.name;
                ++bound;
            }
    EXPECT_GT(bound, 100);
}
