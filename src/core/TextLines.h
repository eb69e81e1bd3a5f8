#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Splits the content of a text file into its lines, without their ends (LF or CR LF). A last
// line without an end is kept; an empty content has no lines.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace core
