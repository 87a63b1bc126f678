// The main window's part of the level editor: it makes the editor, hands it
// the menu commands and the mouse, and does what the editor asks of the
// window (dialogs, the file commands, the title screen, a test game).
#include "app/main_window.h"

#include "app/screen/game_canvas.h"
#include "app/levels/progress_desk.h"
#include "app/replays/replay_desk.h"
#include "app/screen/screen.h"
#include "app/settings/settings_store.h"
#include "app/screen/status_panel.h"
#include "app/screen/view_options.h"
#include "editor/level_editor.h"
#include "world/tiles.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>

#include <map>

namespace ozzle {

void MainWindow::CreateEditor()
{
    // A second call keeps the existing editor, so the handlers below are installed only once.
    if (editor_) return;
    LoadGamePictures();
    EditorItems items;
    // Level items are found by their offset from EditLevelA: n = 3 gives EditLevelA + 2, stored at
    // index 2. This needs the level items to be consecutive in Item, as EditorMenu assumes when it
    // maps back.
    for (int n = 1; n <= kLevelCount; ++n)
        items.levels[static_cast<std::size_t>(n - 1)] =
            &menus_->action(static_cast<Item>(static_cast<int>(Item::EditLevelA) + n - 1));
    // Tools are found the same way from Pencil: n = 0 is Pencil itself, at index 0.
    for (int n = 0; n < kToolCount; ++n)
        items.tools[static_cast<std::size_t>(n)] = &menus_->action(static_cast<Item>(static_cast<int>(Item::Pencil) + n));
    // The editor calls back into the window through these. Each captures this. There are three
    // ways to start a test game: from the level's start, recording a solution (record = true), or
    // from a given cell.
    EditorWindow window{
        [this](QWidget& dialog) { OpenDialog(dialog); },
        [this] { DialogClosed(false); },
        [this] { return files_->MayProceed(); },
        [this] { files_->ClearLevels(); },
        [this] { return files_->DisplayName(); },
        [this](const QString& text) { prompter_->Warning(text); },
        [this] { return settings_.ReadText(kRefusedEditPasswordValue); },
        [this] { LeaveEditorForTitle(); },
        [this](int level) { StartTestGame(level); },
        [this] { return mode_ == WindowMode::Edit; },
        [this](int level) { StartTestGame(level, std::nullopt, true); },
        [this](const QString& text) { return prompter_->Confirm(text, false) == Answer::Yes; },
        [this](const QRect& area) { canvas_->UpdateCanvas(area); },
        [this](int level, MapCell start) { StartTestGame(level, start); },
        [this] { return prompter_->OpenLevelFile(); },
        [this](const QString& suggested) { return prompter_->SavePictureFile(suggested); },
    };
    editor_ = std::make_unique<LevelEditor>(levelStore_, solutions_, *canvas_, *statusBar(), screen_->sprites(), items, std::move(window),
                                           viewOptions_->tileLook());
    // The painter dereferences editor_, so it is installed only after editor_ has been made.
    screen_->SetEditorPainter([this](QPainter& painter) { editor_->Paint(painter); });
    canvas_->SetMouseHandler([this](QMouseEvent& event) { EditorMouse(event); });
    // Without tracking, MouseMove events arrive only while a button is held.
    canvas_->setMouseTracking(true);  // the status bar names the tile under the mouse
    // The handler returns true when it used the key. Masking out KeypadModifier lets the keypad's
    // Enter count as an unmodified press. In any mode other than Title or Edit, every key is
    // passed on.
    canvas_->SetKeyHandler([this](QKeyEvent& event) {
        // On the title, Enter chooses a level.
        if (mode_ == WindowMode::Title && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
            (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            levels_->ChooseLevel();
            return true;
        }
        return mode_ == WindowMode::Edit && editor_->KeyPress(event.key(), event.modifiers(), event.text());
    });
}

void MainWindow::EditorMenu(Item item)
{
    // The map is built on the first call. An item found neither in a range below nor in this table
    // is ignored.
    static const std::map<Item, void (LevelEditor::*)()> kCommands = {
        {Item::NewLevelSet, &LevelEditor::NewLevelSet},
        {Item::LevelSettings, &LevelEditor::LevelSettings},
        {Item::ExchangeLevels, &LevelEditor::ExchangeLevels},
        {Item::ClearLevel, &LevelEditor::ClearLevel},
        {Item::Undo, &LevelEditor::Undo},
        {Item::Redo, &LevelEditor::Redo},
        {Item::TestLevel, &LevelEditor::TestLevel},
        {Item::TestFromCursor, &LevelEditor::TestFromCursor},
        {Item::Statistics, &LevelEditor::Statistics},
        {Item::CopyLevelTo, &LevelEditor::CopyLevelTo},
        {Item::LevelHint, &LevelEditor::EditHint},
        {Item::ExportPicture, &LevelEditor::ExportPicture},
        {Item::RecordSolution, &LevelEditor::RecordSolution},
        {Item::CheckLevel, &LevelEditor::CheckLevel},
        {Item::Copy, &LevelEditor::Copy},
        {Item::Cut, &LevelEditor::Cut},
        {Item::Paste, &LevelEditor::Paste},
    };
    // Both offsets are worked out for every item, and only one that lands in its range is used.
    // For example, EditLevelA + 4 gives level 5.
    const int level = static_cast<int>(item) - static_cast<int>(Item::EditLevelA) + 1;
    const int tool = static_cast<int>(item) - static_cast<int>(Item::Pencil);
    // Outside Edit mode every editor item does nothing, including level and tool choices.
    if (mode_ != WindowMode::Edit) return;
    if (level >= 1 && level <= kLevelCount)
        editor().ChooseLevel(level);
    else if (tool >= 0 && tool < kToolCount)
        editor().ChooseTool(static_cast<EditorTool>(tool));
    else if (item == Item::FlipHorizontally || item == Item::FlipVertically)
        editor().Flip(item == Item::FlipHorizontally);
    else if (const auto command = kCommands.find(item); command != kCommands.end())
        (editor().*command->second)();
}

void MainWindow::EditorMouse(QMouseEvent& event)
{
    // A press passes its button, a release passes none, and a double click goes to the replays'
    // high score table instead of the editor.
    const QPoint at = event.position().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress: editor().MouseDown(at, event.button()); break;
    case QEvent::MouseMove: editor().MouseMove(at); break;
    case QEvent::MouseButtonRelease: editor().MouseUp(); break;
    case QEvent::MouseButtonDblClick: replays_->WatchHighScoreAt(at); break;  // on the title's table
    default: break;
    }
}

// Like Exit Editor, but the title's walk, the timer and the music stay as they are.
void MainWindow::LeaveEditorForTitle()
{
    // Only the mode, the status panel and a repaint change here.
    SetMode(WindowMode::Title);
    screen_->panel().HideAll();
    canvas_->update();
}

void MainWindow::StartTestGame(int level, std::optional<MapCell> from, bool record)
{
    // The test is begun and startLevel_ is set before NewGame is called, so both are in place when
    // the game starts.
    test_.Begin(level, from, record);
    startLevel_ = level;
    NewGame();
}

void MainWindow::BackToEditor()
{
    // The level is read before End is called. A solution returned by End is offered only after
    // Edit mode is set and ReturnFromTest has run.
    const int level = test_.Level();
    const std::optional<std::string> solution = test_.End();
    SetMode(WindowMode::Edit);
    editor().ReturnFromTest();
    if (solution) editor_->OfferSolution(level, *solution);
}

}  // namespace ozzle
