// The window's own dialogs (About, the level password, the speed, the
// high-score name, the Controls, and the Help window) and how each opens: made
// once the title is up, or when a command needs one first; shown without a
// loop of their own, the window disabled until the dialog closes, and a game's
// timer, stopped by a dialog that freezes the game, started again after it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QKeySequence;
class QMainWindow;
class QWidget;

namespace ozzle {

class AboutDialog;
class ControlsDialog;
class HelpWindow;
class HighScoreDialog;
class PasswordDialog;
class SpeedDialog;
struct WindowParts;

class WindowDialogs : public QObject {
    Q_OBJECT
public:
    // `startDir`: where the help is looked for first. `inGame`: the window
    // shows a game; `running`: … and it is not paused.
    WindowDialogs(QMainWindow& window, WindowParts& parts, const QString& startDir, std::function<bool()> inGame,
                  std::function<bool()> running);
    ~WindowDialogs() override;

    void Create();  // once; every dialog below makes them first
    AboutDialog& about();
    PasswordDialog& password();
    SpeedDialog& speed();
    HighScoreDialog& highScore();
    ControlsDialog& controls();

    void OfferPassword();   // "&Password": the levels reached are offered
    void ChangeSpeed();     // "Game &Speed"
    void ShowAbout();       // "&About"
    void ChooseControls();  // "&Controls…"
    void ShowHelp();        // "&Help on Ozzle"
    void AskName();         // the game asks for a high-score name (asked again until given)
    // The player's keys: the sampler's and the Pause and Suicide shortcuts.
    void ApplyBindings();

    void Open(QWidget& dialog);
    // A dialog has closed: the window is enabled, and a game it froze runs on.
    void Closed(bool frozeGame);
    void HideAll();  // the window closes
    QString HelpFile() const;  // where the help is looked for first

signals:
    void levelChosen(int level);  // the password's level; 0 when cancelled or unknown
    void nameGiven(const QString& name);

private:
    template <class Dialog>
    Dialog& Made(const std::unique_ptr<Dialog>& dialog);
    // The menu item that has a key outside the Controls, if any.
    std::optional<QString> MenuItemWithKey(const QKeySequence& key) const;

    QMainWindow& window_;
    WindowParts& parts_;
    QString startDir_;
    std::function<bool()> inGame_;
    std::function<bool()> running_;
    std::unique_ptr<AboutDialog> about_;
    std::unique_ptr<HighScoreDialog> highScore_;
    std::unique_ptr<PasswordDialog> password_;
    std::unique_ptr<SpeedDialog> speed_;
    std::unique_ptr<ControlsDialog> controls_;
    std::unique_ptr<HelpWindow> help_;
};

}  // namespace ozzle
