/*
 * Stands in for the screen in headless runs: each box, dialog and sound becomes one line on the
 * output stream. Answers come from the reply queue that queueAnswer and queueFile fill. showBox
 * and dialog each search that queue for the first reply they can use and remove it, leaving the
 * rest in order, so a script can queue answers for several prompts ahead.
 */
#include "core/ScriptedHost.h"

#include <algorithm>

namespace core {
namespace {

const char* kindName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Plain: return "plain";
    case BoxKind::Info: return "info";
    case BoxKind::Error: return "error";
    case BoxKind::Confirm:
    // A question after an error offers OK and Cancel, so it prints and is answered like a
    // confirmation.
    case BoxKind::ErrorQuestion: return "confirm";
    case BoxKind::YesNo: return "yesno";
    }
    return "plain";
}

std::string oneLine(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // Flattens the text to one output line: a '\r', the line break of the game's messages,
        // becomes a backslash followed by n, and a '\n' is dropped, so "a\r\nb" prints with one
        // escaped break.
        if (c == '\r')
            out += "\\n";
        else if (c != '\n')
            out += c;
    }
    return out;
}

bool fits(BoxKind kind, Answer answer)
{
    switch (kind) {
    case BoxKind::Confirm:
    case BoxKind::ErrorQuestion: return answer == Answer::Ok || answer == Answer::Cancel;
    case BoxKind::YesNo: return answer == Answer::Yes || answer == Answer::No;
    default: return false;  // a box with OK alone asks nothing
    }
}

const char* answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return "ok";
    case Answer::Cancel: return "cancel";
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
    }
    return "ok";
}

}  // namespace

ScriptedHost::ScriptedHost(std::ostream& out, std::filesystem::path exeDir)
    : out_(out)
    , exeDir_(std::move(exeDir))
{
}

void ScriptedHost::queueAnswer(Answer answer) { replies_.push_back(Reply{false, answer, {}}); }

void ScriptedHost::queueFile(const std::string& name) { replies_.push_back(Reply{true, {}, name}); }

std::vector<std::string> ScriptedHost::pendingAnswers() const
{
    std::vector<std::string> words;
    for (const Reply& reply : replies_)
        words.push_back(reply.isFile ? "file " + reply.file : answerName(reply.answer));
    return words;
}

Answer ScriptedHost::showBox(BoxKind kind, const std::string& title, const std::string& text)
{
    out_ << "box " << kindName(kind) << ": " << title << ": " << oneLine(text) << '\n';
    // A box that asks takes the first queued answer that fits; without one, the harmless
    // answer: OK, Cancel or No.
    const auto reply = std::find_if(replies_.begin(), replies_.end(), [kind](const Reply& r) {
        return !r.isFile && fits(kind, r.answer);
    });
    if (reply != replies_.end()) {
        const Answer answer = reply->answer;
        replies_.erase(reply);
        return answer;
    }
    // With no fitting reply, the box gets the answer that declines, and the unused replies stay
    // queued.
    if (kind == BoxKind::Confirm || kind == BoxKind::ErrorQuestion)
        return Answer::Cancel;
    if (kind == BoxKind::YesNo)
        return Answer::No;
    return Answer::Ok;
}

std::optional<std::string> ScriptedHost::dialog(const FileDialog& dialog)
{
    out_ << "dialog: " << dialog.title << '\n';
    const auto reply = std::find_if(replies_.begin(), replies_.end(), [](const Reply& r) {
        // A queued cancel closes the dialog with no file; any yes, no or ok in front of it is
        // passed over and kept.
        return r.isFile || r.answer == Answer::Cancel;
    });
    if (reply == replies_.end())
        return std::nullopt;
    const Reply taken = *reply;
    replies_.erase(reply);
    if (!taken.isFile)
        return std::nullopt;
    const std::filesystem::path file(taken.file);
    // A relative name is placed in the dialog's directory: queueFile("a.TRV") with directory /s
    // gives /s/a.TRV.
    return file.is_absolute() ? taken.file
                              : (std::filesystem::path(dialog.directory) / file).string();
}

std::optional<std::string> ScriptedHost::openDialog(const FileDialog& d) { return dialog(d); }

std::optional<std::string> ScriptedHost::saveDialog(const FileDialog& d) { return dialog(d); }

void ScriptedHost::playSound(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path relative = std::filesystem::relative(path, exeDir_, ec);
    // Sounds are printed relative to the executable's folder, so the output does not depend on
    // where the program lies. Where no relative path can be formed, the full path is printed.
    out_ << "sound " << (ec || relative.empty() ? path : relative.generic_string()) << '\n';
}

void ScriptedHost::quit() { quit_ = true; }

}  // namespace core
