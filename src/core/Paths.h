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

namespace core {

// The player's own folder for saved games: $XDG_DATA_HOME/tarvik/TVK, by default
// ~/.local/share/tarvik/TVK. A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
std::filesystem::path savesFolder();

// Creates a folder and its parents. Returns an empty text on success, or the error.
std::string makeFolder(const std::filesystem::path& folder);

}  // namespace core
