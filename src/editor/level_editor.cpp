// The editor's life on the main window: entering it, drawing the map, the
// palette and painting with the mouse.
#include "level_editor.h"

#include "editor/check_level_dialog.h"
#include "editor/clear_level_dialog.h"
#include "editor/copy_level_dialog.h"
#include "editor/edit_password_dialog.h"
#include "editor/editor_layout.h"
#include "editor/editor_status.h"
#include "editor/exchange_dialog.h"
#include "editor/export_picture_dialog.h"
#include "editor/hint_dialog.h"
#include "editor/level_settings_dialog.h"
#include "editor/map_painting.h"
#include "editor/palette.h"
#include "editor/solution_checks.h"
#include "editor/statistics_dialog.h"
#include "world/tiles.h"

#include <QAction>
#include <QWidget>

namespace ozzle {

LevelEditor::LevelEditor(LevelStore& store, LevelSolutions& solutions, QWidget& canvas, QStatusBar& statusBar,
                         const SpriteSheet& sprites, EditorItems items, EditorWindow window,
                         pictures::TileLook look)
    : store_(store),
      solutions_(solutions),
      canvas_(canvas),
      items_(items),
      window_(std::move(window)),
      status_(std::make_unique<EditorStatus>(statusBar, [this](int from, int to) { MoveLevel(from, to); })),
      view_(std::make_unique<EditorView>(canvas, sprites, look))
{
    checks_ = std::make_unique<SolutionChecks>(solutions_, [this](int n, SolutionState state) { status_->ShowSolution(n, state); });
    CreateDialogs();
    CreateLevelDialogs();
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
    pointer_.reset();  // unknown until the mouse moves
    view_->ShowLetter(true);
    status_->SetShown(true);
    dragging_ = shaping_ = movingSelection_ = false;
    SelectTile(tcHeroStart, HighlightOf(tcHeroStart));
    ShowLevel(1);
    if (solutionsUnchecked_) SolutionsReplaced();
    if (!store_.Levels.EditPassword.empty()) AskEditPassword();
}

void LevelEditor::Leave()
{
    dragging_ = shaping_ = movingSelection_ = false;
    view_->ShowLetter(false);
    status_->SetShown(false);
}

void LevelEditor::ReturnFromTest()
{
    view_->ShowLetter(true);
    status_->SetShown(true);
    DrawEdit();
}

void LevelEditor::Paint(QPainter& window) const
{
    view_->Paint(window, store_.Levels.Level(editLevel_).Map, Overlay());
}

void LevelEditor::DrawEdit()
{
    view_->ShowLevel(editLevel_);
    canvas_.update();
    ShowStatusTile();
}

// ClearCheck: no item of the Level menu is checked; the caller checks one.
void LevelEditor::ClearCheck()
{
    for (QAction* item : items_.levels) item->setChecked(false);
}

void LevelEditor::ShowLevel(int n)
{
    editLevel_ = n;
    SetSelection(std::nullopt);
    ClearCheck();
    items_.levels[static_cast<std::size_t>(n - 1)]->setChecked(true);
    DrawEdit();
}

void LevelEditor::ShowTileLook(pictures::TileLook look)
{
    view_->ShowTileLook(look);
    if (Editing()) canvas_.update();
}

void LevelEditor::SelectTile(int code, QPoint highlight)
{
    selectedTile_ = code;
    view_->ShowChoice(code, highlight);
    dragging_ = false;
    status_->ShowTile(code, std::nullopt);
    window_.repaintArea(editor_layout::kPalettePanel);
}

// --- The mouse ------------------------------------------------------------

void LevelEditor::MouseDown(QPoint client, Qt::MouseButton button)
{
    if (!Editing()) return;
    pointer_ = client;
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

// With the pencil a click on the map starts a stroke; the hero's start and
// the exit door are placed by single clicks, every other tile is also painted
// while dragging. The other tools are in level_editor_tools.cpp.
void LevelEditor::MapMouseDown(QPoint client, Qt::MouseButton button)
{
    const std::optional<MapCell> cell = MapCellAt(client);
    if (!cell) return;
    MoveCursorTo(*cell);
    mouseAt_ = *cell;
    if (tool_ != EditorTool::Pencil) {
        ToolMouseDown(*cell, button);
        return;
    }
    if (IsPlacedOnce(Map().at(cell->column, cell->row))) return;
    paintTile_ = button == Qt::RightButton ? int(tcEmpty) : selectedTile_;
    Record();  // the whole stroke is one step
    dragging_ = !IsPlacedOnce(paintTile_);
    Paint(*cell);
    if (!dragging_) checks_->Recheck(store_.Levels, editLevel_);
}

void LevelEditor::MouseMove(QPoint client)
{
    if (!Editing()) return;
    pointer_ = client;
    ShowUnderMouse(client);
    const std::optional<MapCell> cell = MapCellAt(client);
    hoverCell_ = cell;
    if (!cell) return;
    if (dragging_) Paint(*cell);
    if ((shaping_ || movingSelection_) && !(*cell == mouseAt_)) {
        mouseAt_ = *cell;
        if (shaping_ && tool_ == EditorTool::Select) SetSelection(AreaBetween(pressedAt_, *cell));
        canvas_.update();
    }
}

void LevelEditor::MouseUp()
{
    if (dragging_) checks_->Recheck(store_.Levels, editLevel_);
    dragging_ = false;
    ToolMouseUp();
}

// Every cell written marks the set modified, even when its code stays the same,
// and only the cells written are drawn again.
void LevelEditor::Paint(MapCell cell)
{
    for (const MapCell written : PaintCell(Map(), cell, paintTile_)) {
        store_.Modified = true;
        window_.repaintArea(CellRect(written));
    }
    ShowStatusTile();
}

// The map cursor follows a click. Its frame is drawn over the map, so the cell
// it leaves is drawn again too (the rest of the map stays as it is).
void LevelEditor::MoveCursorTo(MapCell cell)
{
    if (cursorShown_ && !(cell == cursor_)) {
        window_.repaintArea(CellRect(cursor_));
        window_.repaintArea(CellRect(cell));
    }
    cursor_ = cell;
}

}  // namespace ozzle
