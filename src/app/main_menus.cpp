#include "app/main_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace ozzle {
namespace {

struct MenuRow {
    MenuName name;
    const char* caption;
    Mode shownIn;
};

// The bar, left to right. "&Help" shows in every mode.
constexpr std::array<MenuRow, 7> kMenus = {{
    {MenuName::Game1, "&Game", Mode::Title},
    {MenuName::Editor1, "&File", Mode::Edit},
    {MenuName::Level2, "&Level", Mode::Edit},
    {MenuName::Options1, "&Options", Mode::Edit},
    {MenuName::Game2, "&Game", Mode::Game},
    {MenuName::Level1, "&Levels", Mode::Title},
    {MenuName::Help1, "&Help", Mode::Title},
}};

enum Flags : unsigned { kNone = 0, kCheckable = 1, kChecked = 2, kDisabled = 4, kSeparatorBefore = 8 };

struct ItemRow {
    MenuName menu;
    Item item;
    const char* caption;
    const char* shortcut;  // several separated by "; "
    unsigned flags;
};

constexpr ItemRow kItems[] = {
    {MenuName::Game1, Item::New1, "&New", "", kNone},
    {MenuName::Game1, Item::Password1, "&Password", "", kNone},
    {MenuName::Game1, Item::ClearHighScores1, "&Clear High Scores", "", kSeparatorBefore},
    {MenuName::Game1, Item::ChangeSpeed1, "Game &Speed", "", kNone},
    {MenuName::Game1, Item::Exit1, "E&xit", "", kSeparatorBefore},

    {MenuName::Editor1, Item::New2, "&New", "", kNone},
    {MenuName::Editor1, Item::Open1, "&Open", "", kNone},
    {MenuName::Editor1, Item::Save1, "&Save", "", kDisabled},
    {MenuName::Editor1, Item::SaveAs1, "Save &As..", "", kNone},
    {MenuName::Editor1, Item::Exit3, "E&xit Editor", "", kNone},

    {MenuName::Level2, Item::LevelA1, "Level &A", "", kCheckable | kChecked},
    {MenuName::Level2, Item::LevelB1, "Level &B", "", kCheckable},
    {MenuName::Level2, Item::LevelC1, "Level &C", "", kCheckable},
    {MenuName::Level2, Item::LevelD1, "Level &D", "", kCheckable},
    {MenuName::Level2, Item::LevelE1, "Level &E", "", kCheckable},
    {MenuName::Level2, Item::LevelF1, "Level &F", "", kCheckable},
    {MenuName::Level2, Item::LevelG1, "Level &G", "", kCheckable},
    {MenuName::Level2, Item::LevelH1, "Level &H", "", kCheckable},
    {MenuName::Level2, Item::LevelI1, "Level &I", "", kCheckable},
    {MenuName::Level2, Item::LevelJ1, "Level &J", "", kCheckable},

    {MenuName::Options1, Item::Passwords1, "&Level Settings", "", kNone},
    {MenuName::Options1, Item::ExchangeLevels1, "&Exchange Levels", "", kNone},
    {MenuName::Options1, Item::ClearLevel1, "&Clear Level", "", kNone},
    {MenuName::Options1, Item::Undo1, "&Undo", "Ctrl+Z", kSeparatorBefore},
    {MenuName::Options1, Item::Redo1, "&Redo", "Ctrl+Y; Ctrl+Shift+Z", kNone},
    {MenuName::Options1, Item::TestLevel1, "&Test Level", "Ctrl+T", kSeparatorBefore},

    {MenuName::Game2, Item::Password2, "&Pause", "Ctrl+P", kCheckable},
    {MenuName::Game2, Item::Sound1, "Sou&nd", "Ctrl+Q", kCheckable | kChecked},
    {MenuName::Game2, Item::Music1, "Music", "Ctrl+M", kCheckable | kDisabled},
    {MenuName::Game2, Item::Suicide1, "&Suicide", "Ctrl+S", kSeparatorBefore},
    {MenuName::Game2, Item::GameSpeed1, "Game &Speed", "", kSeparatorBefore},
    {MenuName::Game2, Item::Exit2, "E&xit Game", "", kSeparatorBefore},

    {MenuName::Level1, Item::Load1, "&Open", "", kNone},
    {MenuName::Level1, Item::Edit1, "&Editor", "", kNone},

    {MenuName::Help1, Item::Help2, "&Help on Ozzle", "", kNone},
    {MenuName::Help1, Item::About1, "&About", "", kNone},
};

}  // namespace

MainMenus::MainMenus(QMenuBar& bar, Handler handler) : bar_(bar)
{
    for (const MenuRow& row : kMenus) menus_[row.name] = new QMenu(QString::fromUtf8(row.caption), &bar);
    for (const ItemRow& row : kItems) {
        QMenu& menu = *menus_.at(row.menu);
        if (row.flags & kSeparatorBefore) menu.addSeparator();
        QAction* action = menu.addAction(QString::fromUtf8(row.caption));
        // Several shortcuts are separated by "; ".
        if (*row.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(row.shortcut)));
        action->setCheckable(row.flags & kCheckable);
        action->setChecked(row.flags & kChecked);
        action->setEnabled(!(row.flags & kDisabled));
        // A checkable item's check is the handler's to change, as in the menu's design.
        const Item item = row.item;
        QObject::connect(action, &QAction::triggered, action, [action, item, handler](bool) {
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            handler(item);
        });
        actions_[row.item] = action;
    }
    ShowFor(Mode::Title);
}

void MainMenus::ShowFor(Mode mode)
{
    bar_.clear();
    for (const MenuRow& row : kMenus)
        if (row.name == MenuName::Help1 || row.shownIn == mode) bar_.addMenu(menus_.at(row.name));
}

bool MainMenus::IsShown(MenuName name) const
{
    return bar_.actions().contains(menus_.at(name)->menuAction());
}

bool MainMenus::Paused() const
{
    return action(Item::Password2).isChecked();
}

}  // namespace ozzle
