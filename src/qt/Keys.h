#pragma once

#include <string>

#include <Qt>

class QKeyEvent;

namespace qtui {

// The game's name of a key ("Left", "F1", "P", "Ctrl+N", "Alt+1"), empty for a key the game
// never names. Digits count only from the main keyboard, not from the keypad.
std::string keyName(int key, Qt::KeyboardModifiers modifiers);
// The same for a key press; on layouts that put letters on the digit row (Czech: ě, š, č …)
// the physical digit keys still give their digits.
std::string keyName(const QKeyEvent& event);

}  // namespace qtui
