/*
 * Builds the level editor on first use and wires it to the window: its menu actions, canvas
 * painting, mouse and keys, and the callbacks it uses for dialogs, files, warnings and test games.
 * A test game runs through the shared test record. StartTest begins it and switches to the game;
 * BackFromTest ends it, returns to the editor and hands over any recorded solution.
 */
#include "app/editor_host.h"

#include "app/level_file_commands.h"
#include "app/main_menus.h"
#include "app/replays/replay_desk.h"
#include "app/screen/game_canvas.h"
#include "app/screen/screen.h"
#include "app/screen/view_options.h"
#include "app/window_dialogs.h"
#include "app/window_parts.h"
#include "editor/level_editor.h"
#include "world/tiles.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>

namespace ozzle {

EditorHost::EditorHost(WindowParts& parts, QStatusBar& statusBar, Window window)
    : parts_(parts), statusBar_(statusBar), window_(std::move(window))
{
}

EditorHost::~EditorHost() = default;

LevelEditor& EditorHost::editor()
{
    if (editor_) return *editor_;
    WindowParts& p = parts_;
    // The tile pictures are loaded before the editor is made with the same tile look.
    p.screen->LoadGamePictures(p.viewOptions->tileLook());
    EditorItems items;
    // Levels 1..kLevelCount map to consecutive menu items from EditLevelA; level 3, for example,
    // gets EditLevelA + 2. The tools likewise follow Pencil.
    for (int n = 1; n <= kLevelCount; ++n)
        items.levels[static_cast<std::size_t>(n - 1)] =
            &p.menus->action(static_cast<Item>(static_cast<int>(Item::EditLevelA) + n - 1));
    for (int n = 0; n < kToolCount; ++n)
        items.tools[static_cast<std::size_t>(n)] = &p.menus->action(static_cast<Item>(static_cast<int>(Item::Pencil) + n));
    GameCanvas& canvas = p.screen->canvas();
    // Aggregate initialisation: the callbacks must stay in EditorWindow's member order.
    EditorWindow window{
        [&p](QWidget& dialog) { p.dialogs->Open(dialog); },
        [&p] { p.dialogs->Closed(false); },
        [&p] { return p.files->MayProceed(); },
        [&p] { p.files->ClearLevels(); },
        [&p] { return p.files->DisplayName(); },
        [&p](const QString& text) { p.prompter->Warning(text); },
        [&p] { return p.settings.ReadText(kRefusedEditPasswordValue); },
        window_.leaveForTitle,
        [this](int level) { StartTest(level); },
        window_.editing,
        [this](int level) { StartTest(level, std::nullopt, true); },
        [&p](const QString& text) { return p.prompter->Confirm(text, false) == Answer::Yes; },
        [&canvas](const QRect& area) { canvas.UpdateCanvas(area); },
        [this](int level, MapCell start) { StartTest(level, start); },
        [&p] { return p.prompter->OpenLevelFile(); },
        [&p](const QString& suggested) { return p.prompter->SavePictureFile(suggested); },
    };
    editor_ = std::make_unique<LevelEditor>(p.levelStore, p.solutions, canvas, statusBar_, p.screen->sprites(), items,
                                            std::move(window), p.viewOptions->tileLook());
    p.screen->SetEditorPainter([this](QPainter& painter) { editor_->Paint(painter); });
    canvas.SetMouseHandler([this, &p](QMouseEvent& event) {
        const QPoint at = event.position().toPoint();
        switch (event.type()) {
        case QEvent::MouseButtonPress: editor().MouseDown(at, event.button()); break;
        case QEvent::MouseMove: editor().MouseMove(at); break;
        case QEvent::MouseButtonRelease: editor().MouseUp(); break;
        // A double click reaches this handler with its own event type and goes to the high-score
        // replays, not to the editor.
        case QEvent::MouseButtonDblClick: p.replays->WatchHighScoreAt(at); break;  // on the title's table
        default: break;
        }
    });
    canvas.setMouseTracking(true);  // the status bar names the tile under the mouse
    canvas.SetKeyHandler([this](QKeyEvent& event) {
        // Keys reach the editor only while it shows; otherwise they fall through to the keyboard
        // sampler.
        return window_.editing() && editor_->KeyPress(event.key(), event.modifiers(), event.text());
    });
    return *editor_;
}

void EditorHost::Do(const std::function<void(LevelEditor&)>& command)
{
    if (window_.editing()) command(editor());
}

void EditorHost::StartTest(int level, std::optional<MapCell> from, bool record)
{
    // The test record is set before the window switches to the game.
    parts_.test.Begin(level, from, record);
    window_.startGame(level);
}

void EditorHost::BackFromTest()
{
    const int level = parts_.test.Level();
    // The level is read before End closes the test.
    const std::optional<std::string> solution = parts_.test.End();
    window_.showEditor();
    // The editor is restored before the solution is offered, which happens only when End returned
    // one.
    editor().ReturnFromTest();
    if (solution) editor_->OfferSolution(level, *solution);
}

}  // namespace ozzle
