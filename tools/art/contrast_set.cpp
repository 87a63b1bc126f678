// The high-contrast look of the tiles: its own manifests in
// assets/art/contrast name, sprite by sprite, which cell of which source shows
// it (its own sources there, or the main set's where a picture needs no
// second look), and the pictures that depend on the tiles follow from them.
#include "art_kit.h"

namespace ozzle::art {

PictureSet BuildContrast(const QString& artDir, QString* error)
{
    const auto tiles =
        BuildTileStrips(artDir, QStringLiteral("contrast/sprites.txt"), QStringLiteral("contrast/icons.txt"), error);
    if (!tiles) return {};
    PictureSet set;
    set.images.emplace_back(QStringLiteral("contrast-sprites"), tiles->sprites);
    set.images.emplace_back(QStringLiteral("contrast-icons"), tiles->icons);

    // The editor's panel is the main one with these icons in its palette cells.
    for (const PictureSource& picture : Pictures()) {
        if (QLatin1String(picture.name) != QLatin1String("editor-palette")) continue;
        QImage panel = RenderPicture(artDir, picture, {}, error);
        if (panel.isNull()) return {};
        FillPalette(panel, tiles->icons);
        set.images.emplace_back(QStringLiteral("contrast-palette"), panel);
    }
    set.images.emplace_back(QStringLiteral("contrast-key"), KeyPicture(tiles->sprites));
    return set;
}

}  // namespace ozzle::art
