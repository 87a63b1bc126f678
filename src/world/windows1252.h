// Level texts are 8-bit Windows-1252; the rest of the world speaks UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ozzle {

// The Unicode code point of a Windows-1252 byte, or nothing for the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<char32_t> UnicodeOfWindows1252(unsigned char byte);

// The Windows-1252 byte of a code point, if the code page has it.
std::optional<unsigned char> Windows1252OfUnicode(char32_t codePoint);

// UTF-8 text of Windows-1252 bytes; undefined bytes become U+FFFD.
std::string Utf8FromWindows1252(std::string_view bytes);

// Windows-1252 bytes of UTF-8 text; characters the code page lacks become '?'.
std::string Windows1252FromUtf8(std::string_view utf8);

// Decodes one UTF-8 character at text[pos]; advances pos. Nothing on bad input,
// which includes overlong forms, surrogates and code points above U+10FFFF.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace ozzle
