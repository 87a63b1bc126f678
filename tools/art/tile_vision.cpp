/*
 * Simulates how viewers with each Vision see colours and measures how far apart the tiles a player
 * must tell apart stay. A colour goes from 8-bit sRGB to linear light (Linear), then through
 * SeenLinear: unchanged, reduced to luminance, or multiplied by a 3×3 matrix. From there it goes
 * either back to sRGB (SeenRgb, Seen) for pictures or to CIELAB (SeenLab) for distances.
 * MeasurePairs runs DistinctShare over each pair from TilePairs and every animation frame of both
 * codes, keeping the smallest share per vision. PairTables writes those figures as Markdown and
 * VisionSheet draws the seen tiles, both in the order that TilePairs and CodesOf fix.
 */
#include "tile_vision.h"

#include "art_kit.h"
#include "widgets/fonts.h"
#include "world/tiles.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>

namespace ozzle::art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

// Decodes an 8-bit sRGB channel to linear light with the sRGB transfer curve, from a 256-entry
// table built once on the first call; `channel` must be 0..255, which qRed, qGreen and qBlue give.
// For example, 0 gives 0 and 255 gives 1.0.
double Linear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            values[static_cast<std::size_t>(v)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[static_cast<std::size_t>(channel)];
}

int Encoded(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(v * 255));
}

using Rgb = std::array<double, 3>;

// What the viewer's cones make of a linear colour, as linear sRGB again.
Rgb SeenLinear(QRgb colour, Vision vision)
{
    // Only the three channels are read, so any alpha in `colour` plays no part.
    const Rgb in = {Linear(qRed(colour)), Linear(qGreen(colour)), Linear(qBlue(colour))};
    const Matrix* matrix = nullptr;
    switch (vision) {
    case Vision::Colour:
        return in;
    case Vision::Grey: {
        // Luminance Y from the same coefficients as the Y row in SeenLab. Fed back as (y, y, y), X
        // and Z come out as y times the D65 white, so L* keeps the colour's lightness and a* and
        // b* come out zero.
        const double y = 0.2126729 * in[0] + 0.7151522 * in[1] + 0.0721750 * in[2];
        return {y, y, y};
    }
    case Vision::Protanopia:
        matrix = &kProtanopia;
        break;
    case Vision::Deuteranopia:
        matrix = &kDeuteranopia;
        break;
    case Vision::Tritanopia:
        matrix = &kTritanopia;
        break;
    }
    Rgb out{};
    for (std::size_t row = 0; row < 3; ++row) {
        double sum = 0;
        for (std::size_t column = 0; column < 3; ++column) sum += (*matrix)[row][column] * in[column];
        // A matrix row can leave 0..1. For example, pure blue under protanopia gives −0.204868 in
        // the first row, which is clamped to 0.
        out[row] = std::clamp(sum, 0.0, 1.0);
    }
    return out;
}

// The CIELAB f function. Below (6/29)³ a straight line replaces the cube root, whose slope grows
// without bound near zero; both pieces give 6/29 where they meet.
double LabF(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

std::vector<Lab> SeenPixels(const QImage& picture, Vision vision)
{
    // RGB32 lets each scan line be read as QRgb values. Pixels are stored row by row, so two
    // pictures of the same size line up index by index in DistinctShare.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<Lab> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) pixels.push_back(SeenLab(line[x], vision));
    }
    return pixels;
}

// A sprite of the keyed strip on the garden's black ground.
QImage SpriteOnGround(const QImage& strip, int sprite)
{
    // The black fill is what shows where the strip's key colour leaves the sprite transparent.
    // Sprite number `sprite` starts at x = kCellPixels × sprite.
    QImage cell(kCellPixels, kCellPixels, QImage::Format_RGB32);
    cell.fill(Qt::black);
    DrawKeyed(cell, 0, 0, strip, QRect(kCellPixels * sprite, 0, kCellPixels, kCellPixels));
    return cell;
}

// The icon strip is indexed by tile code directly, so only codes below kIconCount have an icon;
// MeasurePairs and VisionSheet check that first.
QImage Icon(const QImage& strip, int code) { return strip.copy(kIconPixels * code, 0, kIconPixels, kIconPixels); }

// The smallest share over every pairing of the two lists of pictures.
std::array<double, kVisions.size()> Smallest(const std::vector<QImage>& first, const std::vector<QImage>& second)
{
    std::array<double, kVisions.size()> smallest{};
    for (std::size_t v = 0; v < kVisions.size(); ++v) {
        // Starts at 1.0, the largest share, so each measured pairing can only lower it; with an
        // empty list it stays 1.0.
        smallest[v] = 1.0;
        for (const QImage& a : first)
            for (const QImage& b : second) smallest[v] = std::min(smallest[v], DistinctShare(a, b, kVisions[v]));
    }
    return smallest;
}

// Every code that the pairs name, in the order they name them; not the ground.
std::vector<int> CodesOf(const std::vector<TilePair>& pairs)
{
    std::vector<int> codes;
    for (const TilePair& pair : pairs)
        for (int code : {pair.first, pair.second})
            if (code != tcEmpty && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return codes;
}

QString Percent(double share) { return QString::number(100 * share, 'f', 0); }

}  // namespace

const char* VisionName(Vision vision)
{
    // These names also head the columns of PairTables' summary table, whose header text is written
    // out in kVisions' order.
    switch (vision) {
    case Vision::Colour:
        return "colour";
    case Vision::Grey:
        return "greyscale";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "";
}

Lab SeenLab(QRgb colour, Vision vision)
{
    const Rgb c = SeenLinear(colour, vision);
    // Linear sRGB to CIE XYZ, D65 white.
    const double x = 0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2];
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = 0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2];
    // X and Z are divided by the D65 white point, whose Y is 1. For example, white in Colour gives
    // x = 0.95047, y ≈ 1 and z = 1.08883, so each f is 1, giving L* = 100 and a* = b* ≈ 0.
    const double fx = LabF(x / 0.95047);
    const double fy = LabF(y);
    const double fz = LabF(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

QRgb SeenRgb(QRgb colour, Vision vision)
{
    const Rgb c = SeenLinear(colour, vision);
    // The same simulated colour as SeenLab, encoded back to 8-bit sRGB so it can be drawn.
    return qRgb(Encoded(c[0]), Encoded(c[1]), Encoded(c[2]));
}

QImage Seen(const QImage& picture, Vision vision)
{
    // The converted copy is rewritten in place, pixel by pixel; `picture` is left untouched.
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = SeenRgb(line[x], vision);
    }
    return image;
}

double DistinctShare(const QImage& first, const QImage& second, Vision vision)
{
    const std::vector<Lab> a = SeenPixels(first, vision);
    const std::vector<Lab> b = SeenPixels(second, vision);
    // Only the pixel counts are compared. An empty picture or one of another size counts as not
    // distinct at all, which pulls the pair's minimum to 0.
    if (a.empty() || a.size() != b.size()) return 0;
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double dl = a[i].l - b[i].l;
        const double da = a[i].a - b[i].a;
        const double db = a[i].b - b[i].b;
        // The Euclidean distance in L*, a* and b* (ΔE*ab); each pixel at or over the threshold
        // adds 1.
        distinct += std::sqrt(dl * dl + da * da + db * db) >= kDistinctDeltaE;
    }
    return static_cast<double>(distinct) / static_cast<double>(a.size());
}

const std::vector<TilePair>& TilePairs()
{
    // Built on the first call and kept. Its order is the row order of every table, and PairTables
    // relies on both sets' figures following it.
    static const std::vector<TilePair> pairs = [] {
        std::vector<TilePair> list = {{tcKey, tcGate, "key and gate"},
                                      {tcRock, tcFakeRock, "rock and fake rock"},
                                      {tcDoorClosed, tcDoorOpen, "exit doors"}};
        // Each creature from every other, which includes each heading of the butterflies and snails.
        const int creatures[] = {tcMonster,     tcSnailRight,     tcSnailLeft,    tcButterflyUp,
                                 tcButterflyRight, tcButterflyDown, tcButterflyLeft};
        // Taking only j > i gives each unordered pair once: 7 creatures give 21 pairs, 5 falling
        // things give 10, and the plants give 3 × 5 = 15.
        for (std::size_t i = 0; i < std::size(creatures); ++i)
            for (std::size_t j = i + 1; j < std::size(creatures); ++j)
                list.push_back({creatures[i], creatures[j], "creatures"});
        // What falls: a nut, an egg, a cracked egg about to hatch, a bomb, a lit bomb (its fuse burnt down).
        const int falling[] = {tcNut, tcEgg, tcEggCracked, tcBomb, tcBombLit};
        for (std::size_t i = 0; i < std::size(falling); ++i)
            for (std::size_t j = i + 1; j < std::size(falling); ++j) list.push_back({falling[i], falling[j], "falling things"});
        // Plants that kill on contact against the harmless ones (the apple is as red and round as the toadstool).
        for (int deadly : {tcToadstool, tcBush, tcSnapper})
            for (int harmless : {tcFlower, tcHedge, tcTurf, tcAppleTree, tcApple})
                list.push_back({deadly, harmless, "plants"});
        // Everything above against the bare ground it stands on.
        for (int code : CodesOf(list)) list.push_back({code, tcEmpty, "on the ground"});
        return list;
    }();
    return pairs;
}

std::vector<int> SpritesOfCode(int code)
{
    // The set drops repeats and sorts, so a code that looks the same in every phase yields one
    // sprite.
    std::set<int> sprites = {SpriteOf(code)};
    TileState tiles;
    // One TileState is animated through phases 0 to 3, and the sprite the code shows in each phase
    // is collected.
    for (int phase = 0; phase < 4; ++phase) {
        tiles.AnimateCreatures(phase);
        sprites.insert(SpriteOf(code, tiles));
    }
    return {sprites.begin(), sprites.end()};
}

std::vector<PairFigures> MeasurePairs(const QImage& sprites, const QImage& icons)
{
    std::vector<PairFigures> figures;
    for (const TilePair& pair : TilePairs()) {
        auto pictures = [&](int code) {
            std::vector<QImage> list;
            for (int sprite : SpritesOfCode(code)) list.push_back(SpriteOnGround(sprites, sprite));
            return list;
        };
        // The figures start with no icons; they are filled only when both codes have an icon, and
        // otherwise icon tables skip the pair.
        PairFigures entry{pair, Smallest(pictures(pair.first), pictures(pair.second)), std::nullopt};
        if (pair.first < kIconCount && pair.second < kIconCount)
            entry.icons = Smallest({Icon(icons, pair.first)}, {Icon(icons, pair.second)});
        figures.push_back(entry);
    }
    return figures;
}

QImage VisionSheet(const QImage& sprites, const QImage& icons, const QString& title)
{
    struct Column {
        int code;
        int sprite;
    };
    std::vector<Column> columns;
    // Each code named by the pairs, in CodesOf order, gets one column per frame from
    // SpritesOfCode.
    for (int code : CodesOf(TilePairs()))
        for (int sprite : SpritesOfCode(code)) columns.push_back({code, sprite});

    constexpr int kMargin = 20;
    constexpr int kLabelWidth = 130;
    constexpr int kPitch = 52;
    constexpr int kRowHeight = 48 + 16 + 8 + 10;  // sprite, icon, gaps
    // Left and right margins, the label column and one 52-pixel pitch per column; for example, 10
    // columns give 40 + 130 + 520 = 690 pixels.
    const int width = kMargin * 2 + kLabelWidth + kPitch * static_cast<int>(columns.size());
    // The title band (60), one 82-pixel row per vision and a bottom gap: 60 + 5 × 82 + 10 = 480.
    const int height = 60 + kRowHeight * static_cast<int>(kVisions.size()) + 10;
    const QColor paper(46, 52, 46);
    const QColor ink(235, 240, 225);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(ink);
    painter.setFont(SansFont(18, true));
    painter.drawText(kMargin, 32, title);
    int top = 50;
    for (Vision vision : kVisions) {
        painter.setPen(ink);
        painter.setFont(SansFont(14, true));
        painter.drawText(QRect(kMargin, top, kLabelWidth, 48), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(VisionName(vision)));
        int x = kMargin + kLabelWidth;
        for (const Column& column : columns) {
            painter.drawImage(x, top, Seen(SpriteOnGround(sprites, column.sprite), vision));
            // The 16-pixel icon is centred under the 48-pixel sprite, (48 − 16) / 2 = 16 in, and 6
            // pixels below it.
            if (column.code < kIconCount) painter.drawImage(x + 16, top + 48 + 6, Seen(Icon(icons, column.code), vision));
            x += kPitch;
        }
        top += kRowHeight;
    }
    painter.end();
    return sheet;
}

QString PairTables(const std::vector<PairFigures>& mainSet, const std::vector<PairFigures>& contrastSet)
{
    // First the lowest figure of each vision and the pairs that fall below the margin.
    QString text = QStringLiteral(
        "| set | as | colour | greyscale | protanopia | deuteranopia | tritanopia | pairs below the margin |\n"
        "|---|---|--:|--:|--:|--:|--:|---|\n");
    // The summary has four rows: each set as sprites, then as icons.
    for (const auto& [set, figures] : {std::pair{"main", &mainSet}, std::pair{"high contrast", &contrastSet}})
        for (const bool icons : {false, true}) {
            std::array<double, kVisions.size()> lowest{};
            lowest.fill(1.0);
            QStringList below;
            for (const PairFigures& pair : *figures) {
                if (icons && !pair.icons) continue;
                const auto& shares = icons ? *pair.icons : pair.sprites;
                for (std::size_t v = 0; v < kVisions.size(); ++v) lowest[v] = std::min(lowest[v], shares[v]);
                // A pair is listed when any one of its five visions falls under the margin.
                if (*std::min_element(shares.begin(), shares.end()) < kDistinctMargin)
                    below << QStringLiteral("%1 – %2").arg(QLatin1String(TileLabel(pair.pair.first)),
                                                            QLatin1String(TileLabel(pair.pair.second)));
            }
            QString line = QStringLiteral("| %1 | %2 |").arg(QLatin1String(set), icons ? QStringLiteral("icons")
                                                                                         : QStringLiteral("sprites"));
            for (double share : lowest) line += QStringLiteral(" %1 |").arg(Percent(share));
            text += line + QStringLiteral(" %1 |\n").arg(below.isEmpty() ? QStringLiteral("none") : below.join(QStringLiteral(", ")));
        }
    text += QLatin1Char('\n');
    for (const bool iconTable : {false, true}) {
        text += iconTable ? QStringLiteral("\nAs the editor's 16-pixel icons:\n\n")
                          : QStringLiteral("As the game's 48-pixel sprites:\n\n");
        QString header = QStringLiteral("| pair |");
        QString rule = QStringLiteral("|---|");
        for (const char* set : {"main", "high contrast"})
            for (Vision vision : kVisions) {
                header += QStringLiteral(" %1 %2 |").arg(QLatin1String(set), QLatin1String(VisionName(vision)));
                rule += QStringLiteral("--:|");
            }
        text += header + QLatin1Char('\n') + rule + QLatin1Char('\n');
        // Rows of the two sets are matched by index, which holds because both come from TilePairs'
        // order.
        for (std::size_t row = 0; row < mainSet.size() && row < contrastSet.size(); ++row) {
            const PairFigures& main = mainSet[row];
            if (iconTable && !main.icons) continue;
            QString line = QStringLiteral("| %1: %2 – %3 |")
                               .arg(QLatin1String(main.pair.group), QLatin1String(TileLabel(main.pair.first)),
                                    QLatin1String(TileLabel(main.pair.second)));
            for (const PairFigures* figures : {&main, &contrastSet[row]}) {
                // Only the main set's icons are checked above. Icons are set purely from the codes
                // and kIconCount, so the contrast set's entry at the same row has them too.
                const auto& shares = iconTable ? *figures->icons : figures->sprites;
                for (std::size_t v = 0; v < kVisions.size(); ++v) {
                    const bool below = shares[v] < kDistinctMargin;
                    line += below ? QStringLiteral(" **%1** |").arg(Percent(shares[v]))
                                  : QStringLiteral(" %1 |").arg(Percent(shares[v]));
                }
            }
            text += line + QLatin1Char('\n');
        }
    }
    return text;
}

}  // namespace ozzle::art
