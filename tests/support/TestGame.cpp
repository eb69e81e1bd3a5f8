/*
 * Builds each test's game in its own temporary directory, optionally with the real data copied in,
 * and points XDG_DATA_HOME inside it before creating the scripted host, which prints into out_,
 * and the game on that host. events() drains what the host printed, and the destructor deletes the
 * directory.
 */
#include "support/TestGame.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace testing_support {

TestGame::TestGame(bool withData)
{
    // The process id plus this static counter keeps directories apart across test processes and
    // across TestGames in one process; the third TestGame in process 4242 gets tarvik-test-4242-2.
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left from an earlier run that used the same name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (withData)
        std::filesystem::copy(TARVIK_DATA_DIR, dir_ / "Tarvik",
                              std::filesystem::copy_options::recursive);
    // Saved games go to the player's data folder, here one inside the test's directory.
    ::setenv("XDG_DATA_HOME", (dir_ / "home").c_str(), 1);
    // game_ is declared after host_, so it is destroyed first.
    host_ = std::make_unique<core::ScriptedHost>(out_, dir_);
    game_ = std::make_unique<core::Game>(*host_, dir_);
}

TestGame::~TestGame()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TestGame::write(const std::string& relative, const std::string& content)
{
    const std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the bytes unchanged, so CR LF and CP1250 text reach the file as given.
    std::ofstream(file, std::ios::binary) << content;
}

void TestGame::remove(const std::string& relative) { std::filesystem::remove(dir_ / relative); }

std::string TestGame::events()
{
    std::string text = out_.str();
    // Emptying the buffer makes the next call return only newer events.
    out_.str({});
    return text;
}

}  // namespace testing_support
