// The gamepad alone in the window. Every button pressed marks the pad as the
// player's last input and goes to the menu or dialog that is up; with none
// up, A on the title starts a game and Start there opens the menu bar, and
// Start during a game pauses it and opens the pause menu. It keeps the letter pickers the window shows
// in place of the level password and high-score name fields for a player
// whose last input came from a pad.
#pragma once

#include "app/pad/last_input.h"
#include "app/pad/pad_button.h"
#include "app/pad/pad_menu_keys.h"
#include "app/pad/pause_menu.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace ozzle {

class GamepadInput;
class PickerDialog;

// What the window lets the pad see and do.
struct PadWindow {
    std::function<bool()> takesPad;  // no dialog of its own holds the window, and it is not closing
    std::function<bool()> atTitle;
    std::function<bool()> inGame;   // a game played or watched
    std::function<bool()> running;  // that game moves on: not paused
    std::function<void()> togglePause;
    std::function<void()> startFromTitle;  // A on the title
    std::function<void()> openMenus;       // Start on the title: the menu bar, for the pad to work it
    // The pause menu's choices other than Resume. "Choose Level…" stays
    // disabled while chooseLevel is empty.
    std::function<void()> chooseLevel;
    std::function<void()> watchLastGame;
    std::function<void()> controls;
    std::function<void()> exitGame;
};

class PadControl : public QObject {
    Q_OBJECT
public:
    // The pause menu shows in the middle of `window`.
    PadControl(QWidget& window, PadWindow host);
    ~PadControl() override;

    // Hears the buttons of the pads `pads` opens.
    void Listen(GamepadInput& pads);
    void Pressed(PadButton button);
    void Released(PadButton button);

    // Typing is better done with a letter picker: the last input came from a pad.
    bool FromPad() const { return lastInput_.FromPad(); }
    // Made when first asked for; hidden, never destroyed, as the window's dialogs are.
    PickerDialog& passwordPicker();
    PickerDialog& namePicker();
    // Hides the pickers made so far, without making the others.
    void HidePickers();
    // Null until Start first paused a game.
    PauseMenu* pauseMenu() const { return pauseMenu_; }

private:
    void OpenPauseMenu();
    void Chosen(PauseChoice choice);

    QWidget& window_;
    PadWindow host_;
    LastInput lastInput_;
    PadMenuKeys menuKeys_;
    QPointer<PauseMenu> pauseMenu_;  // the window's child: it goes with the window
    std::unique_ptr<PickerDialog> passwordPicker_;
    std::unique_ptr<PickerDialog> namePicker_;
};

}  // namespace ozzle
