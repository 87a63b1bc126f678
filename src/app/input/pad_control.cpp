#include "app/input/pad_control.h"

#include "app/input/gamepad_input.h"
#include "app/pad/picker_dialog.h"

#include <QAction>

#include <utility>

namespace ozzle {

PadControl::PadControl(QWidget& window, PadWindow host) : window_(window), host_(std::move(host)) {}

PadControl::~PadControl() = default;

void PadControl::Listen(GamepadInput& pads)
{
    connect(&pads, &GamepadInput::buttonPressed, this, &PadControl::Pressed);
    connect(&pads, &GamepadInput::buttonReleased, this, &PadControl::Released);
}

void PadControl::Pressed(PadButton button)
{
    lastInput_.NotePad();
    // Start again leaves the pause menu without a choice, which resumes.
    if (button == PadButton::Start && pauseMenu_ && pauseMenu_->isVisible()) {
        pauseMenu_->hide();
        return;
    }
    if (menuKeys_.Press(button)) return;
    // The pad works while another program has the focus too: a window that a
    // dialog of its own holds (one not yet active) must not start a game behind it.
    if (!host_.takesPad()) return;
    if (host_.atTitle() && button == PadButton::A)
        host_.startFromTitle();
    else if (host_.atTitle() && button == PadButton::Start)
        host_.openMenus();
    else if (host_.inGame() && button == PadButton::Start)
        OpenPauseMenu();
}

void PadControl::Released(PadButton button)
{
    menuKeys_.Release(button);
}

void PadControl::OpenPauseMenu()
{
    if (host_.running()) host_.togglePause();
    if (!pauseMenu_) {
        pauseMenu_ = new PauseMenu(&window_);
        connect(pauseMenu_, &PauseMenu::chosen, this, &PadControl::Chosen);
    }
    pauseMenu_->item(PauseChoice::ChooseLevel)->setEnabled(static_cast<bool>(host_.chooseLevel));
    const QSize size = pauseMenu_->sizeHint();
    pauseMenu_->popup(window_.mapToGlobal(window_.rect().center()) - QPoint(size.width() / 2, size.height() / 2));
}

void PadControl::Chosen(PauseChoice choice)
{
    switch (choice) {
    case PauseChoice::Resume:
        // Nothing to resume once the game is gone.
        if (host_.inGame() && !host_.running()) host_.togglePause();
        break;
    case PauseChoice::ChooseLevel:
        if (host_.chooseLevel) host_.chooseLevel();
        break;
    case PauseChoice::WatchLastGame: host_.watchLastGame(); break;
    case PauseChoice::Controls: host_.controls(); break;
    case PauseChoice::ExitGame: host_.exitGame(); break;
    }
}

PickerDialog& PadControl::passwordPicker()
{
    if (!passwordPicker_) passwordPicker_ = PickerDialog::ForPassword();
    return *passwordPicker_;
}

PickerDialog& PadControl::namePicker()
{
    if (!namePicker_) namePicker_ = PickerDialog::ForHighScoreName();
    return *namePicker_;
}

void PadControl::HidePickers()
{
    for (const auto* picker : {&passwordPicker_, &namePicker_})
        if (*picker) (*picker)->hide();
}

}  // namespace ozzle
