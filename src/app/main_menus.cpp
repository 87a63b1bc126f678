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
    WindowMode shownIn;
};

// The bar, left to right. "&Help" shows in every mode.
constexpr std::array<MenuRow, 8> kMenus = {{
    {MenuName::TitleGame, "&Game", WindowMode::Title},
    {MenuName::EditorFile, "&File", WindowMode::Edit},
    {MenuName::EditorLevel, "&Level", WindowMode::Edit},
    {MenuName::EditorOptions, "&Options", WindowMode::Edit},
    {MenuName::EditorTools, "&Tools", WindowMode::Edit},
    {MenuName::PlayingGame, "&Game", WindowMode::Game},
    {MenuName::TitleLevels, "&Levels", WindowMode::Title},
    {MenuName::Help, "&Help", WindowMode::Title},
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
    {MenuName::TitleGame, Item::NewGame, "&New", "", kNone},
    {MenuName::TitleGame, Item::LevelPassword, "&Password", "", kNone},
    {MenuName::TitleGame, Item::ChooseLevel, "Choose &Level\u2026", "", kNone},
    {MenuName::TitleGame, Item::WatchLastGame, "&Watch Last Game", "", kSeparatorBefore},
    {MenuName::TitleGame, Item::OpenReplay, "Open &Replay\u2026", "", kNone},
    {MenuName::TitleGame, Item::TitleSaveReplayAs, "Save Replay &As\u2026", "", kNone},
    {MenuName::TitleGame, Item::ClearHighScores, "&Clear High Scores", "", kSeparatorBefore},
    {MenuName::TitleGame, Item::TitleGameSpeed, "Game &Speed", "", kNone},
    {MenuName::TitleGame, Item::Exit, "E&xit", "", kSeparatorBefore},

    {MenuName::EditorFile, Item::NewLevelSet, "&New", "", kNone},
    {MenuName::EditorFile, Item::EditorOpen, "&Open", "", kNone},
    {MenuName::EditorFile, Item::Save, "&Save", "", kDisabled},
    {MenuName::EditorFile, Item::SaveAs, "Save &As..", "", kNone},
    {MenuName::EditorFile, Item::ExportPicture, "Export &Picture\u2026", "", kSeparatorBefore},
    {MenuName::EditorFile, Item::ExitEditor, "E&xit Editor", "", kNone},

    {MenuName::EditorLevel, Item::EditLevelA, "Level &A", "", kCheckable | kChecked},
    {MenuName::EditorLevel, Item::EditLevelB, "Level &B", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelC, "Level &C", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelD, "Level &D", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelE, "Level &E", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelF, "Level &F", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelG, "Level &G", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelH, "Level &H", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelI, "Level &I", "", kCheckable},
    {MenuName::EditorLevel, Item::EditLevelJ, "Level &J", "", kCheckable},
    // The letters A to J are the levels' mnemonics.
    {MenuName::EditorLevel, Item::CopyLevelTo, "C&opy Level To\u2026", "", kSeparatorBefore},
    {MenuName::EditorLevel, Item::LevelHint, "Hi&nt\u2026", "", kNone},

    {MenuName::EditorOptions, Item::LevelSettings, "&Level Settings", "", kNone},
    {MenuName::EditorOptions, Item::ExchangeLevels, "&Exchange Levels", "", kNone},
    {MenuName::EditorOptions, Item::ClearLevel, "&Clear Level", "", kNone},
    {MenuName::EditorOptions, Item::Undo, "&Undo", "Ctrl+Z", kSeparatorBefore},
    {MenuName::EditorOptions, Item::Redo, "&Redo", "Ctrl+Y; Ctrl+Shift+Z", kNone},
    {MenuName::EditorOptions, Item::TestLevel, "&Test Level", "Ctrl+T", kSeparatorBefore},
    {MenuName::EditorOptions, Item::TestFromCursor, "Test &From Cursor", "Ctrl+Shift+T", kNone},
    {MenuName::EditorOptions, Item::RecordSolution, "&Record Solution", "Ctrl+R", kNone},
    {MenuName::EditorOptions, Item::CheckLevel, "&Check Level", "Ctrl+K", kNone},
    {MenuName::EditorOptions, Item::Statistics, "Level &Statistics", "", kNone},

    // The tools are a choice of one: the editor keeps their checks.
    {MenuName::EditorTools, Item::Pencil, "&Pencil", "Ctrl+1", kCheckable | kChecked},
    {MenuName::EditorTools, Item::Line, "&Line", "Ctrl+2", kCheckable},
    {MenuName::EditorTools, Item::Rectangle, "&Rectangle", "Ctrl+3", kCheckable},
    {MenuName::EditorTools, Item::FilledRectangle, "F&illed Rectangle", "Ctrl+4", kCheckable},
    {MenuName::EditorTools, Item::Fill, "&Flood Fill", "Ctrl+5", kCheckable},
    {MenuName::EditorTools, Item::Select, "&Select", "Ctrl+6", kCheckable},
    {MenuName::EditorTools, Item::Copy, "&Copy", "Ctrl+C", kSeparatorBefore},
    {MenuName::EditorTools, Item::Cut, "Cu&t", "Ctrl+X", kNone},
    {MenuName::EditorTools, Item::Paste, "P&aste at the Cursor", "Ctrl+V", kNone},
    {MenuName::EditorTools, Item::FlipHorizontally, "Flip &Horizontally", "Ctrl+H", kNone},
    {MenuName::EditorTools, Item::FlipVertically, "Flip &Vertically", "Ctrl+J", kNone},

    {MenuName::PlayingGame, Item::Pause, "&Pause", "Ctrl+P", kCheckable},
    {MenuName::PlayingGame, Item::GameHint, "&Hint", "Ctrl+I", kNone},
    {MenuName::PlayingGame, Item::Sound, "Sou&nd", "Ctrl+Q", kCheckable | kChecked},
    {MenuName::PlayingGame, Item::Music, "Music", "Ctrl+M", kCheckable | kDisabled},
    {MenuName::PlayingGame, Item::Suicide, "&Suicide", "Ctrl+S", kSeparatorBefore},
    // Shown only while a replay is watched.
    {MenuName::PlayingGame, Item::TakeOver, "&Take Over", "", kSeparatorBefore},
    {MenuName::PlayingGame, Item::SaveReplayAs, "Save Replay &As\u2026", "", kNone},
    {MenuName::PlayingGame, Item::GameSpeed, "Game &Speed", "", kSeparatorBefore},
    {MenuName::PlayingGame, Item::ExitGame, "E&xit Game", "", kSeparatorBefore},

    {MenuName::TitleLevels, Item::TitleOpen, "&Open", "", kNone},
    {MenuName::TitleLevels, Item::Editor, "&Editor", "", kNone},

    {MenuName::Help, Item::HelpContents, "&Help on Ozzle", "", kNone},
    {MenuName::Help, Item::About, "&About", "", kNone},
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
    ShowFor(WindowMode::Title);
}

void MainMenus::ShowFor(WindowMode mode)
{
    bar_.clear();
    for (const MenuRow& row : kMenus) {
        if (row.name == MenuName::Help && everyMode_) bar_.addMenu(everyMode_);
        if (row.name == MenuName::Help || row.shownIn == mode) bar_.addMenu(menus_.at(row.name));
    }
}

void MainMenus::AddEveryModeMenu(QMenu& menu)
{
    everyMode_ = &menu;
    const QList<QAction*> shown = bar_.actions();
    bar_.insertMenu(shown.isEmpty() ? nullptr : shown.last(), &menu);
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
