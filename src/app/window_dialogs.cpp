/*
 * Makes the window's dialogs on first use and opens and closes them around the game. Open disables
 * the window while a dialog is up. Closed enables it again, gives the canvas the focus, and
 * restarts the timer when the dialog had stopped it. Answers leave through the nameGiven and
 * levelChosen signals, or go straight into the timer, the settings writes and the key bindings.
 * When the last input came from a pad, the pad's letter pickers stand in for the name and password
 * dialogs and answer through the same handlers.
 */
#include "app/window_dialogs.h"

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/password_dialog.h"
#include "app/dialogs/speed_dialog.h"
#include "app/input/controls_dialog.h"
#include "app/input/pad_control.h"
#include "app/language_choice.h"
#include "app/main_menus.h"
#include "app/pad/picker_dialog.h"
#include "app/screen/game_canvas.h"
#include "app/screen/screen.h"
#include "app/screen/view_options.h"
#include "app/settings/speed_setting.h"
#include "app/window_parts.h"
#include "view/high_score_dialog.h"
#include "widgets/data_files.h"

#include <QAction>
#include <QMainWindow>

namespace ozzle {

WindowDialogs::WindowDialogs(QMainWindow& window, WindowParts& parts, const QString& startDir,
                             std::function<bool()> inGame, std::function<bool()> running)
    : window_(window), parts_(parts), startDir_(startDir), inGame_(std::move(inGame)), running_(std::move(running))
{
}

WindowDialogs::~WindowDialogs() = default;

void WindowDialogs::Create()
{
    // All dialogs and picker connections are made together, and about_ is made first. One non-null
    // pointer therefore means everything exists, and a second call does nothing.
    if (about_) return;
    about_ = std::make_unique<AboutDialog>();
    connect(about_.get(), &AboutDialog::closedByOk, this, [this] { Closed(true); });

    // The letter pickers a pad types with answer as the dialogs typed into do.
    const auto nameConfirmed = [this](const QString& name) {
        emit nameGiven(name);
        Closed(false);
    };
    highScore_ = std::make_unique<HighScoreDialog>();
    connect(highScore_.get(), &HighScoreDialog::nameConfirmed, this, nameConfirmed);
    connect(&parts_.pad->namePicker(), &PickerDialog::closedByOk, this, nameConfirmed);

    // The name and password handlers pass false to Closed: those dialogs open without stopping the
    // timer, so there is nothing to restart. A cancelled password reports level 0.
    const auto passwordGiven = [this](const QString& text) {
        emit levelChosen(LevelForPassword(parts_.levelStore.Levels, text));
        Closed(false);
    };
    const auto passwordCancelled = [this] {
        emit levelChosen(0);
        Closed(false);
    };
    password_ = std::make_unique<PasswordDialog>();
    connect(password_.get(), &PasswordDialog::closedByOk, this, passwordGiven);
    connect(password_.get(), &PasswordDialog::closedByCancel, this, passwordCancelled);
    connect(&parts_.pad->passwordPicker(), &PickerDialog::closedByOk, this, passwordGiven);
    connect(&parts_.pad->passwordPicker(), &PickerDialog::closedByCancel, this, passwordCancelled);

    // The dialog gets a function that reads the timer's current interval, rather than a value
    // fixed now.
    speed_ = std::make_unique<SpeedDialog>([this] { return parts_.timer.interval(); });
    connect(speed_.get(), &SpeedDialog::closedByOk, this, [this](int interval) {
        window_.setEnabled(true);
        parts_.timer.setInterval(interval);
        parts_.writes.Write(SpeedValues(interval));
        Closed(true);
    });
    connect(speed_.get(), &SpeedDialog::closedByCancel, this, [this] { Closed(true); });

    // The controls dialog asks MenuItemWithKey which menu item already holds a key it is about to
    // bind.
    controls_ = std::make_unique<ControlsDialog>([this](const QKeySequence& key) { return MenuItemWithKey(key); });
    connect(controls_.get(), &ControlsDialog::closedByOk, this, [this](const KeyBindings& bindings) {
        parts_.bindings = bindings;
        ApplyBindings();
        parts_.writes.Write(parts_.bindings.Values());
        Closed(true);
    });
    connect(controls_.get(), &ControlsDialog::closedByCancel, this, [this] { Closed(true); });
}

template <class Dialog>
Dialog& WindowDialogs::Made(const std::unique_ptr<Dialog>& dialog)
{
    // Create runs before the dereference, so every accessor returns a dialog that has been made.
    Create();
    return *dialog;
}

AboutDialog& WindowDialogs::about() { return Made(about_); }
PasswordDialog& WindowDialogs::password() { return Made(password_); }
SpeedDialog& WindowDialogs::speed() { return Made(speed_); }
HighScoreDialog& WindowDialogs::highScore() { return Made(highScore_); }
ControlsDialog& WindowDialogs::controls() { return Made(controls_); }

void WindowDialogs::Open(QWidget& dialog)
{
    window_.setEnabled(false);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void WindowDialogs::Closed(bool frozeGame)
{
    window_.setEnabled(true);
    window_.activateWindow();
    parts_.screen->canvas().setFocus();
    // Only a dialog that stopped the timer restarts it, and only when the running callback agrees.
    if (frozeGame && running_()) parts_.timer.start();
}

// The title's walk goes on behind it. A player whose last input came from a
// pad types with the letter picker.
void WindowDialogs::OfferPassword()
{
    Create();
    // Create comes first even when the picker opens, since it connects the picker's answers to the
    // password handlers.
    if (parts_.pad->FromPad()) return Open(parts_.pad->passwordPicker());
    password().Offer(parts_.reached.For(parts_.levelStore.Levels));
    Open(password());
}

void WindowDialogs::ChangeSpeed()
{
    if (inGame_()) parts_.timer.stop();
    speed().ShowSpeedInForce();
    Open(speed());
}

void WindowDialogs::ShowAbout()
{
    if (inGame_()) parts_.timer.stop();
    Open(about());
}

void WindowDialogs::ChooseControls()
{
    if (inGame_()) parts_.timer.stop();
    controls().Load(parts_.bindings);
    Open(controls());
}

void WindowDialogs::AskName()
{
    PickerDialog& picker = parts_.pad->namePicker();
    // If either one is already showing, nothing happens, so asking again while the name is being
    // typed opens nothing twice.
    if (highScore().isVisible() || picker.isVisible()) return;
    Open(parts_.pad->FromPad() ? static_cast<QWidget&>(picker) : highScore());
}

QString WindowDialogs::HelpFile() const
{
    return startDir_ + kHelpFileName;
}

void WindowDialogs::ShowHelp()
{
    // The page in the language of the game's texts; English where it has none.
    QString path = FindDataFile(startDir_, HelpPageName(parts_.language->Spoken()));
    if (path.isEmpty()) path = FindDataFile(startDir_, kHelpFileName);
    if (path.isEmpty()) {
        parts_.prompter->Warning(tr("The Help File\n\n%1\n\nCannot be located.").arg(HelpFile()));
        return;
    }
    // Loaded in the current tile look before the help window is made, because that window is built
    // from the screen's sprites.
    parts_.screen->LoadGamePictures(parts_.viewOptions->tileLook());  // the help shows the sprites
    if (!help_) help_ = std::make_unique<HelpWindow>(parts_.screen->sprites());
    help_->Open(path);
    parts_.viewOptions->HelpShown();
}

void WindowDialogs::ApplyBindings()
{
    parts_.keys.SetBindings(parts_.bindings);
    // Pause and Suicide take their menu shortcuts from the bindings, so the menus and the key
    // sampler answer the same keys.
    parts_.menus->action(Item::Pause).setShortcuts(parts_.bindings.Keys(Control::Pause));
    parts_.menus->action(Item::Suicide).setShortcuts(parts_.bindings.Keys(Control::Suicide));
}

std::optional<QString> WindowDialogs::MenuItemWithKey(const QKeySequence& key) const
{
    const QAction* pause = &parts_.menus->action(Item::Pause);
    const QAction* suicide = &parts_.menus->action(Item::Suicide);
    for (const QAction* action : window_.findChildren<QAction*>()) {
        // Pause and Suicide are skipped because their keys are the bindings being edited. The
        // first other action holding the key is reported by its text without the mnemonic
        // ampersand; an action with no text is reported as Leave Full Screen.
        if (action == pause || action == suicide || !action->shortcuts().contains(key)) continue;
        QString caption = action->text().remove(QLatin1Char('&'));
        if (caption.isEmpty()) caption = tr("Leave Full Screen");
        return caption;
    }
    return std::nullopt;
}

void WindowDialogs::HideAll()
{
    // Dialogs never made are null and are skipped.
    for (QWidget* dialog : std::initializer_list<QWidget*>{about_.get(), highScore_.get(), password_.get(), speed_.get(),
                                                           controls_.get(), help_.get()})
        if (dialog) dialog->hide();
    parts_.pad->HidePickers();  // a picker never asked for is not made only to be hidden
}

}  // namespace ozzle
