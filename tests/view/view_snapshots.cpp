// Draws the screens this folder paints, with the game's own pictures, into
// PNG files for a person to look at:
//   view_snapshots <gardens.txt> <output folder>
// title.png, game.png (garden A), paused.png, clear.png, over.png, done.png and
// name_dialog.png.
#include "game/game.h"
#include "view/game_view.h"
#include "view/gauges.h"
#include "view/high_score_dialog.h"
#include "view/title_screen.h"
#include "world/level_source.h"

#include <QDir>
#include <QApplication>
#include <QLineEdit>
#include <QImage>
#include <QPainter>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace ozzle;

// Looks up a PNG under :/pictures in the Qt resources; a missing name gives a null QImage.
QImage Picture(const char* name) { return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))); }

// The game mode's window: the four panel pictures framing the view, then the gauges.
QImage GameWindow(GameView& view, const Game& game, const LevelSet& levels, bool paused)
{
    QImage window(638, 414, QImage::Format_RGB32);
    // Dark red shows through wherever no panel, strip or view covers the window.
    window.fill(QColor(128, 0, 0));
    QPainter painter(&window);
    painter.drawImage(0, 0, Picture("game-left-panel"));
    painter.drawImage(488, 0, Picture("game-right-panel"));
    painter.drawImage(152, 0, Picture("game-top-strip"));
    painter.drawImage(152, 376, Picture("game-bottom-strip"));
    // Composed just before painting, so each picture reflects this game and its pause flag.
    view.Compose(DrawStateOf(game), levels, paused);
    view.PaintOnto(painter);
    PaintGauges(painter, game);
    return window;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is built so no display is needed; the offscreen platform
    // renders into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication has removed any Qt options from argc and argv; a usage error
    // exits with 2 and a bad garden file exits with 1.
    if (argc != 3) {
        std::cerr << "usage: view_snapshots <gardens.txt> <output folder>\n";
        return 2;
    }
    // Reads the whole garden file into a string for the parser.
    std::ifstream file(argv[1]);
    std::stringstream text;
    text << file.rdbuf();
    const ParsedSource parsed = ParseLevelSource(text.str());
    // A failed parse has no fields, so its error is printed and the program ends.
    if (!parsed.fields) {
        std::cerr << argv[1] << ": " << parsed.error.what << "\n";
        return 1;
    }
    const LevelSet levels = InterpretFields(*parsed.fields);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // A picture that cannot be written is reported, and the remaining pictures are still
    // attempted.
    const auto save = [&](const QImage& image, const char* name) {
        if (!image.save(out.filePath(QLatin1String(name)))) std::cerr << "cannot write " << name << "\n";
    };

    TitleScreen title;
    HighScoreTable table = HighScoreTable::Default();
    table.InsertHighScore("Rosie Thistlewood", 1234567);
    title.DrawHigh(table);
    // Thirty steps leave the walkers shown partway through their walk, at shownY 120.
    for (int n = 0; n < 30; ++n) title.Attract();
    QImage titleWindow(638, 414, QImage::Format_RGB32);
    {
        // The painter's scope closes before saving, so painting is finished when the file is
        // written.
        QPainter painter(&titleWindow);
        title.Paint(painter);
    }
    save(titleWindow, "title.png");

    SpriteSheet sprites;
    // Missing sprites are reported, but the snapshots are written anyway.
    if (!sprites.LoadGameSprites()) std::cerr << "no sprites\n";
    GameView view(sprites);
    Game game(levels);
    game.StartGame(1);
    // Advances the game thirty ticks with the right key held before taking the snapshots.
    for (int tick = 0; tick < 30; ++tick) game.MainGame(HeldKeys{.right = true});
    save(GameWindow(view, game, levels, false), "game.png");
    save(GameWindow(view, game, levels, true), "paused.png");

    // Each copy changes only a few variables of the game above and is then drawn to the file named
    // after its screen.
    Game clear = game;
    clear.vars().DoneCount = 3;
    clear.vars().BonusLeft = 150;
    save(GameWindow(view, clear, levels, false), "clear.png");

    Game over = game;
    over.vars().Lives = 0;
    over.vars().DeathCount = 7;
    save(GameWindow(view, over, levels, false), "over.png");

    Game done = game;
    done.vars().LevelNo = 10;
    done.vars().DoneCount = 2;
    done.vars().BonusLeft = 42;
    save(GameWindow(view, done, levels, false), "done.png");

    HighScoreDialog dialog;
    dialog.nameField()->setText(QStringLiteral("Rosie"));
    dialog.show();
    // grab renders the shown dialog, including the typed name, into a pixmap.
    save(dialog.grab().toImage(), "name_dialog.png");
    return 0;
}
