/*
 * Converts between Windows-1252 bytes and Unicode, and between whole strings in that code page and
 * in UTF-8. Utf8FromWindows1252 maps each byte through UnicodeOfWindows1252 and writes it with
 * AppendUtf8. Windows1252FromUtf8 reads characters with NextUtf8 and maps them back with
 * Windows1252OfUnicode. Input that cannot be converted is replaced: by U+FFFD one way and by '?'
 * the other.
 */
#include "world/windows1252.h"

namespace ozzle {
namespace {

// Bytes 0x80..0x9F; 0 marks the undefined ones. Every other byte is the
// Latin-1 code point of the same number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

std::optional<char32_t> UnicodeOfWindows1252(unsigned char byte)
{
    // Bytes outside 0x80..0x9F are their own code point, so 0xE9 gives U+00E9 without a look-up.
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t mapped = kHighControls[byte - 0x80];
    if (mapped == 0) return std::nullopt;
    return mapped;
}

std::optional<unsigned char> Windows1252OfUnicode(char32_t codePoint)
{
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point. Everything else,
    // U+0080..U+009F included, has a byte only if the table holds it.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
    // A linear search over the 32 slots; a match at index i is byte 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// The output length follows the range: for example, U+00E9 (below 0x800) becomes the two bytes C3
// A9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos)
{
    // At or past the end this yields nothing and leaves pos as it is.
    if (pos >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    // The lead byte gives the number of continuation bytes. A stray continuation byte (10xxxxxx)
    // or a byte of F8 or above is rejected.
    if (lead < 0x80) { cp = lead; }
    else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
    else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
    else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
    else return std::nullopt;
    // The last continuation byte must lie inside the text: with size 2, pos 0 and extra 2, the
    // check is 2 >= 2, so the result is nothing.
    if (pos + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Each character has exactly one encoding: the shortest. A longer one (C0 80
    // for NUL) would slip past checks made on the bytes; surrogates and code
    // points above U+10FFFF are not characters at all.
    constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // pos moves only on success, so a caller must step past a bad byte itself.
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::string Utf8FromWindows1252(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) AppendUtf8(out, UnicodeOfWindows1252(static_cast<unsigned char>(c)).value_or(0xFFFD));
    return out;
}

std::string Windows1252FromUtf8(std::string_view utf8)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = NextUtf8(utf8, pos);
        if (!cp) {
            out += '?';
            ++pos;
            continue;
        }
        out += static_cast<char>(Windows1252OfUnicode(*cp).value_or('?'));
    }
    return out;
}

}  // namespace ozzle
