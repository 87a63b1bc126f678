/*
 * Builds the game's menu bar from two constant tables, one of menus and one of items, and keeps
 * every created menu and action in maps keyed by MenuName and Item so that other parts of the
 * window can reach them. The constructor makes each menu, fills it row by row with captions,
 * shortcuts, first states and one choice group per menu, and wires each action to a plain function
 * pointer that reaches the right part of MainWindow only when chosen. ShowFor then swaps which
 * menus sit on the bar for a mode, and FollowWatching shows, hides or disables the items whose
 * flags depend on a replay being watched. The constructor must run first, since every other method
 * reads the maps with at().
 */
#include "app/main_menus.h"

#include "app/editor_host.h"
#include "app/language_choice.h"
#include "app/level_file_commands.h"
#include "app/levels/progress_desk.h"
#include "app/main_window.h"
#include "app/replays/replay_desk.h"
#include "app/screen/view_options.h"
#include "app/settings/language.h"
#include "app/window_dialogs.h"
#include "app/window_parts.h"
#include "audio/game_audio.h"
#include "editor/level_editor.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <optional>

namespace ozzle {
namespace {

// One menu of the bar or a submenu; everyMode puts it on the bar in every mode whatever shownIn
// says, and a row with within set is never put on the bar at all.
struct MenuRow {
    MenuName name;
    const char* caption;
    WindowMode shownIn;
    bool everyMode;
    // Only Language uses this, so it ends up at the foot of View, after a separator, once every
    // item has been added.
    std::optional<MenuName> within = std::nullopt;  // a submenu, at the foot of this menu
};

// The bar, left to right, then the submenus.
constexpr std::array<MenuRow, 10> kMenus = {{
    {MenuName::TitleGame, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Game"), WindowMode::Title, false},
    {MenuName::EditorFile, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&File"), WindowMode::Edit, false},
    {MenuName::EditorLevel, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Level"), WindowMode::Edit, false},
    {MenuName::EditorOptions, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Options"), WindowMode::Edit, false},
    {MenuName::EditorTools, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Tools"), WindowMode::Edit, false},
    {MenuName::PlayingGame, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Game"), WindowMode::Game, false},
    {MenuName::TitleLevels, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Levels"), WindowMode::Title, false},
    {MenuName::View, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&View"), WindowMode::Title, true},
    {MenuName::Help, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Help"), WindowMode::Title, true},
    {MenuName::Language, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Language"), WindowMode::Title, true, MenuName::View},
}};

// Bit flags combined with | in each item row; kCheckable and kChecked are separate bits, so
// kChecked without kCheckable or kOneOf leaves the item unchecked.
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

// One menu item; the command is a captureless function pointer, so each row's lambda must capture
// nothing, which is what lets the whole table be constexpr.
struct ItemRow {
    MenuName menu;
    Item item;
    const char* caption;
    // An empty string means no shortcut; "Ctrl+Y; Ctrl+Shift+Z", for example, gives Redo two key
    // sequences.
    const char* shortcut;  // several separated by "; "
    unsigned flags;
    Command command;
};

// Picks the translation context for the four editor menus, whose captions repeat the title's, such
// as "&New" and "&Open".
bool IsEditorMenu(MenuName menu)
{
    return menu == MenuName::EditorFile || menu == MenuName::EditorLevel || menu == MenuName::EditorOptions ||
           menu == MenuName::EditorTools;
}

// The captions are English in the tables and marked for the translations,
// the editor's items apart: its "&New" is a level file, the title's a game.
// A language's name stays as that language writes it.
QString Translated(const char* caption, bool editorItem = false)
{
    // With no translation installed for the context, Qt returns the English caption unchanged.
    return QCoreApplication::translate(editorItem ? "ozzle::EditorMenus" : "ozzle::MainMenus", caption);
}

// Short name used by the command functions and the table's lambdas to reach the window's parts.
WindowParts& P(MainWindow& window)
{
    return window.Parts();
}

// One instantiation per LevelEditor member, each giving a distinct function pointer; the call is
// handed to the editor host's Do rather than made here.
template <void (LevelEditor::*command)()>
void Edit(MainWindow& window)
{
    P(window).editor->Do([](LevelEditor& editor) { (editor.*command)(); });
}

// Levels are numbered from 1: Level A passes 1 and Level J passes 10.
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

// true for Flip Horizontally, false for Flip Vertically.
template <bool horizontally>
void Flip(MainWindow& window)
{
    P(window).editor->Do([](LevelEditor& editor) { editor.Flip(horizontally); });
}

// The zoom factor, 1 to 4, as given by the Zoom 1× to Zoom 4× rows.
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

// Index into kLanguages: English is 0 and Español is 3, in the order of the Language rows; System
// Language instead passes an empty string to Choose.
template <std::size_t language>
void Speak(MainWindow& window)
{
    P(window).language->Choose(QString::fromLatin1(kLanguages[language].code));
}

void SaveReplayAs(MainWindow& window)
{
    P(window).replays->SaveReplayAs();
}

// Rows appear in each menu in table order, so moving a row moves its item; separators come from
// kSeparatorBefore, not from rows of their own.
constexpr ItemRow kItems[] = {
    {MenuName::TitleGame, Item::NewGame, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&New"), "", kNone, [](MainWindow& w) { w.NewGame(); }},
    {MenuName::TitleGame, Item::LevelPassword, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Password"), "", kNone, [](MainWindow& w) { w.AskLevelPassword(); }},
    {MenuName::TitleGame, Item::ChooseLevel, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Choose &Level\u2026"), "Return; Enter", kNone,
     [](MainWindow& w) { P(w).levels->ChooseLevel(); }},
    {MenuName::TitleGame, Item::WatchLastGame, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Watch Last Game"), "", kSeparatorBefore,
     [](MainWindow& w) { P(w).replays->WatchLastGame(); }},
    {MenuName::TitleGame, Item::OpenReplay, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Open &Replay\u2026"), "", kNone, [](MainWindow& w) { P(w).replays->OpenReplay(); }},
    {MenuName::TitleGame, Item::TitleSaveReplayAs, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Save Replay &As\u2026"), "", kNone, SaveReplayAs},
    {MenuName::TitleGame, Item::ClearHighScores, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Clear High Scores"), "", kSeparatorBefore,
     [](MainWindow& w) { w.ClearHighScores(); }},
    {MenuName::TitleGame, Item::TitleGameSpeed, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Game &Speed"), "", kNone, ChangeSpeed},
    {MenuName::TitleGame, Item::Exit, QT_TRANSLATE_NOOP("ozzle::MainMenus", "E&xit"), "", kSeparatorBefore, [](MainWindow& w) { w.close(); }},

    {MenuName::EditorFile, Item::NewLevelSet, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&New"), "", kNone, Edit<&LevelEditor::NewLevelSet>},
    {MenuName::EditorFile, Item::EditorOpen, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Open"), "", kNone, OpenFile},
    {MenuName::EditorFile, Item::Save, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Save"), "", kDisabled, [](MainWindow& w) { P(w).files->Save(); }},
    {MenuName::EditorFile, Item::SaveAs, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Save &As.."), "", kNone, [](MainWindow& w) { P(w).files->SaveAs(); }},
    {MenuName::EditorFile, Item::ExportPicture, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Export &Picture\u2026"), "", kSeparatorBefore,
     Edit<&LevelEditor::ExportPicture>},
    {MenuName::EditorFile, Item::ExitEditor, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "E&xit Editor"), "", kNone, ExitGame},

    {MenuName::EditorLevel, Item::EditLevelA, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &A"), "", kCheckable | kChecked, EditLevel<1>},
    {MenuName::EditorLevel, Item::EditLevelB, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &B"), "", kCheckable, EditLevel<2>},
    {MenuName::EditorLevel, Item::EditLevelC, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &C"), "", kCheckable, EditLevel<3>},
    {MenuName::EditorLevel, Item::EditLevelD, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &D"), "", kCheckable, EditLevel<4>},
    {MenuName::EditorLevel, Item::EditLevelE, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &E"), "", kCheckable, EditLevel<5>},
    {MenuName::EditorLevel, Item::EditLevelF, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &F"), "", kCheckable, EditLevel<6>},
    {MenuName::EditorLevel, Item::EditLevelG, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &G"), "", kCheckable, EditLevel<7>},
    {MenuName::EditorLevel, Item::EditLevelH, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &H"), "", kCheckable, EditLevel<8>},
    {MenuName::EditorLevel, Item::EditLevelI, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &I"), "", kCheckable, EditLevel<9>},
    {MenuName::EditorLevel, Item::EditLevelJ, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &J"), "", kCheckable, EditLevel<10>},
    // The letters A to J are the levels' mnemonics.
    {MenuName::EditorLevel, Item::CopyLevelTo, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "C&opy Level To\u2026"), "", kSeparatorBefore, Edit<&LevelEditor::CopyLevelTo>},
    {MenuName::EditorLevel, Item::LevelHint, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Hi&nt\u2026"), "", kNone, Edit<&LevelEditor::EditHint>},

    {MenuName::EditorOptions, Item::LevelSettings, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Level Settings"), "", kNone, Edit<&LevelEditor::LevelSettings>},
    {MenuName::EditorOptions, Item::ExchangeLevels, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Exchange Levels"), "", kNone, Edit<&LevelEditor::ExchangeLevels>},
    {MenuName::EditorOptions, Item::ClearLevel, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Clear Level"), "", kNone, Edit<&LevelEditor::ClearLevel>},
    {MenuName::EditorOptions, Item::Undo, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Undo"), "Ctrl+Z", kSeparatorBefore, Edit<&LevelEditor::Undo>},
    {MenuName::EditorOptions, Item::Redo, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Redo"), "Ctrl+Y; Ctrl+Shift+Z", kNone, Edit<&LevelEditor::Redo>},
    {MenuName::EditorOptions, Item::TestLevel, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Test Level"), "Ctrl+T", kSeparatorBefore, Edit<&LevelEditor::TestLevel>},
    {MenuName::EditorOptions, Item::TestFromCursor, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Test &From Cursor"), "Ctrl+Shift+T", kNone,
     Edit<&LevelEditor::TestFromCursor>},
    {MenuName::EditorOptions, Item::RecordSolution, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Record Solution"), "Ctrl+R", kNone, Edit<&LevelEditor::RecordSolution>},
    {MenuName::EditorOptions, Item::CheckLevel, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Check Level"), "Ctrl+K", kNone, Edit<&LevelEditor::CheckLevel>},
    {MenuName::EditorOptions, Item::Statistics, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Level &Statistics"), "", kNone, Edit<&LevelEditor::Statistics>},

    // The tools are a choice of one: the editor keeps their checks.
    {MenuName::EditorTools, Item::Pencil, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Pencil"), "Ctrl+1", kCheckable | kChecked, Tool<EditorTool::Pencil>},
    {MenuName::EditorTools, Item::Line, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Line"), "Ctrl+2", kCheckable, Tool<EditorTool::Line>},
    {MenuName::EditorTools, Item::Rectangle, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Rectangle"), "Ctrl+3", kCheckable, Tool<EditorTool::Rectangle>},
    {MenuName::EditorTools, Item::FilledRectangle, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "F&illed Rectangle"), "Ctrl+4", kCheckable,
     Tool<EditorTool::FilledRectangle>},
    {MenuName::EditorTools, Item::Fill, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Flood Fill"), "Ctrl+5", kCheckable, Tool<EditorTool::Fill>},
    {MenuName::EditorTools, Item::Select, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Select"), "Ctrl+6", kCheckable, Tool<EditorTool::Select>},
    {MenuName::EditorTools, Item::Copy, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "&Copy"), "Ctrl+C", kSeparatorBefore, Edit<&LevelEditor::Copy>},
    {MenuName::EditorTools, Item::Cut, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Cu&t"), "Ctrl+X", kNone, Edit<&LevelEditor::Cut>},
    {MenuName::EditorTools, Item::Paste, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "P&aste at the Cursor"), "Ctrl+V", kNone, Edit<&LevelEditor::Paste>},
    {MenuName::EditorTools, Item::FlipHorizontally, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Flip &Horizontally"), "Ctrl+H", kNone, Flip<true>},
    {MenuName::EditorTools, Item::FlipVertically, QT_TRANSLATE_NOOP("ozzle::EditorMenus", "Flip &Vertically"), "Ctrl+J", kNone, Flip<false>},

    // Pause and Suicide take the keys the Controls give them.
    {MenuName::PlayingGame, Item::Pause, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Pause"), "Ctrl+P", kCheckable, [](MainWindow& w) { w.TogglePause(); }},
    {MenuName::PlayingGame, Item::GameHint, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Hint"), "Ctrl+I", kHiddenWatching, [](MainWindow& w) { w.ShowLevelHint(); }},
    // The sound's own state sets their checks.
    {MenuName::PlayingGame, Item::Sound, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Sou&nd"), "Ctrl+Q", kCheckable | kChecked,
     [](MainWindow& w) { P(w).audio->ToggleSound(); }},
    {MenuName::PlayingGame, Item::Music, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Music"), "Ctrl+M", kCheckable | kDisabled,
     [](MainWindow& w) { P(w).audio->ToggleMusic(); }},
    // A replay's hero is not the player's to give up.
    {MenuName::PlayingGame, Item::Suicide, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Suicide"), "Ctrl+S", kSeparatorBefore | kDisabledWatching,
     [](MainWindow& w) { w.Suicide(); }},
    {MenuName::PlayingGame, Item::TakeOver, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Take Over"), "", kSeparatorBefore | kOnlyWatching,
     [](MainWindow& w) { P(w).replays->TakeOver(); }},
    {MenuName::PlayingGame, Item::SaveReplayAs, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Save Replay &As\u2026"), "", kOnlyWatching, SaveReplayAs},
    {MenuName::PlayingGame, Item::GameSpeed, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Game &Speed"), "", kSeparatorBefore, ChangeSpeed},
    {MenuName::PlayingGame, Item::ExitGame, QT_TRANSLATE_NOOP("ozzle::MainMenus", "E&xit Game"), "", kSeparatorBefore, ExitGame},

    {MenuName::TitleLevels, Item::TitleOpen, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Open"), "", kNone, OpenFile},
    {MenuName::TitleLevels, Item::Editor, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Editor"), "", kNone, [](MainWindow& w) { w.OpenEditor(); }},

    {MenuName::View, Item::Zoom1, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Zoom &1\u00d7"), "", kOneOf, Zoom<1>},
    {MenuName::View, Item::Zoom2, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Zoom &2\u00d7"), "", kOneOf, Zoom<2>},
    {MenuName::View, Item::Zoom3, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Zoom &3\u00d7"), "", kOneOf, Zoom<3>},
    {MenuName::View, Item::Zoom4, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Zoom &4\u00d7"), "", kOneOf, Zoom<4>},
    // Ctrl+1 … Ctrl+6 are the editor's tools: the zoom steps with Ctrl++ and Ctrl+−.
    {MenuName::View, Item::ZoomIn, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Zoom &In"), "Ctrl++; Ctrl+=", kNone, [](MainWindow& w) { P(w).viewOptions->ZoomIn(); }},
    {MenuName::View, Item::ZoomOut, QT_TRANSLATE_NOOP("ozzle::MainMenus", "Zoom &Out"), "Ctrl+-", kNone, [](MainWindow& w) { P(w).viewOptions->ZoomOut(); }},
    // The check follows the window's state, not the click.
    {MenuName::View, Item::FullScreen, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Full Screen"), "F11", kSeparatorBefore | kCheckable,
     [](MainWindow& w) { P(w).viewOptions->ToggleFullScreen(); }},
    {MenuName::View, Item::HighContrastTiles, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&High Contrast Tiles"), "", kCheckable,
     [](MainWindow& w) { P(w).viewOptions->ToggleHighContrast(); }},
    {MenuName::View, Item::PauseWhenInactive, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Pause When Inactive"), "", kSeparatorBefore | kCheckable,
     [](MainWindow& w) { P(w).viewOptions->TogglePauseWhenInactive(); }},
    {MenuName::View, Item::Controls, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Controls\u2026"), "", kNone, [](MainWindow& w) { P(w).dialogs->ChooseControls(); }},

    // Each language by its own name; the desktop's is the first choice.
    {MenuName::Language, Item::SystemLanguage, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&System Language"), "", kOneOf, [](MainWindow& w) { P(w).language->Choose({}); }},
    {MenuName::Language, Item::English, "&English", "", kOneOf, Speak<0>},
    {MenuName::Language, Item::Deutsch, "&Deutsch", "", kOneOf, Speak<1>},
    {MenuName::Language, Item::Francais, "&Fran\u00e7ais", "", kOneOf, Speak<2>},
    {MenuName::Language, Item::Espanol, "Es&pa\u00f1ol", "", kOneOf, Speak<3>},

    {MenuName::Help, Item::HelpContents, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&Help on Ozzle"), "", kNone, [](MainWindow& w) { P(w).dialogs->ShowHelp(); }},
    {MenuName::Help, Item::About, QT_TRANSLATE_NOOP("ozzle::MainMenus", "&About"), "", kNone, [](MainWindow& w) { P(w).dialogs->ShowAbout(); }},
};

}  // namespace

// The lambdas keep a reference to window, so the window must outlive every action made here.
MainMenus::MainMenus(QMenuBar& bar, MainWindow& window) : bar_(bar)
{
    // Every menu, the Language submenu included, is made here with the bar as parent; ShowFor
    // decides later which ones the bar shows.
    for (const MenuRow& row : kMenus) menus_[row.name] = new QMenu(Translated(row.caption), &bar);
    // One exclusive group per menu, made the first time a kOneOf row of that menu is met: View
    // gets one for its four zoom items and Language one for its five languages.
    std::map<MenuName, QActionGroup*> oneOf;
    for (const ItemRow& row : kItems) {
        // Every row's menu is in kMenus, so at() finds it for each table row.
        QMenu& menu = *menus_.at(row.menu);
        if (row.flags & kSeparatorBefore) menu.addSeparator();
        // The editor's rows are translated in the editor context, all other rows in the main one.
        QAction* action = menu.addAction(Translated(row.caption, IsEditorMenu(row.menu)));
        // Several shortcuts are separated by "; ".
        if (*row.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(row.shortcut)));
        // A kOneOf item is checkable even without kCheckable, since its group needs checkable
        // actions.
        action->setCheckable(row.flags & (kCheckable | kOneOf));
        action->setChecked(row.flags & kChecked);
        action->setEnabled(!(row.flags & kDisabled));
        // The group is parented to the menu, so it lives as long as the menu.
        if (row.flags & kOneOf) {
            QActionGroup*& group = oneOf[row.menu];
            if (!group) group = new QActionGroup(&menu);
            group->addAction(action);
        }
        // A checkable item's check is its owner's to change, as in the menu's design.
        const Command command = row.command;
        // The connection's context is the action itself, so it ends when the action is destroyed.
        QObject::connect(action, &QAction::triggered, action, [action, command, &window](bool) {
            // Qt has already changed the check of a checkable action before triggered is emitted;
            // this reverses that change, so the check shown only changes when the command's owner
            // sets it, as Pause, Sound and Full Screen do.
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            command(window);
        });
        // A second row with the same Item would replace the first in the map.
        actions_[row.item] = action;
    }
    // Runs after all items exist, so each submenu lands below its parent menu's last item.
    for (const MenuRow& row : kMenus)
        if (row.within) {
            menus_.at(*row.within)->addSeparator();
            menus_.at(*row.within)->addMenu(menus_.at(row.name));
        }
    // Starts in the not-watching state: Take Over and the game's Save Replay As are hidden, Hint
    // shows, Suicide is enabled and Take Over is disabled.
    FollowWatching(false, false);
    // The window opens on the title, so its menus go on the bar first.
    ShowFor(WindowMode::Title);
}

// Example: Edit mode puts EditorFile, EditorLevel, EditorOptions, EditorTools, View and Help on
// the bar in table order; Game mode puts PlayingGame, View and Help there.
void MainMenus::ShowFor(WindowMode mode)
{
    // Takes every menu off the bar first, so a menu of the previous mode cannot stay; the menus
    // remain in menus_ with their items and are added back on a later call.
    bar_.clear();
    // Language has within set, so it is skipped even though everyMode is true.
    for (const MenuRow& row : kMenus)
        if (!row.within && (row.everyMode || row.shownIn == mode)) bar_.addMenu(menus_.at(row.name));
}

// Items with none of the three watching flags keep whatever state they have.
void MainMenus::FollowWatching(bool watching, bool canTakeOver)
{
    for (const ItemRow& row : kItems) {
        QAction& item = action(row.item);
        // Only Take Over and the game's Save Replay As carry this flag; the title's Save Replay As
        // does not.
        if (row.flags & kOnlyWatching) item.setVisible(watching);
        if (row.flags & kHiddenWatching) item.setVisible(!watching);
        // Only Suicide is disabled while watching, rather than hidden.
        if (row.flags & kDisabledWatching) item.setEnabled(!watching);
    }
    // Runs after the loop, which sets Take Over's visibility only; it is enabled only while
    // watching and when the watch allows a take-over, so with watching false canTakeOver has no
    // effect.
    action(Item::TakeOver).setEnabled(watching && canTakeOver);
}

ViewItems MainMenus::viewItems() const
{
    // The zoom actions are passed in order 1× to 4×.
    return {menu(MenuName::View),
            {&action(Item::Zoom1), &action(Item::Zoom2), &action(Item::Zoom3), &action(Item::Zoom4)},
            action(Item::ZoomIn),
            action(Item::FullScreen),
            action(Item::HighContrastTiles),
            action(Item::PauseWhenInactive)};
}

bool MainMenus::IsShown(MenuName name) const
{
    // True only while ShowFor has put the menu on the bar; Language, being a submenu, never counts
    // as shown.
    return bar_.actions().contains(menus_.at(name)->menuAction());
}

bool MainMenus::Paused() const
{
    // Because the triggered handler reverses Qt's own toggle, this reports only what the Pause
    // command's owner last set.
    return action(Item::Pause).isChecked();
}

}  // namespace ozzle
