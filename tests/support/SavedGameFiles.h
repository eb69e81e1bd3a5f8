// Saved-game files for the tests: where the test game keeps them and their lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "support/TestGame.h"

namespace testing_support {

inline std::filesystem::path saves(TestGame& t) { return t.dir() / "home" / "tarvik" / "TVK"; }

// The lines of a saved game as UTF-8, split at CR LF.
inline std::vector<std::string> linesOf(const std::string& bytes)
{
    const std::string text = core::fromCp1250(bytes);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return lines;
}

}  // namespace testing_support
