// The main window's life: its parts, the start-up sequence, the dialog
// convention, and the close question with the shutdown that follows it.
#include "app/main_window.h"

#include "app/dialogs/about_dialog.h"
#include "app/input/controls_dialog.h"
#include "app/input/pad_control.h"
#include "app/screen/game_canvas.h"
#include "app/dialogs/help_window.h"
#include "app/replays/high_score_replays.h"
#include "app/replays/high_score_store.h"
#include "app/level_recovery.h"
#include "app/dialogs/password_dialog.h"
#include "app/pad/picker_dialog.h"
#include "app/replays/replay_desk.h"
#include "app/replays/replay_watch.h"
#include "app/dialogs/prompter.h"
#include "app/dialogs/speed_dialog.h"
#include "app/settings/speed_setting.h"
#include "app/screen/status_panel.h"
#include "app/screen/view_options.h"
#include "app/screen/screen.h"
#include "editor/level_editor.h"
#include "view/high_score_dialog.h"
#include "widgets/data_files.h"
#include "widgets/windows1252_text.h"
#include "world/default_file_facts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <utility>

namespace ozzle {
namespace {

const QString kDefaultLevelFile = QStringLiteral("default.pbl");
const QString kCaption = QStringLiteral("Ozzle's Garden");
constexpr QPoint kInitialPosition{265, 154};

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Prompter> prompter, const QString& startDir,
                       std::unique_ptr<AudioOutput> audioOutput)
    : prompter_(prompter ? std::move(prompter) : std::make_unique<BoxPrompter>(this)),
      game_(levelStore_.Levels),
      audio_(std::make_unique<GameAudio>(std::move(audioOutput))),
      startDir_(startDir.isEmpty() ? CurrentStartDir() : startDir)
{
    game_.TakePictures(true);
    // Before anything reads the settings: two copies of the game merge what
    // both change, and a settings file that is no file is set aside.
    settings_.AddMerge(HighScoreMerge());
    settings_.AddMerge(ReachedLevelsMerge());
    if (const std::optional<QString> text = settings_.SetAsideIfNotAFile()) prompter_->Error(*text);
    audio_->SetInGame([this] { return game_.Playing(); });
    audio_->SetErrorBox([this](const QString& text) { prompter_->Error(text); });
    setWindowTitle(kCaption);
    screen_ = std::make_unique<Screen>(game_, keys_, [this] { return mode_; });
    canvas_ = &screen_->canvas();
    setCentralWidget(canvas_);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    move(kInitialPosition);
    menus_ = std::make_unique<MainMenus>(*menuBar(), [this](Item item) { OnMenu(item); });
    viewOptions_ = std::make_unique<ViewOptions>(
        *this, *canvas_, settings_,
        // A replay watched pauses as the Pause command pauses it: it stops playing.
        ViewCallbacks{[this] { return replays_->Watching() ? replays_->watch()->Playing() : Running(); },
                      [this] { TogglePause(); },
                      [this] { ChooseControls(); }, [this](pictures::TileLook look) { ShowTileLook(look); },
                      [this](const SettingValues& values) { SaveSettings(values); }});
    menus_->AddEveryModeMenu(viewOptions_->menu());
    // The editor's status bar, hidden until the editor shows it.
    statusBar()->hide();
    viewOptions_->FollowBar(*statusBar());
    bindings_ = KeyBindings::Read(settings_);
    ApplyBindings();
    keys_.SetOtherDevice([this] { return gamepad_.Held(); });
    pad_ = std::make_unique<PadControl>(
        *this, PadWindow{[this] { return isEnabled() && !closing_; }, [this] { return mode_ == WindowMode::Title; },
                         [this] { return mode_ == WindowMode::Game; },
                         [this] { return replays_->Watching() ? replays_->watch()->Playing() : Running(); },
                         [this] { TogglePause(); }, [this] { NewGame(); }, [this] { OpenMenuBar(); },
                         // The level chooser's hook: "Choose Level…" stays disabled until it is given.
                         nullptr,
                         [this] {
                             ExitGame();  // a replay is watched from the title
                             replays_->WatchLastGame();
                         },
                         [this] { ChooseControls(); }, [this] { ExitGame(); }});
    pad_->Listen(gamepad_);
    files_ = std::make_unique<LevelFileCommands>(
        levelStore_, solutions_, *prompter_, menus_->action(Item::Save),
        LevelFileCommands::Window{[this](const QString& caption) { setWindowTitle(caption); },
                                  [this] { canvas_->update(); },
                                  [this](const LoadReport& report) { editor().LevelsLoaded(report); }});
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kDefaultTickInterval);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::Tick);

    // A session that ends (logout) asks no question but keeps the high scores.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveHighScores(); });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &MainWindow::SessionEnded);

    CreateReplays();
    // A menu closed with Escape leaves the menu bar holding the keyboard, where
    // the arrows and the letters would go on working the menus: every menu
    // that closes gives the keys back to the garden (or the editor's map).
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &MainWindow::KeysBackToCanvas); });
    StartUp();
    canvas_->setFocus();
    timer_.start();
    // Once the first title frame is up.
    canvas_->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && event->type() == QEvent::Paint && !startUpFinished_) {
        canvas_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { FinishStartUp(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FinishStartUp()
{
    if (startUpFinished_ || closing_) return;
    startUpFinished_ = true;
    LoadGamePictures();
    audio_->LoadSounds();
    CreateEditor();
    CreateDialogs();
    audio_->InitMusic();
    gamepad_.Start();
    OfferRecoveredLevels();
}

// Levels left unsaved when the program was last ended without a question.
void MainWindow::OfferRecoveredLevels()
{
    const LevelRecovery recovery;
    if (!recovery.Waiting()) return;
    const QString original = recovery.OriginalName();
    const QString text = QStringLiteral("The changes to %1 were not saved when Ozzle's Garden was last ended.\n\n"
                                        "Restore them?")
                             .arg(DisplayNameOf(original.toStdString()));
    if (prompter_->Confirm(text, false) == Answer::Yes) files_->Restore(recovery.LevelFile(), original);
    recovery.Discard();
}

// The sprites and the view buffer, which only a game, the editor and the help
// need: the title's first frame does not wait for them.
void MainWindow::LoadGamePictures()
{
    screen_->LoadGamePictures(viewOptions_->tileLook());
}

// "High Contrast Tiles" turned on or off: the game's sprites, the Got box's
// key and the editor's icons change at once, also in a game in progress.
void MainWindow::ShowTileLook(pictures::TileLook look)
{
    screen_->UseTileLook(look);
    if (editor_) editor_->ShowTileLook(look);
    if (screen_->GamePicturesLoaded() && mode_ == WindowMode::Game) DrawGame();
}

MainWindow::~MainWindow() = default;

// The start-up before the title's first frame: the level set, the speed and
// the high scores. What only a game, the editor or the help needs waits for
// FinishStartUp.
void MainWindow::StartUp()
{
    // The set starts blank and "Untitled": a default file that cannot be read
    // leaves it so.
    files_->ClearLevels();
    // Cleared before the stored scores are read: a value the settings lack
    // keeps its cleared entry.
    game_.highScores().ResetHighScores();
    tickInterval_ = kDefaultTickInterval;
    LoadDefaultLevels();
    helpFile_ = startDir_ + kHelpFileName;
    // The speed and the high scores are read through one opening of the store.
    const QHash<QString, QString> stored =
        settings_.ReadTexts(QStringList{kSpeedValue} + HighScoreValueNames() + HighScoreReplays::ValueNames());
    tickInterval_ = TickIntervalFromText(stored.value(kSpeedValue));
    timer_.setInterval(tickInterval_);
    LoadHiScore(stored, game_.highScores());
    replays_->highScoreReplays().Load(stored);  // how each score was made
    screen_->ShowHighScores(game_.highScores());
    connect(audio_.get(), &GameAudio::MenuStateChanged, this, &MainWindow::SyncSoundMenus);
    screen_->UseTileLook(viewOptions_->tileLook());
}

// default.pbl from the start directory, or from the data folder when the
// program was started elsewhere. A failure names the start directory's path.
void MainWindow::LoadDefaultLevels()
{
    QString path = FindDataFile(startDir_, kDefaultLevelFile);
    if (path.isEmpty()) path = startDir_ + kDefaultLevelFile;
    const LoadReport report = levelStore_.LoadLevels(path.toStdString(), &kDefaultFileFacts);
    ShowLoadMessages(*prompter_, report);
    if (report.failure == LoadFailure::BadChecksum) files_->ClearLevels();
    if (report.Succeeded()) files_->LoadSolutionsBeside(path.toStdString());
    startUpFailed_ = report.endProgram;
    canvas_->update();
}

void MainWindow::CreateDialogs()
{
    if (aboutDialog_) return;
    aboutDialog_ = std::make_unique<AboutDialog>();
    connect(aboutDialog_.get(), &AboutDialog::closedByOk, this, [this] { DialogClosed(true); });

    highScoreDialog_ = std::make_unique<HighScoreDialog>();
    const auto nameGiven = [this](const QString& name) {
        queued_.highScoreName = Windows1252FromQString(name);  // the game takes it with the next tick
        DialogClosed(false);
    };
    connect(highScoreDialog_.get(), &HighScoreDialog::nameConfirmed, this, nameGiven);
    connect(&pad_->namePicker(), &PickerDialog::closedByOk, this, nameGiven);

    passwordDialog_ = std::make_unique<PasswordDialog>();
    const auto passwordGiven = [this](const QString& text) {
        startLevel_ = LevelForPassword(levelStore_.Levels, text);
        DialogClosed(false);
    };
    const auto passwordCancelled = [this] {
        startLevel_ = 0;
        DialogClosed(false);
    };
    connect(passwordDialog_.get(), &PasswordDialog::closedByOk, this, passwordGiven);
    connect(passwordDialog_.get(), &PasswordDialog::closedByCancel, this, passwordCancelled);
    connect(&pad_->passwordPicker(), &PickerDialog::closedByOk, this, passwordGiven);
    connect(&pad_->passwordPicker(), &PickerDialog::closedByCancel, this, passwordCancelled);

    speedDialog_ = std::make_unique<SpeedDialog>([this] { return tickInterval_; });
    connect(speedDialog_.get(), &SpeedDialog::closedByOk, this, [this](int interval) {
        setEnabled(true);
        tickInterval_ = interval;
        timer_.setInterval(interval);
        SaveSettings(SpeedValues(interval));
        DialogClosed(true);
    });
    connect(speedDialog_.get(), &SpeedDialog::closedByCancel, this, [this] { DialogClosed(true); });

    controlsDialog_ =
        std::make_unique<ControlsDialog>([this](const QKeySequence& key) { return MenuItemWithKey(key); });
    connect(controlsDialog_.get(), &ControlsDialog::closedByOk, this, [this](const KeyBindings& bindings) {
        bindings_ = bindings;
        ApplyBindings();
        SaveSettings(bindings_.Values());
        DialogClosed(true);
    });
    connect(controlsDialog_.get(), &ControlsDialog::closedByCancel, this, [this] { DialogClosed(true); });
}

// A dialog opens without a loop of its own: the window is disabled until it closes.
void MainWindow::OpenDialog(QWidget& dialog)
{
    setEnabled(false);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void MainWindow::DialogClosed(bool frozeGame)
{
    setEnabled(true);
    activateWindow();
    canvas_->setFocus();
    if (frozeGame && Running()) timer_.start();
}

// The first menu the mode shows, opened: where a pad, which has no Alt key, starts on the menus.
void MainWindow::OpenMenuBar()
{
    for (QAction* menu : menuBar()->actions())
        if (menu->isVisible()) return menuBar()->setActiveAction(menu);
}

// Not while another menu has opened in its place (the pointer moved along the
// bar), nor while a dialog holds the window.
void MainWindow::KeysBackToCanvas()
{
    if (QApplication::activePopupWidget() || !isEnabled() || closing_) return;
    canvas_->setFocus(Qt::PopupFocusReason);
}

bool MainWindow::Running() const
{
    return mode_ == WindowMode::Game && !menus_->Paused();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The shutdown has run (the session ended): the application closes its
    // windows as it quits, and nothing is left to ask.
    if (closing_) {
        event->accept();
        return;
    }
    // A dialog is up (the window is disabled): what it holds would be lost,
    // the high-score name among it, which cannot be refused. A signal may end
    // the program while the question is up (closing_).
    if (!isEnabled() || !MayClose() || closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    ShutDown();
    event->accept();
    emit closed();
}

// The close goes ahead only when unsaved levels are saved or given up.
bool MainWindow::MayClose()
{
    return files_->MayProceed();
}

// The shutdown sequence.
void MainWindow::ShutDown()
{
    timer_.stop();
    // The view buffer goes with the window.
    audio_->CloseMusic();
    replays_->Close();
    SaveHighScores();
    viewOptions_->Remember();
    audio_->ReleaseSounds();
    for (QWidget* window : std::initializer_list<QWidget*>{aboutDialog_.get(), highScoreDialog_.get(), passwordDialog_.get(),
                                                           speedDialog_.get(), controlsDialog_.get(), help_.get(),
                                                           &pad_->passwordPicker(), &pad_->namePicker()})
        if (window) window->hide();
    if (editor_) editor_->HideDialogs();
}

// The session ends without a close: no question can be asked, so the level
// file is left as it is, but the high scores are written, and unsaved levels
// are kept as a recovery copy for the next start.
void MainWindow::SessionEnded()
{
    if (closing_ || startUpFailed_) return;
    closing_ = true;
    ShutDown();
    if (levelStore_.Modified)
        if (const std::optional<QString> error = LevelRecovery().Keep(levelStore_, solutions_))
            qWarning("The unsaved levels could not be kept: %s", qPrintable(*error));
    emit closed();
}

void MainWindow::SaveHighScores()
{
    const SettingsWriteReport report =
        SaveSettings(HighScoreValues(game_.highScores()) + replays_->highScoreReplays().Values());
    // Another copy of the game may have added scores meanwhile: the title shows
    // the table as merged, and its recordings are kept. Never during a game,
    // whose recording finds its entry by comparing the table before and after.
    if (report.written.isEmpty() || mode_ != WindowMode::Title || game_.Playing()) return;
    QHash<QString, QString> written;
    for (const auto& [name, text] : report.written) written.insert(name, text);
    HighScoreTable merged = HighScoreTable::Default();
    LoadHiScore(written, merged);
    replays_->highScoreReplays().Load(written);
    if (merged == game_.highScores()) return;
    game_.highScores() = merged;
    HighScoresChanged();
}

// Everything the game keeps in the store, for a fresh file when the old one
// cannot be read.
SettingValues MainWindow::KeptSettings() const
{
    SettingValues kept = SpeedValues(tickInterval_) + HighScoreValues(game_.highScores()) +
                         replays_->highScoreReplays().Values() + bindings_.Values();
    if (viewOptions_) kept += viewOptions_->Values();
    return kept;
}

SettingsWriteReport MainWindow::SaveSettings(const SettingValues& values)
{
    const SettingsWriteReport report = settings_.WriteTexts(values, KeptSettings());
    const std::optional<QString> text = WriteReportText(report);
    // A full disk fails every save: the player hears of it once, and again
    // only after a save has gone through. Never in the middle of a game.
    if (!report.failed) settingsFailureTold_ = false;
    if (!text || (report.failed && std::exchange(settingsFailureTold_, true))) return report;
    if (mode_ == WindowMode::Game && !closing_)
        pendingErrors_ << *text;
    else
        prompter_->Error(*text);
    return report;
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) keys_.Clear();
    QMainWindow::changeEvent(event);
}

}  // namespace ozzle
