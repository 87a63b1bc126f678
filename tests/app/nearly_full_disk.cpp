#include "nearly_full_disk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr off_t kPage = 4096;

std::mutex mutex;
bool armed = false;
std::string folder;  // with a trailing '/'
int freePages = 0;
int refused = 0;

off_t Pages(off_t bytes) { return (bytes + kPage - 1) / kPage; }

// Whether a write of `size` bytes to `fd` needs more pages than are left
// (and takes them when there are enough).
bool NoRoom(int fd, std::size_t size)
{
    const std::lock_guard lock(mutex);
    if (!armed) return false;
    char path[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    // A temporary file made with O_TMPFILE reads as "<folder>/#<inode> (deleted)".
    if (length <= 0 || std::string(path, static_cast<std::size_t>(length)).rfind(folder, 0) != 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    const off_t end = std::max<off_t>(info.st_size, (at < 0 ? info.st_size : at) + static_cast<off_t>(size));
    const off_t needed = Pages(end) - Pages(info.st_size);
    if (needed > freePages) {
        ++refused;
        return true;
    }
    freePages -= static_cast<int>(needed);
    return false;
}

}  // namespace

// Stands in for the C library's write() in this program and the libraries it
// loads (Qt's file code calls it by name).
extern "C" ssize_t write(int fd, const void* bytes, std::size_t size)
{
    if (NoRoom(fd, size)) {
        errno = ENOSPC;
        return -1;
    }
    return ::syscall(SYS_write, fd, bytes, size);
}

namespace ozzle {

NearlyFullDisk::NearlyFullDisk(const QByteArray& under, int pages)
{
    const std::lock_guard lock(mutex);
    folder = under.toStdString() + '/';
    freePages = pages;
    refused = 0;
    armed = true;
}

NearlyFullDisk::~NearlyFullDisk()
{
    const std::lock_guard lock(mutex);
    armed = false;
}

int NearlyFullDisk::Refused() const
{
    const std::lock_guard lock(mutex);
    return refused;
}

}  // namespace ozzle
