// The level editor, one of the main window's three modes: it shows one level
// of the set as a map of icons beside a palette, paints tiles with the mouse
// or the keyboard and the drawing tools, and runs the editor's level commands
// and dialogs, the level checks and the solutions' states, levels copied and
// moved within a file and between files, the hints and the statistics. The window owns it, calls
// it from its menu handlers, its paint and its mouse events, and does the
// window's part (menus, the title screen, the file commands, starting a test
// game) through the callbacks of EditorWindow.
#pragma once

#include "editor/edit_history.h"
#include "editor/editor_tool.h"
#include "editor/editor_view.h"
#include "editor/map_tools.h"
#include "world/level_store.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QPainter;
class QStatusBar;
class QWidget;

namespace ozzle {

class CheckLevelDialog;
class ClearLevelDialog;
class CopyLevelDialog;
class ExportPictureDialog;
class HintDialog;
class StatisticsDialog;
struct CopyLevelChoice;
class EditorStatus;
class SolutionChecks;
struct LevelSolutions;
class EditPasswordDialog;
class ExchangeDialog;
class LevelSettingsDialog;
class SpriteSheet;
struct MapCell;

struct EditorWindow {
    std::function<void(QWidget&)> openDialog;  // shown without waiting; the window is disabled
    std::function<void()> dialogClosed;        // the window is enabled again
    std::function<bool()> mayReplaceSet;       // the save question before the set is replaced
    std::function<void()> clearLevels;         // the blank, untitled set; Save disabled
    std::function<QString()> displayName;      // what the caption calls the current file
    std::function<void(const QString&)> warning;
    std::function<QString()> refusedEditPassword;
    std::function<void()> leaveForTitle;       // the title's menus (the edit password was not given)
    std::function<void(int level)> testLevel;  // a game at that level on the set in memory
    std::function<bool()> editing;             // the window shows the editor (not the title, not a game)
    std::function<void(int level)> recordSolution;  // the same, its ticks recorded
    std::function<bool(const QString&)> confirm;    // a Yes/No question
    // Repaints a rectangle of the 638 x 414 client area wherever the zoom
    // shows it on the screen (the canvas widget's own pixels are not the client's).
    std::function<void(const QRect&)> repaintArea;
    std::function<void(int level, MapCell start)> testFrom;  // a test game with the hero starting there
    std::function<std::optional<QString>()> chooseLevelFile;  // the open dialog: a full path, or nothing
    std::function<std::optional<QString>(const QString& suggested)> choosePictureFile;  // the save dialog for a PNG
};

// The menu items the editor keeps checked: "Level &A" … "Level &J" and the tools.
struct EditorItems {
    std::array<QAction*, kLevelCount> levels{};
    std::array<QAction*, kToolCount> tools{};
};

class LevelEditor {
    Q_DECLARE_TR_FUNCTIONS(ozzle::LevelEditor)

public:
    // `canvas` is the client area: the editor paints onto it and puts levelLetter
    // there. `statusBar` is the window's, shown while the editor is. `solutions`
    // are the set's (the window reads and writes them with the level file).
    LevelEditor(LevelStore& store, LevelSolutions& solutions, QWidget& canvas, QStatusBar& statusBar,
                const SpriteSheet& sprites, EditorItems items, EditorWindow window,
                pictures::TileLook look = pictures::TileLook::Main);
    ~LevelEditor();

    // --- Entering and leaving ------------------------------------------------
    void Enter();      // the window has put the editor's menus up
    void Leave();           // the window goes back to the title screen
    void ReturnFromTest();  // a test game has ended: the editor again, as it was

    // --- Drawing and the mouse ----------------------------------------------
    void Paint(QPainter& window) const;  // DrawEdit's picture; the window's paint calls it in mode Edit
    void DrawEdit();                     // the whole map again, and the level's letter
    // The icons, the palette and the chosen tile in the other look of the
    // tiles (the window has loaded the sprites in that look already).
    void ShowTileLook(pictures::TileLook look);
    void MouseDown(QPoint client, Qt::MouseButton button);
    void MouseMove(QPoint client);  // with or without a button held
    void MouseUp();
    // A key in the editor: the map cursor, painting, the palette. False when
    // the key is not the editor's.
    bool KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    // --- Menu commands -------------------------------------------------------
    void ChooseLevel(int n);  // "Level &A" … "Level &J"
    void ExchangeLevels();
    void ClearLevel();
    void LevelSettings();  // "&Level Settings"
    void NewLevelSet();
    void Undo();
    void Redo();
    void TestLevel();
    void TestFromCursor();  // the hero at the cell under the pointer, or else at the map cursor
    void RecordSolution();
    void CheckLevel();  // "&Check Level"
    void Statistics();  // "Level &Statistics"

    // --- Whole levels, across files (level_editor_levels.cpp) ----------------
    void CopyLevelTo();  // "C&opy Level To…"
    // Level `from` moves to place `to` of this file, the levels between close
    // up; the editor stays on the level it shows. One undo step.
    void MoveLevel(int from, int to);
    void EditHint();  // "Hi&nt…"
    void ExportPicture();  // "Export &Picture…"
    // --- The Tools menu ---------------------------------------------------------
    void ChooseTool(EditorTool tool);
    void Copy();
    void Cut();
    void Paste();  // at the map cursor
    void Flip(bool horizontally);

    // A recorded Test Level game has finished level n: the designer may keep it
    // as the level's solution (it is played again first).
    void OfferSolution(int n, const std::string& replay);

    // A level file was read over the set (or the read failed after the file
    // was found): nothing to undo; a protected set must be unlocked in the editor.
    void LevelsLoaded(const LoadReport& report);
    // The program is closing.
    void HideDialogs();

    // --- State ------------------------------------------------------------
    int EditLevel() const { return editLevel_; }
    int SelectedTile() const { return selectedTile_; }
    int PaintTile() const { return paintTile_; }
    bool Dragging() const { return dragging_; }
    const EditorView& view() const { return *view_; }
    ExchangeDialog& exchangeDialog() { return *exchangeDialog_; }
    ClearLevelDialog& clearLevelDialog() { return *clearLevelDialog_; }
    LevelSettingsDialog& levelSettingsDialog() { return *levelSettingsDialog_; }
    EditPasswordDialog& editPasswordDialog() { return *editPasswordDialog_; }
    const EditHistory& history() const { return history_; }
    EditorTool Tool() const { return tool_; }
    MapCell Cursor() const { return cursor_; }
    std::optional<CellArea> Selection() const { return selection_; }
    EditorStatus& status() { return *status_; }
    SolutionChecks& solutionChecks() { return *checks_; }
    CheckLevelDialog& checkLevelDialog() { return *checkLevelDialog_; }
    CopyLevelDialog& copyLevelDialog() { return *copyLevelDialog_; }
    HintDialog& hintDialog() { return *hintDialog_; }
    StatisticsDialog& statisticsDialog() { return *statisticsDialog_; }
    ExportPictureDialog& exportPictureDialog() { return *exportPictureDialog_; }

private:
    void CreateDialogs();
    bool Editing() const;
    LevelMap& Map();
    void ClearCheck();
    void ShowLevel(int n);
    void SelectTile(int code, QPoint highlight);
    void PaletteMouseDown(QPoint at);
    void MapMouseDown(QPoint client, Qt::MouseButton button);
    void Paint(MapCell cell);
    // The drawing tools (level_editor_tools.cpp).
    void ToolMouseDown(MapCell cell, Qt::MouseButton button);
    void ToolMouseUp();
    // One tool action: `change` writes the map and returns the cells written.
    // When it wrote any, it is one undo step, and the level is checked again.
    void Act(const std::function<std::vector<MapCell>(LevelMap&)>& change);
    void MoveCursor(int dx, int dy, bool extend);
    void MoveSelection(int dx, int dy);
    void KeyPaint(int code);  // Space and Delete
    void StepPalette(int step);
    void JumpPalette(QChar letter);
    void ShowUnderMouse(QPoint client);
    void ShowCursorTile();
    // The status bar names what is there now: under the mouse, or at the
    // cursor when the keyboard moved it last.
    void ShowStatusTile();
    void MoveCursorTo(MapCell cell);
    void GoToFinding(std::optional<MapCell> cell);
    void SetSelection(std::optional<CellArea> area);
    EditorOverlay Overlay() const;
    void SolutionsReplaced();  // another set, or solutions changed: check them all again
    void AskEditPassword();
    // Before a step that changes the set: it can be undone.
    void Record();
    void Changed();  // the set has changed: Modified, the whole map again, its solutions checked again
    // The set with its solutions and hints, as a step keeps it.
    EditState State() const;
    void Restore(const LevelsAndSolutions& state);
    // Undo and redo: a step that wrote another level file writes it back.
    void StepHistory(bool undo);
    // Paste: the cells on the system clipboard, in the editor's own form or as text.
    void PasteClip(const Clip& clip);

    // The dialogs' answers.
    void ExchangeWith(int other);
    void ClearCurrentLevel();
    void StoreLevelSettings();
    void CheckEditPassword(const QString& typed);
    void NewInsteadOfLocked();
    void LeaveLocked();
    void CreateLevelDialogs();  // level_editor_levels.cpp
    void CopyLevelChosen(const CopyLevelChoice& choice);
    void CopyWithinFile(const CopyLevelChoice& choice);
    void CopyToOtherFile(const CopyLevelChoice& choice);
    void BrowseOtherFile();
    void StoreHint(const QString& hint);
    void ExportPictureAt(int cellPixels);

    LevelStore& store_;
    LevelSolutions& solutions_;
    QWidget& canvas_;
    EditorItems items_;
    EditorWindow window_;
    std::unique_ptr<EditorStatus> status_;
    std::unique_ptr<SolutionChecks> checks_;
    std::unique_ptr<CheckLevelDialog> checkLevelDialog_;
    std::unique_ptr<EditorView> view_;
    std::unique_ptr<LevelSettingsDialog> levelSettingsDialog_;
    std::unique_ptr<EditPasswordDialog> editPasswordDialog_;
    std::unique_ptr<ExchangeDialog> exchangeDialog_;
    std::unique_ptr<ClearLevelDialog> clearLevelDialog_;
    std::unique_ptr<CopyLevelDialog> copyLevelDialog_;
    std::unique_ptr<HintDialog> hintDialog_;
    std::unique_ptr<StatisticsDialog> statisticsDialog_;
    std::unique_ptr<ExportPictureDialog> exportPictureDialog_;
    EditHistory history_;

    int editLevel_ = 1;
    int selectedTile_ = 0;
    int paintTile_ = 0;
    bool dragging_ = false;

    EditorTool tool_ = EditorTool::Pencil;
    MapCell cursor_{};
    bool cursorShown_ = false;  // once the keyboard has moved it, or a finding put it somewhere
    std::optional<CellArea> selection_;
    MapCell selectionAnchor_{};
    std::optional<MapCell> hoverCell_;  // the map cell under the pointer, if it is over the map
    std::optional<OtherFileState> otherFile_;  // the other level file chosen in Copy Level To, as read
    bool shaping_ = false;  // a line, a rectangle or a selection is being dragged out
    bool movingSelection_ = false;
    MapCell pressedAt_{};
    MapCell mouseAt_{};
    std::optional<QPoint> pointer_;  // where the mouse is, unless the keyboard has moved the cursor since
    bool solutionsUnchecked_ = true;
};

}  // namespace ozzle
