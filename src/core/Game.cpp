/*
 * Links the Game object to the host and the data directory: paths under the executable's folder,
 * reading text files as lines, boxes, sounds, pictures and file dialogs. run wraps entry points so
 * that conversion and gauge errors become one error box instead of an exception. runTask also
 * refuses to start a task again while an earlier run of it has not returned. box counts open boxes
 * in openBoxes_, and run reads that count to hold back a report while another box is showing.
 */
#include "core/Game.h"

#include <fstream>
#include <iterator>

#include "core/Paths.h"
#include "core/TextLines.h"
#include "state/Errors.h"
#include "state/SettingsState.h"

namespace core {

Game::Game(Host& host, std::filesystem::path exeDir) : host_(host), exeDir_(std::move(exeDir)) {}

std::filesystem::path Game::path(std::string_view relative) const
{
    return resolvePath(exeDir_, relative);
}

bool Game::readLines(std::string_view relative, std::vector<std::string>& lines) const
{
    const std::filesystem::path file = path(relative);
    if (!fileExists(file))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    // Reads the whole file in binary mode and leaves the line ends to splitLines.
    lines = splitLines(std::string(std::istreambuf_iterator<char>(in), {}));
    return true;
}

void Game::run(const char* entry, const std::function<void()>& action)
{
    std::string failure;
    try {
        action();
        // A success forgets the entry's failure, so the same failure after a good run is reported
        // again.
        lastFailure_.erase(entry);
        return;
    } catch (const state::ConversionError& e) {
        failure = e.what();
    } catch (const state::GaugeError& e) {
        failure = e.what();
    }
    // A failure that repeats on every run of the same entry point is reported once, and no
    // report opens while another is still on screen.
    auto [it, fresh] = lastFailure_.try_emplace(entry, failure);
    if (!fresh && it->second == failure)
        return;
    it->second = failure;
    // The failure is remembered even when its box is held back, so the next identical failure
    // stays silent too.
    if (openBoxes_ > 0)
        return;
    box(BoxKind::Error, failure);
}

void Game::runTask(Task task, void (*routine)(Game&))
{
    static constexpr const char* kNames[] = {"Tim1", "Tim2", "Tim3",  "Tim5",  "Tim6",
                                             "Tim8", "Tim9", "Tim14", "Tim15", "Timer3"};
    // The flag is kept per task. If timers fire while this routine's box is open, the same task
    // returns at once instead of running nested.
    bool& running = taskRunning_[static_cast<int>(task)];
    if (running)
        return;
    running = true;
    run(kNames[static_cast<int>(task)], [&] { routine(*this); });
    running = false;
}

Answer Game::box(BoxKind kind, const std::string& text)
{
    const char* title = kApplicationTitle;
    if (kind == BoxKind::Error)
        title = "Chyba";
    else if (kind == BoxKind::Info)
        title = "Informace";
    else if (kind != BoxKind::Plain)
        title = "Potvrzení";
    return box(kind, title, text);
}

Answer Game::box(BoxKind kind, const std::string& title, const std::string& text)
{
    // The count stays raised for the whole host call, so run knows a box is on screen. Nested
    // boxes raise it above 1.
    ++openBoxes_;
    const Answer answer = host_.showBox(kind, title, text);
    --openBoxes_;
    return answer;
}

void Game::playSound(const std::string& file)
{
    // Returns silently when the sound box is unticked or the file is missing. The host receives
    // the full path.
    if (!state_.settings.soundsOn.checked())
        return;
    const std::filesystem::path sound = path("Tarvik\\" + file);
    if (fileExists(sound))
        host_.playSound(sound.string());
}

void Game::loadPicture(state::Picture& picture, std::string_view file)
{
    picture.setFile(picturePath(file));
}

bool Game::pictureExists(std::string_view file) { return !picturePath(file).empty(); }

// Remembers hits and misses alike. A missing file is stored as an empty path, so a file that
// appears later stays unseen for the rest of the run.
const std::string& Game::picturePath(std::string_view file)
{
    const auto known = picturePaths_.find(file);
    if (known != picturePaths_.end())
        return known->second;
    const std::string relative = "Tarvik\\" + std::string(file);
    return picturePaths_.emplace(file, fileExists(path(relative)) ? relative : std::string())
        .first->second;
}

std::optional<std::string> Game::askOpenFile()
{
    makeFolder(openDialog.directory);
    return host_.openDialog(openDialog);
}

std::optional<std::string> Game::askSaveFile()
{
    makeFolder(saveDialog.directory);
    return host_.saveDialog(saveDialog);
}

void Game::quit()
{
    // ending is set before the host is told, so routines still running can test it.
    ending = true;
    host_.quit();
}

}  // namespace core
