// The menu bar of the main window, built from one table: seven menus, their
// items with captions, shortcuts and first states, and which menus each mode
// shows. Choosing an item calls the window back with the item's name.
#pragma once

#include "game/game.h"

#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace ozzle {

enum class MenuName { Game1, Editor1, Level2, Options1, Game2, Level1, Help1 };

// Every command item, named as the window's handlers know it.
enum class Item {
    New1, Password1, ClearHighScores1, ChangeSpeed1, Exit1,
    New2, Open1, Save1, SaveAs1, Exit3,
    LevelA1, LevelB1, LevelC1, LevelD1, LevelE1, LevelF1, LevelG1, LevelH1, LevelI1, LevelJ1,
    Passwords1, ExchangeLevels1, ClearLevel1, Undo1, Redo1, TestLevel1,
    Password2, Sound1, Music1, Suicide1, GameSpeed1, Exit2,
    Load1, Edit1,
    Help2, About1,
};

class MainMenus {
public:
    using Handler = std::function<void(Item)>;

    // Fills the bar; every item's choice goes to `handler`.
    MainMenus(QMenuBar& bar, Handler handler);

    // Puts the menus of a mode on the bar and takes the others off ("&Help"
    // always shows). Menus off the bar keep no mnemonic: "&Level" off the
    // bar must not catch the Alt+L of "&Levels".
    void ShowFor(Mode mode);

    QAction& action(Item item) const { return *actions_.at(item); }
    QMenu& menu(MenuName name) const { return *menus_.at(name); }
    bool IsShown(MenuName name) const;

    bool Paused() const;  // "&Pause" is checked

private:
    QMenuBar& bar_;
    std::map<Item, QAction*> actions_;
    std::map<MenuName, QMenu*> menus_;
};

}  // namespace ozzle
