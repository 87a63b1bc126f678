// The words lettered in the pictures of assets/art: the game panels'
// captions, the editor palette's, the banners and the title's table heading.
// They are drawn as artwork (outlined, in gradients, turned along the bars),
// so the build letters those pictures once more in each language with these
// words' translations (context ozzle::Artwork), and the game shows the
// pictures of the language it speaks. Listed here for lupdate; the game's
// name on the logo stays as it is in every language.
#pragma once

#include <QtGlobal>

#include <array>

namespace ozzle {

inline constexpr std::array kArtworkWords{
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Score"),
    //: The apples still to take.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Apples"),
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Lives"),
    //: The box that shows the key Ozzle carries.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Got"),
    //: Reads up the side of a bar, as do Bonus and Level: the time left.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Time"),
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Bonus"),
    //: The level reached (a bar in the game), and the level shown in the editor beside its letter.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Level"),
    QT_TRANSLATE_NOOP("ozzle::Artwork", "LEVEL EDITOR"),
    //: The editor's chosen tile, shown above its picture.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "Tile"),
    //: The high-score table on the title screen.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "HEAD GARDENERS"),
    QT_TRANSLATE_NOOP("ozzle::Artwork", "LEVEL CLEAR"),
    //: After the last garden.
    QT_TRANSLATE_NOOP("ozzle::Artwork", "WELL DONE!"),
    QT_TRANSLATE_NOOP("ozzle::Artwork", "GAME OVER"),
    QT_TRANSLATE_NOOP("ozzle::Artwork", "PAUSED"),
};

}  // namespace ozzle
