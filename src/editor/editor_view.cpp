/*
 * Draws the editor's picture onto the window's painter: the map's icons cut from one strip by tile
 * code, then the border strips, the palette, the palette highlight and the blown-up sprite, then
 * the tools' marks clipped to the map. ShowChoice and ShowTileLook keep the cached
 * highlightPicture_ and chosenSprite_ up to date, so Paint only copies images. The level letter is
 * a separate QLabel on the window, captioned by ShowLevel and shown or hidden by ShowLetter.
 */
#include "editor_view.h"

#include "editor/editor_layout.h"
#include "editor/map_painting.h"
#include "editor/palette.h"
#include "view/sprite_sheet.h"
#include "view/tile_sprites.h"
#include "widgets/fonts.h"

#include <QLabel>
#include <QPainter>
#include <QPen>

#include <art/pictures.h>

namespace ozzle {

namespace layout = editor_layout;

EditorView::EditorView(QWidget& window, const SpriteSheet& sprites, pictures::TileLook look)
    : sprites_(sprites),
      icons_(InDisplayFormat(QImage(pictures::Tiles(look).icons))),
      palettePicture_(InDisplayFormat(QImage(pictures::Tiles(look).palette))),
      bottomStrip_(InDisplayFormat(QImage(pictures::Path(QStringLiteral("editor-bottom-strip"))))),
      rightStrip_(InDisplayFormat(QImage(pictures::Path(QStringLiteral("editor-right-strip"))))),
      topStrip_(InDisplayFormat(QImage(pictures::Path(QStringLiteral("editor-top-strip"))))),
      chosenSprite_(layout::kBlowup.size(), QImage::Format_RGB32),
      levelLetter_(new QLabel(QStringLiteral("A"), &window))
{
    // The RGB32 image starts with undefined pixels, so it is black until ShowChoice draws a sprite
    // into it.
    chosenSprite_.fill(Qt::black);
    levelLetter_->setGeometry(layout::kLevelLetter);
    levelLetter_->setFont(SansFont(layout::kLevelLetterFontEm, true));
    levelLetter_->setAlignment(Qt::AlignCenter);
    levelLetter_->setAutoFillBackground(true);
    QPalette colours = levelLetter_->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    levelLetter_->setPalette(colours);
    // Clicks on the letter pass through to the window beneath it, so they still reach the editor's
    // mouse handling.
    levelLetter_->setAttribute(Qt::WA_TransparentForMouseEvents);
    levelLetter_->hide();
}

void EditorView::Paint(QPainter& window, const LevelMap& map, const EditorOverlay& overlay) const
{
    const QRect icon(0, 0, layout::kIcon, layout::kIcon);
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            // The source square is shifted by kIcon per code: with the header's 16-pixel icons,
            // code 5 is cut from x = 80.
            window.drawImage(CellRect({column, row}).topLeft(), icons_, icon.translated(layout::kIcon * map.at(column, row), 0));
        }
    // The strips, palette, highlight and sprite are drawn after the map, so they cover it where
    // they overlap; the highlight comes after the palette so it lies on top of it.
    window.drawImage(layout::kBottomStrip.topLeft(), bottomStrip_);
    window.drawImage(layout::kRightStrip.topLeft(), rightStrip_);
    window.drawImage(layout::kTopStrip.topLeft(), topStrip_);
    window.drawImage(layout::kPalettePanel.topLeft(), palettePicture_);
    window.drawImage(highlight_, highlightPicture_);
    window.drawImage(layout::kBlowup.topLeft(), chosenSprite_);
    PaintOverlay(window, overlay);
}

// Marks in colours the icons hardly use: a dashed yellow selection, a white and
// black cursor frame, and the preview as a light wash over its cells.
void EditorView::PaintOverlay(QPainter& window, const EditorOverlay& overlay) const
{
    window.save();
    // The marks cannot spill onto the strips or the palette.
    window.setClipRect(QRect(layout::kMapMouseArea.topLeft(), layout::kMapMouseArea.bottomRight()));
    for (const MapCell cell : overlay.preview) window.fillRect(CellRect(cell), QColor(255, 255, 255, 110));
    window.setBrush(Qt::NoBrush);
    if (overlay.selection) {
        const CellArea& area = *overlay.selection;
        // The box spans both corner cells. Shrinking it by one pixel keeps a 1-pixel pen inside
        // the cells, because drawRect on a 16-pixel-wide rectangle covers 17 pixels.
        const QRect box = CellRect({area.left, area.top}).united(CellRect({area.right, area.bottom})).adjusted(0, 0, -1, -1);
        window.setPen(QPen(Qt::black, 1));
        window.drawRect(box);
        // The dashes are drawn over a solid black line, so the gaps show black and the frame stays
        // visible on any icon.
        window.setPen(QPen(QColor(255, 230, 0), 1, Qt::DashLine));
        window.drawRect(box);
    }
    if (overlay.cursor) {
        const QRect box = CellRect(*overlay.cursor).adjusted(0, 0, -1, -1);
        window.setPen(QPen(Qt::black, 1));
        window.drawRect(box);
        window.setPen(QPen(Qt::white, 1));
        // This white ring sits one pixel inside the black one.
        window.drawRect(box.adjusted(1, 1, -1, -1));
    }
    window.restore();
}

void EditorView::ShowChoice(int code, QPoint highlight)
{
    chosenCode_ = code;
    highlight_ = highlight;
    // The highlight is cut from the current palette picture, so it must be made again whenever
    // that picture changes.
    highlightPicture_ = HighlightPicture(palettePicture_, highlight);
    // Clearing first keeps nothing of the previous sprite wherever the new one leaves pixels
    // untouched.
    chosenSprite_.fill(Qt::black);
    QPainter blowup(&chosenSprite_);
    sprites_.Draw(blowup, SpriteOf(code), QPoint(0, 0));
}

void EditorView::ShowTileLook(pictures::TileLook look)
{
    icons_ = InDisplayFormat(QImage(pictures::Tiles(look).icons));
    palettePicture_ = InDisplayFormat(QImage(pictures::Tiles(look).palette));
    // This redraws the stored choice, so the highlight comes from the new palette and the sprite
    // from sprites_, which must already be in the new look.
    ShowChoice(chosenCode_, highlight_);
}

void EditorView::ShowLevel(int n)
{
    levelLetter_->setText(QString(QChar::fromLatin1(LevelLetter(n))));
}

void EditorView::ShowLetter(bool shown)
{
    levelLetter_->setVisible(shown);
}

}  // namespace ozzle
