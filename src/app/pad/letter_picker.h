// Typing with only a gamepad: a grid of the letters a field keeps, one cell
// chosen. The D-pad moves, A types the chosen letter (or does what the chosen
// command cell says), B deletes the last letter or, with nothing left to
// delete, cancels; Start or the "OK" cell accepts; the shoulder buttons turn
// the pages. The keyboard and the mouse work it too: arrows, Return, Backspace,
// Escape (as B), typed letters and clicks.
#pragma once

#include "app/pad/pad_button.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace ozzle {

// One page of the grid: the caption of its page cell and its letters.
struct PickerPage {
    QString caption;
    QString letters;
};

// The pages of what the level password field keeps: Windows-1252 characters
// in upper case (the field upper-cases what is typed).
std::vector<PickerPage> PasswordPages();
// The pages of what the high-score name keeps: Windows-1252 characters.
std::vector<PickerPage> NamePages();

class LetterPicker : public QWidget {
    Q_OBJECT
public:
    LetterPicker(std::vector<PickerPage> pages, int maxLength, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);  // cut to the maximum length
    int maxLength() const { return maxLength_; }

    // What a pad's button does here.
    void Act(PadButton button);

    // The chosen cell's caption: its letter, a page's caption, "Space", "Delete" or "OK".
    QString chosenCell() const;
    int page() const { return page_; }
    // Where the cell of that caption is on the current page, in widget pixels (empty when none).
    QRect cellRect(const QString& caption) const;

    QSize sizeHint() const override;

signals:
    void textChanged(const QString& text);
    void accepted(const QString& text);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class Kind { Letter, Page, Space, Delete, Ok };
    struct Cell {
        Kind kind;
        QChar letter;  // Letter
        int page;      // Page
        QRect place;
    };
    using Row = std::vector<Cell>;

    std::vector<Row> Rows() const;  // the current page's, the command row last
    Cell Chosen() const;
    void Move(int rows, int columns);
    void Activate(const Cell& cell);
    void Type(QChar letter);
    void DeleteOrCancel();
    void TurnPage(int by);
    QString Caption(const Cell& cell) const;
    void Tell();  // the accessible description, after the cursor or the text moved

    std::vector<PickerPage> pages_;
    int maxLength_;
    QString text_;
    int page_ = 0;
    int row_ = 0;
    int column_ = 0;
    int letterRows_ = 0;  // of the tallest page, so the grid keeps its size on every page
};

}  // namespace ozzle
