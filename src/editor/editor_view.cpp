#include "editor_view.h"

#include "widgets/fonts.h"
#include "editor/editor_layout.h"
#include "editor/map_painting.h"
#include "editor/palette.h"
#include "view/sprite_sheet.h"
#include "world/tiles.h"

#include <QLabel>
#include <QPainter>

#include <art/pictures.h>

namespace ozzle {

namespace layout = editor_layout;

EditorView::EditorView(QWidget& window, const SpriteSheet& sprites)
    : sprites_(sprites),
      icons_(QString::fromLatin1(pictures::kIcons)),
      iEdit1_(pictures::Path(QStringLiteral("iEdit1"))),
      iEdit2_(pictures::Path(QStringLiteral("iEdit2"))),
      iEdit3_(pictures::Path(QStringLiteral("iEdit3"))),
      iEdit4_(pictures::Path(QStringLiteral("iEdit4"))),
      iBlowup_(layout::kBlowup.size(), QImage::Format_RGB32),
      lEditNo_(new QLabel(QStringLiteral("A"), &window))
{
    iBlowup_.fill(Qt::black);
    lEditNo_->setGeometry(layout::kLevelLetter);
    lEditNo_->setFont(SansFont(layout::kLevelLetterFontEm, true));
    lEditNo_->setAlignment(Qt::AlignCenter);
    lEditNo_->setAutoFillBackground(true);
    QPalette colours = lEditNo_->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    lEditNo_->setPalette(colours);
    lEditNo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lEditNo_->hide();
}

void EditorView::Paint(QPainter& window, const LevelMap& map) const
{
    const QRect icon(0, 0, layout::kIcon, layout::kIcon);
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            window.drawImage(CellRect({column, row}).topLeft(), icons_, icon.translated(layout::kIcon * map.at(column, row), 0));
        }
    window.drawImage(layout::kBottomStrip.topLeft(), iEdit2_);
    window.drawImage(layout::kRightStrip.topLeft(), iEdit3_);
    window.drawImage(layout::kTopStrip.topLeft(), iEdit4_);
    window.drawImage(layout::kPalettePanel.topLeft(), iEdit1_);
    window.drawImage(highlight_, iHigh_);
    window.drawImage(layout::kBlowup.topLeft(), iBlowup_);
}

void EditorView::ShowChoice(int code, QPoint highlight)
{
    highlight_ = highlight;
    iHigh_ = HighlightPicture(iEdit1_, highlight);
    iBlowup_.fill(Qt::black);
    QPainter blowup(&iBlowup_);
    sprites_.Draw(blowup, SpriteOf[static_cast<std::size_t>(code)], QPoint(0, 0));
}

void EditorView::ShowLevel(int n)
{
    lEditNo_->setText(QString(QChar::fromLatin1(LevelLetter(n))));
}

void EditorView::ShowLetter(bool shown)
{
    lEditNo_->setVisible(shown);
}

}  // namespace ozzle
