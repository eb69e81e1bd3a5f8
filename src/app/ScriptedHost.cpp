/*
 * Implements a Host that writes every box, dialog and sound as one line of text to a stream and
 * answers from a queue of scripted replies instead of asking anyone. queueAnswer and queueFile
 * append replies in order. showBox and the dialogs take a reply from the front only when it suits
 * the request, so a reply waits until a matching call comes. Sound paths are printed relative to
 * the executable's directory when that can be computed, and quit only records a flag.
 */
#include "app/ScriptedHost.h"

namespace app {
namespace {

// Confirm and ErrorQuestion print the same name, so the log cannot tell them apart. The trailing
// return covers a value outside the enumerators.
const char* kindName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Plain: return "plain";
    case BoxKind::Info: return "info";
    case BoxKind::Error: return "error";
    case BoxKind::Confirm:
    case BoxKind::ErrorQuestion: return "confirm";
    case BoxKind::YesNo: return "yesno";
    }
    return "plain";
}

// Keeps one log line per box: each "\r" (the box line break) becomes a backslash and an n, and
// each "\n" is dropped. Example: "a\rb\nc" gives a, backslash, n, "bc".
std::string oneLine(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "\\n";
        else if (c != '\n')
            out += c;
    }
    return out;
}

// A box with OK alone never takes a reply, so a queued answer stays for the next box that asks.
bool fits(BoxKind kind, Answer answer)
{
    switch (kind) {
    case BoxKind::Confirm:
    case BoxKind::ErrorQuestion: return answer == Answer::Ok || answer == Answer::Cancel;
    case BoxKind::YesNo: return answer == Answer::Yes || answer == Answer::No;
    default: return false;  // a box with OK alone asks nothing
    }
}

}  // namespace

ScriptedHost::ScriptedHost(std::ostream& out, std::filesystem::path exeDir)
    : out_(out)
    , exeDir_(std::move(exeDir))
{
}

void ScriptedHost::queueAnswer(Answer answer) { replies_.push_back(Reply{false, answer, {}}); }

void ScriptedHost::queueFile(const std::string& name) { replies_.push_back(Reply{true, {}, name}); }

Answer ScriptedHost::showBox(BoxKind kind, const std::string& title, const std::string& text)
{
    out_ << "box " << kindName(kind) << ": " << title << ": " << oneLine(text) << '\n';
    // A box that asks takes the queued answer if it fits; otherwise the harmless one: OK,
    // Cancel or No.
    if (!replies_.empty() && !replies_.front().isFile && fits(kind, replies_.front().answer)) {
        const Answer answer = replies_.front().answer;
        replies_.pop_front();
        return answer;
    }
    if (kind == BoxKind::Confirm || kind == BoxKind::ErrorQuestion)
        return Answer::Cancel;
    if (kind == BoxKind::YesNo)
        return Answer::No;
    return Answer::Ok;
}

// Shared by the open and save dialogs. A file reply is taken, and a relative name is joined to the
// dialog's starting directory. An answer at the front is taken only when it is Cancel, so any
// other answer stays queued for a box while the dialog still returns nothing.
std::optional<std::string> ScriptedHost::dialog(const FileDialog& dialog)
{
    out_ << "dialog: " << dialog.title << '\n';
    if (replies_.empty())
        return std::nullopt;
    // Copied before pop_front, because popping destroys the front element.
    const Reply reply = replies_.front();
    if (reply.isFile) {
        replies_.pop_front();
        const std::filesystem::path file(reply.file);
        return file.is_absolute() ? reply.file
                                  : (std::filesystem::path(dialog.directory) / file).string();
    }
    if (reply.answer == Answer::Cancel)
        replies_.pop_front();
    return std::nullopt;
}

std::optional<std::string> ScriptedHost::openDialog(const FileDialog& d) { return dialog(d); }

std::optional<std::string> ScriptedHost::saveDialog(const FileDialog& d) { return dialog(d); }

void ScriptedHost::playSound(const std::string& path)
{
    std::error_code ec;
    // The error_code overload keeps a failing relative() from throwing. On an error or an empty
    // result the path is printed as given, otherwise with forward slashes.
    const std::filesystem::path relative = std::filesystem::relative(path, exeDir_, ec);
    out_ << "sound " << (ec || relative.empty() ? path : relative.generic_string()) << '\n';
}

void ScriptedHost::quit() { quit_ = true; }

}  // namespace app
