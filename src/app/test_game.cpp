#include "app/test_game.h"

#include "editor/map_painting.h"
#include "world/level_store.h"
#include "world/tiles.h"

namespace ozzle {

TestGame::TestGame(Game& game, const LevelStore& store) : game_(game), store_(store) {}

void TestGame::Begin(int level, std::optional<MapCell> from, bool record)
{
    running_ = true;
    level_ = level;
    finished_ = false;
    movedStart_.reset();
    if (from) {
        movedStart_ = store_.Levels;
        PaintCell(movedStart_->Level(level).Map, *from, tcHeroStart);
        game_.SetLevelSet(*movedStart_);
    }
    solution_.reset();
    if (record) {
        RecordingStart start;
        start.level = level;
        start.rng = game_.random().State();
        solution_.emplace(start);
    }
}

// The ticks after the one that finishes the level, the bonus counting down,
// are no part of the solution. Its checkpoints are those of the solutions that
// come with the game, so that a later check names the tick where an edited
// level plays otherwise.
bool TestGame::Played(const TickInput& input, const TickReport& report)
{
    if (solution_ && !finished_) {
        solution_->Tick(input, game_);
        finished_ = game_.vars().LevelDone && !report.highScoreDialogWanted;
    }
    return report.highScoreDialogWanted || game_.vars().LevelNo != level_;
}

std::optional<std::string> TestGame::End()
{
    running_ = false;
    game_.SetLevelSet(store_.Levels);
    movedStart_.reset();
    std::optional<std::string> replay;
    if (solution_ && finished_) replay = solution_->Text();
    solution_.reset();
    return replay;
}

}  // namespace ozzle
