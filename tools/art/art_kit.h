// The picture kit behind ozzle-art: turns the hand-written SVG sources in
// assets/art into the PNG pictures the game loads, and composes the contact
// sheet and the sample screens for the documentation.
//
// Transparency: every keyed picture (sprites, banners) is rendered with
// antialiasing onto a transparent canvas. Each pixel is then either kept or
// keyed: a pixel at least kKeepAlpha covered keeps its colour blended onto
// black (the garden's ground is black, so the soft edge still looks right
// there), anything less becomes pure magenta. No pixel is ever a blend with
// magenta, and no kept pixel is exactly magenta.
#pragma once

#include "view/tile_sprites.h"
#include "words.h"
#include "world/cell_geometry.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ozzle::art {

inline constexpr QRgb kMagenta = 0xFFFF00FF;
inline constexpr int kKeepAlpha = 96;
inline const QColor kTitleBackground{225, 0, 113};

enum class Finish {
    Opaque,  // drawn on black, every pixel opaque
    Keyed,   // magenta where nothing is drawn
};

// One picture made from one SVG source of the same size.
struct PictureSource {
    const char* name;  // output file name without ".png"
    const char* svg;   // source file in the art folder
    int width;
    int height;
    Finish finish;
};
const std::vector<PictureSource>& Pictures();

// Sizes of the program icon.
const std::vector<int>& IconSizes();

// Everything the build makes, by output file name (without ".png").
struct PictureSet {
    std::vector<std::pair<QString, QImage>> images;
    std::optional<QImage> Find(const QString& name) const;
};

// Reads an SVG source and puts the shared definitions of common.svg into it,
// its words in another language when `words` translates them.
QByteArray LoadSource(const QString& artDir, const QString& file, QString* error, const Words& words = {});

// One picture of Pictures() rendered and finished, its words translated by `words`.
QImage RenderPicture(const QString& artDir, const PictureSource& picture, const Words& words, QString* error);

// Renders an SVG document onto a transparent canvas of the given size.
QImage Render(const QByteArray& svg, int width, int height, QString* error);

// The two finishes described above.
QImage KeyOntoMagenta(const QImage& rendered);
QImage OntoColour(const QImage& rendered, QColor background);

// Builds every picture from the sources; empty set and *error on failure.
PictureSet BuildAll(const QString& artDir, QString* error);

// The second look of the tiles, for players who tell colours apart poorly
// (assets/art/contrast): "contrast-sprites", "contrast-icons", the editor's
// panel with those icons ("contrast-palette") and the Got box's key
// ("contrast-key"). Empty set and *error on failure.
PictureSet BuildContrast(const QString& artDir, QString* error);

// The pictures that carry words, by output name: those of Pictures() with
// lettering and the high-contrast palette.
const std::vector<QString>& WordPictureNames();

// The pictures that carry words, lettered in another language's `words`.
// Empty set and *error on failure.
PictureSet BuildWordPictures(const QString& artDir, const Words& words, QString* error);

// The sprite strip (keyed) and the icon strip (on black) as two manifests in
// the art folder describe them.
struct TileStrips {
    QImage sprites;
    QImage icons;
};
std::optional<TileStrips> BuildTileStrips(const QString& artDir, const QString& spriteManifest,
                                          const QString& iconManifest, QString* error);
// Puts the icons into the palette cells of the editor's panel picture.
void FillPalette(QImage& panel, const QImage& icons);
// The Got box's picture: the key's sprite on black.
QImage KeyPicture(const QImage& keyedSprites);

// A garden for the sample screens: 32 x 25 tile codes, row by row.
using Garden = std::vector<std::vector<int>>;
// Reads a garden written with the level sources' tile characters.
std::optional<Garden> ReadGarden(const QString& path, QString* error);

// Documentation pictures, made from built pictures. The screens are the
// 638 x 414 client area, composed the way the game composes it.
QImage ContactSheet(const PictureSet& pictures);
QImage GameScreen(const PictureSet& pictures, const Garden& garden);
QImage TitleScreen(const PictureSet& pictures);
QImage EditorScreen(const PictureSet& pictures, const Garden& garden);

// Draws a keyed picture (magenta = transparent) onto an image.
void DrawKeyed(QImage& target, int x, int y, const QImage& source, QRect part);

}  // namespace ozzle::art
