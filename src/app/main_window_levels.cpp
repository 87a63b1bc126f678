// The main window's part of the player's progress: it makes the progress
// desk and does what the desk asks of it.
#include "app/main_window.h"

#include "app/levels/progress_desk.h"
#include "app/replays/replay_desk.h"
#include "app/screen/screen.h"
#include "app/screen/status_panel.h"

namespace ozzle {

void MainWindow::CreateProgressDesk()
{
    const auto levelFile = [this] {
        return levelStore_.CurrentFileName.empty() ? levelStore_.LoadedFrom : levelStore_.CurrentFileName;
    };
    ProgressWindow host{
        [this] { return mode_ == WindowMode::Title; },
        [this] { FinishStartUp(); },
        [this](QWidget& dialog) { OpenDialog(dialog); },
        [this] { DialogClosed(false); },
        [this](int level) { startLevel_ = level; },  // the title's next tick starts it, as a password does
        [this](const QString& path) {
            if (files_->MayProceed()) files_->OpenPath(path);  // the editor's changes are asked about first
        },
        [levelFile] { return QString::fromStdString(levelFile()); },
        [levelFile] { return DisplayNameOf(levelFile()); },
        [this] { return keys_.Holds(Control::Rewind) || gamepad_.RewindHeld(); },
        [this] { return gamepad_.Held(); },
        [this](const TickReport& report) { Show(report); },
        [this](bool shown) { screen_->panel().ShowPractice(shown); },
        [this] { return tickInterval_; },
    };
    levels_ = std::make_unique<ProgressDesk>(
        game_, levelStore_, solutions_, *replays_, [this](const QStringList& names) { return settings_.ReadTexts(names); },
        [this](const SettingValues& values) { SaveSettings(values); }, std::move(host));
    // A pad's A on the title chooses a level, as Enter does.
    connect(&gamepad_, &GamepadInput::buttonPressed, this, [this](PadButton button) {
        if (button == PadButton::A && mode_ == WindowMode::Title && isEnabled()) levels_->ChooseLevel();
    });
}

}  // namespace ozzle
