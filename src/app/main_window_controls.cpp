// The main window's part of the player's controls: the Controls dialog, the
// keys it chooses (the sampler's keys and the Pause and Suicide shortcuts),
// and the keys the other menu items keep for themselves.
#include "app/main_window.h"

#include "app/input/controls_dialog.h"

#include <QAction>
#include <QMenuBar>

namespace ozzle {

void MainWindow::ChooseControls()
{
    if (mode_ == WindowMode::Game) timer_.stop();
    controlsDialog().Load(bindings_);
    OpenDialog(controlsDialog());
}

void MainWindow::ApplyBindings()
{
    keys_.SetBindings(bindings_);
    menus_->action(Item::Pause).setShortcuts(bindings_.Keys(Control::Pause));
    menus_->action(Item::Suicide).setShortcuts(bindings_.Keys(Control::Suicide));
}

std::optional<QString> MainWindow::MenuItemWithKey(const QKeySequence& key) const
{
    const QAction* pause = &menus_->action(Item::Pause);
    const QAction* suicide = &menus_->action(Item::Suicide);
    for (const QAction* action : findChildren<QAction*>()) {
        if (action == pause || action == suicide || !action->shortcuts().contains(key)) continue;
        QString caption = action->text().remove(QLatin1Char('&'));
        if (caption.isEmpty()) caption = QStringLiteral("Leave Full Screen");
        return caption;
    }
    return std::nullopt;
}

}  // namespace ozzle
