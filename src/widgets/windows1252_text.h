// The level file and the high-score table keep their texts as 8-bit
// Windows-1252; the window shows and edits them as QStrings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ozzle {

QString QStringFromWindows1252(std::string_view bytes);
// Characters the code page lacks become '?'.
std::string Windows1252FromQString(const QString& text);

}  // namespace ozzle
