// The main window's life: making and wiring its parts, the start-up sequence,
// the modes and the moves between them, the timer's tick with its report
// carried out, and the close question with the shutdown that follows it.
#include "app/main_window.h"

#include "app/editor_host.h"
#include "app/input/pad_control.h"
#include "app/language_choice.h"
#include "app/level_file_commands.h"
#include "app/level_recovery.h"
#include "app/levels/progress_desk.h"
#include "app/main_menus.h"
#include "app/replays/high_score_recordings.h"
#include "app/replays/high_score_store.h"
#include "app/replays/replay_desk.h"
#include "app/replays/replay_watch.h"
#include "app/screen/game_canvas.h"
#include "app/screen/screen.h"
#include "app/screen/status_panel.h"
#include "app/screen/view_options.h"
#include "app/settings/speed_setting.h"
#include "app/window_dialogs.h"
#include "audio/game_audio.h"
#include "editor/level_editor.h"
#include "solutions/level_hint.h"
#include "widgets/data_files.h"
#include "widgets/windows1252_text.h"
#include "world/default_file_facts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QStatusBar>

#include <utility>

namespace ozzle {
namespace {

const QString kDefaultLevelFile = QStringLiteral("default.pbl");
const QString kCaption = QStringLiteral("Ozzle's Garden");
constexpr QPoint kInitialPosition{265, 154};

// The default file is untitled while it is played, but it is still the file
// the game was played on.
RecordingOrigin Origin(const WindowParts& parts)
{
    const LevelStore& store = parts.levelStore;
    const std::string& file = store.CurrentFileName.empty() ? store.LoadedFrom : store.CurrentFileName;
    return {DisplayNameOf(file), parts.levels->Kind(parts.test.Running())};
}

// default.pbl from the start directory, or from the data folder when the
// program was started elsewhere. A failure names the start directory's path;
// true when the program must end.
bool LoadDefaultLevels(WindowParts& parts, const QString& startDir)
{
    QString path = FindDataFile(startDir, kDefaultLevelFile);
    if (path.isEmpty()) path = startDir + kDefaultLevelFile;
    const LoadReport report = parts.levelStore.LoadLevels(path.toStdString(), &kDefaultFileFacts);
    ShowLoadMessages(*parts.prompter, report);
    if (report.failure == LoadFailure::BadChecksum) parts.files->ClearLevels();
    if (report.Succeeded()) parts.files->LoadSolutionsBeside(path.toStdString());
    parts.screen->canvas().update();
    return report.endProgram;
}

// Levels left unsaved when the program was last ended without a question.
void OfferRecoveredLevels(WindowParts& parts)
{
    const LevelRecovery recovery;
    if (!recovery.Waiting()) return;
    const QString original = recovery.OriginalName();
    const QString text = QCoreApplication::translate("ozzle::MainWindow",
                                                     "The changes to %1 were not saved when Ozzle's Garden was last "
                                                     "ended.\n\nRestore them?")
                             .arg(DisplayNameOf(original.toStdString()));
    if (parts.prompter->Confirm(text, false) == Answer::Yes) parts.files->Restore(recovery.LevelFile(), original);
    recovery.Discard();
}

void SyncSoundMenus(const GameAudio& audio, MainMenus& menus)
{
    menus.action(Item::Sound).setChecked(audio.SoundChecked());
    QAction& music = menus.action(Item::Music);
    music.setEnabled(audio.MusicEnabled());
    music.setChecked(audio.MusicChecked());
}

}  // namespace

WindowParts::WindowParts(std::unique_ptr<Prompter> asker) : prompter(std::move(asker)) {}

WindowParts::~WindowParts() = default;

MainWindow::MainWindow(const StartLanguage& language, std::unique_ptr<Prompter> prompter, const QString& startDir,
                       std::unique_ptr<AudioOutput> audioOutput)
    : parts_(std::make_unique<WindowParts>(prompter ? std::move(prompter) : std::make_unique<BoxPrompter>(this)))
{
    WindowParts& p = *parts_;
    p.game.TakePictures(true);
    // Before anything reads the settings: two copies of the game merge what
    // both change, and a settings file that is no file is set aside.
    p.settings.AddMerge(HighScoreMerge());
    p.settings.AddMerge(ReachedLevelsMerge());
    p.settings.AddMerge(ProgressMerge());
    if (const std::optional<QString> text = p.settings.SetAsideIfNotAFile()) p.prompter->Error(*text);
    p.writes.Follow(
        [this] {
            const WindowParts& kept = *parts_;
            SettingValues values = SpeedValues(kept.timer.interval()) + HighScoreValues(kept.game.highScores()) +
                                   kept.replays->highScoreRecordings().Values() + kept.bindings.Values();
            if (kept.viewOptions) values += kept.viewOptions->Values();
            return values;
        },
        [this] { return mode_ == WindowMode::Game && !closing_; });
    p.audio = std::make_unique<GameAudio>(std::move(audioOutput));
    p.audio->SetInGame([this] { return parts_->game.Playing(); });
    p.audio->SetErrorBox([this](const QString& text) { parts_->prompter->Error(text); });
    setWindowTitle(kCaption);
    const QString dir = startDir.isEmpty() ? CurrentStartDir() : startDir;
    MakeParts(language, dir);
    // A session that ends (logout) asks no question but keeps the high scores.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveHighScores(); });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &MainWindow::SessionEnded);
    // A menu closed with Escape leaves the menu bar holding the keyboard, where
    // the arrows and the letters would go on working the menus: every menu
    // that closes gives the keys back to the garden (or the editor's map), but
    // not while another menu has opened in its place, nor while a dialog holds the window.
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activePopupWidget() || !isEnabled() || closing_) return;
                parts_->screen->canvas().setFocus(Qt::PopupFocusReason);
            });
        });
    StartUp(dir);
    p.screen->canvas().setFocus();
    p.timer.start();
    // Once the first title frame is up.
    p.screen->canvas().installEventFilter(this);
}

void MainWindow::MakeParts(const StartLanguage& language, const QString& startDir)
{
    WindowParts& p = *parts_;
    p.screen = std::make_unique<Screen>(p.game, p.keys, [this] { return mode_; });
    GameCanvas& canvas = p.screen->canvas();
    setCentralWidget(&canvas);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    move(kInitialPosition);
    p.menus = std::make_unique<MainMenus>(*menuBar(), *this);
    p.viewOptions = std::make_unique<ViewOptions>(
        *this, canvas, p.settings, p.menus->viewItems(),
        // A replay watched pauses as the Pause command pauses it: it stops playing.
        ViewCallbacks{[this] { return parts_->replays->Watching() ? parts_->replays->watch()->Playing() : Running(); },
                      [this] { TogglePause(); },
                      // The game's sprites, the Got box's key and the editor's icons change at once.
                      [this](pictures::TileLook look) {
                          parts_->screen->UseTileLook(look);
                          if (LevelEditor* editor = parts_->editor->made()) editor->ShowTileLook(look);
                          if (parts_->screen->GamePicturesLoaded() && mode_ == WindowMode::Game) DrawGame();
                      },
                      [this](const SettingValues& values) { parts_->writes.Write(values); }});
    p.language = std::make_unique<LanguageChoice>(
        language, [this](const SettingValues& values) { parts_->writes.Write(values); }, *p.prompter,
        std::array<QAction*, 5>{&p.menus->action(Item::SystemLanguage), &p.menus->action(Item::English),
                                &p.menus->action(Item::Deutsch), &p.menus->action(Item::Francais),
                                &p.menus->action(Item::Espanol)});
    // The editor's status bar, hidden until the editor shows it.
    statusBar()->hide();
    p.viewOptions->FollowBar(*statusBar());
    p.pad = std::make_unique<PadControl>(
        *this,
        PadWindow{[this] { return isEnabled() && !closing_; }, [this] { return mode_ == WindowMode::Title; },
                  [this] { return mode_ == WindowMode::Game; },
                  [this] { return parts_->replays->Watching() ? parts_->replays->watch()->Playing() : Running(); },
                  // A on the title chooses a level, as Enter does.
                  [this] { TogglePause(); }, [this] { parts_->levels->ChooseLevel(); },
                  // A pad has no Alt key: it starts on the menus from the first one the title shows.
                  [this] {
                      for (QAction* menu : menuBar()->actions())
                          if (menu->isVisible()) return menuBar()->setActiveAction(menu);
                  },
                  [this] {
                      ExitGame();  // the chooser starts its games from the title
                      parts_->levels->ChooseLevel();
                  },
                  [this] {
                      ExitGame();  // a recording is watched from the title
                      parts_->replays->WatchLastGame();
                  },
                  [this] { parts_->dialogs->ChooseControls(); }, [this] { ExitGame(); }});
    p.pad->Listen(p.gamepad);
    p.dialogs = std::make_unique<WindowDialogs>(
        *this, p, startDir, [this] { return mode_ == WindowMode::Game; }, [this] { return Running(); });
    connect(p.dialogs.get(), &WindowDialogs::levelChosen, this, [this](int level) { startLevel_ = level; });
    connect(p.dialogs.get(), &WindowDialogs::nameGiven, this, [this](const QString& name) {
        queued_.highScoreName = Windows1252FromQString(name);  // the game takes it with the next tick
    });
    p.bindings = KeyBindings::Read(p.settings);
    p.dialogs->ApplyBindings();
    p.keys.SetOtherDevice([this] { return parts_->gamepad.Held(); });
    p.files = std::make_unique<LevelFileCommands>(
        p.levelStore, p.solutions, *p.prompter, p.menus->action(Item::Save),
        LevelFileCommands::Window{[this](const QString& caption) { setWindowTitle(caption); },
                                  [this] { parts_->screen->canvas().update(); },
                                  [this](const LoadReport& report) { parts_->editor->editor().LevelsLoaded(report); }});
    p.editor = std::make_unique<EditorHost>(
        p, *statusBar(),
        EditorHost::Window{[this] { return mode_ == WindowMode::Edit; },
                           // Like Exit Editor, but the title's walk, the timer and the music stay as they are.
                           [this] {
                               SetMode(WindowMode::Title);
                               parts_->screen->panel().HideAll();
                               parts_->screen->canvas().update();
                           },
                           [this](int level) {
                               startLevel_ = level;
                               NewGame();
                           },
                           [this] { SetMode(WindowMode::Edit); }});
    p.timer.setTimerType(Qt::PreciseTimer);
    p.timer.setInterval(kDefaultTickInterval);
    connect(&p.timer, &QTimer::timeout, this, &MainWindow::Tick);

    ReplayWindow host{
        [this] { return mode_ == WindowMode::Title; },
        [this] { return closing_; },
        [this] {
            FinishStartUp();
            parts_->screen->LoadGamePictures(parts_->viewOptions->tileLook());
        },
        [this] {
            parts_->screen->panel().ShowLabels(true);
            SetMode(WindowMode::Game);
            queued_ = {};
            parts_->audio->StartMusic();
            parts_->screen->canvas().setFocus();
        },
        [this](const TickReport& report) { Show(report); },
        [this] { GameLeft(GameEnd::Left); },
        [this] {
            queued_ = {};
            parts_->reached.Reset();  // the level taken over counts from the next picture on
            parts_->levels->TakenOver();
            parts_->screen->canvas().setFocus();
        },
        [this] {
            const ReplayWatch* watch = parts_->replays->watch();
            parts_->menus->FollowWatching(watch != nullptr, watch && watch->CanTakeOver());
        },
        [this] { setEnabled(false); },
        [this] { parts_->dialogs->Closed(false); },
        [this] { return Origin(*parts_); },
    };
    p.replays = std::make_unique<ReplayDesk>(*this, p.game, p.levelStore, *p.prompter, std::move(host));
    connect(this, &MainWindow::tickGiven, p.replays.get(), &ReplayDesk::TickGiven);
    p.viewOptions->FollowBar(p.replays->dock());
    // A new high score and its recording are kept at once: the program may be ended before it closes.
    connect(&p.replays->recorder(), &GameRecorderHost::scoreEntered, this, &MainWindow::SaveHighScores);
    QMenu& title = p.menus->menu(MenuName::TitleGame);
    auto* scores = new QMenu(tr("Watch a &High Score"), &title);
    title.insertMenu(&p.menus->action(Item::TitleSaveReplayAs), scores);
    connect(scores, &QMenu::aboutToShow, this, [this, scores] { parts_->replays->FillHighScoreMenu(*scores); });

    const auto levelFile = [this] {
        const LevelStore& store = parts_->levelStore;
        return store.CurrentFileName.empty() ? store.LoadedFrom : store.CurrentFileName;
    };
    ProgressWindow progress{
        [this] { return mode_ == WindowMode::Title; },
        [this] { FinishStartUp(); },
        [this](QWidget& dialog) { parts_->dialogs->Open(dialog); },
        [this] { parts_->dialogs->Closed(false); },
        [this](int level) { startLevel_ = level; },  // the title's next tick starts it, as a password does
        [this](const QString& path) {
            if (parts_->files->MayProceed()) parts_->files->OpenPath(path);  // the editor's changes are asked about first
        },
        [levelFile] { return QString::fromStdString(levelFile()); },
        [levelFile] { return DisplayNameOf(levelFile()); },
        [this] { return parts_->keys.Holds(Control::Rewind) || parts_->gamepad.RewindHeld(); },
        [this] { return parts_->gamepad.Held(); },
        [this](const TickReport& report) { Show(report); },
        [this](bool shown) { parts_->screen->panel().ShowPractice(shown); },
        [this] { return parts_->timer.interval(); },
    };
    p.levels = std::make_unique<ProgressDesk>(
        p.game, p.levelStore, p.solutions, *p.replays,
        [this](const QStringList& names) { return parts_->settings.ReadTexts(names); },
        [this](const SettingValues& values) { parts_->writes.Write(values); }, std::move(progress));
}

MainWindow::~MainWindow() = default;

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    GameCanvas& canvas = parts_->screen->canvas();
    if (watched == &canvas && event->type() == QEvent::Paint && !startUpFinished_) {
        canvas.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { FinishStartUp(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// The level set, the speed and the high scores: what the title's first frame
// shows. The set starts blank and "Untitled": a default file that cannot be
// read leaves it so. The table is cleared before the stored scores are read: a
// value the settings lack keeps its cleared entry.
void MainWindow::StartUp(const QString& startDir)
{
    WindowParts& p = *parts_;
    p.files->ClearLevels();
    p.game.highScores().ResetHighScores();
    p.timer.setInterval(kDefaultTickInterval);
    startUpFailed_ = LoadDefaultLevels(p, startDir);
    // The speed and the high scores are read through one opening of the store.
    const QHash<QString, QString> stored =
        p.settings.ReadTexts(QStringList{kSpeedValue} + HighScoreValueNames() + HighScoreRecordings::ValueNames());
    p.timer.setInterval(TickIntervalFromText(stored.value(kSpeedValue)));
    LoadHiScore(stored, p.game.highScores());
    p.replays->highScoreRecordings().Load(stored);  // how each score was made
    p.screen->ShowHighScores(p.game.highScores());
    connect(p.audio.get(), &GameAudio::MenuStateChanged, this, [this] { SyncSoundMenus(*parts_->audio, *parts_->menus); });
    p.screen->UseTileLook(p.viewOptions->tileLook());
}

// The sprites, the view buffer and the game's frame pictures, the sounds, the
// editor, the dialogs, the music's SoundFont and the gamepads: a command that
// needs one of them before the title's first frame makes it at once.
void MainWindow::FinishStartUp()
{
    if (startUpFinished_ || closing_) return;
    startUpFinished_ = true;
    WindowParts& p = *parts_;
    p.screen->LoadGamePictures(p.viewOptions->tileLook());
    p.audio->LoadSounds();
    p.editor->editor();
    p.dialogs->Create();
    p.audio->InitMusic();
    p.gamepad.Start();
    OfferRecoveredLevels(p);
}

void MainWindow::Tick()
{
    if (mode_ == WindowMode::Game) parts_->replays->Watching() ? parts_->replays->TimerTick() : TickGame();
    // Also when the game has just ended in this tick.
    if (mode_ == WindowMode::Title) {
        parts_->screen->StepTitle();
        if (startLevel_ > 0) NewGame();
    }
}

// Commands reach the game only between ticks, inside the next tick's input;
// what the window gives is what a replay of this game would give. The report
// is carried out once the tick is over and its input handed on, so whoever
// records the game has every tick before the game is left.
void MainWindow::TickGame()
{
    if (parts_->levels->RewindInstead()) return;
    TickInput input = std::exchange(queued_, TickInput{});
    input.keys = parts_->keys.Sample();
    const TickReport& report = parts_->game.Tick(input);
    lastInput_ = input;
    emit tickGiven(input);
    Show(report);
    FollowGame(input, report);
}

void MainWindow::Show(const TickReport& report)
{
    WindowParts& p = *parts_;
    for (Sound effect : report.effects) p.audio->PlayEffect(effect);
    p.screen->Show(report, p.levelStore.Levels, p.menus->Paused());
    if (!report.picture) return;
    // Only the player's own games reach levels: not a test, not a practice, not a replay watched.
    if (!p.test.Running() && !p.levels->Practising() && !p.replays->Watching()) p.reached.Note(p.levelStore.Levels, report.picture->vars.LevelNo);
}

void MainWindow::FollowGame(const TickInput& input, const TickReport& report)
{
    WindowParts& p = *parts_;
    const bool practiceOver = p.levels->Played(input, report);
    if (report.highScoresChanged) p.screen->ShowHighScores(p.game.highScores());
    if (report.gameEnded) return GameLeft(GameEnd::Over);
    if (practiceOver) {  // a practice asks for no name: it is over, and the game is left
        p.game.LeaveGame();
        return GameLeft(GameEnd::Left);
    }
    if (p.test.Running()) {
        if (p.test.Played(input, report)) {
            p.game.LeaveGame();
            GameLeft(GameEnd::Left);
        }
        return;
    }
    // Asked on every tick until a name is given.
    if (report.highScoreDialogWanted) p.dialogs->AskName();
}

void MainWindow::SetMode(WindowMode mode)
{
    mode_ = mode;
    parts_->menus->ShowFor(mode);
    parts_->screen->NameCanvas(mode);
}

void MainWindow::NewGame()
{
    WindowParts& p = *parts_;
    FinishStartUp();
    p.screen->LoadGamePictures(p.viewOptions->tileLook());  // also when the window is closing
    if (startLevel_ == 0) startLevel_ = 1;
    p.reached.Reset();
    p.screen->panel().ShowLabels(true);
    SetMode(WindowMode::Game);
    queued_ = {};
    p.game.StartGame(startLevel_);
    p.levels->GameStarted(p.test.Running());
    p.replays->GameStarted();
    Show(p.game.report());
    p.audio->StartMusic();
    // The first picture's contact test can find nothing: no command for it.
    DrawGame();
}

void MainWindow::ExitGame()
{
    if (parts_->replays->Watching()) return parts_->replays->StopWatching();
    parts_->game.LeaveGame();
    GameLeft(GameEnd::Left);
}

// Back to the title, or after a test to the editor.
void MainWindow::GameLeft(GameEnd end)
{
    WindowParts& p = *parts_;
    p.replays->GameLeft(end);
    p.levels->GameLeft(end);
    p.screen->panel().HideAll();
    startLevel_ = 0;
    queued_ = {};  // commands for the game that has ended go with it
    p.menus->action(Item::Pause).setChecked(false);
    p.screen->view().SetHint({});
    if (!p.timer.isActive()) p.timer.start();
    p.audio->StopMusic();
    if (p.test.Running()) {
        p.editor->BackFromTest();
    } else {
        SetMode(WindowMode::Title);
        if (LevelEditor* editor = p.editor->made()) editor->Leave();
        p.screen->title().RestartAttract();
        p.screen->canvas().update();
    }
    p.writes.TellHeldReports();
    p.replays->TellLostRecordings();
}

void MainWindow::OpenEditor()
{
    SetMode(WindowMode::Edit);
    parts_->screen->panel().HideAll();
    parts_->editor->editor().Enter();
}

void MainWindow::AskLevelPassword()
{
    startLevel_ = 0;
    parts_->dialogs->OfferPassword();
}

void MainWindow::TogglePause()
{
    WindowParts& p = *parts_;
    if (mode_ != WindowMode::Game) return;
    if (p.replays->Watching()) return p.replays->watch()->TogglePlay();  // a replay pauses without the banner
    QAction& pause = p.menus->action(Item::Pause);
    if (pause.isChecked()) {
        pause.setChecked(false);
        p.screen->view().SetHint({});  // the hint goes with the pause
        p.timer.start();
    } else {
        pause.setChecked(true);
        p.timer.stop();
        // The pause banner shows at once. Drawing makes a contact test, and
        // the garden has moved since the tick's own: the next tick makes it.
        queued_.paused = true;
        DrawGame();
    }
}

// Asked during play, it pauses the game first. Nothing in the game changes,
// so a replay never knows of it.
void MainWindow::ShowLevelHint()
{
    WindowParts& p = *parts_;
    if (mode_ != WindowMode::Game || p.replays->Watching()) return;
    const int level = p.game.vars().LevelNo;
    if (level < 1 || level > kLevelCount) return;
    QStringList lines;
    for (const std::string& line : HintLines(p.solutions.Hint(level))) lines << QString::fromStdString(line);
    if (lines.isEmpty()) lines << tr("There is no hint for this level.");
    p.screen->view().SetHint(lines);
    if (p.menus->Paused())
        DrawGame();
    else
        TogglePause();
}

void MainWindow::Suicide()
{
    if (Running()) queued_.suicide = true;  // the hero dies in the next tick
}

// The contact test that drawing makes reaches the game as a command
// (TickInput::paused); a game's first picture's finds nothing.
void MainWindow::DrawGame()
{
    parts_->screen->DrawGame(parts_->game, parts_->levelStore.Levels, parts_->menus->Paused());
}

void MainWindow::ClearHighScores()
{
    WindowParts& p = *parts_;
    if (p.prompter->Confirm(tr("Clear High Score Table?"), false) != Answer::Yes) return;
    p.game.highScores().ResetHighScores();
    p.replays->highScoreRecordings().Clear();
    p.screen->ShowHighScores(p.game.highScores());
}

bool MainWindow::Running() const
{
    return mode_ == WindowMode::Game && !parts_->menus->Paused();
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
    // the high-score name among it, which cannot be refused. The close goes
    // ahead only when unsaved levels are saved or given up; a signal may end
    // the program while that question is up (closing_).
    if (!isEnabled() || !parts_->files->MayProceed() || closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    ShutDown();
    event->accept();
    emit closed();
}

// The view buffer goes with the window.
void MainWindow::ShutDown()
{
    WindowParts& p = *parts_;
    p.timer.stop();
    p.audio->CloseMusic();
    p.replays->Close();
    SaveHighScores();
    p.viewOptions->Remember();
    p.audio->ReleaseSounds();
    p.dialogs->HideAll();
    if (LevelEditor* editor = p.editor->made()) editor->HideDialogs();
}

// No question can be asked, so the level file is left as it is, but the high
// scores are written, and unsaved levels are kept as a recovery copy for the
// next start.
void MainWindow::SessionEnded()
{
    if (closing_ || startUpFailed_) return;
    closing_ = true;
    ShutDown();
    if (parts_->levelStore.Modified)
        if (const std::optional<QString> error = LevelRecovery().Keep(parts_->levelStore, parts_->solutions))
            qWarning("The unsaved levels could not be kept: %s", qPrintable(*error));
    emit closed();
}

// Another copy of the game may have added scores meanwhile: the title shows
// the table as merged, and its recordings are kept. Never during a game,
// whose recording finds its entry by comparing the table before and after.
void MainWindow::SaveHighScores()
{
    WindowParts& p = *parts_;
    const SettingsWriteReport report =
        p.writes.Write(HighScoreValues(p.game.highScores()) + p.replays->highScoreRecordings().Values());
    if (report.written.isEmpty() || mode_ != WindowMode::Title || p.game.Playing()) return;
    QHash<QString, QString> written;
    for (const auto& [name, text] : report.written) written.insert(name, text);
    HighScoreTable merged = HighScoreTable::Default();
    LoadHiScore(written, merged);
    p.replays->highScoreRecordings().Load(written);
    if (merged == p.game.highScores()) return;
    p.game.highScores() = merged;
    p.screen->ShowHighScores(p.game.highScores());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) parts_->keys.Clear();
    QMainWindow::changeEvent(event);
}

}  // namespace ozzle
