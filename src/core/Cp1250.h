#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Saved games are Windows-1250 text; the game keeps its texts in UTF-8.

// Decodes Windows-1250 bytes. The five bytes that the code page leaves undefined become "?".
std::string fromCp1250(std::string_view bytes);

// Encodes UTF-8 text. A character without a Windows-1250 byte, a broken UTF-8 sequence, and a
// CR or LF (which would split the line in the file) each become "?" and are counted in replaced.
std::string toCp1250(std::string_view text, std::size_t& replaced);

}  // namespace core
