/*
 * Splits a source text into numbered lines of words with comments removed, and parses whole words
 * as numbers or note names for the audio tools. Each complaint is raised as a SourceError that
 * carries the file, the line and the message. WriteBinaryFile hands built bytes to the shared safe
 * file writer and passes its error text back.
 */
#include "source_text.h"

#include "world/safe_file_writer.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace ozzle::audio {

// The parts are kept apart as well as joined, so callers can report the file, the line or the bare
// message on its own.
SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(file),
      line_(line),
      message_(message)
{
}

std::vector<SourceLine> SplitLines(std::string_view text)
{
    std::vector<SourceLine> lines;
    int number = 0;
    std::size_t start = 0;
    // Using <= means an empty text, or one ending in '\n', still yields a final empty line, which
    // gives no words; the check on end == text.size() below ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Every line is counted, including blank and comment-only ones that are dropped later, so
        // the numbers stay the file's own.
        ++number;
        // A comment starts with a '#' that begins a word, so sharps like F#4 stay notes.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line = line.substr(0, i);
                break;
            }
        }
        SourceLine parsed{number, {}};
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            std::size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
            if (j > i) parsed.words.emplace_back(line.substr(i, j - i));
            i = j;
        }
        if (!parsed.words.empty()) lines.push_back(std::move(parsed));
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::optional<double> ParseNumber(std::string_view word)
{
    if (word.empty()) return std::nullopt;
    double value = 0;
    const char* first = word.data();
    // from_chars does not accept a leading '+', so it is skipped: "+5" gives 5, while a lone "+"
    // leaves an empty range and gives nothing.
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<long> ParseInteger(std::string_view word)
{
    if (word.empty()) return std::nullopt;
    long value = 0;
    const char* first = word.data();
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseNoteName(std::string_view word)
{
    // These are the semitones above C for each letter, indexed from 'A'.
    static constexpr int kStep[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (word.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int key = kStep[letter - 'A'];
    std::size_t i = 1;
    // Sharps and flats stack, and only a lowercase 'b' is a flat. For example, "Bb3" is 11 - 1 =
    // 10.
    while (i < word.size() && (word[i] == '#' || word[i] == 'b')) {
        key += word[i] == '#' ? 1 : -1;
        ++i;
    }
    const auto octave = ParseInteger(word.substr(i));
    // A '+' before the octave, as in "C+4", is refused even though ParseInteger accepts it. An
    // empty octave fails first, so word[i] is never read past the end.
    if (!octave || word[i] == '+' || *octave < -1 || *octave > 9) return std::nullopt;
    // Octave -1 starts at key 0, so "Bb3" is 10 + 4 * 12 = 58 and C4 is 60.
    key += (static_cast<int>(*octave) + 1) * 12;
    // Accidentals can push a key past the ends even with a valid octave: "Cb-1" gives -1 and "G#9"
    // gives 128.
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

bool WriteBinaryFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error)
{
    const WriteResult written =
        WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    error = written.error;
    return written.Succeeded();
}

}  // namespace ozzle::audio
