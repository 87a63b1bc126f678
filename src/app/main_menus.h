// The menu bar of the main window, built from one table: seven menus, their
// items with captions, shortcuts and first states, and which menus each mode
// shows. Choosing an item calls the window back with the item.
#pragma once

#include "app/screen/window_mode.h"

#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace ozzle {

// The menus of the bar, left to right: the title's "&Game", the editor's
// "&File", "&Level", "&Options" and "&Tools", the game's "&Game", the title's "&Levels", "&Help".
enum class MenuName { TitleGame, EditorFile, EditorLevel, EditorOptions, EditorTools, PlayingGame, TitleLevels, Help };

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
    HelpContents, About,
};

class MainMenus {
public:
    using Handler = std::function<void(Item)>;

    // Fills the bar; every item's choice goes to `handler`.
    MainMenus(QMenuBar& bar, Handler handler);

    // Puts the menus of a mode on the bar and takes the others off ("&Help"
    // always shows). Menus off the bar keep no mnemonic: "&Level" off the
    // bar must not catch the Alt+L of "&Levels".
    void ShowFor(WindowMode mode);

    QAction& action(Item item) const { return *actions_.at(item); }
    QMenu& menu(MenuName name) const { return *menus_.at(name); }
    bool IsShown(MenuName name) const;

    bool Paused() const;  // "&Pause" is checked

    // A menu of the window's own ("&View") that shows in every mode, before "&Help".
    void AddEveryModeMenu(QMenu& menu);

private:
    QMenuBar& bar_;
    std::map<Item, QAction*> actions_;
    std::map<MenuName, QMenu*> menus_;
    QMenu* everyMode_ = nullptr;
};

}  // namespace ozzle
