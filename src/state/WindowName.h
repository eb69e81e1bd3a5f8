#pragma once

#include <string_view>

namespace state {

// An element of another window than the main one is named with the window's class as a prefix:
// "TForm2.Edit1". The main window is "TForm1".
struct WindowName {
    std::string_view window;   // "TForm2", empty for a name without a window's prefix
    std::string_view element;  // "Edit1"
};

constexpr std::string_view kMainWindow = "TForm1";

// Splits "TForm2.Edit1" into its window and element; "Edit1", "Gauge2.max" and "TForm2" have no
// window's prefix.
constexpr WindowName splitWindowName(std::string_view name)
{
    constexpr std::string_view kClass = "TForm";
    if (name.substr(0, kClass.size()) != kClass)
        return {{}, name};
    std::size_t at = kClass.size();
    while (at < name.size() && name[at] >= '0' && name[at] <= '9')
        ++at;
    if (at == kClass.size() || at >= name.size() || name[at] != '.')
        return {{}, name};
    return {name.substr(0, at), name.substr(at + 1)};
}

}  // namespace state
