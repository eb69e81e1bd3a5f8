#include "qt/Colours.h"

#include <array>
#include <cstdint>

#include <QPalette>

namespace qtui {
namespace {

// The palette role that stands for each system colour index (scroll bar, desktop, captions,
// menus, window, frames, workspace, selection, button faces and texts, tooltips).
constexpr std::array kSystemRoles{
    QPalette::Button,
    QPalette::Dark,
    QPalette::Highlight,
    QPalette::Mid,
    QPalette::Window,
    QPalette::Base,
    QPalette::Shadow,
    QPalette::WindowText,
    QPalette::Text,
    QPalette::HighlightedText,
    QPalette::Window,
    QPalette::Window,
    QPalette::Mid,
    QPalette::Highlight,
    QPalette::HighlightedText,
    QPalette::Button,
    QPalette::Dark,
    QPalette::PlaceholderText,
    QPalette::ButtonText,
    QPalette::Text,
    QPalette::Light,
    QPalette::Shadow,
    QPalette::Midlight,
    QPalette::ToolTipText,
    QPalette::ToolTipBase,
};

}  // namespace

QColor toQColor(state::Colour colour, const QPalette& palette)
{
    const auto bits = static_cast<std::uint32_t>(colour);
    if (bits & 0x80000000u) {
        const std::uint32_t index = bits & 0xFFu;
        return index < kSystemRoles.size() ? palette.color(kSystemRoles[index])
                                           : palette.color(QPalette::Window);
    }
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

}  // namespace qtui
