#include "view/game_view.h"

#include "art/pictures.h"
#include "game/game.h"
#include "solutions/level_hint.h"
#include "view/view_fonts.h"
#include "view/tile_sprites.h"
#include "view/view_layout.h"
#include "world/level_set.h"
#include "widgets/windows1252_text.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace ozzle {

namespace {

using namespace layout;

// The monospaced face at the largest size whose line of kHintColumns
// characters fits the box.
CellFont HintFont()
{
    CellFont font = CellFont::Of(QLatin1String(kMonospacedFace), kHintCellHeight, false);
    while (font.font.pixelSize() > 6 &&
           QFontMetrics(font.font).horizontalAdvance(QString(kHintColumns, QLatin1Char('M'))) > kHintWidth - 2 * kHintMargin)
        font.font.setPixelSize(font.font.pixelSize() - 1);
    return font;
}

QPoint Scroll(const GameVariables& vars)
{
    // The game keeps the scroll within one cell; a wild value must not move
    // the copy outside the buffer.
    return {std::clamp(vars.ScrollX, -kCellPixels, kCellPixels), std::clamp(vars.ScrollY, -kCellPixels, kCellPixels)};
}

QImage LoadBanner(const char* name)
{
    return QImage(pictures::Path(QLatin1String(name)));
}

}  // namespace

BannerPictures BannerPictures::FromResources()
{
    return {LoadBanner("iPause"), LoadBanner("iOver"), LoadBanner("iClear"),
            LoadBanner("iDone")};
}

GameView::GameView(const SpriteSheet& sprites) : GameView(sprites, BannerPictures::FromResources()) {}

GameView::GameView(const SpriteSheet& sprites, const BannerPictures& banners)
    : sprites_(sprites),
      banners_{WithMagentaTransparent(banners.pause), WithMagentaTransparent(banners.over),
               WithMagentaTransparent(banners.clear), WithMagentaTransparent(banners.done)},
      buffer_(kBufferSide, kBufferSide, QImage::Format_RGB32),
      levelEndFont_(CellFont::Of(QLatin1String(kMonospacedFace), kLevelEndCellHeight, true)),
      gardenSavedFont_(CellFont::Of(QLatin1String(kMonospacedFace), kGardenSavedCellHeight, true)),
      hintFont_(HintFont())
{
    buffer_.fill(Qt::black);
}

void GameView::Compose(const DrawState& picture, const LevelSet& levels, bool paused)
{
    buffer_.fill(Qt::black);
    scroll_ = Scroll(picture.vars);
    QPainter painter(&buffer_);
    DrawCells(painter, picture);
    DrawHero(painter, picture);
    DrawBanners(painter, picture, levels, paused);
}

void GameView::PaintOnto(QPainter& window) const
{
    window.drawImage(kViewOnWindow, buffer_,
                     QRect(QPoint(kCellPixels, kCellPixels) + scroll_, QSize(kViewSide, kViewSide)));
}

// Columns outside, rows inside, both ascending: where moving pictures overlap,
// the later cell is drawn over the earlier one.
void GameView::DrawCells(QPainter& painter, const DrawState& picture) const
{
    const TileState& tiles = picture.tiles;
    for (int i = 0; i < kWindowCells; ++i) {
        for (int j = 0; j < kWindowCells; ++j) {
            const GardenCell& cell = picture.at(i, j);
            if (!IsTileCode(cell.Code)) continue;  // also DrawState::kNotDrawn
            sprites_.Draw(painter, SpriteOf(cell.Code, tiles),
                          {kCellPixels * i + cell.OffsetX, kCellPixels * j + cell.OffsetY});
        }
    }
}

// The hero stays in the middle of the visible part; during a step the garden
// slides under him. Once he has died or left by the exit he is not drawn.
void GameView::DrawHero(QPainter& painter, const DrawState& picture) const
{
    const GameVariables& vars = picture.vars;
    if (vars.DeathCount + vars.DoneCount != 0) return;
    sprites_.Draw(painter, HeroAnimAt(vars.HeroState, vars.AnimFrame),
                  QPoint(kHeroInBuffer, kHeroInBuffer) + Scroll(vars));
}

void GameView::DrawBanners(QPainter& painter, const DrawState& picture, const LevelSet& levels, bool paused) const
{
    const GameVariables& vars = picture.vars;
    const QPoint scroll = Scroll(vars);
    if (paused) {
        DrawBanner(painter, banners_.pause, kPauseBanner + scroll);
        if (!hint_.isEmpty()) DrawHint(painter, scroll);
        return;
    }
    // The banners tremble: one pixel higher whenever their count is odd.
    if (vars.Lives == 0 && vars.DeathCount > 0)
        DrawBanner(painter, banners_.over, kGameOverBanner + scroll - QPoint(0, vars.DeathCount & 1));
    if (vars.DoneCount > 0) DrawLevelEndBanner(painter, picture, levels);
}

void GameView::DrawHint(QPainter& painter, QPoint scroll) const
{
    const int lines = std::min(static_cast<int>(hint_.size()), kHintLines);
    const QRect box(kHintBox + scroll, QSize(kHintWidth, lines * kHintCellHeight + 2 * kHintMargin));
    painter.fillRect(box, Qt::black);
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    for (int i = 0; i < lines; ++i)
        DrawTextOnBox(painter, hintFont_, box.topLeft() + QPoint(kHintMargin, kHintMargin + i * kHintCellHeight),
                      hint_[i], Qt::white, Qt::black);
}

void GameView::DrawBanner(QPainter& painter, const QImage& banner, QPoint at) const
{
    if (banner.isNull()) return;
    painter.drawImage(at, banner, QRect(QPoint(0, 0), kBannerSize));
}

void GameView::DrawLevelEndBanner(QPainter& painter, const DrawState& picture, const LevelSet& levels) const
{
    const GameVariables& vars = picture.vars;
    const QPoint scroll = Scroll(vars);
    const bool lastLevel = vars.LevelNo >= kLevelCount;
    DrawBanner(painter, lastLevel ? banners_.done : banners_.clear,
               kLevelEndBanner + scroll - QPoint(0, vars.DoneCount & 1));

    // White on the buffer's black, each text on a box of its own.
    const auto text = [&](const CellFont& font, QPoint at, const QString& words) {
        DrawTextOnBox(painter, font, at + scroll, words, Qt::white, Qt::black);
    };
    text(levelEndFont_, kBonusText, QCoreApplication::translate("ozzle::GameView", "Bonus: %1").arg(vars.BonusLeft));
    if (lastLevel) {
        text(gardenSavedFont_, kFirstTextLine, QCoreApplication::translate("ozzle::GameView", "ALL APPLES COLLECTED"));
        text(gardenSavedFont_, kSecondTextLine, QCoreApplication::translate("ozzle::GameView", "THE GARDEN IS SAVED!"));
        return;
    }
    text(levelEndFont_, kFirstTextLine, QCoreApplication::translate("ozzle::GameView", "Level %1 Password:").arg(QChar(u'A' + vars.LevelNo)));
    const int next = vars.LevelNo + 1;
    if (next < 1 || next > kLevelCount) return;
    const std::string& password = levels.Level(next).Password;
    if (password.empty()) return;
    // Each character short of ten moves the password half a character right,
    // so passwords of every length stand centred on one point.
    const int length = std::min(static_cast<int>(password.size()), static_cast<int>(kMaxTextLength));
    const int missing = static_cast<int>(kMaxTextLength) - length;
    text(levelEndFont_, kPasswordText + QPoint(kPasswordShiftPerMissingChar * missing, 0), QStringFromWindows1252(password));
}

}  // namespace ozzle
