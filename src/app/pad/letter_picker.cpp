#include "app/pad/letter_picker.h"

#include "widgets/fonts.h"
#include "widgets/upper_case_field.h"
#include "widgets/windows1252_text.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ozzle {
namespace {

constexpr int kColumns = 12;
constexpr int kCell = 26;
constexpr int kMargin = 6;
constexpr int kTextHeight = 30;
constexpr int kGap = 6;  // between the letters and the command row
constexpr int kWidth = kColumns * kCell;
constexpr int kCommandPadding = 10;  // the room a command's word keeps on each side, together

// The command cells are narrower for their words than the letters.
QFont CommandFont() { return SansFont(11); }

// Bytes that are no character in Windows-1252, and those that show as nothing
// (the no-break space and the soft hyphen): no cell offers them.
bool Printable(int byte)
{
    if (byte < 0x21 || byte == 0x7F) return false;
    for (const int gap : {0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xAD})
        if (byte == gap) return false;
    return true;
}

// The letters a field keeps, after the change it makes to each (upper case
// for the password), in code-page order, each once. A letter whose changed
// form the code page lacks (µ's upper case) is not offered: it would be
// stored as '?'.
template <typename Change>
std::vector<PickerPage> PagesOf(Change change)
{
    std::vector<PickerPage> pages = {
        {QStringLiteral("ABC"), {}}, {QStringLiteral("abc"), {}}, {QStringLiteral("ÀÉ"), {}},
        {QStringLiteral("#+="), {}}, {QStringLiteral("€¿"), {}},
    };
    for (int byte = 0; byte < 256; ++byte) {
        if (!Printable(byte)) continue;
        const QString letter = change(QStringFromWindows1252(std::string(1, static_cast<char>(byte))));
        if (QStringFromWindows1252(Windows1252FromQString(letter)) != letter) continue;
        const QChar c = letter.front();
        const bool ascii = c.unicode() < 0x80;
        const std::size_t page = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c.isDigit() ? 0
                                 : c >= QLatin1Char('a') && c <= QLatin1Char('z')                  ? 1
                                 : !ascii && c.isLetter() && c.category() != QChar::Letter_Modifier ? 2
                                 : ascii                                                           ? 3
                                                                                                   : 4;
        if (!pages[page].letters.contains(c)) pages[page].letters += c;
    }
    // The alphabet first, the digits after it, as on a keyboard's rows read from the top.
    QString& first = pages[0].letters;
    std::stable_partition(first.begin(), first.end(), [](QChar c) { return c.isLetter(); });
    std::erase_if(pages, [](const PickerPage& page) { return page.letters.isEmpty(); });
    return pages;
}

int RowsOf(const PickerPage& page) { return (static_cast<int>(page.letters.size()) + kColumns - 1) / kColumns; }

}  // namespace

std::vector<PickerPage> PasswordPages()
{
    return PagesOf(UpperCaseLetters);
}

std::vector<PickerPage> NamePages()
{
    return PagesOf([](const QString& letter) { return letter; });
}

LetterPicker::LetterPicker(std::vector<PickerPage> pages, int maxLength, QWidget* parent)
    : QWidget(parent), pages_(std::move(pages)), maxLength_(maxLength)
{
    for (const PickerPage& page : pages_) letterRows_ = std::max(letterRows_, RowsOf(page));
    setFocusPolicy(Qt::StrongFocus);
    setFont(SansFont(14));
    Tell();
    setFixedSize(sizeHint());
}

// A screen reader cannot see the highlight or the text box: the description
// says which cell the cursor is on and what is typed, and changes with them.
void LetterPicker::Tell()
{
    const QString at = chosenCell();
    const QString typed = text_.isEmpty() ? tr("On %1, nothing typed yet.").arg(at)
                                          : tr("On %1, typed so far: %2.").arg(at, text_);
    setAccessibleDescription(
        typed + QLatin1Char(' ') +
        tr("Arrows or the D-pad choose a letter, Return or A types it, Escape or B deletes the last one"));
}

QSize LetterPicker::sizeHint() const
{
    return {kWidth + 2 * kMargin, kMargin + kTextHeight + kGap + letterRows_ * kCell + kGap + kCell + kMargin};
}

void LetterPicker::setText(const QString& text)
{
    const QString cut = text.left(maxLength_);
    if (cut == text_) return;
    text_ = cut;
    Tell();
    update();
    emit textChanged(text_);
}

std::vector<LetterPicker::Row> LetterPicker::Rows() const
{
    std::vector<Row> rows;
    const QString& letters = pages_[static_cast<std::size_t>(page_)].letters;
    const int top = kMargin + kTextHeight + kGap;
    for (int i = 0; i < letters.size(); ++i) {
        if (i % kColumns == 0) rows.emplace_back();
        const QRect place(kMargin + (i % kColumns) * kCell, top + (i / kColumns) * kCell, kCell, kCell);
        rows.back().push_back({Kind::Letter, letters[i], 0, place});
    }
    Row commands;
    if (pages_.size() > 1)
        for (int page = 0; page < static_cast<int>(pages_.size()); ++page) commands.push_back({Kind::Page, {}, page, {}});
    for (const Kind kind : {Kind::Space, Kind::Delete, Kind::Ok}) commands.push_back({kind, {}, 0, {}});
    // The command row spans the grid's width whatever the number of pages; each
    // cell's share follows its word, which is longer in some languages ("Löschen").
    const QFontMetrics metrics(CommandFont());
    std::vector<int> needs;
    int totalNeed = 0;
    for (const Cell& cell : commands) {
        needs.push_back(metrics.horizontalAdvance(Caption(cell)) + kCommandPadding);
        totalNeed += needs.back();
    }
    const int y = top + letterRows_ * kCell + kGap;
    int left = 0;
    int needSoFar = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        needSoFar += needs[i];
        const int right = needSoFar * kWidth / totalNeed;
        commands[i].place = QRect(kMargin + left, y, right - left, kCell);
        left = right;
    }
    rows.push_back(std::move(commands));
    return rows;
}

LetterPicker::Cell LetterPicker::Chosen() const
{
    const std::vector<Row> rows = Rows();
    const Row& row = rows[static_cast<std::size_t>(std::min(row_, static_cast<int>(rows.size()) - 1))];
    return row[static_cast<std::size_t>(std::min(column_, static_cast<int>(row.size()) - 1))];
}

QString LetterPicker::Caption(const Cell& cell) const
{
    switch (cell.kind) {
    case Kind::Letter: return cell.letter;
    case Kind::Page: return pages_[static_cast<std::size_t>(cell.page)].caption;
    case Kind::Space: return tr("Space");
    case Kind::Delete: return tr("Delete");
    case Kind::Ok: return tr("OK");
    }
    return {};
}

QString LetterPicker::chosenCell() const { return Caption(Chosen()); }

QRect LetterPicker::cellRect(const QString& caption) const
{
    for (const Row& row : Rows())
        for (const Cell& cell : row)
            if (Caption(cell) == caption) return cell.place;
    return {};
}

// Left and right go round within the row; up and down go round the rows to
// the cell nearest below or above, as the rows differ in length.
void LetterPicker::Move(int rows, int columns)
{
    const std::vector<Row> grid = Rows();
    const int rowCount = static_cast<int>(grid.size());
    row_ = std::min(row_, rowCount - 1);
    const Row& from = grid[static_cast<std::size_t>(row_)];
    column_ = std::min(column_, static_cast<int>(from.size()) - 1);
    if (columns != 0) {
        const int n = static_cast<int>(from.size());
        column_ = ((column_ + columns) % n + n) % n;
    } else if (rows != 0) {
        const int x = from[static_cast<std::size_t>(column_)].place.center().x();
        row_ = ((row_ + rows) % rowCount + rowCount) % rowCount;
        const Row& to = grid[static_cast<std::size_t>(row_)];
        int best = 0;
        for (int i = 1; i < static_cast<int>(to.size()); ++i)
            if (std::abs(to[static_cast<std::size_t>(i)].place.center().x() - x) <
                std::abs(to[static_cast<std::size_t>(best)].place.center().x() - x))
                best = i;
        column_ = best;
    }
    Tell();
    update();
}

void LetterPicker::Activate(const Cell& cell)
{
    switch (cell.kind) {
    case Kind::Letter: Type(cell.letter); break;
    case Kind::Page: TurnPage(cell.page - page_); break;
    case Kind::Space: Type(QLatin1Char(' ')); break;
    case Kind::Delete:
        if (!text_.isEmpty()) setText(text_.chopped(1));
        break;
    case Kind::Ok: emit accepted(text_); break;
    }
}

void LetterPicker::Type(QChar letter)
{
    if (text_.size() < maxLength_) setText(text_ + letter);
}

void LetterPicker::DeleteOrCancel()
{
    if (text_.isEmpty())
        emit cancelled();
    else
        setText(text_.chopped(1));
}

// The chosen cell stays where it was: on a command the command row is the
// same on every page, on a letter the grid keeps its columns.
void LetterPicker::TurnPage(int by)
{
    const int count = static_cast<int>(pages_.size());
    const bool onCommands = row_ == static_cast<int>(Rows().size()) - 1;
    const QPoint at = Chosen().place.center();
    page_ = ((page_ + by) % count + count) % count;
    const std::vector<Row> grid = Rows();
    row_ = onCommands ? static_cast<int>(grid.size()) - 1 : std::min(row_, static_cast<int>(grid.size()) - 2);
    const Row& row = grid[static_cast<std::size_t>(row_)];
    column_ = 0;
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
        if (row[static_cast<std::size_t>(i)].place.left() <= at.x()) column_ = i;
    Tell();
    update();
}

void LetterPicker::Act(PadButton button)
{
    switch (button) {
    case PadButton::Up: Move(-1, 0); break;
    case PadButton::Down: Move(1, 0); break;
    case PadButton::Left: Move(0, -1); break;
    case PadButton::Right: Move(0, 1); break;
    case PadButton::A: Activate(Chosen()); break;
    case PadButton::B: DeleteOrCancel(); break;
    case PadButton::Start: emit accepted(text_); break;
    case PadButton::LeftShoulder: TurnPage(-1); break;
    case PadButton::RightShoulder: TurnPage(1); break;
    }
}

void LetterPicker::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: Act(PadButton::Up); return;
    case Qt::Key_Down: Act(PadButton::Down); return;
    case Qt::Key_Left: Act(PadButton::Left); return;
    case Qt::Key_Right: Act(PadButton::Right); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Act(PadButton::A); return;
    case Qt::Key_Escape: Act(PadButton::B); return;
    case Qt::Key_PageUp: Act(PadButton::LeftShoulder); return;
    case Qt::Key_PageDown: Act(PadButton::RightShoulder); return;
    case Qt::Key_Backspace:
        if (!text_.isEmpty()) setText(text_.chopped(1));
        return;
    default: break;
    }
    // A typed letter counts when a cell offers it, or its upper case where
    // the field keeps only upper case.
    const QString typed = event->text();
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = typed.front();
        if (c == QLatin1Char(' ')) return Type(c);
        for (const QChar candidate : {c, c.toUpper()})
            for (const PickerPage& page : pages_)
                if (page.letters.contains(candidate)) return Type(candidate);
    }
    QWidget::keyPressEvent(event);
}

void LetterPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const std::vector<Row> grid = Rows();
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c) {
            const Cell& cell = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!cell.place.contains(event->position().toPoint())) continue;
            row_ = r;
            column_ = c;
            Tell();
            update();
            return Activate(cell);
        }
}

void LetterPicker::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.window());

    // The text so far, with a mark where the next letter goes and how many more fit.
    const QRect box(kMargin, kMargin, kWidth, kTextHeight);
    painter.fillRect(box, colours.base());
    painter.setPen(colours.mid().color());
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(colours.text().color());
    const QString shown = text_ + (text_.size() < maxLength_ ? QStringLiteral("_") : QString());
    painter.drawText(box.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.setPen(colours.placeholderText().color());
    painter.drawText(box.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1/%2").arg(text_.size()).arg(maxLength_));

    const Cell chosen = Chosen();
    const QFont commandFont = CommandFont();
    for (const Row& row : Rows())
        for (const Cell& cell : row) {
            const QRect place = cell.place.adjusted(1, 1, -1, -1);
            const bool isChosen = cell.place == chosen.place;
            const bool isPage = cell.kind == Kind::Page && cell.page == page_;
            painter.fillRect(place, isChosen ? colours.highlight() : isPage ? colours.mid() : colours.button());
            painter.setPen(colours.mid().color());
            painter.drawRect(place.adjusted(0, 0, -1, -1));
            painter.setPen(isChosen ? colours.highlightedText().color() : colours.buttonText().color());
            painter.setFont(cell.kind == Kind::Letter ? font() : commandFont);
            painter.drawText(place, Qt::AlignCenter, Caption(cell));
        }
}

}  // namespace ozzle
