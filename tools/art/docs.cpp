// The contact sheet and the three sample screens of docs/art.
#include "art_kit.h"

#include "widgets/fonts.h"
#include "world/tile_glyphs.h"
#include "world/tiles.h"

#include <QFile>
#include <QFont>
#include <QPainter>

namespace ozzle::art {

namespace {

constexpr int kClientWidth = 638;
constexpr int kClientHeight = 414;
const QColor kMaroon{128, 0, 0};

QImage Need(const PictureSet& pictures, const char* name)
{
    auto image = pictures.Find(QString::fromLatin1(name));
    return image ? *image : QImage();
}

// A white-on-black label the way the game's labels look: text centred at the top.
void Label(QPainter& painter, QRect box, const QString& text, int pixels)
{
    painter.fillRect(box, Qt::black);
    painter.setFont(SansFont(pixels, true));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

void Sprite(QImage& target, const QImage& strip, int sprite, int x, int y)
{
    if (sprite < 0 || sprite >= kSpriteCount) return;
    DrawKeyed(target, x, y, strip, QRect(kCellPixels * sprite, 0, kCellPixels, kCellPixels));
}

int CodeAt(const Garden& garden, int column, int row)
{
    if (row < 0 || row >= static_cast<int>(garden.size())) return tcBorder;
    const auto& line = garden[static_cast<std::size_t>(row)];
    if (column < 0 || column >= static_cast<int>(line.size())) return tcBorder;
    return line[static_cast<std::size_t>(column)];
}

}  // namespace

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
    if (garden.size() != 25) {
        *error = QStringLiteral("%1: a garden has 25 rows").arg(path);
        return std::nullopt;
    }
    return garden;
}

QImage GameScreen(const PictureSet& pictures, const Garden& garden)
{
    const QImage strip = Need(pictures, "G_Spr");
    QImage screen(kClientWidth, kClientHeight, QImage::Format_RGB32);
    screen.fill(kMaroon);

    // The view: 10 x 10 window cells around the hero, at rest.
    int heroX = 0;
    int heroY = 0;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 32; ++column)
            if (CodeAt(garden, column, row) == tcHeroStart) heroX = column, heroY = row;
    const int bufferSide = (kWindowCells - 1) * kCellPixels;
    QImage buffer(bufferSide, bufferSide, QImage::Format_RGB32);
    buffer.fill(Qt::black);
    TileState tiles;
    tiles.AnimateCreatures(2);
    for (int i = 0; i < kWindowCells; ++i)
        for (int j = 0; j < kWindowCells; ++j) {
            int code = CodeAt(garden, heroX - kHeroWindowCell + i, heroY - kHeroWindowCell + j);
            if (code == tcHeroStart) code = tcEmpty;
            Sprite(buffer, strip, tiles.spriteOf[static_cast<std::size_t>(code)], kCellPixels * i, kCellPixels * j);
        }
    const int heroAtRest = kHeroWindowCell * kCellPixels;
    Sprite(buffer, strip, 4, heroAtRest, heroAtRest);  // the hero, walking right

    QPainter painter(&screen);
    painter.drawImage(0, 0, Need(pictures, "iGame1"));
    painter.drawImage(152, 0, Need(pictures, "iGame4"));
    painter.drawImage(152, 376, Need(pictures, "iGame2"));
    painter.drawImage(488, 0, Need(pictures, "iGame3"));
    painter.drawImage(152, 40, buffer, kCellPixels, kCellPixels, kVisibleCells * kCellPixels, kVisibleCells * kCellPixels);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, QRect(8, 96, 96, 41), QStringLiteral("120"), 32);
    Label(painter, QRect(8, 176, 96, 41), QStringLiteral("14"), 32);
    Label(painter, QRect(8, 256, 96, 41), QStringLiteral("3"), 32);
    painter.end();
    Sprite(screen, strip, SpriteOf[tcKey], 30, 333);

    // The gauges blacken the tops of the bars: Time 150 of 208 rows, Bonus 96, Level A 21.
    const int heights[3] = {150, 96, 21};
    const int lefts[3] = {553, 575, 597};
    for (int bar = 0; bar < 3; ++bar)
        for (int y = 90; y <= 297 - heights[bar]; ++y)
            for (int x = lefts[bar]; x < lefts[bar] + 16; ++x) screen.setPixel(x, y, qRgb(0, 0, 0));
    return screen;
}

QImage TitleScreen(const PictureSet& pictures)
{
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
        for (int dot = 0; dot < 43; ++dot) leader += dot ? QStringLiteral(" .") : QStringLiteral(".");
        for (int k = 1; k <= 10; ++k) {
            const int top = 180 + 16 * k;
            auto text = [&](int x, QColor colour, const QString& what) {
                painter.setPen(colour);
                painter.drawText(QRect(x, top, 640 - x, 15), Qt::AlignLeft | Qt::AlignTop, what);
            };
            text(k == 10 ? 155 : 162, QColor(0, 255, 0), QStringLiteral("%1)").arg(k));
            // The score's black box hides the leader's end.
            painter.setPen(QColor(0, 255, 255));
            painter.drawText(QRect(180, top, 438 + 44 - 180, 15), Qt::AlignLeft | Qt::AlignTop, leader);
            text(180, Qt::white, QStringLiteral("Ozzle "));
            text(438, Qt::white, QStringLiteral("%1").arg((11 - k) * 100, 6, 10, QLatin1Char('0')));
        }
    }
    QImage screen = title.copy(1, 1, kClientWidth, kClientHeight);
    QPainter painter(&screen);
    const QImage attract = Need(pictures, "attract");
    const int attractY = 120;
    painter.drawImage(60, attractY, attract, 48, 0, 48, 64);
    painter.drawImage(532, 350 - attractY, attract, 48, 0, 48, 64);
    painter.end();
    return screen;
}

QImage EditorScreen(const PictureSet& pictures, const Garden& garden)
{
    const QImage icons = Need(pictures, "G_Ico");
    const QImage strip = Need(pictures, "G_Spr");
    QImage screen(kClientWidth, kClientHeight, QImage::Format_RGB32);
    screen.fill(kMaroon);
    QPainter painter(&screen);
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 32; ++column)
            painter.drawImage(120 + 16 * column, 8 + 16 * row, icons, kIcon * CodeAt(garden, column, row), 0, kIcon,
                              kIcon);
    painter.drawImage(120, 408, Need(pictures, "iEdit2"));
    painter.drawImage(632, 0, Need(pictures, "iEdit3"));
    painter.drawImage(120, 0, Need(pictures, "iEdit4"));
    const QImage palette = Need(pictures, "iEdit1");
    painter.drawImage(0, 0, palette);

    // The apple is selected: its palette cell framed, its sprite in the preview.
    const int selected = tcApple;
    const QPoint high(14 + 17 * (selected % 5), 77 + 17 * (selected / 5));
    painter.drawImage(high, palette, QRect(high, QSize(18, 18)));
    painter.setPen(QColor(255, 0, 255));
    painter.drawRect(high.x(), high.y(), 17, 17);
    painter.drawRect(high.x() + 1, high.y() + 1, 15, 15);
    painter.fillRect(32, 306, 48, 48, Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Label(painter, QRect(72, 377, 25, 22), QStringLiteral("A"), 19);
    painter.end();
    Sprite(screen, strip, SpriteOf[selected], 32, 306);
    return screen;
}

QImage ContactSheet(const PictureSet& pictures)
{
    const QImage strip = Need(pictures, "G_Spr");
    const QImage icons = Need(pictures, "G_Ico");
    constexpr int kWidth = 1100;
    constexpr int kMargin = 20;
    const QColor paper(46, 52, 46);
    const QColor ink(235, 240, 225);
    const QColor rim(96, 110, 96);

    // Sections: sprites, icons, banners, panels and strips, title and attract, program icons.
    const int spriteRows = (kSpriteCount + 14) / 15;
    const int iconRows = (kIconCount + 19) / 20;
    const int height = 60 + spriteRows * 76 + 40 + iconRows * 52 + 40 + 4 * 64 + 40 + 430 + 40 + 430 + 40 + 280;
    QImage sheet(kWidth, height, QImage::Format_RGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    auto heading = [&](int y, const QString& text) {
        painter.setFont(SansFont(18, true));
        painter.setPen(ink);
        painter.drawText(kMargin, y + 22, text);
        return y + 34;
    };
    auto number = [&](int x, int y, int width, const QString& text) {
        painter.setFont(SansFont(11, false));
        painter.setPen(ink);
        painter.drawText(QRect(x, y, width, 14), Qt::AlignHCenter | Qt::AlignTop, text);
    };

    int y = heading(10, QStringLiteral("Sprites G_Spr (48 x 48, on the garden's black ground)"));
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
    painter.setRenderHint(QPainter::TextAntialiasing);
    y = heading(y, QStringLiteral("Editor icons G_Ico (16 x 16, shown twice their size)"));
    for (int icon = 0; icon < kIconCount; ++icon) {
        const int x = kMargin + 48 * (icon % 20);
        const int top = y + 52 * (icon / 20);
        painter.fillRect(x, top, 36, 36, rim);
        painter.drawImage(QRect(x + 2, top + 2, 32, 32), icons, QRect(kIcon * icon, 0, kIcon, kIcon));
        number(x, top + 37, 36, QString::number(icon));
    }
    y += iconRows * 52;
    y = heading(y, QStringLiteral("Banners iPause, iOver, iClear, iDone (magenta drawn as the garden's black)"));
    painter.end();
    for (const char* name : {"iPause", "iOver", "iClear", "iDone"}) {
        const QImage banner = Need(pictures, name);
        painter.begin(&sheet);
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
    y = heading(y, QStringLiteral("Panels iGame1, iGame3, iEdit1 and the strips iGame4, iGame2, iEdit4, iEdit2, iEdit3"));
    int x = kMargin;
    for (const char* name : {"iGame1", "iGame3", "iEdit1"}) {
        const QImage panel = Need(pictures, name);
        painter.drawImage(x, y, panel);
        number(x, y + panel.height() + 1, panel.width(), QLatin1String(name));
        x += panel.width() + 20;
    }
    int stripY = y;
    for (const char* name : {"iGame4", "iGame2", "iEdit4", "iEdit2"}) {
        const QImage piece = Need(pictures, name);
        painter.drawImage(x, stripY, piece);
        number(x, stripY + piece.height() + 1, piece.width(), QLatin1String(name));
        stripY += piece.height() + 24;
    }
    painter.drawImage(kWidth - kMargin - 8, y, Need(pictures, "iEdit3"));
    number(kWidth - kMargin - 40, y + 420, 40, QStringLiteral("iEdit3"));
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
        const QImage icon = Need(pictures, QStringLiteral("icon-%1").arg(size).toLatin1().constData());
        painter.drawImage(x, y, icon);
        number(x, y + size + 2, std::max(size, 24), QString::number(size));
        x += size + 20;
    }
    painter.end();
    return sheet;
}

}  // namespace ozzle::art
