#pragma once

#include <optional>
#include <string>

namespace core {

// ErrorQuestion is an error box that asks, with OK and Cancel; it is answered as Confirm is.
enum class BoxKind { Plain, Info, Error, Confirm, YesNo, ErrorQuestion };
enum class Answer { Ok, Cancel, Yes, No };

// An open or save dialog for saved games.
struct FileDialog {
    std::string title;
    std::string filter;     // "Description|*.EXT"
    std::string directory;  // where the dialog starts
    std::string fileName;   // preselected name, may be empty
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Everything interactive or platform-bound that the game needs from its surroundings.
// Box texts use "\r" as the line break.
class Host {
public:
    virtual ~Host() = default;
    // Shows a modal box and returns the button pressed (Ok for boxes with OK alone).
    virtual Answer showBox(BoxKind kind, const std::string& title, const std::string& text) = 0;
    // Returns the chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> openDialog(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> saveDialog(const FileDialog& dialog) = 0;
    // Plays a WAV file to its end before returning.
    virtual void playSound(const std::string& path) = 0;
    virtual ScreenSize screenSize() const = 0;
    // Tells the application to end once the current event is handled.
    virtual void quit() = 0;
};

}  // namespace core
