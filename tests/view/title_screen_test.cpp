/*
 * Tests the title screen's attract walk, its painting and its high-score table. StepAttract moves
 * AttractY by 4 per step, turns one step past each end and returns to the default state after 176
 * steps, returning the walker's pose. TitleScreen paints its picture one pixel up and left, along
 * with two walkers that move in opposite directions. DrawHigh writes each row as a number, a name
 * and a six-digit score on black boxes, joined by an aqua leader. The test pictures give each pose
 * and the board a colour of their own, so a single pixel shows what was drawn there.
 */
#include "view/title_screen.h"

#include "game/high_scores.h"
#include "view/view_fonts.h"
#include "view/view_layout.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace ozzle {
namespace {

// --- The walk ------------------------------------------------------------------

TEST(Attract, FirstStepsFromStartUp)
{
    // The default state is position 0 moving +4, so the first step reaches 4.
    AttractState state;
    // The poses run 0, 1, 2, 1 and then repeat, bouncing between the end frames.
    const int poses[] = {0, 1, 2, 1, 0, 1};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(StepAttract(state), poses[n]) << n;
        EXPECT_EQ(state.AttractY, 4 * (n + 1)) << n;
    }
}

// A state before two steps and the position expected after each step; the state's fields are
// position, step and frame.
struct TurnCase {
    AttractState before;
    int firstY, secondY;
};

TEST(Attract, TurnsOnePastEachEndWithoutCorrectingThePosition)
{
    // From 348, stepping +4 reaches 352 and turns, so the next step gives 348; from 346 the walk
    // reaches 350 without turning and goes on to 354. At the lower end, 0 turns and 1 does not,
    // and the overshoot is never clamped back.
    const TurnCase cases[] = {
        {{348, 4, 0}, 352, 348},
        {{4, -4, 0}, 0, 4},
        {{346, 4, 0}, 350, 354},  // 350 is not past the turning point
        {{5, -4, 0}, 1, -3},      // nor is 1
    };
    for (const TurnCase& c : cases) {
        AttractState state = c.before;
        StepAttract(state);
        EXPECT_EQ(state.AttractY, c.firstY);
        StepAttract(state);
        EXPECT_EQ(state.AttractY, c.secondY);
    }
}

TEST(Attract, AFullCycleIs176StepsBetween0And352)
{
    AttractState state;
    int lowest = 1000, highest = -1000;
    // 176 steps are 88 up from 0 to 352 and 88 back down; only the last step matches the default
    // state again, frame counter included.
    for (int n = 0; n < 176; ++n) {
        StepAttract(state);
        lowest = std::min(lowest, state.AttractY);
        highest = std::max(highest, state.AttractY);
        if (n < 175) {
            EXPECT_NE(state, AttractState{}) << n;
        }
    }
    EXPECT_EQ(state, AttractState{});
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 352);
}

// Walker frames: each pose a colour of its own.
constexpr QRgb kPoseColours[] = {0xff101080, 0xff108010, 0xff801010};

// Three 48 x 64 frames side by side, one per pose colour.
QImage WalkerFrames()
{
    QImage frames(144, 64, QImage::Format_RGB32);
    QPainter painter(&frames);
    for (int pose = 0; pose < 3; ++pose) painter.fillRect(48 * pose, 0, 48, 64, QColor::fromRgb(kPoseColours[pose]));
    return frames;
}

// The marked pixels at (1, 1) and (639, 415) show where the picture's corners land in the window.
QImage TitlePicture()
{
    QImage title(640, 416, QImage::Format_RGB32);
    title.fill(qRgb(225, 0, 113));
    title.setPixel(1, 1, qRgb(1, 2, 3));
    title.setPixel(639, 415, qRgb(4, 5, 6));
    return title;
}

QImage PaintWindow(const TitleScreen& screen)
{
    // The window is the 638 x 414 client area; a 640 x 416 picture drawn at (-1, -1) fills it,
    // losing one pixel on every side.
    QImage window(638, 414, QImage::Format_RGB32);
    window.fill(Qt::gray);
    QPainter painter(&window);
    screen.Paint(painter);
    return window;
}

TEST(TitleScreen, PictureSitsAtMinusOneAndWalkersShowAfterTheirFirstStep)
{
    TitleScreen screen(TitlePicture(), WalkerFrames());
    QImage window = PaintWindow(screen);
    // Picture pixel (1, 1) appears at window (0, 0).
    EXPECT_EQ(window.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(window.pixel(60, 4), qRgb(225, 0, 113));  // no walker before the first step

    screen.Attract();
    window = PaintWindow(screen);
    // After one step, the left walker's pose-0 frame covers x 60..107 and y 4..67 (48 x 64 at
    // shownY 4), and the pixels just outside are checked for the picture colour.
    EXPECT_EQ(window.pixel(60, 4), kPoseColours[0]);
    EXPECT_EQ(window.pixel(107, 67), kPoseColours[0]);
    EXPECT_EQ(window.pixel(60, 3), qRgb(225, 0, 113));
    EXPECT_EQ(window.pixel(108, 4), qRgb(225, 0, 113));
    // The right walker moves the other way: its top is at 350 minus shownY, here 346, and its
    // bottom at 409.
    EXPECT_EQ(window.pixel(532, 346), kPoseColours[0]);
    EXPECT_EQ(window.pixel(579, 409), kPoseColours[0]);
    EXPECT_EQ(window.pixel(532, 345), qRgb(225, 0, 113));

    screen.Attract();
    screen.Attract();
    window = PaintWindow(screen);
    // Three steps put shownY at 12 and the pose at 2, and the right walker's top rises to 350 - 12
    // = 338.
    EXPECT_EQ(screen.shownY(), 12);
    EXPECT_EQ(window.pixel(60, 12), kPoseColours[2]);
    EXPECT_EQ(window.pixel(532, 338), kPoseColours[2]);
}

TEST(TitleScreen, BackFromAGameTheLeftWalkerStartsAtTheTopAgain)
{
    TitleScreen screen(TitlePicture(), WalkerFrames());
    for (int n = 0; n < 50; ++n) screen.Attract();
    const int frame = screen.attract().AttractFrame;
    // Restarting puts the position back to 0 and the step to +4 but keeps the frame counter, and
    // it hides the walkers until the next step.
    screen.RestartAttract();
    EXPECT_EQ(screen.attract(), (AttractState{0, 4, frame}));
    EXPECT_FALSE(screen.walkersShown());
    screen.Attract();
    EXPECT_EQ(screen.shownY(), 4);
    // The pose shown after restarting follows from the kept frame, not from a fresh start.
    EXPECT_EQ(PaintWindow(screen).pixel(532, 346), kPoseColours[AttractPose(frame)]);
}

// --- The high-score table ---------------------------------------------------------

TEST(SixDigitScore, LastSixDigitsWithZerosInFrontAndNegativesAsNumbers)
{
    // Non-negative scores keep their last six digits, padded with zeros (1234567 becomes 234567);
    // negative scores are written in full with their sign.
    const std::pair<int, const char*> cases[] = {
        {0, "000000"}, {100, "000100"},     {1000, "001000"},
        {999999, "999999"}, {1234567, "234567"}, {-1, "-1"},
        {-1234567, "-1234567"},
    };
    for (auto [score, text] : cases) EXPECT_EQ(SixDigitScore(score), QLatin1String(text)) << score;
}

// A double-click on the table watches that entry's game. Client pixels: the
// picture stands one pixel up and left, so entry 1's row starts at y 195.
TEST(HighScoreEntryAt, EachRowFromItsNumberToJustPastItsScore)
{
    // Entry k spans client y 195+16k to 210+16k, so y 210 still belongs to entry 0, y 211 to entry
    // 1, and entry 9 ends at y 354. Only columns 154 to 486 count.
    const std::pair<QPoint, std::optional<int>> cases[] = {
        {{154, 195}, 0},  {{486, 195}, 0},  {{300, 210}, 0},           {{300, 211}, 1},
        {{300, 354}, 9},  {{153, 195}, {}}, {{487, 195}, {}},          {{300, 194}, {}},
        {{300, 355}, {}}, {{-5, -5}, {}},   {{300, 195 + 16 * 4}, 4},
    };
    for (const auto& [at, entry] : cases)
        EXPECT_EQ(HighScoreEntryAt(at), entry) << at.x() << ", " << at.y();
}

constexpr QRgb kBoard = 0xff5050a0;  // not black, so every text box shows

// A pixel of the aqua leader (anti-aliased edges included).
bool IsAqua(QRgb pixel) { return qBlue(pixel) > 120 && qGreen(pixel) > 120 && qRed(pixel) < 60; }

// Whether any leader dot shows in columns from..to of the row starting at y.
bool LeaderShows(const QImage& picture, int from, int to, int y)
{
    // Scans 15 rows from y, the height of one text box.
    for (int x = from; x <= to; ++x)
        for (int dy = 0; dy < 15; ++dy)
            if (IsAqua(picture.pixel(x, y + dy))) return true;
    return false;
}

QImage BoardPicture()
{
    QImage title(640, 416, QImage::Format_RGB32);
    title.fill(kBoard);
    return title;
}

// The same text drawn alone on a bare board, to compare a region with.
QImage Alone(QPoint at, const QString& text, const QColor& ink)
{
    QImage picture = BoardPicture();
    QPainter painter(&picture);
    // Same font and black box DrawHigh must use, so the region can be compared pixel for pixel.
    DrawTextOnBox(painter, CellFont::Of(QLatin1String(kSansFace), 15, true), at, text, ink, Qt::black);
    return picture;
}

QRect BoxOf(QPoint at, const QString& text)
{
    // The box is as wide as the text's advance and 15 pixels high, matching the area that
    // DrawTextOnBox fills.
    const QFontMetrics metrics(FontWithCellHeight(QLatin1String(kSansFace), 15, true));
    return {at, QSize(metrics.horizontalAdvance(text), 15)};
}

TEST(DrawHigh, EveryRowAtItsPlaceWithNumberNameAndSixDigitScore)
{
    HighScoreTable table = HighScoreTable::Default();
    // Entry 1 (row 2) gets a seven-digit score to show the cut to six digits, and entry 9 (row 10)
    // gets a blank name and a score of 0.
    table.Entries[1] = {"Fern", 1234567};
    table.Entries[9] = {"", 0};
    TitleScreen screen(BoardPicture(), QImage());
    screen.DrawHigh(table);
    const QImage& picture = screen.picture();

    struct Row {
        int k;
        const char* number;
        int numberX;
        const char* score;
    };
    // Row k's text top is at picture y 180+16k (196 for row 1, client 195 as above); "10)" starts
    // at 155, seven pixels left of the one-digit numbers.
    for (const Row& row : {Row{1, "1)", 162, "001000"}, Row{2, "2)", 162, "234567"}, Row{10, "10)", 155, "000000"}}) {
        SCOPED_TRACE(row.k);
        const int y = 180 + 16 * row.k;
        const QRect number = BoxOf({row.numberX, y}, QLatin1String(row.number));
        EXPECT_EQ(picture.copy(number), Alone(number.topLeft(), QLatin1String(row.number), QColor(0, 255, 0)).copy(number));
        // The board shows just left of, above and below the number, so its box is no bigger than
        // the text.
        EXPECT_EQ(picture.pixel(row.numberX - 1, y + 5), kBoard);
        EXPECT_EQ(picture.pixel(row.numberX + 2, y - 1), kBoard);
        EXPECT_EQ(picture.pixel(row.numberX + 2, y + 15), kBoard);
        const QRect score = BoxOf({438, y}, QLatin1String(row.score));
        EXPECT_EQ(picture.copy(score), Alone(score.topLeft(), QLatin1String(row.score), Qt::white).copy(score));
        // The score's box ends the leader: no dot after it.
        EXPECT_TRUE(LeaderShows(picture, 300, 437, y));
        EXPECT_FALSE(LeaderShows(picture, score.right() + 1, 639, y));
    }
}

TEST(DrawHigh, NameBoxHidesTheDotsUnderItAndOneMore)
{
    HighScoreTable table = HighScoreTable::Default();
    table.Entries[0].HiName = "Sam";
    TitleScreen screen(BoardPicture(), QImage());
    screen.DrawHigh(table);
    // The name's box includes a trailing space, so it hides one more space-width of leader.
    const QRect name = BoxOf({180, 196}, QStringLiteral("Sam "));
    EXPECT_EQ(screen.picture().copy(name), Alone({180, 196}, QStringLiteral("Sam "), Qt::white).copy(name));
    // The leader goes on in aqua after the name's box.
    EXPECT_TRUE(LeaderShows(screen.picture(), name.right() + 1, name.right() + 12, 196));
}

TEST(DrawHigh, DrawingOverAnOlderTableLeavesNothingOfIt)
{
    HighScoreTable older = HighScoreTable::Default();
    // A long name and a large score on every row make each box wider than the default table's, so
    // anything the redraw fails to cover would still show.
    for (auto& entry : older.Entries) entry = {"Bartholomew Longname", 987654};
    const HighScoreTable newer = HighScoreTable::Default();
    TitleScreen redrawn(BoardPicture(), QImage());
    redrawn.DrawHigh(older);
    redrawn.DrawHigh(newer);
    TitleScreen fresh(BoardPicture(), QImage());
    fresh.DrawHigh(newer);
    // Every pixel is compared, and only the first difference is reported to keep the output short.
    for (int y = 0; y < 416; ++y)
        for (int x = 0; x < 640; ++x)
            if (redrawn.picture().pixel(x, y) != fresh.picture().pixel(x, y)) {
                ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
                return;
            }
}

}  // namespace
}  // namespace ozzle
