#include "core/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

constexpr std::string_view kTempMark = ".tarvik-";
constexpr std::size_t kTempRandom = 6;  // the XXXXXX of mkostemp

std::string reason(int error)
{
    switch (error) {
    case ENOENT: return "Soubor nebo složka neexistuje.";
    case EACCES:
    case EPERM: return "Přístup byl odepřen.";
    case ENOSPC:
    case EDQUOT: return "Na disku není dost místa.";
    case EROFS: return "Disk je určen jen pro čtení.";
    case EISDIR: return "Je to složka, ne soubor.";
    case ENAMETOOLONG: return "Název je příliš dlouhý.";
    case ENOTDIR: return "Část cesty není složka.";
    case EIO: return "Chyba vstupu nebo výstupu.";
    case ELOOP: return "Odkazy na soubor tvoří smyčku.";
    default: return std::strerror(error);
    }
}

std::string openError(const std::string& path, const std::string& why)
{
    return "Nelze otevřít soubor \"" + path + "\".\r" + why;
}

std::string createError(const std::string& path, const std::string& why)
{
    return "Nelze vytvořit soubor \"" + path + "\".\r" + why;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the error of the close, which may be the first sign of a full disk.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void removeStrayTemps(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (isSaveTempName(entry->d_name))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// The file a save really replaces: a symbolic link is followed to the file it names, so that the
// link stays and its target gets the new game. Empty for a loop of links.
std::string followLinks(std::string path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4095) + 1,
                           '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        target.resize(static_cast<std::size_t>(n));
        if (target.front() != '/') {
            const std::size_t slash = path.rfind('/');
            target.insert(0,
                          slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
        }
        path = std::move(target);
    }
    return {};
}

// A save that its owner protected against writing is kept, even from a user who could write
// it anyway.
bool isProtected(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

bool isSaveTempName(std::string_view name)
{
    // ".NAME.tarvik-XXXXXX", where NAME is the saved game's name.
    if (name.size() < 2 + kTempMark.size() + kTempRandom || name.front() != '.')
        return false;
    const std::size_t mark = name.size() - kTempRandom - kTempMark.size();
    return name.compare(mark, kTempMark.size(), kTempMark) == 0;
}

std::string readWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return openError(path, reason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return openError(path, reason(errno));
    if (S_ISDIR(info.st_mode))
        return openError(path, reason(EISDIR));
    if (!S_ISREG(info.st_mode))
        return openError(path, "Není to obyčejný soubor.");
    if (static_cast<unsigned long long>(info.st_size) > kMaxSavedGameBytes)
        return openError(path, "Soubor je příliš velký.");
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // The file may shrink while it is read; what is there is taken, never more than the limit.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.clear();
            return openError(path, reason(error));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return {};
}

std::string writeFileAtomically(const std::string& chosen, std::string_view bytes)
{
    const std::string path = followLinks(chosen);
    if (path.empty())
        return createError(chosen, reason(ELOOP));
    if (isProtected(path))
        return createError(chosen, reason(EACCES));
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return createError(chosen, reason(EISDIR));
    removeStrayTemps(folder);

    std::string temp = folder + (slash == std::string::npos ? "/." : ".") + name +
                       std::string(kTempMark) + std::string(kTempRandom, 'X');
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return createError(chosen, reason(errno));
    const auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return createError(chosen, reason(error));
    };
    // The new file keeps the permissions of the one it replaces; a new one is readable by all.
    struct stat old {};
    const mode_t mode =
        ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        return fail(errno);
    if (fd.close() != 0)
        return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(errno);
    // The rename itself is made durable by flushing the folder.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return {};
}

}  // namespace core
