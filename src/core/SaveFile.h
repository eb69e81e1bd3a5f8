#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// A saved game larger than this is refused before it is read, so that a huge or endless file
// cannot exhaust memory. Play comes nowhere near it: the message log, the only part that grows,
// adds about 30 MB an hour at the top speed when it is never cleared. The writer refuses to
// write more, so every game it saves loads again.
inline constexpr std::size_t kMaxSavedGameBytes = std::size_t{256} << 20;

// Reads a whole regular file. Returns an empty text on success, or the player-readable error.
// A directory, a device or a pipe is refused without blocking.
std::string readWholeFile(const std::string& path, std::string& bytes);

// Replaces the file at path with the bytes so that it is always either the old file or the new
// one, whole: the bytes go to a temporary file in the same folder, are flushed to the disk and
// renamed over the target. Temporary files that an interrupted save left in that folder are
// removed first. Returns an empty text on success, or the player-readable error; on failure the
// old file stays as it was.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// Whether a file name is one of the temporary files of writeFileAtomically.
bool isSaveTempName(std::string_view name);

}  // namespace core
