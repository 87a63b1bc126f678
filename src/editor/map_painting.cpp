/*
 * Maps client pixels to map cells and cells back to icon rectangles, and writes a single tile into
 * a LevelMap. Under the painting rule, the hero start and the closed door appear once and are
 * never painted over. PaintCell returns the cells it changed, in write order, so a caller knows
 * exactly what moved.
 */
#include "map_painting.h"

#include "editor/editor_layout.h"
#include "world/tiles.h"

namespace ozzle {

namespace layout = editor_layout;

std::optional<MapCell> MapCellAt(QPoint client)
{
    if (!layout::kMapMouseArea.contains(client)) return std::nullopt;
    // Columns count from the map origin but rows from kMapMouseTop, and integer division by kIcon
    // picks the cell.
    return MapCell{(client.x() - layout::kMapOrigin.x()) / layout::kIcon,
                   (client.y() - layout::kMapMouseTop) / layout::kIcon};
}

QRect CellRect(MapCell cell)
{
    return {layout::kMapOrigin.x() + layout::kIcon * cell.column, layout::kMapOrigin.y() + layout::kIcon * cell.row,
            layout::kIcon, layout::kIcon};
}

bool IsPlacedOnce(int code)
{
    return code == tcHeroStart || code == tcDoorClosed;
}

std::vector<MapCell> PaintCell(LevelMap& map, MapCell cell, int code)
{
    std::vector<MapCell> written;
    // A target holding the start or the door is left alone, and nothing is reported.
    if (IsPlacedOnce(map.at(cell.column, cell.row))) return written;
    if (IsPlacedOnce(code)) {
        // Every old copy is removed before the new one is written, so afterwards the code exists
        // only at cell.
        for (int column = 0; column < kMapColumns; ++column)
            for (int row = 0; row < kMapRows; ++row)
                if (map.at(column, row) == code) {
                    map.set(column, row, tcEmpty);
                    written.push_back({column, row});
                }
    }
    map.set(cell.column, cell.row, static_cast<std::uint8_t>(code));
    written.push_back(cell);
    return written;
}

}  // namespace ozzle
