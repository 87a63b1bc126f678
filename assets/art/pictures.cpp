/*
 * Turns picture names into Qt resource paths, preferring a language's own lettered copy once
 * UseLanguage has chosen a language other than English. Tiles picks the four resources of one tile
 * look, and Names lists the picture names followed by one icon name per icon size.
 */
#include "art/pictures.h"

#include <QFile>

namespace ozzle::pictures {

namespace {

// A function-local static, so every call shares one language, and it starts empty, which means the
// pictures as drawn.
QString& Language()
{
    static QString language;
    return language;
}

}  // namespace

QString Path(const QString& name)
{
    if (!Language().isEmpty()) {
        // Only the pictures with words have a copy per language.
        const QString lettered = QStringLiteral(":/pictures/%1/%2.png").arg(Language(), name);
        // Falls back to the plain picture when the language has no copy of this one.
        if (QFile::exists(lettered)) return lettered;
    }
    return QStringLiteral(":/pictures/%1.png").arg(name);
}

// "en" is stored as empty, so English skips the per-language lookup in Path.
void UseLanguage(const QString& code) { Language() = code == QLatin1String("en") ? QString() : code; }

TilePictures Tiles(TileLook look)
{
    if (look == TileLook::HighContrast)
        return {Path(QStringLiteral("contrast-sprites")), Path(QStringLiteral("contrast-icons")),
                Path(QStringLiteral("contrast-palette")), Path(QStringLiteral("contrast-key"))};
    // The main sprites and icons come from the fixed constants rather than Path, so they never
    // take a language's copy.
    return {QString::fromLatin1(kSprites), QString::fromLatin1(kIcons), Path(QStringLiteral("editor-palette")),
            Path(QStringLiteral("iKey"))};
}

QList<int> IconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256}; }

QStringList Names()
{
    QStringList names;
    for (const char* name :
         {"sprites", "editor-icons", "game-left-panel", "game-right-panel", "game-top-strip", "game-bottom-strip",
          "editor-palette", "editor-top-strip", "editor-right-strip", "editor-bottom-strip", "iPause", "iOver",
          "iClear", "iDone", "iTitle", "attract", "iKey", "icon"})
        names << QString::fromLatin1(name);
    // Appends "icon-16" through "icon-256" after the fixed names.
    for (int size : IconSizes()) names << QStringLiteral("icon-%1").arg(size);
    return names;
}

}  // namespace ozzle::pictures
