// The level set the program holds, with the state that goes with it (whether
// it has unsaved changes, the file it came from), and loading and saving it.
// Failures come back as values carrying the lines to show; the window shows them.
#pragma once

#include "world/level_set.h"
#include "world/safe_file_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ozzle {

struct UserMessage {
    enum class Box { Warning, Error };
    Box box = Box::Warning;
    std::vector<std::string> lines;  // an empty string is an empty row

    std::string Joined(std::string_view separator = "\n") const;
};

// The two facts the delivered default level file must show at start-up.
struct DefaultFileFacts {
    std::uint8_t checksum = 0;
    std::string editPassword;
};

enum class LoadFailure { None, Missing, NotLevelFile, BadChecksum, IoError };

struct LoadReport {
    LoadFailure failure = LoadFailure::None;
    bool defaultFileCorrupted = false;  // start-up only: the further test failed
    bool endProgram = false;            // start-up only: the program must quit after the messages
    std::vector<UserMessage> messages;  // to show in this order
    std::string systemError;            // for IoError

    bool Succeeded() const { return failure == LoadFailure::None; }
};

struct SaveReport {
    bool succeeded = false;
    WriteFailure failure = WriteFailure::None;  // what kind of refusal, for the window to word
    std::string systemError;                     // why the save failed, in the system's words
};

class LevelStore {
public:
    LevelStore();

    LevelSet Levels;
    bool Modified = false;
    std::string CurrentFileName;  // empty: "Untitled"
    // The level file the set was last read from, also when it is untitled
    // (the default file); empty after ClearLevels.
    std::string LoadedFrom;
    bool LoadSucceeded = false;

    // The blank set; clears Modified and the file name.
    void ClearLevels();

    // Loads a level file over the set. A file that cannot be read, or is not
    // a level file, leaves the set as it was; one whose checksum fails leaves
    // the blank set. With defaultFacts given this is the start-up load of the
    // default file, which must also match those facts.
    LoadReport LoadLevels(const std::string& path, const DefaultFileFacts* defaultFacts = nullptr);

    // Writes the set to a file. The old file is replaced only once the new one
    // is completely written, so a failed save never destroys it; a file the
    // user may not write, or one that is not a regular file, is refused.
    SaveReport SaveLevels(const std::string& path);
};

// Reads a regular file of up to maxBytes; a longer one is not read whole but
// reported as too large. Empty optional and the reason on failure.
struct FileBytes {
    bool exists = true;
    bool tooLarge = false;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string systemError;
};
FileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes);

}  // namespace ozzle
