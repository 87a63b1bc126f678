// The menu bar of the main window, built from one table: every command is one
// row (its menu, caption, shortcut, first state, when a replay watched hides or
// disables it, and the command it gives to the object that owns it), and each
// mode shows its own menus. A new command is a new row.
#pragma once

#include "app/screen/window_mode.h"

#include <QString>

#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace ozzle {

class MainWindow;
struct ViewItems;

// The menus of the bar, left to right: the title's "&Game", the editor's
// "&File", "&Level", "&Options" and "&Tools", the game's "&Game", the title's
// "&Levels", "&View" (every mode), "&Help" (every mode); and "&Language",
// the submenu at the foot of "&View".
enum class MenuName { TitleGame, EditorFile, EditorLevel, EditorOptions, EditorTools, PlayingGame, TitleLevels, View, Help, Language };

// Every command item, grouped by its menu.
enum class Item {
    NewGame, LevelPassword, ChooseLevel, WatchLastGame, OpenReplay, TitleSaveReplayAs, ClearHighScores, TitleGameSpeed, Exit,
    NewLevelSet, EditorOpen, Save, SaveAs, ExitEditor,
    EditLevelA, EditLevelB, EditLevelC, EditLevelD, EditLevelE, EditLevelF, EditLevelG, EditLevelH, EditLevelI, EditLevelJ,
    LevelSettings, ExchangeLevels, ClearLevel, Undo, Redo, TestLevel, RecordSolution, CheckLevel,
    Pencil, Line, Rectangle, FilledRectangle, Fill, Select, Copy, Cut, Paste, FlipHorizontally, FlipVertically,
    ExportPicture, CopyLevelTo, LevelHint, TestFromCursor, Statistics,
    Pause, GameHint, Sound, Music, Suicide, TakeOver, SaveReplayAs, GameSpeed, ExitGame,
    TitleOpen, Editor,
    Zoom1, Zoom2, Zoom3, Zoom4, ZoomIn, ZoomOut, FullScreen, HighContrastTiles, PauseWhenInactive, Controls,
    SystemLanguage, English, Deutsch, Francais, Espanol,
    HelpContents, About,
};

class MainMenus {
public:
    // Fills the bar; every item's choice goes to its owner in `window`'s parts,
    // looked up when it is chosen.
    MainMenus(QMenuBar& bar, MainWindow& window);

    // Puts the menus of a mode on the bar and takes the others off ("&View"
    // and "&Help" always show). Menus off the bar keep no mnemonic: "&Level"
    // off the bar must not catch the Alt+L of "&Levels".
    void ShowFor(WindowMode mode);
    // The game's menu while a replay is watched, or not: "&Take Over" and
    // "Save Replay &As…" come, "&Hint" goes, "&Suicide" is disabled.
    void FollowWatching(bool watching, bool canTakeOver);

    QAction& action(Item item) const { return *actions_.at(item); }
    QMenu& menu(MenuName name) const { return *menus_.at(name); }
    bool IsShown(MenuName name) const;
    ViewItems viewItems() const;

    bool Paused() const;  // "&Pause" is checked

private:
    QMenuBar& bar_;
    std::map<Item, QAction*> actions_;
    std::map<MenuName, QMenu*> menus_;
};

}  // namespace ozzle
