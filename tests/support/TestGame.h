#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "state/Element.h"

namespace state {

// Prints a memo's lines in a failed assertion as the lines they are.
inline void PrintTo(const Lines& lines, std::ostream* out)
{
    *out << '{';
    for (std::size_t i = 0; i < lines.size(); ++i)
        *out << (i > 0 ? ", \"" : "\"") << lines[i] << '"';
    *out << '}';
}

}  // namespace state

namespace testing_support {

// A game in a fresh temporary executable directory, with a scripted host whose printed events
// the test reads back.
class TestGame {
public:
    // With withData, the real data directory is copied in beside the "executable".
    explicit TestGame(bool withData = true);
    ~TestGame();

    core::Game& game() { return *game_; }
    core::ScriptedHost& host() { return *host_; }
    state::GameState& state() { return game_->state(); }
    const std::filesystem::path& dir() const { return dir_; }

    // Writes a file below the directory, creating folders on the way.
    void write(const std::string& relative, const std::string& content);
    void remove(const std::string& relative);
    // What the host printed since the last call.
    std::string events();

private:
    std::filesystem::path dir_;
    std::ostringstream out_;
    std::unique_ptr<core::ScriptedHost> host_;
    std::unique_ptr<core::Game> game_;
};

}  // namespace testing_support
