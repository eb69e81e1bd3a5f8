#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// Folds a UTF-8 text to lower case for the Latin letters (ASCII, Latin-1, Latin Extended-A),
// which covers every Czech file name.
std::string foldCase(std::string_view text);

// Joins a Windows-style relative path ("Tarvik\Data\převody.ini") to a base directory.
// Backslashes separate components; each component is matched against the directory's entries
// without regard to case. A component that matches nothing is kept as written.
std::filesystem::path resolvePath(const std::filesystem::path& base, std::string_view relative);

// True when the path names an existing regular file; never throws.
bool fileExists(const std::filesystem::path& path);

}  // namespace core
