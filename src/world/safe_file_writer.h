// Writing a file so that a failed write never destroys the old one, and so
// that a save lands where a direct write would: through symbolic links, never
// over a file its owner made read-only, a device, a FIFO or a folder.
#pragma once

#include <string>
#include <string_view>

namespace ozzle {

enum class WriteFailure {
    None,
    NotWritable,     // the file exists and the user may not write it
    NotRegularFile,  // a folder, device, FIFO or socket
    SameAsInput,     // the file being written is the one being read
    System,          // anything else the system refused
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    std::string error;  // the system's text, or why the target was refused

    bool Succeeded() const { return failure == WriteFailure::None; }
};

// Texts of the refusals that have no system error of their own.
inline constexpr std::string_view kIsAFolderText = "Is a folder, not a file";
inline constexpr std::string_view kNotRegularFileText = "Is not a regular file";
inline constexpr std::string_view kIsTheInputText = "Is the input file";

// Writes bytes to path. A symbolic link is followed to its final target; the
// bytes go to a temporary file beside that target which is then renamed over
// it, keeping its permissions. `input`, when given, is a file that must not be
// replaced (the source of a conversion), also when reached through a link.
// Stale temporary files of an earlier, interrupted save of the same file are
// removed after a successful one.
WriteResult WriteFileSafely(const std::string& path, std::string_view bytes, const std::string& input = {});

// The name of the temporary file for a file name: ".NAME.XXXXXX.tmp", with
// NAME shortened so that the whole stays within the system's limit of 255 bytes.
std::string TemporaryNameTemplate(std::string_view fileName);

}  // namespace ozzle
