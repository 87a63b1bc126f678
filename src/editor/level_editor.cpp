// The editor's life on the main window: entering it, drawing the map, the
// palette and painting with the mouse.
#include "level_editor.h"

#include "editor/clear_level_dialog.h"
#include "editor/edit_password_dialog.h"
#include "editor/editor_layout.h"
#include "editor/exchange_dialog.h"
#include "editor/level_settings_dialog.h"
#include "editor/map_painting.h"
#include "editor/palette.h"
#include "world/tiles.h"

#include <QAction>
#include <QWidget>

namespace ozzle {

LevelEditor::LevelEditor(LevelStore& store, QWidget& canvas, const SpriteSheet& sprites,
                         std::array<QAction*, kLevelCount> levelItems, EditorWindow window)
    : store_(store),
      canvas_(canvas),
      levelItems_(levelItems),
      window_(std::move(window)),
      view_(std::make_unique<EditorView>(canvas, sprites))
{
    CreateDialogs();
}

LevelEditor::~LevelEditor() = default;

bool LevelEditor::Editing() const
{
    return window_.editing();
}

LevelMap& LevelEditor::Map()
{
    return store_.Levels.Level(editLevel_).Map;
}

// Enter: the editor always opens on level A with the hero's start chosen.
void LevelEditor::Enter()
{
    view_->ShowLetter(true);
    dragging_ = false;
    SelectTile(tcHeroStart, HighlightOf(tcHeroStart));
    ShowLevel(1);
    if (!store_.Levels.EditPassword.empty()) AskEditPassword();
}

void LevelEditor::Leave()
{
    dragging_ = false;
    view_->ShowLetter(false);
}

void LevelEditor::ReturnFromTest()
{
    view_->ShowLetter(true);
    DrawEdit();
}

void LevelEditor::Paint(QPainter& window) const
{
    view_->Paint(window, store_.Levels.Level(editLevel_).Map);
}

void LevelEditor::DrawEdit()
{
    view_->ShowLevel(editLevel_);
    canvas_.update();
}

// ClearCheck: no item of the Level menu is checked; the caller checks one.
void LevelEditor::ClearCheck()
{
    for (QAction* item : levelItems_) item->setChecked(false);
}

void LevelEditor::ShowLevel(int n)
{
    editLevel_ = n;
    ClearCheck();
    levelItems_[static_cast<std::size_t>(n - 1)]->setChecked(true);
    DrawEdit();
}

void LevelEditor::SelectTile(int code, QPoint highlight)
{
    selectedTile_ = code;
    view_->ShowChoice(code, highlight);
    dragging_ = false;
    canvas_.update(editor_layout::kPalettePanel);
}

// --- The mouse ------------------------------------------------------------

void LevelEditor::MouseDown(QPoint client, Qt::MouseButton button)
{
    if (!Editing()) return;
    if (editor_layout::kPalettePanel.contains(client))
        PaletteMouseDown(client);
    else
        MapMouseDown(client, button);
}

// A click in the palette chooses a tile, with any button; elsewhere on the
// panel it changes nothing.
void LevelEditor::PaletteMouseDown(QPoint at)
{
    const std::optional<PaletteChoice> choice = PaletteChoiceAt(at - editor_layout::kPalettePanel.topLeft());
    if (!choice) return;
    SelectTile(choice->code, choice->highlight);
}

// A click on the map starts a stroke; the hero's start and the exit door are
// placed by single clicks, every other tile is also painted while dragging.
void LevelEditor::MapMouseDown(QPoint client, Qt::MouseButton button)
{
    const std::optional<MapCell> cell = MapCellAt(client);
    if (!cell || IsPlacedOnce(Map().at(cell->column, cell->row))) return;
    paintTile_ = button == Qt::RightButton ? int(tcEmpty) : selectedTile_;
    Record();  // the whole stroke is one step
    dragging_ = !IsPlacedOnce(paintTile_);
    Paint(*cell);
}

void LevelEditor::MouseMove(QPoint client)
{
    if (!dragging_ || !Editing()) return;
    if (const std::optional<MapCell> cell = MapCellAt(client)) Paint(*cell);
}

void LevelEditor::MouseUp()
{
    dragging_ = false;
}

// Every cell written marks the set modified, even when its code stays the same,
// and only the cells written are drawn again.
void LevelEditor::Paint(MapCell cell)
{
    for (const MapCell written : PaintCell(Map(), cell, paintTile_)) {
        store_.Modified = true;
        canvas_.update(CellRect(written));
    }
}

}  // namespace ozzle
