// A game on a garden whose cells each show a sprite of a colour of their own,
// with the view composed from test pictures, read back in view pixels.
#pragma once

#include "game/game.h"
#include "test_pictures.h"
#include "view/game_view.h"
#include "view/tile_sprites.h"
#include "world/level_set.h"

#include <QImage>
#include <QPainter>

namespace ozzle::testing {

inline constexpr QRgb kPauseColour = 0xff2080ff;
inline constexpr QRgb kOverColour = 0xffff8020;
inline constexpr QRgb kClearColour = 0xff20c040;
inline constexpr QRgb kDoneColour = 0xffc0c020;
inline constexpr QRgb kWindowGround = 0xff606060;

inline BannerPictures TestBanners()
{
    return {Banner(kPauseColour), Banner(kOverColour), Banner(kClearColour), Banner(kDoneColour)};
}

// Codes 9..34 draw sprites 36..61, none of them animated; neighbours differ.
inline int PatternCode(int x, int y) { return 9 + ((x + 3) * 3 + (y + 3) * 11) % 26; }

class ViewFixture {
public:
    ViewFixture() : game(levels), view(sprites, TestBanners())
    {
        game.StartGame(1);
        for (int x = 0; x < kMapColumns; ++x)
            for (int y = 0; y < kMapRows; ++y) game.grid().at(x, y) = {PatternCode(x, y), 0, 0, 0};
        PlaceHero(10, 10);
        vars().DeathCount = 0;
        vars().DoneCount = 0;
    }

    GameVariables& vars() { return game.vars(); }
    GardenCellRef cell(int x, int y) { return game.grid().at(x, y); }

    // The hero's own cell holds empty ground, so only the hero shows there.
    void PlaceHero(int x, int y)
    {
        vars().HeroX = static_cast<std::uint8_t>(x);
        vars().HeroY = static_cast<std::uint8_t>(y);
        cell(x, y) = {tcEmpty, 0, 0, 0};
        vars().HeroState = hsFront;
        vars().AnimFrame = 0;
    }

    // The window as the player sees it after one frame: returns the view's 336 x 336.
    QImage Frame(bool paused = false)
    {
        view.Compose(DrawStateOf(game), levels, paused);
        window = QImage(638, 414, QImage::Format_RGB32);
        window.fill(kWindowGround);
        QPainter painter(&window);
        view.PaintOnto(painter);
        painter.end();
        return window.copy(152, 40, 336, 336);
    }

    QRgb CellColour(int x, int y) const
    {
        const int code = game.grid().code(x, y);
        return SpriteColour(SpriteOf(code, game.tiles()));
    }

    LevelSet levels = BlankLevelSet();
    Game game;
    SpriteSheet sprites = TestSprites();
    GameView view;
    QImage window;
};

// Text is drawn white on black boxes; nothing else in these frames is grey.
inline bool IsText(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }

}  // namespace ozzle::testing
