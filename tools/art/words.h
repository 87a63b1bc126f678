// The words drawn in the pictures (the panels' captions, the banners, the
// title's table heading) in another language. The translators write them in
// the game's .ts files, context "ozzle::Artwork" (src/view/artwork_words.h
// lists them for lupdate); the build renders the pictures that carry words
// once more per language with them.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace ozzle::art {

// English word -> the language's word.
using Words = std::map<QString, QString>;

// The finished translations of context "ozzle::Artwork" in a Qt Linguist
// .ts file; none on an unreadable file (*error says why).
std::optional<Words> ReadWords(const QString& tsPath, QString* error);

// `svg` with every <text> whose word `words` translates lettered in the
// translation. A text with data-fit="W" keeps its translation within W
// pixels: a wider word gets a smaller font (never a larger one), so a long
// word shrinks rather than spilling out of its box. The font size is the
// text's own or, where it has none, the nearest one written before it (its
// group's). English words and texts without a translation stay untouched.
QByteArray TranslateWords(const QByteArray& svg, const Words& words);

}  // namespace ozzle::art
