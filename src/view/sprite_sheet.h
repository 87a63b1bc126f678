// A strip of square pictures cut into numbered sprites at load time. Pure
// magenta (255, 0, 255) is the key colour: those pixels never show.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

#include <art/pictures.h>

class QPainter;

namespace ozzle {

// Turns every pure magenta pixel transparent (premultiplied ARGB result).
QImage WithMagentaTransparent(const QImage& picture);

// A picture in the format the window draws without converting it on every
// paint: RGB32 where it is opaque, premultiplied ARGB where it is not.
QImage InDisplayFormat(const QImage& picture);

class SpriteSheet {
public:
    // Loads `resource` (a file or ":/..." path) and cuts `count` squares of
    // `size` pixels, sprite k at x = size * k. False if the picture is missing
    // or too small; the sheet is then empty and draws nothing.
    bool Load(const QString& resource, int count, int size);
    // The game's sprite strip in a look from the program's pictures:
    // kSpriteCount squares of a garden cell's size (view/tile_sprites.h).
    bool LoadGameSprites(pictures::TileLook look = pictures::TileLook::Main);
    // The same from a picture already in memory (tests, tools).
    bool Cut(const QImage& strip, int count, int size);

    // Draws sprite `index` with its top-left corner at `topLeft`; magenta
    // leaves what is underneath. An index outside 0..count-1 draws nothing.
    void Draw(QPainter& painter, int index, QPoint topLeft) const;

    int count() const { return static_cast<int>(sprites_.size()); }
    int size() const { return size_; }
    const QImage& sprite(int index) const { return sprites_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<QImage> sprites_;
    int size_ = 0;
};

}  // namespace ozzle
