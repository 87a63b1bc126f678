#include "view/gauges.h"

#include "game/game.h"
#include "view/view_layout.h"
#include "world/level_set.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ozzle {

namespace {

using namespace layout;

// Halves go to the even neighbour (the floating-point default), not up: a bar
// at exactly half a pixel gets the same height on every machine and build.
int RoundHalfEven(double value)
{
    const double rounded = std::nearbyint(value);  // the default mode rounds to nearest even
    return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(kGaugeFull)));
}

struct GaugeBar {
    int x;
    int GaugeHeights::*height;
};
constexpr GaugeBar kBars[] = {
    {kTimeGaugeX, &GaugeHeights::time},
    {kBonusGaugeX, &GaugeHeights::bonus},
    {kLevelGaugeX, &GaugeHeights::level},
};

}  // namespace

int GaugeHeight(std::int32_t full, std::int32_t value)
{
    if (full == 0) return 0;
    // The quotient first, then the product: in doubles the order decides on
    // which side of a half some heights fall, and so the row a bar ends on.
    return RoundHalfEven(static_cast<double>(kGaugeFull) / full * value);
}

GaugeHeights GaugeHeightsOf(const GameVariables& vars, const LevelSet& levels)
{
    // After level J, LevelNo is 11 and the bars keep level J's scale.
    const int level = std::min(vars.LevelNo, kLevelCount);
    if (level < 1) return {};
    const LevelRecord& record = levels.Level(level);
    return {GaugeHeight(record.Time, vars.TimeLeft), GaugeHeight(record.Bonus, vars.BonusLeft),
            RoundHalfEven(level * kLevelGaugeStep)};
}

void PaintGauges(QPainter& window, const Game& game)
{
    const GaugeHeights heights = GaugeHeightsOf(game.vars(), game.levelSet());
    for (const GaugeBar& bar : kBars) {
        // Black over the rows above the gauge's height; the panel picture
        // underneath supplies the coloured part.
        const int blackRows = kGaugeFull - heights.*bar.height;
        if (blackRows > 0) window.fillRect(bar.x, kGaugeTop, kGaugeWidth, blackRows, Qt::black);
    }
}

}  // namespace ozzle
