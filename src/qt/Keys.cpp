/*
 * Turns Qt key codes and key presses into the game's key names. Main-row digits, letters, F1 to
 * F12 and ten named keys get a base name, prefixed by Ctrl+, Alt+ and Shift+ in that order.
 * Anything else, keypad digits included, gives an empty name whatever the modifiers. For a press
 * that is neither a keypad key nor already a digit, the X11 or Wayland scan code of a digit-row
 * key replaces the key code, so the name follows the physical key rather than the layout's
 * character.
 */
#include "qt/Keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace qtui {
namespace {

std::string baseName(int key, bool keypad)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? std::string() : std::string(1, static_cast<char>('0' + key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::string(1, static_cast<char>('A' + key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        std::string name(1, 'F');
        name += std::to_string(key - Qt::Key_F1 + 1);
        return name;
    }
    switch (key) {
    case Qt::Key_Left: return "Left";
    case Qt::Key_Right: return "Right";
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Insert: return "Insert";
    case Qt::Key_Delete: return "Delete";
    case Qt::Key_Home: return "Home";
    case Qt::Key_End: return "End";
    case Qt::Key_Space: return "Space";
    case Qt::Key_Tab: return "Tab";
    default: return {};
    }
}

// X11 and Wayland number the keys of the digit row 10 ("1") to 19 ("0").
int digitRowKey(const QKeyEvent& event)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return 0;
    const quint32 code = event.nativeScanCode();
    if (code < 10 || code > 19)
        return 0;
    // Scan codes 10 to 18 map by offset, so 12 gives Key_1 + 2, which is "3". Code 19 is the "0"
    // at the row's end.
    return code == 19 ? Qt::Key_0 : Qt::Key_1 + static_cast<int>(code - 10);
}

}  // namespace

std::string keyName(int key, Qt::KeyboardModifiers modifiers)
{
    const std::string base = baseName(key, modifiers.testFlag(Qt::KeypadModifier));
    if (base.empty())
        return {};
    std::string prefix;
    if (modifiers.testFlag(Qt::ControlModifier))
        prefix += "Ctrl+";
    if (modifiers.testFlag(Qt::AltModifier))
        prefix += "Alt+";
    if (modifiers.testFlag(Qt::ShiftModifier))
        prefix += "Shift+";
    return prefix + base;
}

std::string keyName(const QKeyEvent& event)
{
    int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (!keypad && (key < Qt::Key_0 || key > Qt::Key_9))
        if (const int digit = digitRowKey(event))
            key = digit;
    return keyName(key, event.modifiers());
}

}  // namespace qtui
