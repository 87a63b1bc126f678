// The editor's drawing tools, chosen in the Tools menu.
#pragma once

namespace ozzle {

enum class EditorTool { Pencil, Line, Rectangle, FilledRectangle, Fill, Select };
inline constexpr int kToolCount = 6;

}  // namespace ozzle
