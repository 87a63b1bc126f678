#include "app/pad/pause_menu.h"

#include <QAction>

namespace ozzle {
namespace {

struct PauseItem {
    PauseChoice choice;
    const char* caption;
    bool separatorBefore;
};
// "Choose Level…" waits, disabled, for the level chooser; the window enables it.
constexpr PauseItem kItems[] = {
    {PauseChoice::Resume, QT_TRANSLATE_NOOP("ozzle::PauseMenu", "&Resume"), false},
    {PauseChoice::ChooseLevel, QT_TRANSLATE_NOOP("ozzle::PauseMenu", "Choose &Level…"), true},
    {PauseChoice::WatchLastGame, QT_TRANSLATE_NOOP("ozzle::PauseMenu", "&Watch Last Game"), false},
    {PauseChoice::Controls, QT_TRANSLATE_NOOP("ozzle::PauseMenu", "&Controls…"), false},
    {PauseChoice::ExitGame, QT_TRANSLATE_NOOP("ozzle::PauseMenu", "E&xit Game"), true},
};

}  // namespace

PauseMenu::PauseMenu(QWidget* parent) : QMenu(tr("Paused"), parent)
{
    setObjectName(QStringLiteral("pauseMenu"));
    for (const PauseItem& row : kItems) {
        if (row.separatorBefore) addSeparator();
        QAction* action = addAction(tr(row.caption));
        action->setData(static_cast<int>(row.choice));
        connect(action, &QAction::triggered, this, [this, choice = row.choice] {
            choiceMade_ = true;
            emit chosen(choice);
        });
    }
    item(PauseChoice::ChooseLevel)->setEnabled(false);
}

QAction* PauseMenu::item(PauseChoice choice) const
{
    for (QAction* action : actions())
        if (!action->isSeparator() && action->data().toInt() == static_cast<int>(choice)) return action;
    return nullptr;
}

void PauseMenu::showEvent(QShowEvent* event)
{
    choiceMade_ = false;
    setActiveAction(item(PauseChoice::Resume));  // A at once resumes
    QMenu::showEvent(event);
}

// A menu hides before it triggers the item chosen, so whether it was left
// without a choice is known only once the events of the closing are done.
void PauseMenu::hideEvent(QHideEvent* event)
{
    QMenu::hideEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!choiceMade_ && !isVisible()) emit chosen(PauseChoice::Resume);
            choiceMade_ = true;
        },
        Qt::QueuedConnection);
}

}  // namespace ozzle
