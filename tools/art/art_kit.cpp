/*
 * Builds the game's bitmap art from SVG sources. Each source first gets the <defs> block of
 * common.svg spliced in after its <svg> tag and its words translated, then is rendered with
 * QSvgRenderer and finished either opaque on black or keyed, with kMagenta marking transparent
 * pixels. The tile strips come from two manifests: sprites.txt maps sprite numbers to cells of
 * "family" SVG strips, and icons.txt maps editor icons to sprites and overlay marks. FamilyCache
 * renders each family once per cell size. BuildAll collects every named image into a PictureSet,
 * while BuildWordPictures rebuilds only the pictures with words in them, plus a high-contrast
 * palette from the contrast manifests.
 */
#include "art_kit.h"

#include "editor/editor_layout.h"
#include "view/tile_sprites.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace ozzle::art {

const std::vector<PictureSource>& Pictures()
{
    // Each entry gives the name, the SVG file, the output width and height in pixels, and whether
    // the result is opaque on black or keyed onto kMagenta.
    static const std::vector<PictureSource> pictures = {
        {"game-left-panel", "game-left-panel.svg", 152, 416, Finish::Opaque},
        {"game-bottom-strip", "game-bottom-strip.svg", 336, 40, Finish::Opaque},
        {"game-right-panel", "game-right-panel.svg", 152, 416, Finish::Opaque},
        {"game-top-strip", "game-top-strip.svg", 336, 40, Finish::Opaque},
        {"editor-palette", "editor-palette.svg", 120, 417, Finish::Opaque},
        {"editor-bottom-strip", "editor-bottom-strip.svg", 514, 9, Finish::Opaque},
        {"editor-right-strip", "editor-right-strip.svg", 8, 419, Finish::Opaque},
        {"editor-top-strip", "editor-top-strip.svg", 514, 9, Finish::Opaque},
        {"iPause", "iPause.svg", 336, 48, Finish::Keyed},
        {"iOver", "iOver.svg", 336, 48, Finish::Keyed},
        {"iClear", "iClear.svg", 336, 55, Finish::Keyed},
        {"iDone", "iDone.svg", 336, 55, Finish::Keyed},
        {"iTitle", "iTitle.svg", 640, 416, Finish::Opaque},
    };
    return pictures;
}

const std::vector<int>& IconSizes()
{
    // The last size also serves as the window icon in BuildAll.
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

std::optional<QImage> PictureSet::Find(const QString& name) const
{
    // Linear search that returns the first image with the name, or nullopt when none matches.
    for (const auto& [key, image] : images)
        if (key == name) return image;
    return std::nullopt;
}

namespace {

QString Join(const QString& dir, const QString& file) { return dir + QLatin1Char('/') + file; }

// Sets *error only on failure, with the path and Qt's reason.
bool ReadFile(const QString& path, QByteArray* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *out = file.readAll();
    return true;
}

}  // namespace

QByteArray LoadSource(const QString& artDir, const QString& file, QString* error, const Words& words)
{
    QByteArray common;
    QByteArray source;
    // Either read failure returns an empty array with *error already set by ReadFile.
    if (!ReadFile(Join(artDir, QStringLiteral("common.svg")), &common, error)) return {};
    if (!ReadFile(Join(artDir, file), &source, error)) return {};
    // Comments may mention <defs>; drop them before looking for the block.
    common = QString::fromUtf8(common)
                 .remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption))
                 .toUtf8();
    const qsizetype defsStart = common.indexOf("<defs>");
    const qsizetype defsEnd = common.indexOf("</defs>");
    // Also fails when only one of the two tags is found, since indexOf gives -1 for a missing one.
    if (defsStart < 0 || defsEnd < defsStart) {
        *error = QStringLiteral("common.svg has no <defs> block");
        return {};
    }
    // The length adds 7 so the copied block keeps its closing "</defs>" tag.
    const QByteArray defs = common.mid(defsStart, defsEnd + 7 - defsStart);
    // The shared definitions go right after the opening <svg ...> tag.
    const qsizetype svgTag = source.indexOf("<svg");
    const qsizetype tagEnd = svgTag < 0 ? -1 : source.indexOf('>', svgTag);
    if (tagEnd < 0) {
        *error = QStringLiteral("%1 has no <svg> element").arg(file);
        return {};
    }
    // Inserting after the tag's '>' puts the shared definitions first in the document, ahead of
    // any use in the source.
    source.insert(tagEnd + 1, "\n" + defs + "\n");
    return TranslateWords(source, words);
}

QImage Render(const QByteArray& svg, int width, int height, QString* error)
{
    // Sets *error only when the SVG fails to parse; a null image means failure.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = QStringLiteral("SVG does not parse");
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Starts transparent so anything the SVG does not paint keeps alpha 0, which KeyOntoMagenta
    // and OntoColour rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing is scaled to the requested size whatever the SVG's own size is.
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

QImage KeyOntoMagenta(const QImage& rendered)
{
    const QImage source = rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            // Pixels below kKeepAlpha become holes; the rest turn fully opaque.
            if (qAlpha(pixel) < kKeepAlpha) {
                line[x] = kMagenta;
                continue;
            }
            // Premultiplied colour is the colour blended onto black.
            QRgb kept = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            // A drawn pixel that happens to equal kMagenta is nudged to a neighbouring colour so
            // DrawKeyed does not treat it as a hole.
            if (kept == kMagenta) kept = qRgb(254, 0, 255);
            line[x] = kept;
        }
    }
    return out;
}

QImage OntoColour(const QImage& rendered, QColor background)
{
    QImage out(rendered.size(), QImage::Format_RGB32);
    // Unlike KeyOntoMagenta this blends partial alpha over the background, which is black for
    // Opaque pictures.
    out.fill(background);
    QPainter painter(&out);
    painter.drawImage(0, 0, rendered);
    painter.end();
    return out;
}

void DrawKeyed(QImage& target, int x, int y, const QImage& source, QRect part)
{
    for (int sy = 0; sy < part.height(); ++sy) {
        const int ty = y + sy;
        // Rows and columns outside the target are skipped, so a part may hang over any edge.
        if (ty < 0 || ty >= target.height()) continue;
        for (int sx = 0; sx < part.width(); ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width()) continue;
            // Alpha is forced to opaque so the comparison sees only the colour, whatever alpha the
            // source format stores.
            const QRgb pixel = source.pixel(part.x() + sx, part.y() + sy) | 0xFF000000;
            if (pixel != kMagenta) target.setPixel(tx, ty, pixel);
        }
    }
}

namespace {

// One line of sprites.txt: sprites first..last are the cells firstCell.. of
// one family source; a source "-" means the sprite draws nothing.
struct SpriteLine {
    int first = 0;
    int last = 0;
    QString file;
    int firstCell = 0;
};

// One line of icons.txt.
struct IconLine {
    int first = 0;
    int last = 0;
    bool black = false;
    int sprite = -1;  // for a range, the first icon's sprite; the rest follow on
    QString markFile;
    int markCell = 0;
};

// Takes "a" or "a-b". Examples: "3-7" gives 3..7 and "4" gives 4..4, while "7-3", "1-2-3" and "-5"
// (empty first part) fail. Neither end can be negative because '-' is the separator.
bool ParseRange(const QString& text, int* first, int* last)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    bool ok1 = false;
    bool ok2 = true;
    *first = ends.value(0).toInt(&ok1);
    *last = ends.size() == 2 ? ends[1].toInt(&ok2) : *first;
    return ok1 && ok2 && ends.size() <= 2 && *first <= *last;
}

QStringList ManifestLines(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!ReadFile(path, &bytes, error)) return {};
    QStringList lines;
    // Every line is kept, even empty ones, so list positions match the file's line numbers in
    // error messages; only a file that cannot be read gives an empty list.
    for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        // simplified() trims and collapses runs of whitespace to single spaces, which lets the
        // callers split on one space.
        line = line.simplified();
        lines.append(line);
    }
    return lines;
}

// Renders family sources and hands out their cells, each family once per scale.
class FamilyCache {
public:
    explicit FamilyCache(QString artDir) : artDir_(std::move(artDir)) {}

    // Cell of a family source, cellSize pixels square, on transparent.
    QImage Cell(const QString& file, int cell, int cellSize, QString* error)
    {
        // Example key: "walls.svg@48"; the same family at icon size is rendered again from the SVG
        // rather than scaled down.
        const QString key = file + QLatin1Char('@') + QString::number(cellSize);
        auto found = strips_.find(key);
        if (found == strips_.end()) {
            const QByteArray svg = LoadSource(artDir_, file, error);
            if (svg.isEmpty()) return {};
            QSvgRenderer probe(svg);
            if (!probe.isValid()) {
                *error = QStringLiteral("%1 does not parse").arg(file);
                return {};
            }
            const QSize size = probe.defaultSize();
            // A family's height sets its cell size, so only the two cell heights are accepted.
            if (size.height() != kCellPixels && size.height() != kIconPixels) {
                *error = QStringLiteral("%1: a family is one row of 48 or 16 pixel cells").arg(file);
                return {};
            }
            // Example: a source 480 wide and 48 high has 10 cells; at cellSize 16 it is rendered
            // as a 160x16 strip. Any leftover width past the last whole cell is ignored.
            const int cells = size.width() / size.height();
            QImage strip = Render(svg, cells * cellSize, cellSize, error);
            if (strip.isNull()) return {};
            found = strips_.emplace(key, strip).first;
        }
        const QImage& strip = found->second;
        // Example: cell 9 of the 10-cell strip at cellSize 16 needs x up to 160, which fits; cell
        // 10 fails.
        if ((cell + 1) * cellSize > strip.width()) {
            *error = QStringLiteral("%1 has no cell %2").arg(file).arg(cell);
            return {};
        }
        return strip.copy(cell * cellSize, 0, cellSize, cellSize);
    }

private:
    QString artDir_;
    std::map<QString, QImage> strips_;
};

// Checks that a manifest names each of its numbers exactly once.
class Coverage {
public:
    // Tracks numbers 0..count-1; callers must have already checked each claimed range against
    // count.
    Coverage(QString manifest, const char* what, int count)
        : manifest_(std::move(manifest)), what_(what), seen_(static_cast<std::size_t>(count), false) {}

    bool Claim(int first, int last, int lineNo, QString* error)
    {
        // Stops at the first number already taken, naming it and the line.
        for (int n = first; n <= last; ++n) {
            if (seen_[static_cast<std::size_t>(n)]) {
                *error = QStringLiteral("%1 line %2: %3 %4 given twice").arg(manifest_).arg(lineNo)
                             .arg(QLatin1String(what_)).arg(n);
                return false;
            }
            seen_[static_cast<std::size_t>(n)] = true;
        }
        return true;
    }
    bool Complete(QString* error) const
    {
        // Reports only the lowest number that no line claimed.
        for (std::size_t n = 0; n < seen_.size(); ++n)
            if (!seen_[n]) {
                *error = QStringLiteral("%1 does not say what %2 %3 is").arg(manifest_, QLatin1String(what_))
                             .arg(n);
                return false;
            }
        return true;
    }

private:
    QString manifest_;
    const char* what_;
    std::vector<bool> seen_;
};

struct SpriteSource {
    QString file;  // empty: draws nothing
    int cell = 0;
};

bool ReadSpriteManifest(const QString& artDir, const QString& manifest, std::vector<SpriteSource>* sources,
                        QString* error)
{
    const QStringList lines = ManifestLines(Join(artDir, manifest), error);
    if (lines.isEmpty()) return false;
    // Every sprite starts empty, so those marked "-" stay empty and draw nothing.
    sources->assign(kSpriteCount, SpriteSource{});
    Coverage coverage(manifest, "sprite", kSpriteCount);
    int lineNo = 0;
    for (const QString& line : lines) {
        ++lineNo;
        if (line.isEmpty()) continue;
        const QStringList words = line.split(QLatin1Char(' '));
        SpriteLine entry;
        // A line reads "first[-last] file cell" or "first[-last] -".
        bool ok = ParseRange(words.value(0), &entry.first, &entry.last) && entry.last < kSpriteCount;
        entry.file = words.value(1);
        if (entry.file == QLatin1String("-")) {
            ok = ok && words.size() == 2;
        } else {
            bool cellOk = false;
            entry.firstCell = words.value(2).toInt(&cellOk);
            ok = ok && cellOk && words.size() == 3;
        }
        // A line with a single word leaves the file empty and is rejected here.
        if (!ok || entry.file.isEmpty()) {
            *error = QStringLiteral("%1 line %2: expected \"sprites file first-cell\" or \"sprite -\"").arg(manifest).arg(lineNo);
            return false;
        }
        if (!coverage.Claim(entry.first, entry.last, lineNo, error)) return false;
        if (entry.file == QLatin1String("-")) continue;
        // Example: "10-12 walls.svg 4" maps sprites 10, 11 and 12 to cells 4, 5 and 6 of
        // walls.svg.
        for (int sprite = entry.first; sprite <= entry.last; ++sprite)
            (*sources)[static_cast<std::size_t>(sprite)] = {entry.file, entry.firstCell + sprite - entry.first};
    }
    return coverage.Complete(error);
}

bool ReadIconManifest(const QString& artDir, const QString& manifest, std::vector<IconLine>* icons, QString* error)
{
    const QStringList lines = ManifestLines(Join(artDir, manifest), error);
    // Only an unreadable file gives an empty list here; a file with nothing in it yields one empty
    // line and then fails Complete.
    if (lines.isEmpty()) return false;
    Coverage coverage(manifest, "icon", kIconCount);
    int lineNo = 0;
    for (const QString& line : lines) {
        ++lineNo;
        if (line.isEmpty()) continue;
        const QStringList words = line.split(QLatin1Char(' '));
        IconLine entry;
        bool ok = ParseRange(words.value(0), &entry.first, &entry.last) && entry.last < kIconCount;
        if (words.value(1) == QLatin1String("black") && words.size() == 2) {
            entry.black = true;
        } else if (words.value(1) == QLatin1String("sprite") && (words.size() == 3 || words.size() == 6)) {
            bool spriteOk = false;
            entry.sprite = words[2].toInt(&spriteOk);
            // The check covers the whole range. Example: "20-22 sprite 5" uses sprites 5, 6 and 7,
            // so 7 must be below kSpriteCount.
            ok = ok && spriteOk && entry.sprite >= 0 && entry.sprite + entry.last - entry.first < kSpriteCount;
            if (words.size() == 6) {
                bool cellOk = false;
                entry.markFile = words[4];
                entry.markCell = words[5].toInt(&cellOk);
                // With six words the fourth must be "+"; e.g. "20-22 sprite 5 + marks.svg 1" lays
                // cell 1 of marks.svg over each of the three icons.
                ok = ok && cellOk && words[3] == QLatin1String("+");
            }
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("%1 line %2: expected \"icons black\" or \"icons sprite N [+ file cell]\"")
                         .arg(manifest)
                         .arg(lineNo);
            return false;
        }
        if (!coverage.Claim(entry.first, entry.last, lineNo, error)) return false;
        // Lines are kept in file order; BuildTileStrips draws them in that order.
        icons->push_back(entry);
    }
    return coverage.Complete(error);
}

}  // namespace

// The palette cells of the editor's panel, code by code in rows of five.
// Cells 8 and 55 stay black: the editor gives empty ground for both.
void FillPalette(QImage& panel, const QImage& icons)
{
    using namespace editor_layout;
    QPainter painter(&panel);
    for (int code = 0; code < kIconCount; ++code) {
        // Cell positions step by kPalettePitch from kPaletteOrigin: column code % kPaletteColumns,
        // row code / kPaletteColumns.
        const QPoint cell = kPaletteOrigin + kPalettePitch * QPoint(code % kPaletteColumns, code / kPaletteColumns);
        if (code == tcEmpty || code == tcDoorOpen)
            painter.fillRect(QRect(cell, QSize(kIcon, kIcon)), Qt::black);
        else
            painter.drawImage(cell, icons, QRect(kIcon * code, 0, kIcon, kIcon));
    }
}

QImage KeyPicture(const QImage& keyedSprites)
{
    QImage key(kCellPixels, kCellPixels, QImage::Format_RGB32);
    key.fill(Qt::black);
    // DrawKeyed leaves the black fill showing wherever the key sprite's pixels are kMagenta.
    DrawKeyed(key, 0, 0, keyedSprites, QRect(kCellPixels * SpriteOf(tcKey), 0, kCellPixels, kCellPixels));
    return key;
}

std::optional<TileStrips> BuildTileStrips(const QString& artDir, const QString& spriteManifest,
                                          const QString& iconManifest, QString* error)
{
    FamilyCache families(artDir);
    std::vector<SpriteSource> sprites;
    if (!ReadSpriteManifest(artDir, spriteManifest, &sprites, error)) return std::nullopt;
    // The sprites are drawn onto transparency and only keyed at the end, so cells composite with
    // their alpha intact.
    QImage strip(kCellPixels * kSpriteCount, kCellPixels, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        // The painter lives in its own block so it has finished with the strip before the strip is
        // keyed below.
        QPainter painter(&strip);
        for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
            const SpriteSource& source = sprites[static_cast<std::size_t>(sprite)];
            if (source.file.isEmpty()) continue;
            const QImage cell = families.Cell(source.file, source.cell, kCellPixels, error);
            if (cell.isNull()) return std::nullopt;
            painter.drawImage(kCellPixels * sprite, 0, cell);
        }
    }

    std::vector<IconLine> iconLines;
    if (!ReadIconManifest(artDir, iconManifest, &iconLines, error)) return std::nullopt;
    QImage icons(kIconPixels * kIconCount, kIconPixels, QImage::Format_RGB32);
    // Icons start black, so "black" lines and empty sprites need no drawing.
    icons.fill(Qt::black);
    {
        QPainter painter(&icons);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const IconLine& line : iconLines) {
            // The loop condition skips "black" lines entirely.
            for (int icon = line.first; icon <= line.last && !line.black; ++icon) {
                // Icon n of a line uses sprite line.sprite + (n - line.first), rendered again at
                // icon size from the same family cell.
                const SpriteSource& source = sprites[static_cast<std::size_t>(line.sprite + icon - line.first)];
                if (!source.file.isEmpty()) {
                    const QImage cell = families.Cell(source.file, source.cell, kIconPixels, error);
                    if (cell.isNull()) return std::nullopt;
                    painter.drawImage(kIconPixels * icon, 0, cell);
                }
                // The mark is drawn after the sprite so it lies on top.
                if (!line.markFile.isEmpty()) {
                    const QImage mark = families.Cell(line.markFile, line.markCell, kIconPixels, error);
                    if (mark.isNull()) return std::nullopt;
                    painter.drawImage(kIconPixels * icon, 0, mark);
                }
            }
        }
    }
    return TileStrips{KeyOntoMagenta(strip), icons};
}

QImage RenderPicture(const QString& artDir, const PictureSource& picture, const Words& words, QString* error)
{
    const QByteArray svg = LoadSource(artDir, QString::fromLatin1(picture.svg), error, words);
    if (svg.isEmpty()) return {};
    const QImage rendered = Render(svg, picture.width, picture.height, error);
    if (rendered.isNull()) return {};
    // Keyed pictures get kMagenta holes; opaque ones are flattened onto black.
    return picture.finish == Finish::Keyed ? KeyOntoMagenta(rendered) : OntoColour(rendered, Qt::black);
}

const std::vector<QString>& WordPictureNames()
{
    // "contrast-palette" has no entry in Pictures(); BuildWordPictures makes it from
    // "editor-palette".
    static const std::vector<QString> names = {
        QStringLiteral("game-left-panel"), QStringLiteral("game-right-panel"), QStringLiteral("editor-palette"),
        QStringLiteral("iPause"),          QStringLiteral("iOver"),            QStringLiteral("iClear"),
        QStringLiteral("iDone"),           QStringLiteral("iTitle"),           QStringLiteral("contrast-palette")};
    return names;
}

PictureSet BuildWordPictures(const QString& artDir, const Words& words, QString* error)
{
    // Both manifests must build, since the palettes need both icon strips; any error gives an
    // empty set with *error set.
    const auto main = BuildTileStrips(artDir, QStringLiteral("sprites.txt"), QStringLiteral("icons.txt"), error);
    if (!main) return {};
    const auto contrast =
        BuildTileStrips(artDir, QStringLiteral("contrast/sprites.txt"), QStringLiteral("contrast/icons.txt"), error);
    if (!contrast) return {};
    const auto& names = WordPictureNames();
    PictureSet set;
    for (const PictureSource& picture : Pictures()) {
        const QString name = QString::fromLatin1(picture.name);
        // Only pictures in WordPictureNames are rendered with the words.
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        QImage finished = RenderPicture(artDir, picture, words, error);
        if (finished.isNull()) return {};
        if (name == QLatin1String("editor-palette")) {
            // The copy is taken before FillPalette paints into finished, so each panel gets only
            // one set of icons; the contrast panel is stored just before the main one.
            QImage contrastPanel = finished;
            FillPalette(contrastPanel, contrast->icons);
            set.images.emplace_back(QStringLiteral("contrast-palette"), contrastPanel);
            FillPalette(finished, main->icons);
        }
        set.images.emplace_back(name, finished);
    }
    return set;
}

PictureSet BuildAll(const QString& artDir, QString* error)
{
    PictureSet set;
    // The word-free set: pictures are rendered with empty Words.
    const auto tiles = BuildTileStrips(artDir, QStringLiteral("sprites.txt"), QStringLiteral("icons.txt"), error);
    if (!tiles) return {};
    set.images.emplace_back(QStringLiteral("sprites"), tiles->sprites);
    set.images.emplace_back(QStringLiteral("editor-icons"), tiles->icons);
    const QImage& icons = tiles->icons;

    for (const PictureSource& picture : Pictures()) {
        QImage finished = RenderPicture(artDir, picture, {}, error);
        if (finished.isNull()) return {};
        // The palette panel gets the main icons painted in after rendering.
        if (QLatin1String(picture.name) == QLatin1String("editor-palette")) FillPalette(finished, icons);
        set.images.emplace_back(QString::fromLatin1(picture.name), finished);
    }

    // The attract frames: the hero's three front poses walking on the
    // title's margin colour, 8 clear rows above and below.
    QImage attract(3 * kCellPixels, 64, QImage::Format_RGB32);
    attract.fill(kTitleBackground);
    {
        FamilyCache families(artDir);
        std::vector<SpriteSource> sprites;
        // The attract frames use their own FamilyCache and read sprites.txt again, taking the
        // cells unkeyed so their alpha blends onto kTitleBackground.
        if (!ReadSpriteManifest(artDir, QStringLiteral("sprites.txt"), &sprites, error)) return {};
        QPainter painter(&attract);
        const int poses[3] = {0, 1, 2};
        for (int frame = 0; frame < 3; ++frame) {
            const SpriteSource& source = sprites[static_cast<std::size_t>(poses[frame])];
            const QImage cell = families.Cell(source.file, source.cell, kCellPixels, error);
            if (cell.isNull()) return {};
            // Frame i goes at x = kCellPixels * i, 8 rows down.
            painter.drawImage(kCellPixels * frame, 8, cell);
        }
    }
    set.images.emplace_back(QStringLiteral("attract"), attract);

    // The key of the Got box: the key's sprite on the box's black.
    set.images.emplace_back(QStringLiteral("iKey"), KeyPicture(tiles->sprites));

    const QByteArray iconSvg = LoadSource(artDir, QStringLiteral("icon.svg"), error);
    if (iconSvg.isEmpty()) return {};
    for (int size : IconSizes()) {
        QImage icon = Render(iconSvg, size, size, error);
        if (icon.isNull()) return {};
        // Converted to non-premultiplied ARGB32 so the stored icons keep straight alpha.
        icon = icon.convertToFormat(QImage::Format_ARGB32);
        set.images.emplace_back(QStringLiteral("icon-%1").arg(size), icon);
        // Only the last listed size is also stored under the plain name "icon".
        if (size == IconSizes().back()) set.images.emplace_back(QStringLiteral("icon"), icon);  // the window's icon
    }
    return set;
}

}  // namespace ozzle::art
