// The help window: the program's HTML help, opened at its first topic. Tile
// pictures are written in the help as <img src="sprite:N">, cut from the
// game's own sprites.
#pragma once

#include <QTextBrowser>

namespace ozzle {

class SpriteSheet;

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(const SpriteSheet& sprites);

    // Shows `path` from its first topic and brings the window up.
    void Open(const QString& path);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const SpriteSheet& sprites_;
};

}  // namespace ozzle
