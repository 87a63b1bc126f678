#include "world/level_store.h"

#include "world/level_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ozzle {
namespace {

UserMessage LevelFileMessage(UserMessage::Box box, const char* subject, const std::string& path,
                             std::vector<std::string> tail)
{
    UserMessage message{box, {subject, "", path, ""}};
    message.lines.insert(message.lines.end(), tail.begin(), tail.end());
    return message;
}

UserMessage MissingFileMessage(const std::string& path, bool isDefault)
{
    if (isDefault)
        return LevelFileMessage(UserMessage::Box::Error, "The Default Level File", path,
                                {"Cannot be located. Please re-install Ozzle's Garden.",
                                 "Application will now terminate."});
    return LevelFileMessage(UserMessage::Box::Warning, "The Level File", path,
                            {"Cannot be located. Please check file."});
}

UserMessage NotLevelFileMessage(const std::string& path)
{
    return LevelFileMessage(UserMessage::Box::Warning, "The Level File", path,
                            {"Is not an Ozzle's Garden Level File or is corrupted."});
}

UserMessage BadChecksumMessage(const std::string& path)
{
    return LevelFileMessage(UserMessage::Box::Warning, "The Level File", path,
                            {"Is not an Ozzle's Garden Level File or is corrupted.",
                             "Cleared all levels in memory to prevent system failure."});
}

UserMessage DefaultCorruptedMessage(const std::string& path)
{
    return LevelFileMessage(UserMessage::Box::Error, "The Default Level File", path,
                            {"Has been corrupted. Please re-install Ozzle's Garden.",
                             "Application will now terminate."});
}

std::string SystemText(int error)
{
    return std::strerror(error);
}

}  // namespace

std::string UserMessage::Joined(std::string_view separator) const
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += separator;
        text += lines[i];
    }
    return text;
}

LevelStore::LevelStore()
{
    ClearLevels();
}

void LevelStore::ClearLevels()
{
    Levels = BlankLevelSet();
    Modified = false;
    CurrentFileName.clear();
}

LoadReport LevelStore::LoadLevels(const std::string& path, const DefaultFileFacts* defaultFacts)
{
    const bool startingUp = defaultFacts != nullptr;
    LoadReport report;
    LoadSucceeded = false;

    const FileBytes file = ReadFileBytes(path, kLevelFileSize);
    if (!file.exists) {
        report.failure = LoadFailure::Missing;
        report.messages.push_back(MissingFileMessage(path, startingUp));
        report.endProgram = startingUp;
        return report;
    }
    if (!file.bytes) {
        // The set stays exactly as it was: nothing has been decoded yet.
        report.failure = LoadFailure::IoError;
        report.systemError = file.systemError;
        report.messages.push_back({UserMessage::Box::Error, {path, "", file.systemError}});
        report.endProgram = startingUp;
        return report;
    }

    const DecodedLevelFile decoded = DecodeLevelFile(*file.bytes);
    switch (decoded.status) {
    case DecodedLevelFile::Status::NotLevelFile:
        report.failure = LoadFailure::NotLevelFile;
        report.messages.push_back(NotLevelFileMessage(path));
        break;
    case DecodedLevelFile::Status::BadChecksum:
        ClearLevels();
        report.failure = LoadFailure::BadChecksum;
        report.messages.push_back(BadChecksumMessage(path));
        break;
    case DecodedLevelFile::Status::Ok:
        Levels = InterpretFields(decoded.fields);
        Modified = false;
        LoadSucceeded = true;
        break;
    }

    if (startingUp) {
        // A default file that failed to load never passes, whatever its facts.
        const bool matches = report.Succeeded() && decoded.storedChecksum == defaultFacts->checksum &&
                             Levels.EditPassword == defaultFacts->editPassword;
        if (!matches) {
            report.defaultFileCorrupted = true;
            report.messages.push_back(DefaultCorruptedMessage(path));
        }
        report.endProgram = !report.Succeeded() || report.defaultFileCorrupted;
    }
    return report;
}

SaveReport LevelStore::SaveLevels(const std::string& path)
{
    SaveReport report;
    report.systemError = WriteFileAtomically(path, EncodeLevelFile(Levels));
    report.succeeded = report.systemError.empty();
    if (report.succeeded) Modified = false;
    return report;
}

FileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    FileBytes result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        result.exists = false;
        return result;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.systemError = SystemText(errno);
        return result;
    }
    std::vector<std::uint8_t> bytes(maxBytes + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        result.systemError = SystemText(error ? error : EIO);
        return result;
    }
    bytes.resize(got);
    result.bytes = std::move(bytes);
    return result;
}

std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return SystemText(errno);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        ::fchmod(fd, info.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    int error = 0;
    std::size_t written = 0;
    while (written < bytes.size() && error == 0) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) written += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return SystemText(error);
    }
    return {};
}

}  // namespace ozzle
