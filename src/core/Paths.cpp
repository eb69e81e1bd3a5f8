/*
 * Maps the game's Windows-style relative paths onto a case-sensitive POSIX file system, and finds
 * or creates the folders the game reads from and saves to. resolvePath walks a path one component
 * at a time. It keeps an exact name when one exists; otherwise it scans the directory for an entry
 * that foldCase makes equal, so both names are folded by the same lowerLatin and appendUtf8.
 * savesFolder and dataFolder choose folders from the environment and from where the executable
 * lies. makeFolder creates a folder together with its missing parents.
 */
#include "core/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace core {
namespace {

// Lower case of a code point in Latin-1 Supplement or Latin Extended-A; others unchanged.
char32_t lowerLatin(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    // Latin-1 capitals U+00C0–U+00DE lie 32 below their small letters; U+00D7, the multiplication
    // sign, lies in that range but is not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    // Latin Extended-A keeps upper and lower case as neighbours, mostly even upper and odd lower
    // (U+0100 to U+0101). In U+0139–U+0148 and U+0179–U+017E the upper letter is odd instead
    // (U+0139 to U+013A). The listed exceptions have no partner beside them and stay as they are,
    // while U+0178 folds outside the block, to U+00FF.
    if (c >= 0x100 && c <= 0x17F) {
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (c == 0x178)
            return 0xFF;
        if (oddUpper)
            return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Two-byte sequences cover everything that folds; pass the rest through untouched.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // Takes five payload bits from the lead byte and six from the continuation byte: C5 98
            // gives 0x158, which folds to 0x159 and is written back as C5 99.
            const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) |
                               (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            appendUtf8(out, lowerLatin(c));
            i += 2;
        } else {
            out += static_cast<char>(b < 0x80 ? lowerLatin(b) : b);
            ++i;
        }
    }
    return out;
}

std::filesystem::path resolvePath(const std::filesystem::path& base, std::string_view relative)
{
    std::filesystem::path path = base;
    std::size_t start = 0;
    // The loop runs once more after the last separator. Empty components, from leading, trailing
    // or doubled separators, are skipped, so a doubled backslash resolves like a single one.
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        std::error_code ec;
        // An exact name is kept without scanning the directory; only a missing name is looked up
        // regardless of case.
        if (std::filesystem::exists(path / std::string(part), ec)) {
            path /= std::string(part);
            continue;
        }
        const std::string wanted = foldCase(part);
        std::string found(part);
        // The first entry in directory order whose folded name matches wins. If the directory
        // cannot be read, the component stays as written, and so do all later ones, since their
        // parent then does not exist.
        for (std::filesystem::directory_iterator it(path, ec), last; !ec && it != last;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (foldCase(name) == wanted) {
                found = name;
                break;
            }
        }
        path /= found;
    }
    return path;
}

bool fileExists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace core

namespace core {

std::filesystem::path savesFolder()
{
    std::filesystem::path data;
    // Each candidate must be absolute: XDG_DATA_HOME, then HOME, then the home in the password
    // entry, then /tmp. HOME=/home/a gives /home/a/.local/share/tarvik/TVK.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        data = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* user = ::getpwuid(::getuid());
            home = user && user->pw_dir ? user->pw_dir : "/tmp";
        }
        data = std::filesystem::path(home) / ".local" / "share";
    }
    return data / "tarvik" / "TVK";
}

std::string makeFolder(const std::filesystem::path& folder)
{
    const auto failure = [&folder](int error) {
        // '\r' separates the lines of the player-readable error text.
        return "Nelze vytvořit složku \"" + folder.string() + "\".\r" +
               std::generic_category().message(error);
    };
    std::filesystem::path target = folder.lexically_normal();
    // A trailing separator leaves an empty file name: "/a/b/" stays "/a/b/", so its parent "/a/b"
    // is the folder meant.
    if (!target.has_filename())
        target = target.parent_path();
    // The missing folders from the innermost outwards, then created from the outermost in.
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // The walk stops at the first folder that exists, or at the root or the start of a relative
    // path, where has_filename is false.
    for (std::filesystem::path p = target; p.has_filename() && !std::filesystem::exists(p, ec);
         p = p.parent_path())
        missing.push_back(p);
    // EEXIST is tolerated, for a folder made in the meantime. The is_directory test below then
    // catches a non-folder of that name and reports it as ENOTDIR.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return failure(errno);
    if (!std::filesystem::is_directory(target, ec))
        return failure(ENOTDIR);
    return {};
}

std::filesystem::path dataFolder(const std::filesystem::path& exeDir,
                                 const std::filesystem::path& installedData)
{
    std::error_code ec;
    // A data directory beside the executable wins even when an installed folder is given. An
    // absolute installedData replaces exeDir under operator/.
    if (std::filesystem::is_directory(exeDir / "Tarvik", ec) || installedData.empty())
        return exeDir;
    std::filesystem::path installed = (exeDir / installedData).lexically_normal();
    if (std::filesystem::is_directory(installed / "Tarvik", ec))
        return installed;
    return exeDir;
}

}  // namespace core
