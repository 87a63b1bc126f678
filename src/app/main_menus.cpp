#include "app/main_menus.h"

#include "app/editor_host.h"
#include "app/level_file_commands.h"
#include "app/main_window.h"
#include "app/replays/replay_desk.h"
#include "app/screen/view_options.h"
#include "app/window_dialogs.h"
#include "app/window_parts.h"
#include "audio/game_audio.h"
#include "editor/level_editor.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace ozzle {
namespace {

struct MenuRow {
    MenuName name;
    const char* caption;
    WindowMode shownIn;
    bool everyMode;
};

// The bar, left to right.
constexpr std::array<MenuRow, 9> kMenus = {{
    {MenuName::TitleGame, "&Game", WindowMode::Title, false},
    {MenuName::EditorFile, "&File", WindowMode::Edit, false},
    {MenuName::EditorLevel, "&Level", WindowMode::Edit, false},
    {MenuName::EditorOptions, "&Options", WindowMode::Edit, false},
    {MenuName::EditorTools, "&Tools", WindowMode::Edit, false},
    {MenuName::PlayingGame, "&Game", WindowMode::Game, false},
    {MenuName::TitleLevels, "&Levels", WindowMode::Title, false},
    {MenuName::View, "&View", WindowMode::Title, true},
    {MenuName::Help, "&Help", WindowMode::Title, true},
}};

enum Flags : unsigned {
    kNone = 0,
    kCheckable = 1,
    kChecked = 2,
    kDisabled = 4,
    kSeparatorBefore = 8,
    kOneOf = 16,             // checkable, one of the menu's items so marked, drawn as a choice of one
    kOnlyWatching = 32,      // shown only while a replay is watched
    kHiddenWatching = 64,    // hidden while a replay is watched
    kDisabledWatching = 128  // disabled while a replay is watched
};

// What an item does: a command of the part that owns it, found when chosen
// (the editor and the dialogs are made only when first needed).
using Command = void (*)(MainWindow&);

struct ItemRow {
    MenuName menu;
    Item item;
    const char* caption;
    const char* shortcut;  // several separated by "; "
    unsigned flags;
    Command command;
};

WindowParts& P(MainWindow& window)
{
    return window.Parts();
}

template <void (LevelEditor::*command)()>
void Edit(MainWindow& window)
{
    P(window).editor->Do([](LevelEditor& editor) { (editor.*command)(); });
}

template <int level>
void EditLevel(MainWindow& window)
{
    P(window).editor->Do([](LevelEditor& editor) { editor.ChooseLevel(level); });
}

template <EditorTool tool>
void Tool(MainWindow& window)
{
    P(window).editor->Do([](LevelEditor& editor) { editor.ChooseTool(tool); });
}

template <bool horizontally>
void Flip(MainWindow& window)
{
    P(window).editor->Do([](LevelEditor& editor) { editor.Flip(horizontally); });
}

template <int zoom>
void Zoom(MainWindow& window)
{
    P(window).viewOptions->ChooseZoom(zoom);
}

void OpenFile(MainWindow& window)
{
    P(window).files->OpenFile();
}

void ChangeSpeed(MainWindow& window)
{
    P(window).dialogs->ChangeSpeed();
}

void ExitGame(MainWindow& window)
{
    window.ExitGame();
}

void SaveReplayAs(MainWindow& window)
{
    P(window).replays->SaveReplayAs();
}

constexpr ItemRow kItems[] = {
    {MenuName::TitleGame, Item::NewGame, "&New", "", kNone, [](MainWindow& w) { w.NewGame(); }},
    {MenuName::TitleGame, Item::LevelPassword, "&Password", "", kNone, [](MainWindow& w) { w.AskLevelPassword(); }},
    {MenuName::TitleGame, Item::WatchLastGame, "&Watch Last Game", "", kSeparatorBefore,
     [](MainWindow& w) { P(w).replays->WatchLastGame(); }},
    {MenuName::TitleGame, Item::OpenReplay, "Open &Replay\u2026", "", kNone, [](MainWindow& w) { P(w).replays->OpenReplay(); }},
    {MenuName::TitleGame, Item::TitleSaveReplayAs, "Save Replay &As\u2026", "", kNone, SaveReplayAs},
    {MenuName::TitleGame, Item::ClearHighScores, "&Clear High Scores", "", kSeparatorBefore,
     [](MainWindow& w) { w.ClearHighScores(); }},
    {MenuName::TitleGame, Item::TitleGameSpeed, "Game &Speed", "", kNone, ChangeSpeed},
    {MenuName::TitleGame, Item::Exit, "E&xit", "", kSeparatorBefore, [](MainWindow& w) { w.close(); }},

    {MenuName::EditorFile, Item::NewLevelSet, "&New", "", kNone, Edit<&LevelEditor::NewLevelSet>},
    {MenuName::EditorFile, Item::EditorOpen, "&Open", "", kNone, OpenFile},
    {MenuName::EditorFile, Item::Save, "&Save", "", kDisabled, [](MainWindow& w) { P(w).files->Save(); }},
    {MenuName::EditorFile, Item::SaveAs, "Save &As..", "", kNone, [](MainWindow& w) { P(w).files->SaveAs(); }},
    {MenuName::EditorFile, Item::ExportPicture, "Export &Picture\u2026", "", kSeparatorBefore,
     Edit<&LevelEditor::ExportPicture>},
    {MenuName::EditorFile, Item::ExitEditor, "E&xit Editor", "", kNone, ExitGame},

    {MenuName::EditorLevel, Item::EditLevelA, "Level &A", "", kCheckable | kChecked, EditLevel<1>},
    {MenuName::EditorLevel, Item::EditLevelB, "Level &B", "", kCheckable, EditLevel<2>},
    {MenuName::EditorLevel, Item::EditLevelC, "Level &C", "", kCheckable, EditLevel<3>},
    {MenuName::EditorLevel, Item::EditLevelD, "Level &D", "", kCheckable, EditLevel<4>},
    {MenuName::EditorLevel, Item::EditLevelE, "Level &E", "", kCheckable, EditLevel<5>},
    {MenuName::EditorLevel, Item::EditLevelF, "Level &F", "", kCheckable, EditLevel<6>},
    {MenuName::EditorLevel, Item::EditLevelG, "Level &G", "", kCheckable, EditLevel<7>},
    {MenuName::EditorLevel, Item::EditLevelH, "Level &H", "", kCheckable, EditLevel<8>},
    {MenuName::EditorLevel, Item::EditLevelI, "Level &I", "", kCheckable, EditLevel<9>},
    {MenuName::EditorLevel, Item::EditLevelJ, "Level &J", "", kCheckable, EditLevel<10>},
    // The letters A to J are the levels' mnemonics.
    {MenuName::EditorLevel, Item::CopyLevelTo, "C&opy Level To\u2026", "", kSeparatorBefore, Edit<&LevelEditor::CopyLevelTo>},
    {MenuName::EditorLevel, Item::LevelHint, "Hi&nt\u2026", "", kNone, Edit<&LevelEditor::EditHint>},

    {MenuName::EditorOptions, Item::LevelSettings, "&Level Settings", "", kNone, Edit<&LevelEditor::LevelSettings>},
    {MenuName::EditorOptions, Item::ExchangeLevels, "&Exchange Levels", "", kNone, Edit<&LevelEditor::ExchangeLevels>},
    {MenuName::EditorOptions, Item::ClearLevel, "&Clear Level", "", kNone, Edit<&LevelEditor::ClearLevel>},
    {MenuName::EditorOptions, Item::Undo, "&Undo", "Ctrl+Z", kSeparatorBefore, Edit<&LevelEditor::Undo>},
    {MenuName::EditorOptions, Item::Redo, "&Redo", "Ctrl+Y; Ctrl+Shift+Z", kNone, Edit<&LevelEditor::Redo>},
    {MenuName::EditorOptions, Item::TestLevel, "&Test Level", "Ctrl+T", kSeparatorBefore, Edit<&LevelEditor::TestLevel>},
    {MenuName::EditorOptions, Item::TestFromCursor, "Test &From Cursor", "Ctrl+Shift+T", kNone,
     Edit<&LevelEditor::TestFromCursor>},
    {MenuName::EditorOptions, Item::RecordSolution, "&Record Solution", "Ctrl+R", kNone, Edit<&LevelEditor::RecordSolution>},
    {MenuName::EditorOptions, Item::CheckLevel, "&Check Level", "Ctrl+K", kNone, Edit<&LevelEditor::CheckLevel>},
    {MenuName::EditorOptions, Item::Statistics, "Level &Statistics", "", kNone, Edit<&LevelEditor::Statistics>},

    // The tools are a choice of one: the editor keeps their checks.
    {MenuName::EditorTools, Item::Pencil, "&Pencil", "Ctrl+1", kCheckable | kChecked, Tool<EditorTool::Pencil>},
    {MenuName::EditorTools, Item::Line, "&Line", "Ctrl+2", kCheckable, Tool<EditorTool::Line>},
    {MenuName::EditorTools, Item::Rectangle, "&Rectangle", "Ctrl+3", kCheckable, Tool<EditorTool::Rectangle>},
    {MenuName::EditorTools, Item::FilledRectangle, "F&illed Rectangle", "Ctrl+4", kCheckable,
     Tool<EditorTool::FilledRectangle>},
    {MenuName::EditorTools, Item::Fill, "&Flood Fill", "Ctrl+5", kCheckable, Tool<EditorTool::Fill>},
    {MenuName::EditorTools, Item::Select, "&Select", "Ctrl+6", kCheckable, Tool<EditorTool::Select>},
    {MenuName::EditorTools, Item::Copy, "&Copy", "Ctrl+C", kSeparatorBefore, Edit<&LevelEditor::Copy>},
    {MenuName::EditorTools, Item::Cut, "Cu&t", "Ctrl+X", kNone, Edit<&LevelEditor::Cut>},
    {MenuName::EditorTools, Item::Paste, "P&aste at the Cursor", "Ctrl+V", kNone, Edit<&LevelEditor::Paste>},
    {MenuName::EditorTools, Item::FlipHorizontally, "Flip &Horizontally", "Ctrl+H", kNone, Flip<true>},
    {MenuName::EditorTools, Item::FlipVertically, "Flip &Vertically", "Ctrl+J", kNone, Flip<false>},

    // Pause and Suicide take the keys the Controls give them.
    {MenuName::PlayingGame, Item::Pause, "&Pause", "Ctrl+P", kCheckable, [](MainWindow& w) { w.TogglePause(); }},
    {MenuName::PlayingGame, Item::GameHint, "&Hint", "Ctrl+I", kHiddenWatching, [](MainWindow& w) { w.ShowLevelHint(); }},
    // The sound's own state sets their checks.
    {MenuName::PlayingGame, Item::Sound, "Sou&nd", "Ctrl+Q", kCheckable | kChecked,
     [](MainWindow& w) { P(w).audio->ToggleSound(); }},
    {MenuName::PlayingGame, Item::Music, "Music", "Ctrl+M", kCheckable | kDisabled,
     [](MainWindow& w) { P(w).audio->ToggleMusic(); }},
    // A replay's hero is not the player's to give up.
    {MenuName::PlayingGame, Item::Suicide, "&Suicide", "Ctrl+S", kSeparatorBefore | kDisabledWatching,
     [](MainWindow& w) { w.Suicide(); }},
    {MenuName::PlayingGame, Item::TakeOver, "&Take Over", "", kSeparatorBefore | kOnlyWatching,
     [](MainWindow& w) { P(w).replays->TakeOver(); }},
    {MenuName::PlayingGame, Item::SaveReplayAs, "Save Replay &As\u2026", "", kOnlyWatching, SaveReplayAs},
    {MenuName::PlayingGame, Item::GameSpeed, "Game &Speed", "", kSeparatorBefore, ChangeSpeed},
    {MenuName::PlayingGame, Item::ExitGame, "E&xit Game", "", kSeparatorBefore, ExitGame},

    {MenuName::TitleLevels, Item::TitleOpen, "&Open", "", kNone, OpenFile},
    {MenuName::TitleLevels, Item::Editor, "&Editor", "", kNone, [](MainWindow& w) { w.OpenEditor(); }},

    {MenuName::View, Item::Zoom1, "Zoom &1\u00d7", "", kOneOf, Zoom<1>},
    {MenuName::View, Item::Zoom2, "Zoom &2\u00d7", "", kOneOf, Zoom<2>},
    {MenuName::View, Item::Zoom3, "Zoom &3\u00d7", "", kOneOf, Zoom<3>},
    {MenuName::View, Item::Zoom4, "Zoom &4\u00d7", "", kOneOf, Zoom<4>},
    // Ctrl+1 … Ctrl+6 are the editor's tools: the zoom steps with Ctrl++ and Ctrl+−.
    {MenuName::View, Item::ZoomIn, "Zoom &In", "Ctrl++; Ctrl+=", kNone, [](MainWindow& w) { P(w).viewOptions->ZoomIn(); }},
    {MenuName::View, Item::ZoomOut, "Zoom &Out", "Ctrl+-", kNone, [](MainWindow& w) { P(w).viewOptions->ZoomOut(); }},
    // The check follows the window's state, not the click.
    {MenuName::View, Item::FullScreen, "&Full Screen", "F11", kSeparatorBefore | kCheckable,
     [](MainWindow& w) { P(w).viewOptions->ToggleFullScreen(); }},
    {MenuName::View, Item::HighContrastTiles, "&High Contrast Tiles", "", kCheckable,
     [](MainWindow& w) { P(w).viewOptions->ToggleHighContrast(); }},
    {MenuName::View, Item::PauseWhenInactive, "&Pause When Inactive", "", kSeparatorBefore | kCheckable,
     [](MainWindow& w) { P(w).viewOptions->TogglePauseWhenInactive(); }},
    {MenuName::View, Item::Controls, "&Controls\u2026", "", kNone, [](MainWindow& w) { P(w).dialogs->ChooseControls(); }},

    {MenuName::Help, Item::HelpContents, "&Help on Ozzle", "", kNone, [](MainWindow& w) { P(w).dialogs->ShowHelp(); }},
    {MenuName::Help, Item::About, "&About", "", kNone, [](MainWindow& w) { P(w).dialogs->ShowAbout(); }},
};

}  // namespace

MainMenus::MainMenus(QMenuBar& bar, MainWindow& window) : bar_(bar)
{
    for (const MenuRow& row : kMenus) menus_[row.name] = new QMenu(QString::fromUtf8(row.caption), &bar);
    std::map<MenuName, QActionGroup*> oneOf;
    for (const ItemRow& row : kItems) {
        QMenu& menu = *menus_.at(row.menu);
        if (row.flags & kSeparatorBefore) menu.addSeparator();
        QAction* action = menu.addAction(QString::fromUtf8(row.caption));
        // Several shortcuts are separated by "; ".
        if (*row.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(row.shortcut)));
        action->setCheckable(row.flags & (kCheckable | kOneOf));
        action->setChecked(row.flags & kChecked);
        action->setEnabled(!(row.flags & kDisabled));
        if (row.flags & kOneOf) {
            QActionGroup*& group = oneOf[row.menu];
            if (!group) group = new QActionGroup(&menu);
            group->addAction(action);
        }
        // A checkable item's check is its owner's to change, as in the menu's design.
        const Command command = row.command;
        QObject::connect(action, &QAction::triggered, action, [action, command, &window](bool) {
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            command(window);
        });
        actions_[row.item] = action;
    }
    FollowWatching(false, false);
    ShowFor(WindowMode::Title);
}

void MainMenus::ShowFor(WindowMode mode)
{
    bar_.clear();
    for (const MenuRow& row : kMenus)
        if (row.everyMode || row.shownIn == mode) bar_.addMenu(menus_.at(row.name));
}

void MainMenus::FollowWatching(bool watching, bool canTakeOver)
{
    for (const ItemRow& row : kItems) {
        QAction& item = action(row.item);
        if (row.flags & kOnlyWatching) item.setVisible(watching);
        if (row.flags & kHiddenWatching) item.setVisible(!watching);
        if (row.flags & kDisabledWatching) item.setEnabled(!watching);
    }
    action(Item::TakeOver).setEnabled(watching && canTakeOver);
}

ViewItems MainMenus::viewItems() const
{
    return {menu(MenuName::View),
            {&action(Item::Zoom1), &action(Item::Zoom2), &action(Item::Zoom3), &action(Item::Zoom4)},
            action(Item::ZoomIn),
            action(Item::FullScreen),
            action(Item::HighContrastTiles),
            action(Item::PauseWhenInactive)};
}

bool MainMenus::IsShown(MenuName name) const
{
    return bar_.actions().contains(menus_.at(name)->menuAction());
}

bool MainMenus::Paused() const
{
    return action(Item::Pause).isChecked();
}

}  // namespace ozzle
