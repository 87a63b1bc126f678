// Plays a replay with its sound, at the game's pace, through the real output:
// for listening to a level, or recording it from the sound server's monitor.
//
//   sound_listen LEVELS.pbl REPLAY [TICK-MS]
//
// Prints each tick that asked for effects (with the time since the game
// started) and the one heard.
#include "replay/replay_file.h"
#include "replay/script_driver.h"
#include "sound_fixture.h"
#include "world/level_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace ozzle {
namespace {

// Loads the levels and the replay (either failing returns 1), then plays the replay one game tick
// per timer timeout and prints the ticks that asked for effects.
int Listen(const std::string& levelPath, const std::string& replayPath, int tickMs)
{
    LevelStore store;
    if (!store.LoadLevels(levelPath).Succeeded()) {
        std::fprintf(stderr, "%s: cannot load the level file\n", levelPath.c_str());
        return 1;
    }
    std::ifstream file(replayPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const ParsedReplay parsed = ParseReplay(text.str());
    // ParseReplay signals failure by leaving script empty and filling error with the line and the
    // reason.
    if (!parsed.script) {
        std::fprintf(stderr, "%s:%d: %s\n", replayPath.c_str(), parsed.error.line, parsed.error.what.c_str());
        return 1;
    }
    const ReplayScript& script = *parsed.script;

    GameAudio audio;
    Game game(store.Levels);
    testing::Speaker speaker(audio);
    audio.SetInGame([&] { return game.Playing(); });
    audio.SetErrorBox([](const QString& message) { std::fprintf(stderr, "Error: %s\n", qPrintable(message)); });
    audio.LoadSounds();
    audio.InitMusic();
    std::printf("effects %s, music %s\n", audio.EffectsAvailable() ? "on" : "unavailable",
                audio.MusicEnabled() ? qPrintable(audio.MediaMusic().FileName()) : "unavailable");

    ScriptDriver driver(script);
    driver.Start(game);
    // The driver starts the game first, so that by StartMusic the in-game callback can already
    // report a game in progress.
    audio.StartMusic();

    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Cleared at the start of each tick, so the requests printed below are this tick's alone.
        speaker.requests.clear();
        if (!driver.Step(game)) {
            game.LeaveGame();
            audio.StopMusic();
            timer.stop();
            // Once the script runs out the game is left and the music stopped; quitting 1.5 s
            // later lets sound still in the output be heard.
            QTimer::singleShot(1500, [] { QCoreApplication::quit(); });
            return;
        }
        // The report is heard before the script may leave the game, so the last tick's effects are
        // still counted.
        speaker.Hear(game.report());
        driver.LeaveWhereTheScriptSays(game);
        if (!speaker.requests.empty()) {
            std::printf("tick %5llu  %7.3f s  asked", static_cast<unsigned long long>(driver.tick()),
                        clock.nsecsElapsed() / 1e9);
            for (Sound effect : speaker.requests) std::printf(" %d", SoundNumber(effect));
            // Of several effects in one tick, the last one asked for is the one that sounds; 0 is
            // printed when sound is switched off.
            std::printf("  heard %d\n", audio.SoundChecked() ? SoundNumber(speaker.requests.back()) : 0);
        }
    });
    timer.start(tickMs);
    QCoreApplication::exec();
    audio.CloseMusic();
    audio.ReleaseSounds();
    return 0;
}

}  // namespace
}  // namespace ozzle

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Needs the level file and the replay, plus an optional tick length in milliseconds; anything
    // else returns 2.
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: sound_listen LEVELS.pbl REPLAY [TICK-MS]\n");
        return 2;
    }
    return ozzle::Listen(argv[1], argv[2], argc == 4 ? std::atoi(argv[3]) : ozzle::kDefaultTickInterval);
}
