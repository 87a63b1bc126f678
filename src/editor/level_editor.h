// The level editor, one of the main window's three modes: it shows one level
// of the set as a map of icons beside a palette, paints tiles with the mouse,
// and runs the editor's level commands and dialogs. The window owns it, calls
// it from its menu handlers, its paint and its mouse events, and does the
// window's part (menus, the title screen, the file commands, starting a test
// game) through the callbacks of EditorWindow.
#pragma once

#include "editor/edit_history.h"
#include "editor/editor_view.h"
#include "world/level_store.h"

#include <QPoint>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QPainter;
class QWidget;

namespace ozzle {

class ClearLevelDialog;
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
};

class LevelEditor {
public:
    // `canvas` is the client area: the editor paints onto it and puts levelLetter
    // there. `levelItems` are "Level &A" … "Level &J" of the Level menu.
    LevelEditor(LevelStore& store, QWidget& canvas, const SpriteSheet& sprites,
                std::array<QAction*, kLevelCount> levelItems, EditorWindow window);
    ~LevelEditor();

    // --- Entering and leaving ------------------------------------------------
    void Enter();      // the window has put the editor's menus up
    void Leave();           // the window goes back to the title screen
    void ReturnFromTest();  // a test game has ended: the editor again, as it was

    // --- Drawing and the mouse ----------------------------------------------
    void Paint(QPainter& window) const;  // DrawEdit's picture; the window's paint calls it in mode Edit
    void DrawEdit();                     // the whole map again, and the level's letter
    void MouseDown(QPoint client, Qt::MouseButton button);
    void MouseMove(QPoint client);
    void MouseUp();

    // --- Menu commands -------------------------------------------------------
    void ChooseLevel(int n);  // "Level &A" … "Level &J"
    void ExchangeLevels();
    void ClearLevel();
    void LevelSettings();  // "&Level Settings"
    void NewLevelSet();
    void Undo();
    void Redo();
    void TestLevel();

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
    void AskEditPassword();
    // Before a step that changes the set: it can be undone.
    void Record();
    void Changed();  // the set has changed: Modified, and the whole map again

    // The dialogs' answers.
    void ExchangeWith(int other);
    void ClearCurrentLevel();
    void StoreLevelSettings();
    void CheckEditPassword(const QString& typed);
    void NewInsteadOfLocked();
    void LeaveLocked();

    LevelStore& store_;
    QWidget& canvas_;
    std::array<QAction*, kLevelCount> levelItems_;
    EditorWindow window_;
    std::unique_ptr<EditorView> view_;
    std::unique_ptr<LevelSettingsDialog> levelSettingsDialog_;
    std::unique_ptr<EditPasswordDialog> editPasswordDialog_;
    std::unique_ptr<ExchangeDialog> exchangeDialog_;
    std::unique_ptr<ClearLevelDialog> clearLevelDialog_;
    EditHistory history_;

    int editLevel_ = 1;
    int selectedTile_ = 0;
    int paintTile_ = 0;
    bool dragging_ = false;
};

}  // namespace ozzle
