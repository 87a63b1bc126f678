// Resource names of the game's pictures (built from assets/art by ozzle-art).
#pragma once

#include <QString>
#include <QStringList>

namespace ozzle::pictures {

// :/pictures/<name>.png; for a picture that carries words, the language's
// own :/pictures/<language>/<name>.png while another language is in use.
QString Path(const QString& name);

// The language whose lettering the pictures wear: one of the game's language
// codes; English (or empty) for the pictures as drawn. The translations set
// it as they are installed, so the pictures speak as the texts do.
void UseLanguage(const QString& code);

inline const char* const kSprites = ":/pictures/sprites.png";    // 90 sprites of 48 x 48, magenta = transparent
inline const char* const kIcons = ":/pictures/editor-icons.png";  // 60 editor icons of 16 x 16
inline const char* const kTitle = ":/pictures/iTitle.png";    // 640 x 416
inline const char* const kAttract = ":/pictures/attract.png"; // three 48 x 64 walking frames

// The two looks of the tiles: the main set, and the high-contrast set whose
// tiles differ by shape and light where the main set's differ by colour.
enum class TileLook { Main, HighContrast };

// The pictures that show tiles, in one look; the high-contrast ones are read
// only by a program that chose that look.
struct TilePictures {
    QString sprites;  // 90 sprites of 48 x 48, magenta = transparent
    QString icons;    // 60 editor icons of 16 x 16
    QString palette;  // the editor's palette panel (editor-palette) with those icons in its palette cells
    QString key;      // the Got box's key on black, 48 x 48
};
TilePictures Tiles(TileLook look);

// Every picture name, icon sizes included ("sprites", ..., "icon-256"); "icon"
// is the largest program icon again, for the window.
QStringList Names();

// Sizes of the program icon, smallest first.
QList<int> IconSizes();

}  // namespace ozzle::pictures
