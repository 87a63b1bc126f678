/*
 * Lays the level cards out in a fixed grid and keeps one of them selected. Arrow keys, Home, End
 * and clicks change the selection; Enter, a double click, Backspace and printable typing leave as
 * signals for the owner to act on. SetCards replaces what the cards show, and every change
 * repaints and refreshes the accessible name and description from the selected card. Size, hit
 * testing and painting all take their geometry from CardRect.
 */
#include "app/chooser/chooser_cards.h"

#include "widgets/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ozzle {
namespace {

constexpr int kPadding = 6;
// Keeps the map's aspect ratio at the card's picture width.
constexpr int kPictureHeight = ChooserCards::kPictureWidth * kMapRows / kMapColumns;
constexpr int kLineHeight = 15;
const QColor kCardColour(48, 40, 32);
const QColor kSelectedFrame(255, 214, 64);
const QColor kUnfocusedFrame(150, 140, 120);
const QColor kText(240, 232, 210);
const QColor kLockedText(150, 140, 120);

}  // namespace

ChooserCards::ChooserCards(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The widget keeps exactly the grid's size and never stretches with its parent.
    setFixedSize(sizeHint());
    // Describes the default selection before any cards have been set.
    DescribeSelected();
}

QSize ChooserCards::sizeHint() const
{
    const QRect last = CardRect(kLevelCount);
    // QRect's right() and bottom() are inclusive, so adding 1 gives the width and height.
    return {last.right() + 1, last.bottom() + 1};
}

QRect ChooserCards::CardRect(int level)
{
    // Levels are 1-based and laid out row by row: each step moves one card width plus the gap to
    // the right, wrapping to a new row after kColumns cards.
    const int index = level - 1;
    return {(index % kColumns) * (kCardSize.width() + kGap), (index / kColumns) * (kCardSize.height() + kGap),
            kCardSize.width(), kCardSize.height()};
}

void ChooserCards::SetCards(const std::array<Card, kLevelCount>& cards)
{
    cards_ = cards;
    update();
    DescribeSelected();
}

void ChooserCards::Select(int level)
{
    // Out-of-range levels are pulled back into range. Choosing the card that is already selected
    // emits nothing.
    level = std::clamp(level, 1, kLevelCount);
    if (level == selected_) return;
    selected_ = level;
    update();
    DescribeSelected();
    emit selectedChanged(level);
}

void ChooserCards::DescribeSelected()
{
    const QString letter(QChar::fromLatin1(LevelLetter(selected_)));
    const Card& shown = card(selected_);
    setAccessibleName(shown.locked ? tr("Level %1, locked").arg(letter) : tr("Level %1").arg(letter));
    // The first line is the heading, so only the lines after it form the description.
    setAccessibleDescription(shown.lines.mid(1).join(QStringLiteral(", ")));
}

void ChooserCards::Move(int columns, int rows)
{
    const int index = selected_ - 1;
    // Movement stops at the grid's edges rather than wrapping; the row limit counts kLevelCount /
    // kColumns rows.
    const int column = std::clamp(index % kColumns + columns, 0, kColumns - 1);
    const int row = std::clamp(index / kColumns + rows, 0, kLevelCount / kColumns - 1);
    Select(row * kColumns + column + 1);
}

int ChooserCards::LevelAt(QPoint at) const
{
    for (int level = 1; level <= kLevelCount; ++level)
        if (CardRect(level).contains(at)) return level;
    // Zero means no card, which includes the gaps between cards.
    return 0;
}

void ChooserCards::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont heading = SansFont(14, true);
    const QFont body = SansFont(12);
    for (int level = 1; level <= kLevelCount; ++level) {
        const Card& shown = card(level);
        const QRect place = CardRect(level);
        painter.fillRect(place, kCardColour);
        const QRect picture(place.topLeft() + QPoint(kPadding, kPadding), QSize(kPictureWidth, kPictureHeight));
        if (!shown.picture.isNull()) painter.drawImage(picture.topLeft(), shown.picture);
        if (shown.locked) {
            // Translucent black dims the picture under the "Locked" label.
            painter.fillRect(picture, QColor(0, 0, 0, 175));
            painter.setPen(kLockedText);
            painter.setFont(heading);
            painter.drawText(picture, Qt::AlignCenter, tr("Locked"));
        }
        int y = picture.bottom() + 4;
        for (int line = 0; line < shown.lines.size(); ++line) {
            painter.setFont(line == 0 ? heading : body);
            // On a locked card, every line but the heading is dimmed.
            painter.setPen(shown.locked && line > 0 ? kLockedText : kText);
            const QRect text(place.left() + kPadding, y, kPictureWidth, kLineHeight);
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown.lines[line]);
            y += kLineHeight;
        }
        if (level == selected_) {
            // The frame's colour shows whether the cards have keyboard focus.
            painter.setPen(QPen(hasFocus() ? kSelectedFrame : kUnfocusedFrame, 3));
            painter.setBrush(Qt::NoBrush);
            // Pulled in so the 3-pixel pen stays inside the card.
            painter.drawRect(place.adjusted(1, 1, -2, -2));
        }
    }
}

void ChooserCards::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: return Move(-1, 0);
    case Qt::Key_Right: return Move(1, 0);
    case Qt::Key_Up: return Move(0, -1);
    case Qt::Key_Down: return Move(0, 1);
    case Qt::Key_Home: return Select(1);
    case Qt::Key_End: return Select(kLevelCount);
    case Qt::Key_Return:
    // Whether the level is locked is not checked here; the receiver of chosen decides.
    case Qt::Key_Enter: emit chosen(selected_); return;
    case Qt::Key_Backspace: emit erased(); return;
    default: break;
    }
    const QString text = event->text();
    // Ctrl and Alt combinations go on to the base class, so they are not sent as typed text.
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (!text.isEmpty() && text.at(0).isPrint() && !command) {
        emit typed(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChooserCards::mousePressEvent(QMouseEvent* event)
{
    if (const int level = LevelAt(event->position().toPoint())) Select(level);
    // A click anywhere on the widget, even in a gap, takes keyboard focus.
    setFocus(Qt::MouseFocusReason);
}

void ChooserCards::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const int level = LevelAt(event->position().toPoint())) emit chosen(level);
}

}  // namespace ozzle
