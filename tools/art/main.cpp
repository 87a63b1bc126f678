// ozzle-art: makes the game's pictures from the SVG sources in assets/art.
//
//   ozzle-art build ART_DIR OUT_DIR              every picture the game loads, as PNG
//   ozzle-art words ART_DIR LANGUAGE.ts OUT_DIR  the pictures that carry words, in that language
//   ozzle-art sheet ART_DIR OUT.png              contact sheet of all pictures
//   ozzle-art screens ART_DIR GARDEN.txt OUT_DIR game.png, title.png and editor.png
//   ozzle-art vision ART_DIR OUT_DIR             the tiles of both looks as eyes that see colour
//                                                differently see them, and how far apart they stay
//
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.
#include "art_kit.h"
#include "tile_vision.h"
#include "world/safe_file_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Writes the message to stderr with the tool's prefix and returns 1 as the exit status.
int Fail(const QString& message)
{
    std::fprintf(stderr, "ozzle-art: %s\n", qPrintable(message));
    return 1;
}

// Saved like every other output: never half a picture, never over a link or a device.
bool Save(const QImage& image, const QString& path)
{
    // The picture is encoded to PNG in memory first, so a failed encoding writes nothing at all;
    // only whole bytes are handed to WriteFileSafely.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    const ozzle::WriteResult written = ozzle::WriteFileSafely(
        path.toStdString(), std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!written.Succeeded()) std::fprintf(stderr, "ozzle-art: %s: %s\n", qPrintable(path), written.error.c_str());
    return written.Succeeded();
}

// Returns exit status 2, which sets wrong arguments apart from failures, which return 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage: ozzle-art build ART_DIR OUT_DIR\n"
                 "       ozzle-art words ART_DIR LANGUAGE.ts OUT_DIR\n"
                 "       ozzle-art sheet ART_DIR OUT.png\n"
                 "       ozzle-art screens ART_DIR GARDEN.txt OUT_DIR\n"
                 "       ozzle-art vision ART_DIR OUT_DIR\n");
    return 2;
}

// docs/art's pictures of both looks as seen in each vision, and the figures of every pair.
int Vision(const ozzle::art::PictureSet& mainSet, const ozzle::art::PictureSet& contrastSet, const QString& outDir)
{
    using namespace ozzle::art;
    // Each set is looked up under its own names: the contrast set's strips carry a "contrast-"
    // prefix.
    const QImage mainSprites = *mainSet.Find(QStringLiteral("sprites"));
    const QImage mainIcons = *mainSet.Find(QStringLiteral("editor-icons"));
    const QImage contrastSprites = *contrastSet.Find(QStringLiteral("contrast-sprites"));
    const QImage contrastIcons = *contrastSet.Find(QStringLiteral("contrast-icons"));
    // Creates the directory and any missing parents; a failure here shows up as a failed write
    // below.
    QDir().mkpath(outDir);
    const QDir out(outDir);
    // The main set comes first and the contrast set second, matching the column order PairTables
    // writes.
    const QString tables = PairTables(MeasurePairs(mainSprites, mainIcons), MeasurePairs(contrastSprites, contrastIcons));
    // The %1 becomes kDistinctDeltaE (20) and the %2 becomes 100 × kDistinctMargin (15).
    const QByteArray page = QStringLiteral(
        "# How far apart the tiles stay\n\n"
        "Made by `ozzle-art vision` (`ninja ozzle_art_docs`); docs/art.md says how it is measured. Each figure is the "
        "share of the cell, in per cent, whose colours a viewer with that vision sees at least ΔE*ab %1 apart, the "
        "smallest over the two tiles' animation frames. **Bold**: below the margin of %2 %.\n\n")
        .arg(kDistinctDeltaE).arg(100 * kDistinctMargin).toUtf8() + tables.toUtf8();
    const ozzle::WriteResult written =
        ozzle::WriteFileSafely(out.filePath(QStringLiteral("tile-pairs.md")).toStdString(),
                               std::string_view(page.constData(), static_cast<std::size_t>(page.size())));
    // Each step runs only if the one before succeeded: without the page no sheet is drawn, and
    // without the contrast sheet the main one is not tried.
    const bool saved =
        written.Succeeded() &&
        Save(VisionSheet(contrastSprites, contrastIcons, QStringLiteral("High contrast tiles as seen in each vision")),
             out.filePath(QStringLiteral("contrast-sheet.png"))) &&
        Save(VisionSheet(mainSprites, mainIcons, QStringLiteral("Main tiles as seen in each vision")),
             out.filePath(QStringLiteral("main-seen.png")));
    return saved ? 0 : Fail(QStringLiteral("cannot write the vision pages to %1").arg(outDir));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The first argument is the program's own name, which mid(1) drops. The counts below include
    // the command: "build ART_DIR OUT_DIR" is 3.
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (!((command == QLatin1String("build") && args.size() == 3) ||
          (command == QLatin1String("sheet") && args.size() == 3) ||
          (command == QLatin1String("screens") && args.size() == 4) ||
          (command == QLatin1String("vision") && args.size() == 3) ||
          (command == QLatin1String("words") && args.size() == 4)))
        return Usage();

    QString error;
    // The words command is handled first because it needs only the lettered pictures, so neither
    // full picture set is built.
    if (command == QLatin1String("words")) {
        const auto words = ozzle::art::ReadWords(args[2], &error);
        if (!words) return Fail(error);
        const ozzle::art::PictureSet lettered = ozzle::art::BuildWordPictures(args[1], *words, &error);
        // An empty set counts as failure; the builder has put its reason in `error`.
        if (lettered.images.empty()) return Fail(error);
        QDir().mkpath(args[3]);
        for (const auto& [name, image] : lettered.images) {
            const QString path = QDir(args[3]).filePath(name + QStringLiteral(".png"));
            if (!Save(image, path)) return Fail(QStringLiteral("cannot write %1").arg(path));
        }
        return 0;
    }
    // Both sets are built for every other command, so a failure in either stops the run before
    // anything is written.
    const ozzle::art::PictureSet pictures = ozzle::art::BuildAll(args[1], &error);
    if (pictures.images.empty()) return Fail(error);
    const ozzle::art::PictureSet contrast = ozzle::art::BuildContrast(args[1], &error);
    if (contrast.images.empty()) return Fail(error);

    if (command == QLatin1String("build")) {
        QDir().mkpath(args[2]);
        // A copy, so the contrast pictures can be appended and both sets written into one
        // directory.
        std::vector<std::pair<QString, QImage>> all = pictures.images;
        all.insert(all.end(), contrast.images.begin(), contrast.images.end());
        for (const auto& [name, image] : all) {
            const QString path = QDir(args[2]).filePath(name + QStringLiteral(".png"));
            if (!Save(image, path)) return Fail(QStringLiteral("cannot write %1").arg(path));
        }
        return 0;
    }
    if (command == QLatin1String("sheet")) {
        // OUT.png names a file, so its parent directory is created.
        QDir().mkpath(QFileInfo(args[2]).absolutePath());
        if (!Save(ozzle::art::ContactSheet(pictures), args[2]))
            return Fail(QStringLiteral("cannot write %1").arg(args[2]));
        return 0;
    }
    if (command == QLatin1String("vision")) return Vision(pictures, contrast, args[2]);
    // Only the screens command is left here, given the argument check above.
    const auto garden = ozzle::art::ReadGarden(args[2], &error);
    if (!garden) return Fail(error);
    QDir().mkpath(args[3]);
    const QDir out(args[3]);
    // The screens are saved in turn, and the first failed save stops the rest.
    const bool saved = Save(ozzle::art::GameScreen(pictures, *garden), out.filePath(QStringLiteral("game.png"))) &&
                       Save(ozzle::art::TitleScreen(pictures), out.filePath(QStringLiteral("title.png"))) &&
                       Save(ozzle::art::EditorScreen(pictures, *garden), out.filePath(QStringLiteral("editor.png")));
    return saved ? 0 : Fail(QStringLiteral("cannot write the screens to %1").arg(args[3]));
}
