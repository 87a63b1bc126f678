/*
 * Builds replay scripts in three ways: from a fresh start, from a taken-over prefix and the game
 * at its end, or afterwards, by playing a finished script to work out its checkpoints. Each
 * recorded tick goes through AppendTick, while ticks_ and lastHash_ track the length and the grid
 * hash after the last tick. A checkpoint is stored every kCheckpointEvery ticks. Script adds the
 * closing checkpoint only to the copy it returns, so later ticks never follow a stray one.
 */
#include "replay/replay_recorder.h"

#include "replay/replay_writer.h"
#include "replay/script_driver.h"
#include "replay/trace.h"
#include "world/level_file.h"

namespace ozzle {

RecordingStart StartOf(const Game& startedGame, std::optional<std::string> levelFileSha256)
{
    return {startedGame.vars().LevelNo, startedGame.random().State(), std::move(levelFileSha256),
            startedGame.highScores().TenthScore()};
}


// Plays the script from its own start without a recorder; a final checkpoint is added only if the
// last multiple of 100 is not the last tick. For example, 250 ticks give 100, 200 and 250, while
// 300 ticks give 100, 200 and 300.
ReplayScript WithCheckpoints(const LevelSet& levels, ReplayScript script)
{
    script.checkpoints.clear();
    std::vector<Checkpoint> made;
    Game game(levels);
    ScriptDriver driver(script);
    driver.Start(game);
    while (driver.Step(game))
        if (driver.tick() % ReplayRecorder::kCheckpointEvery == 0) made.push_back({driver.tick(), GridHash(game.grid())});
    if (driver.tick() > 0 && (made.empty() || made.back().tick < driver.tick()))
        made.push_back({driver.tick(), GridHash(game.grid())});
    script.checkpoints = std::move(made);
    return script;
}

ReplayRecorder::ReplayRecorder(const RecordingStart& start)
{
    script_.level = start.level;
    script_.rng = start.rng;
    script_.levelFileSha256 = start.levelFileSha256;
    script_.tenthScore = start.tenthScore;
    // Zero rather than empty, so a file written before any name came says "named 0" and its replay
    // gives no name, instead of one right after the dialog.
    script_.nameTick = 0;  // until a name comes: no name is given on replaying
}

ReplayRecorder::ReplayRecorder(ReplayScript prefix, const Game& game)
    : script_(std::move(prefix)), ticks_(TickCount(script_)), lastHash_(GridHash(game.grid()))
{
    script_.tenthScore = game.highScores().TenthScore();
    // An empty nameTick would mean "right after the dialog", which recorded input cannot promise;
    // 0 holds until AppendTick records a name.
    if (!script_.nameTick) script_.nameTick = 0;
    script_.exited = false;
    // The take-over point gets a checkpoint of its own (unless it is the start,
    // or a long line of take-overs has used up the file's spare checkpoints).
    if (ticks_ > 0 && (script_.checkpoints.empty() || script_.checkpoints.back().tick < ticks_) &&
        RoomForCheckpoint(script_.checkpoints.size(), ticks_))
        script_.checkpoints.push_back({ticks_, lastHash_});
}

void ReplayRecorder::Tick(const TickInput& input, const Game& gameAfter)
{
    AppendTick(script_, input);
    ++ticks_;
    lastHash_ = GridHash(gameAfter.grid());
    script_.exited = false;
    // Checkpoints follow from the tick count alone; the static_assert keeps their spacing no
    // denser than the file allows.
    if (ticks_ % kCheckpointEvery == 0) script_.checkpoints.push_back({ticks_, lastHash_});
}

void ReplayRecorder::Left() { script_.exited = true; }

// Does nothing unless it shortens the recording. A name that came after the cut is dropped with
// its tick, and gameThere must hold the state after `ticks` ticks for lastHash_ to match.
void ReplayRecorder::CutAt(std::uint64_t ticks, const Game& gameThere)
{
    if (ticks >= ticks_) return;
    CutScript(script_, ticks);
    if (script_.nameTick.value_or(0) > ticks) {
        script_.nameTick = 0;
        script_.name.clear();
    }
    ticks_ = ticks;
    lastHash_ = GridHash(gameThere.grid());
}

ReplayScript ReplayRecorder::Script() const
{
    ReplayScript script = script_;
    // The same rule as the take-over checkpoint: it is added only after a later tick than the last
    // stored one, and only while the limit leaves room.
    if (ticks_ > 0 && (script.checkpoints.empty() || script.checkpoints.back().tick < ticks_) &&
        RoomForCheckpoint(script.checkpoints.size(), ticks_))
        script.checkpoints.push_back({ticks_, lastHash_});
    return script;
}

std::string ReplayRecorder::Text(std::string_view comment) const { return WriteReplay(Script(), comment); }

}  // namespace ozzle
