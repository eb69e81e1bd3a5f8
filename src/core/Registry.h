#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Timers.h"

namespace core {

class Game;

using Routine = void (*)(Game&);

// A routine bound to the name of an element (a click) or to a key of the main menu.
struct Binding {
    std::string_view name;
    Routine routine;
};

// A routine bound to the name of an element whose value the player changes: a slider's position,
// an edit's text, a radio group's choice. It takes the new value as text.
using ChangeRoutine = void (*)(Game&, const std::string& value);
struct Change {
    std::string_view name;
    ChangeRoutine routine;
};

// What a step of a periodic task does. A display step only mirrors other values into captions,
// colours, pictures and visibility, so it may also run while time stands; a rule step changes the
// game and runs only on its timer.
enum class StepKind { Rule, Display };

// One step of a periodic task. The steps of a task run in the order of their places, which
// every subsystem numbers from the same list of the task's steps.
struct TaskStep {
    Task task;
    int place;
    Routine routine;
    StepKind kind = StepKind::Rule;
};

// What one subsystem adds to the game's commands and periodic tasks, kept in its own folder.
struct Registrations {
    std::span<const Binding> clicks;
    std::span<const Binding> keys;
    std::span<const TaskStep> steps;
    std::span<const Binding> doubleClicks = {};
    std::span<const Binding> rightClicks = {};
    std::span<const Binding> hovers = {};  // the mouse moves over the element
    std::span<const Change> changes = {};
};

}  // namespace core
