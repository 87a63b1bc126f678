// How far apart tiles that a player must tell apart stay for eyes that see
// colour differently. Each pair of tiles is drawn on the garden's black
// ground, both pictures are turned into what a viewer with a given vision
// sees, and the measure is the share of the cell's pixels whose seen colours
// lie at least kDistinctDeltaE apart (CIE 1976 ΔE*ab in CIELAB, D65).
//
// The visions: colour as drawn; greyscale (CIE L* of the relative
// luminance, nothing of hue left); and protanopia, deuteranopia and
// tritanopia simulated with the matrices of Machado, Oliveira and Fernandes
// (2009) at severity 1.0, applied to linear sRGB.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace ozzle::art {

enum class Vision { Colour, Grey, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 5> kVisions = {Vision::Colour, Vision::Grey, Vision::Protanopia,
                                                   Vision::Deuteranopia, Vision::Tritanopia};
const char* VisionName(Vision vision);

// Two seen colours this far apart are plainly different colours at a glance
// (about nine times the smallest difference most people notice).
inline constexpr double kDistinctDeltaE = 20.0;
// The high-contrast tiles keep at least this share of a cell plainly
// different in every vision, at the game's size and as the editor's icons.
inline constexpr double kDistinctMargin = 0.15;

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};
// The colour that a viewer with `vision` sees for an sRGB colour.
Lab SeenLab(QRgb colour, Vision vision);
// The same as an sRGB colour, for pictures of what the viewer sees.
QRgb SeenRgb(QRgb colour, Vision vision);
QImage Seen(const QImage& picture, Vision vision);

// The share (0..1) of pixels whose seen colours lie kDistinctDeltaE or more
// apart; the pictures have the same size.
double DistinctShare(const QImage& first, const QImage& second, Vision vision);

// Two tiles (codes) a player must tell apart, and why.
struct TilePair {
    int first;
    int second;
    const char* group;
};
const std::vector<TilePair>& TilePairs();

// Every sprite that shows a code at some moment of a game (the creatures' frames).
std::vector<int> SpritesOfCode(int code);

// A pair's figures: for each vision the smallest share over every
// combination of the two tiles' frames, as 48-pixel sprites and as 16-pixel
// icons (none for a code that has no icon).
struct PairFigures {
    TilePair pair;
    std::array<double, kVisions.size()> sprites{};
    std::optional<std::array<double, kVisions.size()>> icons;
};
// `sprites` is a keyed strip (magenta = transparent), `icons` the icon strip.
std::vector<PairFigures> MeasurePairs(const QImage& sprites, const QImage& icons);

// The tiles of the pairs as seen in each vision, one row a vision: the
// contact sheet of a tile set and its simulations.
QImage VisionSheet(const QImage& sprites, const QImage& icons, const QString& title);

// The figures of both sets as Markdown tables (sprites, then icons).
QString PairTables(const std::vector<PairFigures>& mainSet, const std::vector<PairFigures>& contrastSet);

}  // namespace ozzle::art
