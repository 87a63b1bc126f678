/*
 * Converts between QString and Windows-1252 bytes by way of UTF-8, leaving the code-page mapping
 * to the world layer's converters.
 */
#include "widgets/windows1252_text.h"

#include "world/windows1252.h"

namespace ozzle {

QString QStringFromWindows1252(std::string_view bytes)
{
    return QString::fromStdString(Utf8FromWindows1252(bytes));
}

std::string Windows1252FromQString(const QString& text)
{
    return Windows1252FromUtf8(text.toStdString());
}

}  // namespace ozzle
