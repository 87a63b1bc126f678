// The ten cards of a level file, five to a row: each level's picture (dimmed
// while the level is locked), its letter and mark, its password once open,
// the best score and the fastest finish. One card is selected; the arrow keys,
// a click and a gamepad's directions move the selection, Enter and a
// double-click choose it, and what is typed goes to the password.
#pragma once

#include "world/level_set.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>

namespace ozzle {

class ChooserCards : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr int kPictureWidth = 4 * kMapColumns;  // four pixels a cell
    static constexpr QSize kCardSize{140, 193};
    static constexpr int kGap = 8;

    struct Card {
        QImage picture;
        QStringList lines;  // the letter and mark first, then one line each
        bool locked = true;
    };

    explicit ChooserCards(QWidget* parent);

    void SetCards(const std::array<Card, kLevelCount>& cards);
    const Card& card(int level) const { return cards_[static_cast<std::size_t>(level - 1)]; }

    int selected() const { return selected_; }
    void Select(int level);
    // Moves the selection by whole cards: across a row, or up and down a row.
    void Move(int columns, int rows);
    // Where level `level`'s card is drawn.
    static QRect CardRect(int level);

    QSize sizeHint() const override;

signals:
    void selectedChanged(int level);
    void chosen(int level);              // Enter, Return, a double-click
    void typed(const QString& text);     // a printable key: for the password
    void erased();                       // Backspace

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int LevelAt(QPoint at) const;
    // The selected card as a screen reader says it: its level as the name,
    // the card's lines as the description.
    void DescribeSelected();

    std::array<Card, kLevelCount> cards_;
    int selected_ = 1;
};

}  // namespace ozzle
