// "Practice": a level played as usual, except that while the player holds
// Rewind the game steps back in time instead of playing on, as far back as the
// level's start; a death can be stepped back over, so no life is lost for
// good. A practice earns nothing: no place in the high-score table, no best
// and no level reached. It is over once its level is done and the game has
// moved on, when the game ends, or when the game would ask for a name (it
// never does in practice). What it played is kept as the line the player kept
// (whatever was stepped back over is cut), for a recording marked as practice.
//
// The window starts the game and leaves it, and says "Practice" on the screen
// while one runs; this rewinds the game and says when the practice is over.
#pragma once

#include "game/game.h"
#include "replay/rewinder.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ozzle {

inline constexpr char kPracticeCaption[] = "Practice";

class PracticeGame {
public:
    // Ticks stepped back for each tick of the timer that Rewind is held: time
    // runs back twice as fast as it was played.
    static constexpr std::uint64_t kRewindPerTick = 2;

    // `game` is the window's game; it outlives this.
    explicit PracticeGame(Game& game) : game_(game) {}

    // The window has just started the game (StartGame) on the level to
    // practise; `levelFileSha256` as for any recording.
    void Begin(std::optional<std::string> levelFileSha256);
    bool Running() const { return rewinder_.has_value(); }
    int Level() const { return level_; }

    // A tick of the timer with Rewind held, given instead of the game's tick:
    // the game goes back kRewindPerTick ticks, never before its level's start.
    // True when it moved: the window shows the game as it stands now (its
    // labels, gauges and picture), since a restored game tells nobody.
    bool RewindStep();
    // The ticks of the line kept so far, and the first of its level.
    std::uint64_t Ticks() const;
    std::uint64_t LevelStart() const;

    // A tick the game played, with its input exactly as given, and whether the
    // game asks for a name after it: true once the practice is over and the
    // game should be left (without the name dialog).
    bool Played(const TickInput& input, bool highScoreDialogWanted);

    // The game has been left: the practice's recording, the line kept, which
    // replays to where the game stood. `exited`: the player left it (Exit
    // Game) rather than the practice ending by itself.
    std::string End(bool exited);

private:
    Game& game_;
    std::optional<Rewinder> rewinder_;
    int level_ = 0;
};

}  // namespace ozzle
