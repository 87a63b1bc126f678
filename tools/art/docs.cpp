// The contact sheet and the three sample screens of docs/art. The screens are
// composed from the game's and the editor's own layouts, so they show the
// pictures where the program puts them.
#include "art_kit.h"

#include "editor/editor_layout.h"
#include "view/tile_sprites.h"
#include "view/view_layout.h"
#include "widgets/fonts.h"
#include "world/tiles.h"

#include <QFile>
#include <QFont>
#include <QPainter>

namespace ozzle::art {

namespace {


// A name missing from the set gives a null QImage instead of an error, so the screens and the
// sheet are still composed with that picture left out.
QImage Need(const PictureSet& pictures, const char* name)
{
    auto image = pictures.Find(QString::fromLatin1(name));
    return image ? *image : QImage();
}

// A white-on-black label the way the game's labels look: text centred at the top.
void Label(QPainter& painter, QRect box, const QString& text, int pixels)
{
    // The box is blackened first so nothing drawn there earlier shows around or under the text.
    painter.fillRect(box, Qt::black);
    painter.setFont(SansFont(pixels, true));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

// The strip holds the sprites side by side in one row, so sprite n starts at x = kCellPixels * n.
// An index below 0 or at kSpriteCount or above draws nothing.
void Sprite(QImage& target, const QImage& strip, int sprite, int x, int y)
{
    if (sprite < 0 || sprite >= kSpriteCount) return;
    DrawKeyed(target, x, y, strip, QRect(kCellPixels * sprite, 0, kCellPixels, kCellPixels));
}

// Any cell outside the garden, including past the end of a short row, reads as tcBorder. A view
// window near the garden's edge therefore shows border tiles there.
int CodeAt(const Garden& garden, int column, int row)
{
    if (row < 0 || row >= static_cast<int>(garden.size())) return tcBorder;
    const auto& line = garden[static_cast<std::size_t>(row)];
    if (column < 0 || column >= static_cast<int>(line.size())) return tcBorder;
    return line[static_cast<std::size_t>(column)];
}

}  // namespace

// The text is split on '\n'. Empty lines and lines starting with "//" are skipped, so a trailing
// newline adds no row. Every other byte of a line must map through TileOfGlyph, or the whole read
// fails with *error set.
std::optional<Garden> ReadGarden(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    Garden garden;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith("//")) continue;
        std::vector<int> row;
        for (char glyph : line) {
            const auto code = TileOfGlyph(glyph);
            if (!code) {
                *error = QStringLiteral("%1: '%2' is no tile").arg(path).arg(QLatin1Char(glyph));
                return std::nullopt;
            }
            row.push_back(*code);
        }
        if (row.size() != 32) {
            *error = QStringLiteral("%1: rows are 32 cells wide").arg(path);
            return std::nullopt;
        }
        garden.push_back(row);
    }
    // Only the rows that were kept count toward the 25; comment and blank lines are not counted.
    if (garden.size() != 25) {
        *error = QStringLiteral("%1: a garden has 25 rows").arg(path);
        return std::nullopt;
    }
    return garden;
}

// The view is composed off-screen and then cropped into the client area. The panels, strips and
// labels follow from the layout constants, and the gauges are blackened pixel by pixel at the end.
QImage GameScreen(const PictureSet& pictures, const Garden& garden)
{
    using namespace layout;
    const QImage strip = Need(pictures, "sprites");
    QImage screen(kClientSize, QImage::Format_RGB32);
    screen.fill(kCanvasBackground);

    // The view: 10 x 10 window cells around the hero, at rest.
    int heroX = 0;
    int heroY = 0;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 32; ++column)
            if (CodeAt(garden, column, row) == tcHeroStart) heroX = column, heroY = row;
    QImage buffer(kBufferSide, kBufferSide, QImage::Format_RGB32);
    buffer.fill(Qt::black);
    TileState tiles;
    // The same advanced TileState is handed to every SpriteOf call below, so all creatures show
    // the same frame.
    tiles.AnimateCreatures(2);
    for (int i = 0; i < kWindowCells; ++i)
        for (int j = 0; j < kWindowCells; ++j) {
            // Window cell i maps to garden column heroX - kHeroWindowCell + i. Cell
            // kHeroWindowCell therefore falls on the hero's own cell, and the same holds for rows
            // with j.
            int code = CodeAt(garden, heroX - kHeroWindowCell + i, heroY - kHeroWindowCell + j);
            // The start marker is shown as empty ground, because the hero is drawn separately at
            // kHeroInBuffer on the next step.
            if (code == tcHeroStart) code = tcEmpty;
            Sprite(buffer, strip, SpriteOf(code, tiles), kCellPixels * i, kCellPixels * j);
        }
    Sprite(buffer, strip, HeroAnimAt(hsRight, 0), kHeroInBuffer, kHeroInBuffer);

    QPainter painter(&screen);
    painter.drawImage(kLeftPanel.topLeft(), Need(pictures, "game-left-panel"));
    painter.drawImage(kTopStrip.topLeft(), Need(pictures, "game-top-strip"));
    painter.drawImage(kBottomStrip.topLeft(), Need(pictures, "game-bottom-strip"));
    painter.drawImage(kRightPanel.topLeft(), Need(pictures, "game-right-panel"));
    // Only a kViewSide square starting one cell in from the buffer's corner is shown. The buffer's
    // first row and column of cells stay outside the view.
    painter.drawImage(kViewOnWindow, buffer, QRect(kCellPixels, kCellPixels, kViewSide, kViewSide));
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, kScoreLabel, QStringLiteral("120"), kLabelFontEmHeight);
    Label(painter, kApplesLabel, QStringLiteral("14"), kLabelFontEmHeight);
    Label(painter, kLivesLabel, QStringLiteral("3"), kLabelFontEmHeight);
    // The painter is ended before Sprite writes pixels into the same image through DrawKeyed. The
    // same begin/end order recurs in the other compositions.
    painter.end();
    Sprite(screen, strip, SpriteOf(tcKey), kKeyPicture.x(), kKeyPicture.y());

    // The gauges blacken the tops of the bars: Time 150 of 208 rows, Bonus 96, Level A 21.
    const int heights[3] = {150, 96, 21};
    const int lefts[3] = {kTimeGaugeX, kBonusGaugeX, kLevelGaugeX};
    for (int bar = 0; bar < 3; ++bar)
        for (int y = kGaugeTop; y <= kGaugeBottom - heights[bar]; ++y)
            for (int x = lefts[bar]; x < lefts[bar] + kGaugeWidth; ++x) screen.setPixel(x, y, qRgb(0, 0, 0));
    return screen;
}

QImage TitleScreen(const PictureSet& pictures)
{
    using namespace layout;
    QImage title = Need(pictures, "iTitle");
    {
        // The default high-score table as the game draws it into the picture.
        QPainter painter(&title);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = SansFont(13, true);
        painter.setFont(font);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::black);
        QString leader;
        // The leader is one dot followed by 42 " ." pairs, 1 + 2 * 42 = 85 characters.
        for (int dot = 0; dot < 43; ++dot) leader += dot ? QStringLiteral(" .") : QStringLiteral(".");
        for (int k = 1; k <= 10; ++k) {
            // Row k sits k steps below kHighFirstRowY, so even row 1 is one kHighRowStep down.
            const int top = kHighFirstRowY + kHighRowStep * k;
            auto text = [&](int x, QColor colour, const QString& what) {
                painter.setPen(colour);
                painter.drawText(QRect(x, top, kTitleSize.width() - x, kHighCellHeight), Qt::AlignLeft | Qt::AlignTop,
                                 what);
            };
            // "10)" is wider than the other numbers, so it starts at its own x.
            text(k == 10 ? kHighNumberTenX : kHighNumberX, kHighNumberColour, QStringLiteral("%1)").arg(k));
            // The score's black box hides the leader's end, about six digits on.
            painter.setPen(kHighLeaderColour);
            painter.drawText(QRect(kHighNameX, top, kHighScoreX + 44 - kHighNameX, kHighCellHeight),
                             Qt::AlignLeft | Qt::AlignTop, leader);
            // With the opaque black background, the name's text box covers the leader dots beneath
            // it; the trailing space blanks one more character.
            text(kHighNameX, kHighTextColour, QStringLiteral("Ozzle "));
            // Scores fall by 100 per row and are zero-padded to six digits: row 1 shows 001000 and
            // row 10 shows 000100.
            text(kHighScoreX, kHighTextColour, QStringLiteral("%1").arg((11 - k) * 100, 6, 10, QLatin1Char('0')));
        }
    }
    // The copied rectangle starts at minus the title's offset, so the title lands at
    // kTitleOnWindow. Parts of the client area outside the picture are filled with zero by
    // QImage::copy.
    QImage screen = title.copy(QRect(-kTitleOnWindow, kClientSize));
    QPainter painter(&screen);
    const QImage attract = Need(pictures, "attract");
    const int attractY = 120;
    // The attract strip holds the poses side by side, so x = one frame width selects the second
    // pose.
    const QRect pose(kAttractFrame.width(), 0, kAttractFrame.width(), kAttractFrame.height());  // the middle pose
    painter.drawImage(QPoint(kAttractLeftX, attractY), attract, pose);
    painter.drawImage(QPoint(kAttractRightX, kAttractMirrorY - attractY), attract, pose);
    painter.end();
    return screen;
}

// Each of the 32 x 25 garden cells is drawn as the editor icon for its code. The icon strip is
// indexed by code, so a code's icon starts at kIcon * code.
QImage EditorScreen(const PictureSet& pictures, const Garden& garden)
{
    using namespace editor_layout;
    const QImage icons = Need(pictures, "editor-icons");
    const QImage strip = Need(pictures, "sprites");
    QImage screen(layout::kClientSize, QImage::Format_RGB32);
    screen.fill(layout::kCanvasBackground);
    QPainter painter(&screen);
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 32; ++column)
            painter.drawImage(kMapOrigin + kIcon * QPoint(column, row), icons,
                              QRect(kIcon * CodeAt(garden, column, row), 0, kIcon, kIcon));
    painter.drawImage(kBottomStrip.topLeft(), Need(pictures, "editor-bottom-strip"));
    painter.drawImage(kRightStrip.topLeft(), Need(pictures, "editor-right-strip"));
    painter.drawImage(kTopStrip.topLeft(), Need(pictures, "editor-top-strip"));
    const QImage palette = Need(pictures, "editor-palette");
    painter.drawImage(kPalettePanel.topLeft(), palette);

    // The apple is selected: its palette cell framed, its sprite in the preview.
    const int selected = tcApple;
    // Palette cells are numbered row by row. For example, a code of 13 with 6 columns would sit at
    // column 13 % 6 = 1, row 13 / 6 = 2, each step kPalettePitch apart.
    const QPoint high =
        kPaletteOrigin + kPalettePitch * QPoint(selected % kPaletteColumns, selected / kPaletteColumns);
    painter.drawImage(high, palette, QRect(high, QSize(kHighSide, kHighSide)));
    painter.setPen(kHighFrame);
    // The one-pixel pen draws a rectangle of size s - 1 over s pixels. The two rectangles thus
    // form a double frame along the outer edge of the kHighSide square.
    painter.drawRect(QRect(high, QSize(kHighSide - 1, kHighSide - 1)));
    painter.drawRect(QRect(high + QPoint(1, 1), QSize(kHighSide - 3, kHighSide - 3)));
    // The preview is blackened before the keyed sprite is drawn into it, so its magenta pixels
    // leave black showing.
    painter.fillRect(kBlowup, Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, kLevelLetter, QStringLiteral("A"), kLevelLetterFontEm);
    painter.end();
    Sprite(screen, strip, SpriteOf(selected), kBlowup.x(), kBlowup.y());
    return screen;
}

QImage ContactSheet(const PictureSet& pictures)
{
    const QImage strip = Need(pictures, "sprites");
    const QImage icons = Need(pictures, "editor-icons");
    constexpr int kWidth = 1100;
    constexpr int kMargin = 20;
    const QColor paper(46, 52, 46);
    const QColor ink(235, 240, 225);
    const QColor rim(96, 110, 96);

    // Sections: sprites, icons, banners, panels and strips, title and attract, program icons.
    const int spriteRows = (kSpriteCount + 14) / 15;
    const int iconRows = (kIconCount + 19) / 20;
    // The height sums the sections in drawing order: the first heading's space, the sprite rows of
    // 76, the icon rows of 52, four banners of 64, 430 for the panels, 430 for the title, and 280
    // for the program icons, with 40 for each later heading.
    const int height = 60 + spriteRows * 76 + 40 + iconRows * 52 + 40 + 4 * 64 + 40 + 430 + 40 + 430 + 40 + 280;
    QImage sheet(kWidth, height, QImage::Format_RGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    auto heading = [&](int y, const QString& text) {
        painter.setFont(SansFont(18, true));
        painter.setPen(ink);
        painter.drawText(kMargin, y + 22, text);
        // The text's baseline is 22 below y, and the next section starts 34 below it.
        return y + 34;
    };
    auto number = [&](int x, int y, int width, const QString& text) {
        painter.setFont(SansFont(11, false));
        painter.setPen(ink);
        painter.drawText(QRect(x, y, width, 14), Qt::AlignHCenter | Qt::AlignTop, text);
    };

    int y = heading(10, QStringLiteral("Sprites (sprites.png, 48 x 48, on the garden's black ground)"));
    // Each sprite cell alternates between a short-lived painter and DrawKeyed's direct pixel
    // writes, so the main painter is closed around them.
    painter.end();
    for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
        const int x = kMargin + 64 * (sprite % 15);
        const int top = y + 76 * (sprite / 15);
        QPainter cell(&sheet);
        cell.fillRect(x, top, 52, 52, rim);
        cell.fillRect(x + 2, top + 2, 48, 48, Qt::black);
        cell.end();
        Sprite(sheet, strip, sprite, x + 2, top + 2);
        painter.begin(&sheet);
        number(x, top + 54, 52, QString::number(sprite));
        painter.end();
    }
    y += spriteRows * 76;
    painter.begin(&sheet);
    // QPainter::begin resets the painter's settings, so the hint is set again after each reopening
    // that is followed by headings.
    painter.setRenderHint(QPainter::TextAntialiasing);
    y = heading(y, QStringLiteral("Editor icons (editor-icons.png, 16 x 16, shown twice their size)"));
    for (int icon = 0; icon < kIconCount; ++icon) {
        const int x = kMargin + 48 * (icon % 20);
        const int top = y + 52 * (icon / 20);
        painter.fillRect(x, top, 36, 36, rim);
        // Each 16-pixel icon is scaled into a 32-pixel square inside a 2-pixel rim.
        painter.drawImage(QRect(x + 2, top + 2, 32, 32), icons, QRect(kIconPixels * icon, 0, kIconPixels, kIconPixels));
        number(x, top + 37, 36, QString::number(icon));
    }
    y += iconRows * 52;
    y = heading(y, QStringLiteral("Banners iPause, iOver, iClear, iDone (magenta drawn as the garden's black)"));
    painter.end();
    for (const char* name : {"iPause", "iOver", "iClear", "iDone"}) {
        const QImage banner = Need(pictures, name);
        painter.begin(&sheet);
        // The rim is 2 pixels wide, and the inside is black, so DrawKeyed's skipped magenta pixels
        // show as black.
        painter.fillRect(kMargin, y, banner.width() + 4, banner.height() + 4, rim);
        painter.fillRect(kMargin + 2, y + 2, banner.width(), banner.height(), Qt::black);
        painter.setFont(SansFont(13, true));
        painter.setPen(ink);
        painter.drawText(kMargin + banner.width() + 16, y + 30,
                         QStringLiteral("%1  %2 x %3").arg(QLatin1String(name)).arg(banner.width()).arg(banner.height()));
        painter.end();
        DrawKeyed(sheet, kMargin + 2, y + 2, banner, banner.rect());
        y += 64;
    }
    painter.begin(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    y = heading(y, QStringLiteral("The game's and the editor's panels and strips"));
    int x = kMargin;
    for (const char* name : {"game-left-panel", "game-right-panel", "editor-palette"}) {
        const QImage panel = Need(pictures, name);
        painter.drawImage(x, y, panel);
        number(x, y + panel.height() + 1, panel.width(), QLatin1String(name));
        x += panel.width() + 20;
    }
    int stripY = y;
    // The strips stack in one column to the right of the last panel, 24 pixels apart.
    for (const char* name : {"game-top-strip", "game-bottom-strip", "editor-top-strip", "editor-bottom-strip"}) {
        const QImage piece = Need(pictures, name);
        painter.drawImage(x, stripY, piece);
        number(x, stripY + piece.height() + 1, piece.width(), QLatin1String(name));
        stripY += piece.height() + 24;
    }
    painter.drawImage(kWidth - kMargin - 8, y, Need(pictures, "editor-right-strip"));
    // Its name is wider than the strip: it ends where the strip does.
    painter.drawText(QRect(kWidth - kMargin - 160, y + 420, 160, 14), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("editor-right-strip"));
    y += 430;
    y = heading(y, QStringLiteral("Title picture iTitle (640 x 416) and the attract frames (3 x 48 x 64)"));
    const QImage title = Need(pictures, "iTitle");
    painter.drawImage(kMargin, y, title);
    const QImage attract = Need(pictures, "attract");
    painter.drawImage(kMargin + 680, y, attract);
    for (int frame = 0; frame < 3; ++frame)
        number(kMargin + 680 + 48 * frame, y + 66, 48, QString::number(frame));
    y += 430;
    y = heading(y, QStringLiteral("Program icon: 16, 22, 24, 32, 48, 64, 128 and 256 pixels"));
    x = kMargin;
    for (int size : IconSizes()) {
        // Program icons are stored as "icon-<size>", for example "icon-16".
        const QImage icon = Need(pictures, QStringLiteral("icon-%1").arg(size).toLatin1().constData());
        painter.drawImage(x, y, icon);
        // The label box is at least 24 wide, so the number of a 16-pixel icon still fits.
        number(x, y + size + 2, std::max(size, 24), QString::number(size));
        x += size + 20;
    }
    painter.end();
    return sheet;
}

}  // namespace ozzle::art
