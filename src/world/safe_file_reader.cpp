/*
 * Reads a regular file under a byte limit, handing it in pieces to a callback, and wraps that to
 * collect text into a string. ReadRegularFile checks the kind of file by path and again on the
 * open descriptor, then refuses by the reported size. It then reads in pieces of at most 64 KiB
 * while counting bytes. Every refusal becomes a ReadResult carrying a reason text.
 */
#include "world/safe_file_reader.h"

#include "world/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ozzle {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

ReadResult SystemFailure(int error)
{
    // Only ENOENT counts as missing; every other error is a system failure with strerror's text.
    return {error == ENOENT ? ReadFailure::Missing : ReadFailure::System, std::strerror(error)};
}

ReadResult KindFailure(const struct stat& info)
{
    if (S_ISDIR(info.st_mode)) return {ReadFailure::NotRegularFile, std::string(kIsAFolderText)};
    if (!S_ISREG(info.st_mode)) return {ReadFailure::NotRegularFile, std::string(kNotRegularFileText)};
    return {};
}

class Descriptor {
public:
    // Closes the descriptor when it leaves scope, so each return after a successful open releases
    // it.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string TooLargeText(std::size_t maxBytes)
{
    // Whole multiples of 1 MiB are given in MB: 2097152 gives "Is larger than 2 MB", and 1000
    // gives "Is larger than 1000 bytes".
    if (maxBytes % (1u << 20) == 0) return "Is larger than " + std::to_string(maxBytes >> 20) + " MB";
    return "Is larger than " + std::to_string(maxBytes) + " bytes";
}

ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes,
                           const std::function<void(std::string_view)>& take)
{
    // Looking first spares devices from being opened at all; looking again
    // after opening catches a file swapped in between. Opening without
    // blocking keeps a FIFO from waiting for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return SystemFailure(errno);
    if (ReadResult refused = KindFailure(info); !refused.Succeeded()) return refused;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return SystemFailure(errno);
    if (::fstat(file.get(), &info) != 0) return SystemFailure(errno);
    if (ReadResult refused = KindFailure(info); !refused.Succeeded()) return refused;
    // The size a regular file says it has spares reading a huge one; the
    // count below still holds for a file that grows while it is read.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return {ReadFailure::TooLarge, TooLargeText(maxBytes)};

    // One byte past the limit is read, so a file growing beyond it can be told apart from one
    // ending exactly at it.
    std::vector<char> piece(std::min(kPieceBytes, maxBytes + 1));
    std::size_t total = 0;
    // With maxBytes 100, reading stops once 101 bytes have arrived and reports TooLarge, while an
    // end of file at 100 or fewer bytes is success. take has already received every piece read
    // before any failure.
    while (total <= maxBytes) {
        const std::size_t want = std::min(piece.size(), maxBytes + 1 - total);
        const ssize_t got = ::read(file.get(), piece.data(), want);
        if (got < 0) {
            // An interrupted read is simply retried.
            if (errno == EINTR) continue;
            return SystemFailure(errno);
        }
        if (got == 0) return {};
        total += static_cast<std::size_t>(got);
        take(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    }
    return {ReadFailure::TooLarge, TooLargeText(maxBytes)};
}

ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents)
{
    contents.clear();
    return ReadRegularFile(path, maxBytes, [&contents](std::string_view piece) { contents.append(piece); });
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string* why)
{
    std::string text;
    const ReadResult read = ReadRegularFile(path, kMaxTextInputBytes, text);
    if (read.Succeeded()) return text;
    if (why) *why = read.error;
    return std::nullopt;
}

}  // namespace ozzle
