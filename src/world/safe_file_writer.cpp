#include "world/safe_file_writer.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace ozzle {
namespace {

constexpr std::size_t kRandomPartLength = 6;  // mkstemps' XXXXXX
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kMaxLinkHops = 40;  // as the kernel allows

WriteResult Failed(WriteFailure failure, std::string_view text)
{
    return {failure, std::string(text)};
}

WriteResult SystemFailure(int error)
{
    return {error == EACCES || error == EPERM ? WriteFailure::NotWritable : WriteFailure::System,
            std::strerror(error)};
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file that exists and is not a plain file is refused before anything is written.
std::optional<WriteResult> RefusedKind(const struct stat& info)
{
    if (S_ISDIR(info.st_mode)) return Failed(WriteFailure::NotRegularFile, kIsAFolderText);
    if (!S_ISREG(info.st_mode)) return Failed(WriteFailure::NotRegularFile, kNotRegularFileText);
    return std::nullopt;
}

struct Target {
    std::string path;  // after following symbolic links
    bool exists = false;
    struct stat info {};
};

// Follows symbolic links one by one, as a direct write would, so that a link
// whose target does not exist yet still creates that target.
int ResolveTarget(const std::string& path, Target& target)
{
    target.path = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            if (errno != ENOENT) return errno;
            target.exists = false;
            return 0;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return 0;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
        if (length < 0) return errno;
        link.resize(static_cast<std::size_t>(length));
        target.path = !link.empty() && link[0] == '/' ? link : FolderOf(target.path) + "/" + link;
    }
    return ELOOP;
}

bool IsTemporaryOf(std::string_view entry, std::string_view prefix)
{
    if (entry.size() != prefix.size() + kRandomPartLength + kTemporarySuffix.size()) return false;
    if (entry.substr(0, prefix.size()) != prefix || !entry.ends_with(kTemporarySuffix)) return false;
    for (char c : entry.substr(prefix.size(), kRandomPartLength))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// A save killed part-way leaves its temporary file behind; the next good save
// of the same file clears them away.
void RemoveStaleTemporaries(const std::string& folder, const std::string& fileName)
{
    const std::string pattern = TemporaryNameTemplate(fileName);
    const std::string prefix = pattern.substr(0, pattern.size() - kRandomPartLength - kTemporarySuffix.size());
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, prefix)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

int WriteAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno != EINTR) return errno;
        if (n > 0) written += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

std::string TemporaryNameTemplate(std::string_view fileName)
{
    const std::size_t room = NAME_MAX - 2 - kRandomPartLength - kTemporarySuffix.size();  // two dots
    std::string_view name = fileName;
    if (name.size() > room) {
        std::size_t cut = room;
        // Never split a UTF-8 character: back off over its continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name = name.substr(0, cut);
    }
    return "." + std::string(name) + "." + std::string(kRandomPartLength, 'X') + std::string(kTemporarySuffix);
}

WriteResult WriteFileSafely(const std::string& path, std::string_view bytes, const std::string& input)
{
    // Where the path leads (through every link) decides what may be replaced:
    // /dev/stdout onto a pipe is a FIFO even though the last link is dangling.
    struct stat reached {};
    if (::stat(path.c_str(), &reached) == 0)
        if (auto refused = RefusedKind(reached)) return *refused;

    Target target;
    if (const int error = ResolveTarget(path, target)) return SystemFailure(error);
    if (target.exists) {
        if (auto refused = RefusedKind(target.info)) return *refused;
        // The rename would succeed in a writable folder, but the owner said no.
        if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return SystemFailure(errno);
        struct stat source {};
        if (!input.empty() && ::stat(input.c_str(), &source) == 0 && source.st_dev == target.info.st_dev &&
            source.st_ino == target.info.st_ino)
            return Failed(WriteFailure::SameAsInput, kIsTheInputText);
    }

    const std::string folder = FolderOf(target.path);
    const std::string fileName = NameOf(target.path);
    std::string temporary = folder + "/" + TemporaryNameTemplate(fileName);
    const int fd = ::mkstemps(temporary.data(), static_cast<int>(kTemporarySuffix.size()));
    if (fd < 0) return SystemFailure(errno);

    if (target.exists) {
        // Keep the replaced file's permissions, and its owner where the system lets us.
        ::fchmod(fd, target.info.st_mode & 07777);
        if (::fchown(fd, target.info.st_uid, target.info.st_gid) != 0) {
            // Only the superuser may give a file away; an ordinary save becomes the saver's.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {WriteFailure::System, std::strerror(error)};
    }
    RemoveStaleTemporaries(folder, fileName);
    return {};
}

}  // namespace ozzle
