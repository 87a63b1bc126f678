/*
 * Tests the sprite sheet against the solid-colour strip from test_pictures.h. Sprite k is cut from
 * the 48-pixel cell whose left edge is at 48k and drawn as a 48 x 48 block at the given point.
 * Magenta pixels and numbers outside the sheet draw nothing, and a missing or too-narrow picture
 * leaves the sheet empty. A second suite loads the game's own sprites and banners from the
 * resources and checks their sizes.
 */
#include "view/sprite_sheet.h"

#include "view/game_view.h"
#include "view/title_screen.h"

#include "test_pictures.h"

#include <gtest/gtest.h>

namespace ozzle::testing {
namespace {

// This grey matches no sprite colour, so any pixel still showing it was left untouched.
constexpr QRgb kGround = 0xff404040;

QImage Canvas()
{
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(kGround);
    return canvas;
}

TEST(SpriteSheet, CutsSpriteKAtLeftEdge48k)
{
    const SpriteSheet sheet = TestSprites();
    ASSERT_EQ(sheet.count(), 90);
    // Sprite 35 is skipped because it is all magenta and would draw nothing.
    for (int k : {0, 1, 34, 36, 89}) {
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        // Drawn at (10, 20), a 48-pixel sprite covers x 10..57 and y 20..67; the checks below test
        // two opposite corners inside the sprite and a pixel just outside each.
        sheet.Draw(painter, k, {10, 20});
        painter.end();
        EXPECT_EQ(canvas.pixel(10, 20), SpriteColour(k)) << k;
        EXPECT_EQ(canvas.pixel(57, 67), SpriteColour(k)) << k;
        EXPECT_EQ(canvas.pixel(9, 20), kGround) << k;
        EXPECT_EQ(canvas.pixel(58, 67), kGround) << k;
    }
}

TEST(SpriteSheet, MagentaAndNumbersOutsideTheSheetDrawNothing)
{
    QImage strip = SpriteStrip(3);
    // Pixel (5, 6) lies in sprite 0's cell, so after drawing at the origin the canvas keeps its
    // ground there while (6, 6) takes the sprite colour.
    strip.setPixel(5, 6, kMagenta);  // a hole in sprite 0
    SpriteSheet sheet;
    ASSERT_TRUE(sheet.Cut(strip, 3, 48));
    // -1 and 3 lie just outside a 3-sprite sheet and 255 lies far outside; each must leave the
    // canvas identical to a fresh one.
    for (int k : {-1, 3, 255}) {
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        sheet.Draw(painter, k, {0, 0});
        painter.end();
        EXPECT_EQ(canvas, Canvas()) << k;
    }
    QImage canvas = Canvas();
    QPainter painter(&canvas);
    sheet.Draw(painter, 0, {0, 0});
    painter.end();
    EXPECT_EQ(canvas.pixel(5, 6), kGround);
    EXPECT_EQ(canvas.pixel(6, 6), SpriteColour(0));
}

TEST(SpriteSheet, PictureMissingOrTooSmallLeavesAnEmptySheet)
{
    SpriteSheet sheet;
    // A failed load returns false and leaves count at 0.
    EXPECT_FALSE(sheet.Load(QStringLiteral(":/no/such/picture.png"), 90, 48));
    EXPECT_EQ(sheet.count(), 0);
    // Ten 48-pixel cells cannot supply eleven sprites, so the cut fails and keeps none of the ten.
    EXPECT_FALSE(sheet.Cut(SpriteStrip(10), 11, 48));
    EXPECT_EQ(sheet.count(), 0);
}

}  // namespace
}  // namespace ozzle::testing

namespace ozzle::testing {
namespace {

// The view finds the game's own pictures among its resources.
TEST(GamePictures, SpritesBannersAndTitleAreBuiltIn)
{
    SpriteSheet sprites;
    EXPECT_TRUE(sprites.Load(QStringLiteral(":/pictures/sprites.png"), 90, 48));
    const BannerPictures banners = BannerPictures::FromResources();
    // Each banner must cover at least 336 x 48; larger pictures are accepted.
    for (const QImage* banner : {&banners.pause, &banners.over, &banners.clear, &banners.done}) {
        EXPECT_GE(banner->width(), 336);
        EXPECT_GE(banner->height(), 48);
    }
    // Sprite 35 is all magenta: drawing it leaves everything as it was.
    QImage canvas(48, 48, QImage::Format_RGB32);
    canvas.fill(Qt::gray);
    const QImage before = canvas;
    QPainter painter(&canvas);
    // On a 48 x 48 grey canvas, any pixel of sprite 35 that was not magenta would show up as a
    // change.
    sprites.Draw(painter, 35, {0, 0});
    painter.end();
    EXPECT_EQ(canvas, before);
    // A default-built title screen carries the 640 x 416 title picture from the resources.
    EXPECT_EQ(TitleScreen().picture().size(), QSize(640, 416));
}

}  // namespace
}  // namespace ozzle::testing
