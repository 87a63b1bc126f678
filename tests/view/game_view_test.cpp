#include "view/game_view.h"

#include "view/view_fonts.h"
#include "view_fixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace ozzle::testing {
namespace {

// What a still garden must look like: view pixel (vx, vy) is buffer pixel
// (48 + ScrollX + vx, 48 + ScrollY + vy); buffer pixel (bx, by) lies in window
// cell (bx / 48, by / 48), which shows garden cell (HeroX - 4 + i, HeroY - 4 + j);
// the hero's box sits at (192 + ScrollX, 192 + ScrollY).
QRgb ExpectedStillPixel(const ViewFixture& f, int vx, int vy)
{
    const GameVariables& v = f.game.vars();
    const int bx = 48 + v.ScrollX + vx;
    const int by = 48 + v.ScrollY + vy;
    const int heroLeft = 192 + v.ScrollX;
    const int heroTop = 192 + v.ScrollY;
    if (bx >= heroLeft && bx < heroLeft + 48 && by >= heroTop && by < heroTop + 48)
        return SpriteColour(HeroAnimAt(v.HeroState, v.AnimFrame));
    const int i = bx / 48;
    const int j = by / 48;
    if ((v.HeroX == 0 && i == 0) || (v.HeroY == 0 && j == 0)) return qRgb(0, 0, 0);
    const QRgb colour = f.CellColour(v.HeroX - 4 + i, v.HeroY - 4 + j);
    return colour == kMagenta ? qRgb(0, 0, 0) : colour;
}

struct StillCase {
    const char* name;
    int heroX, heroY, scrollX, scrollY;
};

class StillGarden : public ::testing::TestWithParam<StillCase> {};

TEST_P(StillGarden, EveryViewPixelShowsItsGardenCellAndTheHeroInTheMiddle)
{
    const StillCase& c = GetParam();
    ViewFixture f;
    f.PlaceHero(c.heroX, c.heroY);
    f.vars().ScrollX = c.scrollX;
    f.vars().ScrollY = c.scrollY;
    const QImage frame = f.Frame();
    int wrong = 0;
    for (int vy = 0; vy < 336; ++vy)
        for (int vx = 0; vx < 336; ++vx)
            if (frame.pixel(vx, vy) != ExpectedStillPixel(f, vx, vy) && wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel at view (" << vx << ", " << vy << ")";
    EXPECT_EQ(wrong, 0);
    // Whatever the slide, the hero stands at view (144, 144).
    EXPECT_EQ(frame.pixel(144, 144), SpriteColour(1));
    EXPECT_EQ(frame.pixel(191, 191), SpriteColour(1));
}

INSTANTIATE_TEST_SUITE_P(
    GameView, StillGarden,
    ::testing::Values(StillCase{"AtRest", 10, 10, 0, 0},
                      StillCase{"JustSteppedRight", 10, 10, -36, 0},
                      StillCase{"JustSteppedLeft", 10, 10, 36, 0},
                      StillCase{"HalfwayDown", 10, 10, 0, -24},
                      StillCase{"JustSteppedUp", 10, 10, 0, 36},
                      StillCase{"FirstColumnSkipsWindowColumn0", 0, 10, -36, 0},
                      StillCase{"FirstRowSkipsWindowRow0", 10, 0, 0, -36},
                      StillCase{"TopLeftCornerShowsTheBorder", 0, 0, 0, 0},
                      StillCase{"BottomRightCornerShowsTheBorder", 31, 24, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GameView, AtRestTheViewShowsSevenBySevenCellsAroundTheHero)
{
    ViewFixture f;
    const QImage frame = f.Frame();
    // Spot checks in plain terms: the top-left view cell is garden (7, 7), the
    // bottom-right one garden (13, 13).
    EXPECT_EQ(frame.pixel(0, 0), f.CellColour(7, 7));
    EXPECT_EQ(frame.pixel(335, 335), f.CellColour(13, 13));
    EXPECT_EQ(frame.pixel(143, 144), f.CellColour(9, 10));
    EXPECT_EQ(frame.pixel(192, 144), f.CellColour(11, 10));
}

TEST(GameView, DuringAStepRightWindowColumn0ShowsAt12Pixels)
{
    ViewFixture f;
    f.vars().ScrollX = -36;
    const QImage frame = f.Frame();
    // The buffer is shown from x = 12: view x 0..35 is window column 0.
    EXPECT_EQ(frame.pixel(0, 100), f.CellColour(6, 9));
    EXPECT_EQ(frame.pixel(35, 100), f.CellColour(6, 9));
    EXPECT_EQ(frame.pixel(36, 100), f.CellColour(7, 9));
}

TEST(GameView, WithTheHeroInColumn0WindowColumn0StaysBlack)
{
    ViewFixture f;
    f.PlaceHero(0, 5);
    f.vars().ScrollX = -36;
    const QImage frame = f.Frame();
    for (int vy : {0, 100, 335}) {
        EXPECT_EQ(frame.pixel(0, vy), qRgb(0, 0, 0)) << vy;
        EXPECT_EQ(frame.pixel(35, vy), qRgb(0, 0, 0)) << vy;
        EXPECT_EQ(frame.pixel(36, vy), f.CellColour(-3, 5 - 3 + vy / 48)) << vy;
    }
}

TEST(GameView, ThingsMovingOutOfTheMiddleSquareSlideOutOfSight)
{
    ViewFixture f;
    // Just moved from window column 7 into 8: drawn from buffer x 336, view x 288.
    f.cell(14, 10) = {tcCrate, 0, -48, 0};
    // Just moved from window column 8 into 9: drawn at 432 - 48; seen only while ScrollX > 0.
    f.cell(15, 11) = {tcFence, 0, -48, 0};
    QImage frame = f.Frame();
    EXPECT_EQ(frame.pixel(288, 144), SpriteColour(SpriteOf(tcCrate)));
    EXPECT_EQ(frame.pixel(335, 191), SpriteColour(SpriteOf(tcCrate)));
    EXPECT_EQ(frame.pixel(335, 192), f.CellColour(13, 11));

    f.vars().ScrollX = 12;
    frame = f.Frame();
    EXPECT_EQ(frame.pixel(323, 192), f.CellColour(13, 11));
    EXPECT_EQ(frame.pixel(324, 192), SpriteColour(SpriteOf(tcFence)));
    EXPECT_EQ(frame.pixel(335, 239), SpriteColour(SpriteOf(tcFence)));
}

TEST(GameView, LaterCellsAreDrawnOverEarlierOnes)
{
    ViewFixture f;
    // Columns outside, rows inside: a picture sliding right is covered by the
    // next column, one sliding down by the next row; sliding back, it covers.
    f.cell(8, 8) = {tcCrate, 0, 24, 0};   // view cell (1, 1) sliding over (2, 1)
    f.cell(8, 12) = {tcFence, 0, -24, 0};  // view cell (1, 5) sliding over (0, 5)
    f.cell(12, 8) = {tcGate, 24, 0, 0};    // view cell (5, 1) sliding over (5, 2)
    const QImage frame = f.Frame();
    EXPECT_EQ(frame.pixel(96, 50), f.CellColour(9, 8));
    EXPECT_EQ(frame.pixel(30, 250), SpriteColour(SpriteOf(tcFence)));
    EXPECT_EQ(frame.pixel(20, 250), f.CellColour(7, 12));
    EXPECT_EQ(frame.pixel(80, 50), SpriteColour(SpriteOf(tcCrate)));
    EXPECT_EQ(frame.pixel(250, 100), f.CellColour(12, 9));
    EXPECT_EQ(frame.pixel(250, 90), SpriteColour(SpriteOf(tcGate)));
}

TEST(GameView, HeroSpriteFollowsHisStateAndVanishesOnceDeadOrGone)
{
    ViewFixture f;
    f.vars().HeroState = hsRight;
    f.vars().AnimFrame = 2;
    EXPECT_EQ(f.Frame().pixel(160, 160), SpriteColour(HeroAnimAt(hsRight, 2)));
    f.vars().DeathCount = 1;
    f.vars().Lives = 2;
    EXPECT_EQ(f.Frame().pixel(160, 160), qRgb(0, 0, 0));
    f.vars().DeathCount = 0;
    f.vars().DoneCount = 5;
    EXPECT_EQ(f.Frame().pixel(170, 185), qRgb(0, 0, 0));
}

TEST(GameView, CopiesOnlyTheVisiblePartToItsPlaceInTheWindow)
{
    ViewFixture f;
    f.vars().ScrollY = 24;
    f.Frame();
    for (QPoint outside : {QPoint(151, 40), QPoint(488, 40), QPoint(152, 39), QPoint(487, 376)})
        EXPECT_EQ(f.window.pixel(outside), kWindowGround) << outside.x() << "," << outside.y();
    EXPECT_EQ(f.window.copy(152, 40, 336, 336), f.view.buffer().copy(48, 72, 336, 336));
}

// --- Banners -------------------------------------------------------------------

struct BannerCase {
    const char* name;
    bool paused;
    int lives, deathCount, doneCount, levelNo, scrollX;
    QRgb colour;   // 0: no banner on the hero's row
    int top;       // first view row of the banner
};

class Banners : public ::testing::TestWithParam<BannerCase> {};

TEST_P(Banners, StandAtTheirRowAndTrembleWithTheirCount)
{
    const BannerCase& c = GetParam();
    ViewFixture f;
    f.vars().Lives = c.lives;
    f.vars().DeathCount = c.deathCount;
    f.vars().DoneCount = c.doneCount;
    f.vars().LevelNo = c.levelNo;
    f.vars().ScrollX = c.scrollX;
    const QImage frame = f.Frame(c.paused);
    if (c.colour == 0) {
        for (int vy = 0; vy < 336; ++vy)
            for (QRgb banner : {kPauseColour, kOverColour, kClearColour, kDoneColour})
                ASSERT_NE(frame.pixel(200, vy), banner) << vy;
        return;
    }
    EXPECT_NE(frame.pixel(200, c.top - 1), c.colour);
    EXPECT_EQ(frame.pixel(200, c.top), c.colour);
    EXPECT_EQ(frame.pixel(48, c.top), c.colour);
    EXPECT_EQ(frame.pixel(335, c.top + 47), c.colour);
    // Its spare rows below the strip never show, nor does its magenta.
    EXPECT_NE(frame.pixel(200, c.top + 48), c.colour);
    EXPECT_NE(frame.pixel(200, c.top + 48), kSpareRows);
    EXPECT_NE(frame.pixel(20, c.top + 20), c.colour);
    EXPECT_NE(frame.pixel(20, c.top + 20), kMagenta);
}

INSTANTIATE_TEST_SUITE_P(
    GameView, Banners,
    ::testing::Values(
        BannerCase{"Paused", true, 3, 0, 0, 1, 0, kPauseColour, 144},
        BannerCase{"PausedDuringAStep", true, 3, 0, 0, 1, -36, kPauseColour, 144},
        BannerCase{"PausedHidesGameOver", true, 0, 1, 0, 1, 0, kPauseColour, 144},
        BannerCase{"PausedHidesLevelEnd", true, 2, 0, 3, 1, 0, kPauseColour, 144},
        BannerCase{"GameOverEvenCount", false, 0, 2, 0, 1, 0, kOverColour, 144},
        BannerCase{"GameOverOddCountStandsOneHigher", false, 0, 3, 0, 1, 0, kOverColour, 143},
        BannerCase{"DeathWithLivesLeftShowsNothing", false, 1, 3, 0, 1, 0, 0, 0},
        BannerCase{"LevelClearEvenCount", false, 2, 0, 2, 1, 0, kClearColour, 52},
        BannerCase{"LevelClearOddCount", false, 2, 0, 1, 1, 0, kClearColour, 51},
        BannerCase{"LevelClearAtLevelI", false, 2, 0, 4, 9, 0, kClearColour, 52},
        BannerCase{"WellDoneAfterLevelJ", false, 2, 0, 4, 10, 0, kDoneColour, 52}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Level-end texts -------------------------------------------------------------

// The black box of a text whose top-left corner is at view (x, y): its width
// and height in pixels, measured along its first row and column.
QSize TextBox(const QImage& frame, int x, int y)
{
    int width = 0;
    while (x + width < frame.width() && IsText(frame.pixel(x + width, y))) ++width;
    int height = 0;
    while (y + height < frame.height() && IsText(frame.pixel(x, y + height))) ++height;
    return {width, height};
}

// A box starts exactly there: the pixels left of it and above it are garden.
void ExpectBoxCorner(const QImage& frame, int x, int y)
{
    EXPECT_TRUE(IsText(frame.pixel(x, y))) << "box at " << x << "," << y;
    EXPECT_FALSE(IsText(frame.pixel(x - 1, y + 2))) << "left of " << x << "," << y;
    EXPECT_FALSE(IsText(frame.pixel(x + 2, y - 1))) << "above " << x << "," << y;
}

int Advance(int cellHeight, const QString& text)
{
    return QFontMetrics(FontWithCellHeight(QLatin1String(kMonospacedFace), cellHeight, true)).horizontalAdvance(text);
}

TEST(LevelEnd, BonusAndNextPasswordStandAtTheirPlacesInTheBigFont)
{
    ViewFixture f;
    f.levels.Level(2).Password = "PEAR";
    f.vars().LevelNo = 1;
    f.vars().DoneCount = 2;
    f.vars().BonusLeft = 123;
    f.vars().Lives = 2;
    const QImage frame = f.Frame();

    ExpectBoxCorner(frame, 70, 116);
    EXPECT_EQ(TextBox(frame, 70, 116), QSize(Advance(36, QStringLiteral("Bonus: 123")), 36));
    ExpectBoxCorner(frame, 7, 166);
    EXPECT_EQ(TextBox(frame, 7, 166), QSize(Advance(36, QStringLiteral("Level B Password:")), 36));
    ExpectBoxCorner(frame, 70 + 60, 216);
    EXPECT_EQ(TextBox(frame, 130, 216), QSize(Advance(36, QStringLiteral("PEAR")), 36));
}

struct PasswordCase {
    std::string password;
    int viewX;  // left edge of its box, or -1 for nothing drawn
};

class PasswordPlace : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordPlace, ShorterPasswordsStandHalfACharacterFurtherRightPerMissingCharacter)
{
    const PasswordCase& c = GetParam();
    for (int scrollY : {0, -24}) {
        ViewFixture f;
        f.levels.Level(5).Password = c.password;
        f.vars().LevelNo = 4;
        f.vars().DoneCount = 2;
        f.vars().ScrollY = scrollY;
        f.cell(10, 10) = {tcTurf, 0, 0, 0};  // the hero has gone; his black cell would read as a box
        const QImage frame = f.Frame();
        if (c.viewX < 0) {
            for (int vx = 0; vx < 336; ++vx) ASSERT_FALSE(IsText(frame.pixel(vx, 230))) << vx;
            continue;
        }
        ExpectBoxCorner(frame, c.viewX, 216);
        EXPECT_EQ(TextBox(frame, c.viewX, 216).width(),
                  Advance(36, QString::fromStdString(c.password)));
    }
}

INSTANTIATE_TEST_SUITE_P(GameView, PasswordPlace,
                         ::testing::Values(PasswordCase{"ABCDEFGHIJ", 70}, PasswordCase{"PLUM", 130},
                                           PasswordCase{"Q", 160}, PasswordCase{"", -1}));

TEST(LevelEnd, AfterLevelJTheGardenIsSavedInTheSmallerFontWithoutPassword)
{
    ViewFixture f;
    f.vars().LevelNo = 10;
    f.vars().DoneCount = 2;
    f.vars().BonusLeft = 7;
    const QImage frame = f.Frame();
    EXPECT_EQ(TextBox(frame, 70, 116), QSize(Advance(36, QStringLiteral("Bonus: 7")), 36));
    ExpectBoxCorner(frame, 7, 166);
    EXPECT_EQ(TextBox(frame, 7, 166), QSize(Advance(30, QStringLiteral("ALL APPLES COLLECTED")), 30));
    ExpectBoxCorner(frame, 7, 206);
    EXPECT_EQ(TextBox(frame, 7, 206), QSize(Advance(30, QStringLiteral("THE GARDEN IS SAVED!")), 30));
    for (int vx = 0; vx < 336; ++vx) ASSERT_FALSE(IsText(frame.pixel(vx, 245))) << vx;
}

TEST(LevelEnd, PausedShowsNoTexts)
{
    ViewFixture f;
    f.vars().LevelNo = 1;
    f.vars().DoneCount = 2;
    const QImage frame = f.Frame(true);
    EXPECT_FALSE(IsText(frame.pixel(72, 120)));
    EXPECT_FALSE(IsText(frame.pixel(9, 170)));
}

TEST(ViewFonts, CellHeightsComeAsCloseAsWholePixelSizesAllow)
{
    struct Case {
        const char* family;
        int cell;
        bool bold;
    };
    for (const Case& c : {Case{kMonospacedFace, 36, true}, Case{kMonospacedFace, 30, true},
                          Case{kSansFace, 15, true}}) {
        const QFont font = FontWithCellHeight(QLatin1String(c.family), c.cell, c.bold);
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(c.family)) << "font package missing?";
        // Whole pixel sizes cannot always hit the cell; never above it, at most a pixel short.
        EXPECT_LE(QFontMetrics(font).height(), c.cell) << c.family;
        EXPECT_GE(QFontMetrics(font).height(), c.cell - 1) << c.family;
    }
}

}  // namespace
}  // namespace ozzle::testing
