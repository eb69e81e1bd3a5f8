#pragma once

#include <deque>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/Host.h"

namespace core {

// A host without a screen: it answers boxes and dialogs from a queue and writes one line per
// event ("box KIND: TITLE: TEXT", "dialog: TITLE", "sound FILE"). Used by the headless driver
// and tests.
class ScriptedHost : public Host {
public:
    ScriptedHost(std::ostream& out, std::filesystem::path exeDir);

    // Queues "ok", "cancel", "yes", "no" or a file. Each box or dialog takes the first queued
    // answer it can use, and those behind it wait: an OK/Cancel box takes ok or cancel, a Yes/No
    // box yes or no, a dialog a file or cancel. Boxes with OK alone take none.
    void queueAnswer(Answer answer);
    void queueFile(const std::string& name);
    // The answers still queued, as the driver's words ("yes", "file a.TRV"), oldest first.
    std::vector<std::string> pendingAnswers() const;
    void setScreenSize(ScreenSize size) { screen_ = size; }
    bool quitRequested() const { return quit_; }

    Answer showBox(BoxKind kind, const std::string& title, const std::string& text) override;
    std::optional<std::string> openDialog(const FileDialog& dialog) override;
    std::optional<std::string> saveDialog(const FileDialog& dialog) override;
    void playSound(const std::string& path) override;
    ScreenSize screenSize() const override { return screen_; }
    void quit() override;

private:
    struct Reply {
        bool isFile = false;
        Answer answer = Answer::Ok;
        std::string file;
    };
    std::optional<std::string> dialog(const FileDialog& dialog);

    std::ostream& out_;
    std::filesystem::path exeDir_;
    std::deque<Reply> replies_;
    ScreenSize screen_{1280, 1024};
    bool quit_ = false;
};

}  // namespace core
