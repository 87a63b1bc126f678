// The main window's part of the level editor: it makes the editor, hands it
// the menu commands and the mouse, and does what the editor asks of the
// window (dialogs, the file commands, the title screen, a test game).
#include "app/main_window.h"

#include "app/game_canvas.h"
#include "app/settings_store.h"
#include "app/status_panel.h"
#include "editor/level_editor.h"

#include <QAction>
#include <QMouseEvent>

#include <map>

namespace ozzle {

void MainWindow::CreateEditor()
{
    std::array<QAction*, kLevelCount> levelItems{};
    for (int n = 1; n <= kLevelCount; ++n)
        levelItems[static_cast<std::size_t>(n - 1)] =
            &menus_->action(static_cast<Item>(static_cast<int>(Item::EditLevelA) + n - 1));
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
    };
    editor_ = std::make_unique<LevelEditor>(levelStore_, *canvas_, sprites_, levelItems, std::move(window));
    canvas_->SetMouseHandler([this](QMouseEvent& event) { EditorMouse(event); });
}

void MainWindow::EditorMenu(Item item)
{
    static const std::map<Item, void (LevelEditor::*)()> kCommands = {
        {Item::NewLevelSet, &LevelEditor::NewLevelSet},
        {Item::LevelSettings, &LevelEditor::LevelSettings},
        {Item::ExchangeLevels, &LevelEditor::ExchangeLevels},
        {Item::ClearLevel, &LevelEditor::ClearLevel},
        {Item::Undo, &LevelEditor::Undo},
        {Item::Redo, &LevelEditor::Redo},
        {Item::TestLevel, &LevelEditor::TestLevel},
    };
    const int level = static_cast<int>(item) - static_cast<int>(Item::EditLevelA) + 1;
    if (level >= 1 && level <= kLevelCount)
        editor_->ChooseLevel(level);
    else if (const auto command = kCommands.find(item); command != kCommands.end())
        (editor_.get()->*command->second)();
}

void MainWindow::EditorMouse(QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress: editor_->MouseDown(at, event.button()); break;
    case QEvent::MouseMove: editor_->MouseMove(at); break;
    case QEvent::MouseButtonRelease: editor_->MouseUp(); break;
    default: break;
    }
}

// Like Exit Editor, but the title's walk, the timer and the music stay as they are.
void MainWindow::LeaveEditorForTitle()
{
    SetMode(WindowMode::Title);
    panel_->HideAll();
    canvas_->update();
}

void MainWindow::StartTestGame(int level)
{
    testing_ = true;
    testLevel_ = level;
    startLevel_ = level;
    NewGame();
}

// The tested level is left once the game has moved on to the next one.
void MainWindow::EndTestWhenLevelLeft()
{
    if (game_.Playing() && game_.vars().LevelNo != testLevel_) game_.LeaveGame();
}

void MainWindow::BackToEditor()
{
    testing_ = false;
    SetMode(WindowMode::Edit);
    editor_->ReturnFromTest();
}

}  // namespace ozzle
