// Reading the audio tools' text sources: lines split into words, a word that
// starts with '#' begins a comment (so F#4 is a note), and every complaint
// names the file and the line it is about.
#pragma once

#include "world/safe_file_reader.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ozzle::audio {

// Sources are read like every other input: regular files of at most 64 MB.
using ozzle::ReadTextFile;

// A fault in a source text; what() reads "FILE:LINE: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    const std::string& Message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

struct SourceLine {
    int number = 0;  // 1-based
    std::vector<std::string> words;
};

// The non-empty lines of a text, comments removed.
std::vector<SourceLine> SplitLines(std::string_view text);

// Whole-text numbers; nothing when the word is not entirely a number.
std::optional<double> ParseNumber(std::string_view word);
std::optional<long> ParseInteger(std::string_view word);

// A pitch written as a note name with octave ("A4", "C#5", "Bb3"; middle C is
// C4 = MIDI key 60). Nothing when the word is not a note name or is out of 0..127.
std::optional<int> ParseNoteName(std::string_view word);

// Writes through a temporary file so a failed build step never leaves half a file.
bool WriteBinaryFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error);

}  // namespace ozzle::audio
