#include "view/gauges.h"

#include "game/game.h"
#include "view/view_layout.h"
#include "world/level_set.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>

namespace ozzle {
namespace {

struct HeightCase {
    std::int32_t full, value;
    int height;
};

TEST(GaugeHeight, ScalesRoundsHalfToEvenAndStaysInTheBar)
{
    const HeightCase cases[] = {
        {300, 300, 208},  // full bar
        {300, 0, 0},
        {300, 150, 104},
        {416, 1, 0},      // exactly 0.5: to the even 0
        {416, 3, 2},      // 1.5: to 2
        {416, 5, 2},      // 2.5: to 2
        {416, 7, 4},      // 3.5: to 4
        {3, 1, 69},       // 69.33
        {3, 2, 139},      // 138.67
        {0, 0, 0},        // no scale: an empty bar
        {0, 50, 0},
        {0, -50, 0},
        {-100, 50, 0},    // negative allowances from a level file
        {-100, -100, 208},
        {100, -5, 0},
        {100, 200, 208},  // more left than allowed never overflows the bar
        {1, INT_MAX, 208},
        {INT_MIN, INT_MIN, 208},
        {INT_MAX, 1, 0},
    };
    for (const HeightCase& c : cases)
        EXPECT_EQ(GaugeHeight(c.full, c.value), c.height) << c.full << " " << c.value;
}

TEST(GaugeHeights, LevelBarGrowsATenthPerLevelAndAfterJKeepsJsScale)
{
    LevelSet levels = BlankLevelSet();
    for (int n = 1; n <= kLevelCount; ++n) {
        levels.Level(n).Time = 100 * n;
        levels.Level(n).Bonus = 10 * n;
    }
    const int levelHeights[] = {21, 42, 62, 83, 104, 125, 146, 166, 187, 208};
    for (int n = 1; n <= kLevelCount; ++n) {
        GameVariables vars;
        vars.LevelNo = n;
        vars.TimeLeft = 50 * n;   // half of this level's time
        vars.BonusLeft = 10 * n;  // all of its bonus
        EXPECT_EQ(GaugeHeightsOf(vars, levels), (GaugeHeights{104, 208, levelHeights[n - 1]})) << n;
    }
    GameVariables afterJ;
    afterJ.LevelNo = 11;
    afterJ.TimeLeft = 250;  // a quarter of level J's 1000
    afterJ.BonusLeft = 0;
    EXPECT_EQ(GaugeHeightsOf(afterJ, levels), (GaugeHeights{52, 0, 208}));
    GameVariables noGame;  // LevelNo 0: nothing to read, nothing shown
    EXPECT_EQ(GaugeHeightsOf(noGame, levels), (GaugeHeights{0, 0, 0}));
}

// The right panel as the picture paints it: the three bars in their colours.
QImage RightPanel()
{
    QImage window(638, 414, QImage::Format_RGB32);
    window.fill(QColor(90, 40, 10));
    QPainter painter(&window);
    for (auto [x, colour] : {std::pair{layout::kTimeGaugeX, layout::kTimeGaugeColour},
                             std::pair{layout::kBonusGaugeX, layout::kBonusGaugeColour},
                             std::pair{layout::kLevelGaugeX, layout::kLevelGaugeColour}})
        painter.fillRect(x, 90, 16, 208, colour);
    return window;
}

// Rows of the bar (bottom up) still in colour, after checking that every row
// above them is black across all 16 columns.
int ColouredRows(const QImage& window, int x, QColor colour)
{
    int rows = 0;
    while (rows < 208 && window.pixel(x, 297 - rows) == colour.rgb()) ++rows;
    for (int y = 90; y <= 297; ++y)
        for (int dx = 0; dx < 16; ++dx) {
            const QRgb expected = y > 297 - rows ? colour.rgb() : qRgb(0, 0, 0);
            if (window.pixel(x + dx, y) != expected) {
                ADD_FAILURE() << "bar at x " << x << ": pixel (" << x + dx << ", " << y << ")";
                return -1;
            }
        }
    return rows;
}

struct PanelCase {
    std::int32_t time, timeLeft, bonus, bonusLeft, levelNo;
    GaugeHeights heights;
};

TEST(PaintGauges, BlackenTheRowsAboveEachHeightAndNothingElse)
{
    const PanelCase cases[] = {
        {300, 300, 200, 200, 10, {208, 208, 208}},
        {300, 0, 200, 0, 1, {0, 0, 21}},
        {300, 150, 200, 37, 3, {104, 38, 62}},    // 38.48 rounds to 38
        {416, 1, 416, 3, 2, {0, 2, 42}},          // 0.5 and 1.5, halves to even
        {0, 10, 0, 10, 5, {0, 0, 104}},           // no scale: empty bars, no division by zero
        {-50, 20, -1, -1, 4, {0, 208, 83}},
    };
    for (const PanelCase& c : cases) {
        LevelSet levels = BlankLevelSet();
        levels.Level(c.levelNo).Time = c.time;
        levels.Level(c.levelNo).Bonus = c.bonus;
        Game game(levels);
        game.vars().LevelNo = c.levelNo;
        game.vars().TimeLeft = c.timeLeft;
        game.vars().BonusLeft = c.bonusLeft;
        QImage window = RightPanel();
        QPainter painter(&window);
        PaintGauges(painter, game);
        painter.end();
        SCOPED_TRACE(::testing::Message() << "time " << c.timeLeft << "/" << c.time << " bonus " << c.bonusLeft
                                          << "/" << c.bonus << " level " << c.levelNo);
        EXPECT_EQ(ColouredRows(window, 553, layout::kTimeGaugeColour), c.heights.time);
        EXPECT_EQ(ColouredRows(window, 575, layout::kBonusGaugeColour), c.heights.bonus);
        EXPECT_EQ(ColouredRows(window, 597, layout::kLevelGaugeColour), c.heights.level);
        // Outside the bars the panel is untouched.
        const QImage untouched = RightPanel();
        for (QPoint p : {QPoint(552, 90), QPoint(569, 90), QPoint(574, 100), QPoint(591, 100),
                         QPoint(596, 95), QPoint(613, 95), QPoint(560, 89), QPoint(600, 298)})
            EXPECT_EQ(window.pixel(p), untouched.pixel(p)) << p.x() << "," << p.y();
    }
}

}  // namespace
}  // namespace ozzle
