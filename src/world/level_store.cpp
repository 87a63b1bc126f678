/*
 * Loads and saves the LevelStore's set and builds the lines the window shows for each failure.
 * LoadLevels reads through ReadFileBytes and DecodeLevelFile, and the decode status decides the
 * set's fate. A read error, an absent file or a non-level file leaves the set alone, a bad
 * checksum blanks it, and success replaces it and records LoadedFrom. With defaultFacts given, it
 * also compares the stored checksum and edit password and decides endProgram. SaveLevels encodes
 * the set and hands the bytes to WriteFileSafely.
 */
#include "world/level_store.h"

#include "world/level_file.h"
#include "world/safe_file_reader.h"
#include "world/translatable.h"

namespace ozzle {
namespace {

UserMessage LevelFileMessage(UserMessage::Box box, const char* subject, const std::string& path,
                             std::vector<std::string> tail)
{
    // The lines are the subject, an empty row, the path, another empty row, then the tail; a
    // non-default file that cannot be found thus shows five lines.
    UserMessage message{box, {subject, "", path, ""}};
    message.lines.insert(message.lines.end(), tail.begin(), tail.end());
    return message;
}

// Each fixed line is marked for translation: the front end translates the
// lines it shows one by one, and a path passes unchanged.
UserMessage MissingFileMessage(const std::string& path, bool isDefault)
{
    if (isDefault)
        return LevelFileMessage(UserMessage::Box::Error, QT_TRANSLATE_NOOP("ozzle::LevelStore", "The Default Level File"), path,
                                {QT_TRANSLATE_NOOP("ozzle::LevelStore", "Cannot be located. Please re-install Ozzle's Garden."),
                                 QT_TRANSLATE_NOOP("ozzle::LevelStore", "Application will now terminate.")});
    return LevelFileMessage(UserMessage::Box::Warning, QT_TRANSLATE_NOOP("ozzle::LevelStore", "The Level File"), path,
                            {QT_TRANSLATE_NOOP("ozzle::LevelStore", "Cannot be located. Please check file.")});
}

UserMessage NotLevelFileMessage(const std::string& path)
{
    return LevelFileMessage(UserMessage::Box::Warning, QT_TRANSLATE_NOOP("ozzle::LevelStore", "The Level File"), path,
                            {QT_TRANSLATE_NOOP("ozzle::LevelStore", "Is not an Ozzle's Garden Level File or is corrupted.")});
}

UserMessage BadChecksumMessage(const std::string& path)
{
    return LevelFileMessage(UserMessage::Box::Warning, QT_TRANSLATE_NOOP("ozzle::LevelStore", "The Level File"), path,
                            {QT_TRANSLATE_NOOP("ozzle::LevelStore", "Is not an Ozzle's Garden Level File or is corrupted."),
                             QT_TRANSLATE_NOOP("ozzle::LevelStore", "Cleared all levels in memory to prevent system failure.")});
}

UserMessage DefaultCorruptedMessage(const std::string& path)
{
    return LevelFileMessage(UserMessage::Box::Error, QT_TRANSLATE_NOOP("ozzle::LevelStore", "The Default Level File"), path,
                            {QT_TRANSLATE_NOOP("ozzle::LevelStore", "Has been corrupted. Please re-install Ozzle's Garden."),
                             QT_TRANSLATE_NOOP("ozzle::LevelStore", "Application will now terminate.")});
}

}  // namespace

std::string UserMessage::Joined(std::string_view separator) const
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes only between lines, so no lines give an empty string and a single
        // line comes back unchanged.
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
    LoadedFrom.clear();
}

LoadReport LevelStore::LoadLevels(const std::string& path, const DefaultFileFacts* defaultFacts)
{
    // A non-null defaultFacts is what marks the start-up load.
    const bool startingUp = defaultFacts != nullptr;
    LoadReport report;
    // Cleared first, so every early return leaves it false.
    LoadSucceeded = false;

    // Reading stops past kLevelFileSize; a larger file comes back as tooLarge with no bytes.
    const FileBytes file = ReadFileBytes(path, kLevelFileSize);
    if (!file.exists) {
        report.failure = LoadFailure::Missing;
        report.messages.push_back(MissingFileMessage(path, startingUp));
        report.endProgram = startingUp;
        return report;
    }
    if (!file.bytes && !file.tooLarge) {
        // The set stays exactly as it was: nothing has been decoded yet.
        report.failure = LoadFailure::IoError;
        report.systemError = file.systemError;
        // The system's text is shown untranslated under the path.
        report.messages.push_back({UserMessage::Box::Error, {path, "", file.systemError}});
        report.endProgram = startingUp;
        return report;
    }

    // A file longer than a level file is not one; it is not even read whole.
    const DecodedLevelFile decoded = file.tooLarge ? DecodedLevelFile{} : DecodeLevelFile(*file.bytes);
    switch (decoded.status) {
    case DecodedLevelFile::Status::NotLevelFile:
        report.failure = LoadFailure::NotLevelFile;
        report.messages.push_back(NotLevelFileMessage(path));
        break;
    case DecodedLevelFile::Status::BadChecksum:
        // The blank set replaces the old one, and the file name, LoadedFrom and Modified are
        // cleared with it.
        ClearLevels();
        report.failure = LoadFailure::BadChecksum;
        report.messages.push_back(BadChecksumMessage(path));
        break;
    case DecodedLevelFile::Status::Ok:
        // Only this case replaces the set with the decoded one; CurrentFileName is not changed
        // here.
        Levels = InterpretFields(decoded.fields);
        Modified = false;
        LoadSucceeded = true;
        LoadedFrom = path;
        break;
    }

    if (startingUp) {
        // A default file that failed to load never passes, whatever its facts.
        const bool matches = report.Succeeded() && decoded.storedChecksum == defaultFacts->checksum &&
                             Levels.EditPassword == defaultFacts->editPassword;
        // A file that decodes but whose stored checksum differs from the facts keeps its levels,
        // yet gets the corrupted message after any earlier one.
        if (!matches) {
            report.defaultFileCorrupted = true;
            report.messages.push_back(DefaultCorruptedMessage(path));
        }
        // A load failure or a mismatch ends the program; a start-up file that cannot be found has
        // already returned with endProgram set.
        report.endProgram = !report.Succeeded() || report.defaultFileCorrupted;
    }
    return report;
}

SaveReport LevelStore::SaveLevels(const std::string& path)
{
    // The whole set is encoded before anything is written.
    const std::vector<std::uint8_t> bytes = EncodeLevelFile(Levels);
    const WriteResult written =
        WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    SaveReport report{written.Succeeded(), written.failure, written.error};
    // Only a successful write clears Modified, so after a failed save the changes still count as
    // unsaved.
    if (report.succeeded) Modified = false;
    return report;
}

FileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    FileBytes result;
    std::vector<std::uint8_t> bytes;
    // Pieces are appended as they arrive; after a failure they are dropped, since bytes is moved
    // out only on success.
    const ReadResult read = ReadRegularFile(path, maxBytes, [&bytes](std::string_view piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    });
    if (read.Succeeded()) {
        result.bytes = std::move(bytes);
    } else {
        // Only a missing file clears exists, so a too-large file reaches LoadLevels' decode step
        // as an existing file with no bytes.
        result.exists = read.failure != ReadFailure::Missing;
        result.tooLarge = read.failure == ReadFailure::TooLarge;
        result.systemError = read.error;
    }
    return result;
}

}  // namespace ozzle
