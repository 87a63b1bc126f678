// Reading input files without hanging or running out of memory: only regular
// files are opened (a FIFO or device named like a level file would block or
// never end), and never more than the caller's limit is read.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ozzle {

// The most a text input (a level source, a replay, a route) may hold.
inline constexpr std::size_t kMaxTextInputBytes = 64u << 20;

enum class ReadFailure {
    None,
    Missing,         // no such file
    NotRegularFile,  // a folder, device, FIFO or socket
    TooLarge,        // more than the limit
    System,          // anything else the system refused
};

struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    std::string error;  // the system's text, or why the file was refused

    bool Succeeded() const { return failure == ReadFailure::None; }
};

// Reads a regular file piece by piece, handing each piece to `take`. A file
// longer than maxBytes fails with TooLarge, before anything is read when its
// size shows it, otherwise after at most maxBytes + 1 bytes were handed on.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes,
                           const std::function<void(std::string_view)>& take);

// Reads a whole regular file of at most maxBytes.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents);

// Reads a whole text file of at most kMaxTextInputBytes; nothing when it
// cannot be read, and then `why` (when given) says why.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* why = nullptr);

// "Is larger than 64 MB": the TooLarge text for a limit.
std::string TooLargeText(std::size_t maxBytes);

}  // namespace ozzle
