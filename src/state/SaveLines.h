#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/NamedValue.h"

namespace state {

class GameState;

// The fixed lines of a saved game come before the message log.
inline constexpr int kSaveLineCount = 254;
inline constexpr const char* kSaveFormatVersion = "2";

// One line of a saved game: which value it holds, which part of it, and how it is written.
struct SaveLine {
    int line;
    std::string_view
        value;  // the value's name; "SaveFormatVersion" for line 0, empty for empty lines
    Field field;
    Encoding encoding;
};

// The fixed lines in file order, gathered from the state table once. A table that names a line
// twice or leaves one out yields that many rows, which the table's test catches.
const std::vector<SaveLine>& saveLineTable(const GameState& state);

}  // namespace state
