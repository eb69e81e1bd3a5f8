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

// Creates a folder and its parents. Folders it creates are the player's alone (mode 0700);
// those that exist stay as they are. Returns an empty text on success, or the error.
std::string makeFolder(const std::filesystem::path& folder);

// The folder the data paths start from, the one holding the data directory "Tarvik": the
// executable's own where the data directory lies beside it (the build tree), else the
// installed data folder, given relative to the executable's folder so that an installation can
// be moved. Where neither holds it, the executable's folder, so that start-up reports the files
// it misses there.
std::filesystem::path dataFolder(const std::filesystem::path& exeDir,
                                 const std::filesystem::path& installedData);

}  // namespace core
