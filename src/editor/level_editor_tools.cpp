// The editor's drawing tools, the selection with its clipboard, the keyboard
// (map cursor, painting, the palette), the level checks and the solutions.
#include "level_editor.h"

#include "editor/check_level_dialog.h"
#include "editor/clip_text.h"
#include "editor/editor_layout.h"
#include "editor/editor_status.h"
#include "editor/map_painting.h"
#include "editor/palette.h"
#include "editor/solution_checks.h"
#include "widgets/world_texts.h"
#include "world/level_checks.h"
#include "world/tiles.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <algorithm>

namespace ozzle {
namespace {

// The codes the palette offers, in its order: its 60 cells but the open
// door's, which gives empty ground (chosen at its own cell).
std::vector<int> PaletteCodes()
{
    std::vector<int> codes;
    for (int code = 0; code < editor_layout::kPaletteColumns * editor_layout::kPaletteRows; ++code)
        if (code != tcDoorOpen) codes.push_back(code);
    return codes;
}

// A fill with the start or the door chosen places it at the cell clicked.
std::vector<MapCell> FillCells(const LevelMap& map, MapCell at, int code)
{
    return IsPlacedOnce(code) ? std::vector<MapCell>{at} : FloodCells(map, at);
}

CellArea CellAreaOf(MapCell cell)
{
    return {cell.column, cell.row, cell.column, cell.row};
}

// The block at `to` with the size of `area`, clipped to the map.
CellArea AreaAt(const CellArea& area, MapCell to)
{
    return {std::max(to.column, 0), std::max(to.row, 0), std::min(to.column + area.columns() - 1, kMapColumns - 1),
            std::min(to.row + area.rows() - 1, kMapRows - 1)};
}

}  // namespace

// --- Tools and the selection ------------------------------------------------------

void LevelEditor::ChooseTool(EditorTool tool)
{
    tool_ = tool;
    dragging_ = shaping_ = movingSelection_ = false;
    for (int n = 0; n < kToolCount; ++n) items_.tools[static_cast<std::size_t>(n)]->setChecked(n == static_cast<int>(tool));
    canvas_.update();
}

void LevelEditor::Act(const std::function<std::vector<MapCell>(LevelMap&)>& change)
{
    EditState before = State();
    if (change(Map()).empty()) return;
    history_.Record(std::move(before));
    store_.Modified = true;
    canvas_.update();
    ShowStatusTile();
    checks_->Recheck(store_.Levels, editLevel_);
}

void LevelEditor::SetSelection(std::optional<CellArea> area)
{
    selection_ = area;
    canvas_.update();
}

void LevelEditor::ToolMouseDown(MapCell cell, Qt::MouseButton button)
{
    paintTile_ = button == Qt::RightButton ? int(tcEmpty) : selectedTile_;
    pressedAt_ = mouseAt_ = cell;
    switch (tool_) {
    case EditorTool::Fill: Act([&](LevelMap& map) { return PaintCells(map, FillCells(map, cell, paintTile_), paintTile_); }); break;
    case EditorTool::Select:
        if (selection_ && selection_->Contains(cell) && button == Qt::LeftButton) {
            movingSelection_ = true;
        } else {
            shaping_ = true;
            selectionAnchor_ = cell;
            SetSelection(CellAreaOf(cell));
        }
        break;
    default: shaping_ = true; canvas_.update(); break;
    }
}

// A line or a rectangle is painted when the button comes up; a selection
// dragged by its inside moves.
void LevelEditor::ToolMouseUp()
{
    if (movingSelection_) {
        movingSelection_ = false;
        MoveSelection(mouseAt_.column - pressedAt_.column, mouseAt_.row - pressedAt_.row);
        return;
    }
    if (!shaping_) return;
    shaping_ = false;
    const MapCell from = pressedAt_, to = mouseAt_;
    switch (tool_) {
    case EditorTool::Line: Act([&](LevelMap& map) { return PaintCells(map, LineCells(from, to), paintTile_); }); break;
    case EditorTool::Rectangle:
    case EditorTool::FilledRectangle: {
        const bool filled = tool_ == EditorTool::FilledRectangle;
        Act([&](LevelMap& map) { return PaintCells(map, RectangleCells(AreaBetween(from, to), filled), paintTile_); });
        break;
    }
    default: break;
    }
    canvas_.update();
}

EditorOverlay LevelEditor::Overlay() const
{
    EditorOverlay overlay;
    if (cursorShown_) overlay.cursor = cursor_;
    overlay.selection = selection_;
    if (shaping_ && tool_ == EditorTool::Line) overlay.preview = LineCells(pressedAt_, mouseAt_);
    if (shaping_ && (tool_ == EditorTool::Rectangle || tool_ == EditorTool::FilledRectangle))
        overlay.preview = RectangleCells(AreaBetween(pressedAt_, mouseAt_), tool_ == EditorTool::FilledRectangle);
    if (movingSelection_ && selection_)
        overlay.selection = AreaAt(*selection_, {selection_->left + mouseAt_.column - pressedAt_.column,
                                                 selection_->top + mouseAt_.row - pressedAt_.row});
    return overlay;
}

// The selection's contents move by (dx, dy), as far as the map allows.
void LevelEditor::MoveSelection(int dx, int dy)
{
    if (!selection_) return;
    const CellArea area = *selection_;
    dx = std::clamp(dx, -area.left, kMapColumns - 1 - area.right);
    dy = std::clamp(dy, -area.top, kMapRows - 1 - area.bottom);
    if (dx == 0 && dy == 0) return;
    const MapCell to{area.left + dx, area.top + dy};
    Act([&](LevelMap& map) {
        const CellArea moved = MoveArea(map, area, to);
        std::vector<MapCell> written = RectangleCells(area, true);
        const std::vector<MapCell> now = RectangleCells(moved, true);
        written.insert(written.end(), now.begin(), now.end());
        return written;
    });
    selectionAnchor_ = {selectionAnchor_.column + dx, selectionAnchor_.row + dy};
    cursor_ = {std::clamp(cursor_.column + dx, 0, kMapColumns - 1), std::clamp(cursor_.row + dy, 0, kMapRows - 1)};
    SetSelection(AreaAt(area, to));
}

namespace {

// The cells go on the system clipboard twice: as text any program can take,
// and in the editor's own form, which keeps what a cut takes along.
void PutOnClipboard(const Clip& own, const Clip& everyCell, int level)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(ClipText(everyCell, level)));
    data->setData(QString::fromLatin1(kClipMimeType), QByteArray::fromStdString(ClipData(own)));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

// Without a selection, Copy and Cut take the cursor's cell.
void LevelEditor::Copy()
{
    const CellArea area = selection_.value_or(CellAreaOf(cursor_));
    PutOnClipboard(CopyArea(Map(), area, false), CopyArea(Map(), area, true), editLevel_);
    status_->ShowHint(tr("Copied; the hero's start and the exit door are never copied."));
}

void LevelEditor::Cut()
{
    const CellArea area = selection_.value_or(CellAreaOf(cursor_));
    const Clip cut = CopyArea(Map(), area, true);
    PutOnClipboard(cut, cut, editLevel_);
    Act([&](LevelMap& map) { return ClearArea(map, area); });
}

// The editor's own form when the clipboard has it, else its text. A text that
// is no block of cells changes nothing and says where it goes wrong.
void LevelEditor::Paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    if (const std::optional<Clip> own = ParseClipData(data->data(QString::fromLatin1(kClipMimeType)).toStdString()))
        return PasteClip(*own);
    if (!data->hasText()) {
        status_->ShowHint(tr("The clipboard holds no cells to paste."));
        return;
    }
    const ParsedClipText parsed = ParseClipText(data->text().toStdString());
    if (!parsed.clip) {
        const ClipTextError& error = parsed.error;
        const QString what = QString::fromStdString(error.what);
        window_.warning(error.column > 0
                            ? tr("Nothing was pasted: the clipboard's text is not a block of garden cells.\n\n"
                                 "Line %1, column %2: %3.")
                                  .arg(error.line)
                                  .arg(error.column)
                                  .arg(what)
                            : tr("Nothing was pasted: the clipboard's text is not a block of garden cells.\n\n"
                                 "Line %1: %2.")
                                  .arg(error.line)
                                  .arg(what));
        return;
    }
    PasteClip(*parsed.clip);
}

void LevelEditor::PasteClip(const Clip& clip)
{
    const MapCell at = cursor_;
    Act([&](LevelMap& map) { return ::ozzle::PasteClip(map, clip, at); });
    const CellArea pasted = AreaAt({0, 0, clip.columns - 1, clip.rows - 1}, at);
    selectionAnchor_ = at;
    SetSelection(pasted);
}

void LevelEditor::Flip(bool horizontally)
{
    if (!selection_) {
        status_->ShowHint(tr("Select the cells to flip first."));
        return;
    }
    const CellArea area = *selection_;
    Act([&](LevelMap& map) {
        const LevelMap before = map;
        FlipArea(map, area, horizontally);
        return map == before ? std::vector<MapCell>{} : RectangleCells(area, true);
    });
}

// --- The keyboard -------------------------------------------------------------

bool LevelEditor::KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!Editing() || (modifiers & Qt::AltModifier)) return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    const auto arrow = [&](int dx, int dy) {
        if (control)
            MoveSelection(dx, dy);
        else
            MoveCursor(dx, dy, shift);
        return true;
    };
    switch (key) {
    case Qt::Key_Left: return arrow(-1, 0);
    case Qt::Key_Right: return arrow(1, 0);
    case Qt::Key_Up: return arrow(0, -1);
    case Qt::Key_Down: return arrow(0, 1);
    case Qt::Key_Home: MoveCursor(-kMapColumns, 0, shift); return true;
    case Qt::Key_End: MoveCursor(kMapColumns, 0, shift); return true;
    case Qt::Key_Space: KeyPaint(selectedTile_); return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: KeyPaint(tcEmpty); return true;
    case Qt::Key_PageUp:
    case Qt::Key_Comma: StepPalette(-1); return true;
    case Qt::Key_PageDown:
    case Qt::Key_Period: StepPalette(1); return true;
    case Qt::Key_Escape: SetSelection(std::nullopt); return true;
    default: break;
    }
    if (!control && text.size() == 1 && text.at(0).isLetter()) {
        JumpPalette(text.at(0));
        return true;
    }
    return false;
}

void LevelEditor::MoveCursor(int dx, int dy, bool extend)
{
    if (extend && !selection_) selectionAnchor_ = cursor_;
    cursorShown_ = true;
    cursor_ = {std::clamp(cursor_.column + dx, 0, kMapColumns - 1), std::clamp(cursor_.row + dy, 0, kMapRows - 1)};
    SetSelection(extend ? std::optional(AreaBetween(selectionAnchor_, cursor_)) : std::nullopt);
    ShowCursorTile();
}

// Space and Delete use the tool: the pencil and the selection paint the cursor's
// cell, or the whole selection; a line runs from where the selection began to
// the cursor; a rectangle is the selection's outline or block; a fill floods
// from the cursor.
void LevelEditor::KeyPaint(int code)
{
    cursorShown_ = true;
    pointer_.reset();  // the status bar names the cursor's cell
    const MapCell at = cursor_;
    const CellArea area = selection_.value_or(CellAreaOf(at));
    std::vector<MapCell> cells;
    switch (tool_) {
    case EditorTool::Line: cells = LineCells(selection_ ? selectionAnchor_ : at, at); break;
    case EditorTool::Rectangle: cells = RectangleCells(area, false); break;
    case EditorTool::Fill: cells = FillCells(Map(), at, code); break;
    default: cells = RectangleCells(area, true); break;
    }
    Act([&](LevelMap& map) { return PaintCells(map, cells, code); });
    canvas_.update();
}

void LevelEditor::StepPalette(int step)
{
    const std::vector<int> codes = PaletteCodes();
    const auto at = std::find(codes.begin(), codes.end(), selectedTile_);
    const int count = static_cast<int>(codes.size());
    const int index = at == codes.end() ? 0 : static_cast<int>(at - codes.begin());
    const int code = codes[static_cast<std::size_t>(((index + step) % count + count) % count)];
    SelectTile(code, HighlightOf(code));
}

// The next tile after the chosen one whose name starts with the letter.
void LevelEditor::JumpPalette(QChar letter)
{
    const std::vector<int> codes = PaletteCodes();
    const auto at = std::find(codes.begin(), codes.end(), selectedTile_);
    const std::size_t start = at == codes.end() ? 0 : static_cast<std::size_t>(at - codes.begin());
    for (std::size_t i = 1; i <= codes.size(); ++i) {
        const int code = codes[(start + i) % codes.size()];
        if (ShownTileLabel(code).front().toUpper() == letter.toUpper()) {
            SelectTile(code, HighlightOf(code));
            return;
        }
    }
}

// --- What the status bar and the tooltips tell -----------------------------------

void LevelEditor::ShowUnderMouse(QPoint client)
{
    if (editor_layout::kPalettePanel.contains(client)) {
        const std::optional<PaletteChoice> choice = PaletteChoiceAt(client - editor_layout::kPalettePanel.topLeft());
        canvas_.setToolTip(choice ? ShownTileLabel(choice->code) : QString());
        if (choice) status_->ShowTile(choice->code, std::nullopt);
        return;
    }
    canvas_.setToolTip(QString());
    if (const std::optional<MapCell> cell = MapCellAt(client)) status_->ShowTile(Map().at(cell->column, cell->row), *cell);
}

void LevelEditor::ShowCursorTile()
{
    pointer_.reset();
    status_->ShowTile(Map().at(cursor_.column, cursor_.row), cursor_);
    canvas_.update();
}

void LevelEditor::ShowStatusTile()
{
    if (pointer_)
        ShowUnderMouse(*pointer_);
    else if (cursorShown_)
        status_->ShowTile(Map().at(cursor_.column, cursor_.row), cursor_);
}

// --- The level checks -------------------------------------------------------------

void LevelEditor::CheckLevel()
{
    if (!Editing()) return;
    checkLevelDialog_->Fill(editLevel_, ::ozzle::CheckLevel(store_.Levels.Level(editLevel_)));
    window_.openDialog(*checkLevelDialog_);
}

void LevelEditor::GoToFinding(std::optional<MapCell> cell)
{
    window_.dialogClosed();
    if (!cell) return;
    cursor_ = *cell;
    cursorShown_ = true;
    SetSelection(std::nullopt);
    ShowCursorTile();
}

}  // namespace ozzle
