#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Host.h"
#include "core/Timers.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace core {

// Which hidden menu is attached to the main window; it decides which keys work.
enum class Menu { Main, Pause, None };

inline constexpr const char* kApplicationTitle = "TarvikII";

// The one object the front end talks to: it owns the state, the random generator and the clock
// and reaches the world through the host. Its entry points catch the errors of a failing value,
// report them and return, keeping what was changed before the failure.
class Game {
public:
    Game(Host& host, std::filesystem::path exeDir);

    state::GameState& state() { return state_; }
    const state::GameState& state() const { return state_; }
    Host& host() { return host_; }
    state::Random& random() { return random_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // The folder holding the data directory (the executable's own in the build tree, the data
    // folder of an installation); every data path starts here.
    const std::filesystem::path& exeDir() const { return exeDir_; }
    // The executable's directory joined with a Windows-style relative path.
    std::filesystem::path path(std::string_view relative) const;
    // Reads a text file as lines (without line ends); false when it cannot be read.
    bool readLines(std::string_view relative, std::vector<std::string>& lines) const;

    // Runs an action as an entry point: failures of values are reported, not thrown.
    void run(const char* entry, const std::function<void()>& action);
    // Runs a periodic task unless an earlier run of it still waits in a box.
    void runTask(Task task, void (*routine)(Game&));

    // Boxes and sounds for the routines
    Answer box(BoxKind kind, const std::string& text);
    // A box with a title of its own instead of the one its kind brings.
    Answer box(BoxKind kind, const std::string& title, const std::string& text);
    void message(const std::string& text) { box(BoxKind::Plain, text); }
    // Plays a sound of the data directory, only while the sound check box is ticked.
    void playSound(const std::string& file);
    // Loads a picture of the data directory into a picture element; a missing file leaves it empty.
    void loadPicture(state::Picture& picture, std::string_view file);
    // Whether a file of the data directory exists; remembered, as pictures are named often.
    bool pictureExists(std::string_view file);

    // Start-up and lifecycle
    Menu menu = Menu::Main;
    int startFailed = 0;
    int filesMissing = 0;
    bool ending = false;  // the program has been told to end
    FileDialog openDialog{"Načti save hry Tarvik", "Save hry Tarvik|*.TRV", {}, {}};
    FileDialog saveDialog{"Ulož save hry Tarvik", "Save hry Tarvik|*.TRV", {}, {}};
    // The last names the product conversions found, shown again for an unknown key.
    std::string lastProductNameByNumber;
    std::string lastProductNameByColour;
    // Set while the empty tank or the broken truck is being dealt with, so that the periodic
    // task does not start it again behind its boxes. They belong to the running program only.
    bool emptyTankGuard = false;
    bool breakdownGuard = false;

    // Tells the application to end.
    void quit();

    // The open and save dialogs for saved games; the folder they start in is created first.
    std::optional<std::string> askOpenFile();
    std::optional<std::string> askSaveFile();

private:
    Host& host_;
    std::filesystem::path exeDir_;
    state::GameState state_;
    state::Random random_;
    Clock clock_;
    int openBoxes_ = 0;
    bool taskRunning_[static_cast<int>(Task::Count)] = {};
    std::map<std::string, std::string, std::less<>> lastFailure_;
    // The data path of each picture named so far, empty for a missing one. Pictures are named
    // on every fast tick; looking them up here allocates nothing.
    const std::string& picturePath(std::string_view file);
    std::map<std::string, std::string, std::less<>> picturePaths_;
};

}  // namespace core
