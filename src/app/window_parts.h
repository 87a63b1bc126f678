// What the main window is made of. The window wires the parts together and
// keeps the mode and the tick; everything else lives in a part, and tests and
// the tools reach a part through its own interface (window.Parts().replays->…).
// A new part is a new member here, made in MainWindow's constructor.
#pragma once

#include "app/dialogs/prompter.h"
#include "app/input/gamepad_input.h"
#include "app/input/key_bindings.h"
#include "app/input/keyboard_sampler.h"
#include "app/settings/reached_passwords.h"
#include "app/settings/settings_store.h"
#include "app/settings_writes.h"
#include "app/test_game.h"
#include "game/game.h"
#include "solutions/solutions_file.h"
#include "world/level_store.h"

#include <QTimer>

#include <memory>

namespace ozzle {

class EditorHost;
class GameAudio;
class LanguageChoice;
class LevelFileCommands;
class MainMenus;
class PadControl;
class ProgressDesk;
class ReplayDesk;
class Screen;
class ViewOptions;
class WindowDialogs;

struct WindowParts {
    explicit WindowParts(std::unique_ptr<Prompter> asker);
    ~WindowParts();

    std::unique_ptr<Prompter> prompter;  // every question and report box
    LevelStore levelStore;               // the only level set
    LevelSolutions solutions;            // the set's, read and written beside its level file
    Game game{levelStore.Levels};
    TestGame test{game, levelStore};
    KeyboardSampler keys;
    SettingsStore settings;
    SettingsWrites writes{settings, *prompter};
    ReachedPasswords reached{settings, [this](const SettingValues& values) { writes.Write(values); }};
    KeyBindings bindings;
    GamepadInput gamepad;
    std::unique_ptr<PadControl> pad;  // what the pad's buttons do in the window
    QTimer timer;  // one tick per timeout, in every mode; its interval is the game's speed
    std::unique_ptr<GameAudio> audio;
    std::unique_ptr<Screen> screen;  // the canvas, the status panel and the pictures they show
    std::unique_ptr<MainMenus> menus;
    std::unique_ptr<ViewOptions> viewOptions;
    std::unique_ptr<LanguageChoice> language;  // "View, Language"
    std::unique_ptr<LevelFileCommands> files;
    std::unique_ptr<WindowDialogs> dialogs;
    std::unique_ptr<EditorHost> editor;
    std::unique_ptr<ReplayDesk> replays;  // every game recorded, the recordings kept, the replay watched
    std::unique_ptr<ProgressDesk> levels;  // the level chooser, practice and the player's bests
};

}  // namespace ozzle
