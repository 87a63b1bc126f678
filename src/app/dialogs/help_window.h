// The help window: the program's HTML help, opened at its first topic. Tile
// pictures are written in the help as <img src="sprite:N">, cut from the
// game's own sprites. Each language the game speaks has its own page.
#pragma once

#include <QTextBrowser>

namespace ozzle {

class SpriteSheet;

// The help page written in `language` (one of kLanguages' codes):
// "Ozzle.html" for English, "Ozzle_de.html" for German, ...
QString HelpPageName(const QString& language);

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(const SpriteSheet& sprites);

    // Shows `path` from its first topic and brings the window up; the
    // window is called as the page is, in the page's language.
    void Open(const QString& path);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const SpriteSheet& sprites_;
};

}  // namespace ozzle
