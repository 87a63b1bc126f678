#include "view/title_screen.h"

#include "art/pictures.h"
#include "game/high_scores.h"
#include "view/view_fonts.h"
#include "view/view_layout.h"
#include "widgets/windows1252_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace ozzle {

namespace {

using namespace layout;

// 43 dots with single blanks between them; names and scores cover its ends.
const QString kLeader = []() {
    QString dots = QStringLiteral(".");
    for (int k = 1; k < 43; ++k) dots += QStringLiteral(" .");
    return dots;
}();

// Without the artwork the table still needs somewhere to stand: the margin
// colour with the black board in the middle.
QImage PlainTitle()
{
    QImage title(kTitleSize, QImage::Format_RGB32);
    title.fill(kTitleBackground);
    QPainter painter(&title);
    painter.fillRect(kTitleBoardInside, Qt::black);
    return title;
}

}  // namespace

int AttractPose(int attractFrame)
{
    static constexpr int kPoses[] = {0, 1, 2, 1};
    return kPoses[attractFrame & 3];
}

int StepAttract(AttractState& state)
{
    const int pose = AttractPose(state.AttractFrame);
    state.AttractY += state.AttractStep;
    // The position is not corrected: the walker is drawn past the turning
    // point once and comes back on the next step.
    if (state.AttractY > kAttractTurnAbove || state.AttractY < kAttractTurnBelow)
        state.AttractStep = -state.AttractStep;
    state.AttractFrame = state.AttractFrame >= 3 ? 0 : state.AttractFrame + 1;
    return pose;
}

QString SixDigitScore(int score)
{
    // A negative score (only an edited settings file holds one) would lose
    // its sign among the zeros: it shows as the number it is.
    if (score < 0) return QString::number(score);
    return (QStringLiteral("000000") + QString::number(score)).right(6);
}

std::optional<int> HighScoreEntryAt(QPoint client)
{
    using namespace layout;
    const QPoint at = client - kTitleOnWindow;
    const int firstTop = kHighFirstRowY + kHighRowStep;
    if (at.x() < kHighNumberTenX || at.x() > kHighRowRight || at.y() < firstTop) return std::nullopt;
    const int index = (at.y() - firstTop) / kHighRowStep;
    if (index >= kHighScoreCount) return std::nullopt;
    return index;
}

TitleScreen::TitleScreen()
    : TitleScreen(QImage(pictures::Path(QStringLiteral("iTitle"))), QImage(QStringLiteral(":/pictures/attract.png")))
{
}

TitleScreen::TitleScreen(const QImage& title, const QImage& walkerFrames)
    : title_(title.isNull() ? PlainTitle() : title.convertToFormat(QImage::Format_RGB32)),
      walkerFrames_(walkerFrames.convertToFormat(QImage::Format_RGB32)),
      tableFont_(CellFont::Of(QLatin1String(kSansFace), kHighCellHeight, true))
{
}

void TitleScreen::DrawHigh(const HighScoreTable& table)
{
    // Every text stands on a black box of its own, so drawing over an older
    // table replaces it without clearing first.
    QPainter painter(&title_);
    for (int k = 1; k <= kHighScoreCount; ++k) {
        const HighScoreEntry& entry = table.Entries[static_cast<std::size_t>(k - 1)];
        const int y = kHighFirstRowY + kHighRowStep * k;
        const auto text = [&](int x, const QString& words, const QColor& ink) {
            DrawTextOnBox(painter, tableFont_, {x, y}, words, ink, Qt::black);
        };
        text(k == 10 ? kHighNumberTenX : kHighNumberX, QStringLiteral("%1)").arg(k), kHighNumberColour);
        // The score's box is meant to hide the leader's end; with these fonts
        // the dots can run a few pixels past it, so they stop at its edge.
        const QString score = SixDigitScore(entry.HiScore);
        painter.setClipRect(QRect(0, y, kHighScoreX + QFontMetrics(tableFont_.font).horizontalAdvance(score),
                                  tableFont_.cellHeight));
        text(kHighNameX, kLeader, kHighLeaderColour);
        painter.setClipping(false);
        // The name's box hides the dots under it and one more.
        text(kHighNameX, QStringFromWindows1252(entry.HiName) + QLatin1Char(' '),
             kHighTextColour);
        text(kHighScoreX, score, kHighTextColour);
    }
}

void TitleScreen::Attract()
{
    shownPose_ = StepAttract(attract_);
    shownY_ = attract_.AttractY;
    walkersShown_ = true;
}

void TitleScreen::RestartAttract()
{
    attract_.AttractY = 0;
    attract_.AttractStep = 4;
    walkersShown_ = false;
}

void TitleScreen::Paint(QPainter& window) const
{
    window.drawImage(kTitleOnWindow, title_);
    if (!walkersShown_ || walkerFrames_.isNull()) return;
    const QRect frame(QPoint(kAttractFrame.width() * shownPose_, 0), kAttractFrame);
    window.drawImage(QPoint(kAttractLeftX, shownY_), walkerFrames_, frame);
    window.drawImage(QPoint(kAttractRightX, kAttractMirrorY - shownY_), walkerFrames_, frame);
}

}  // namespace ozzle
