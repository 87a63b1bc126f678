#include "editor_status.h"

#include "widgets/world_texts.h"
#include "world/level_checks.h"
#include "world/tiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>

#include <utility>

namespace ozzle {
namespace {

// Marks and colours that tell the states apart without relying on colour alone.
struct StateLook {
    const char* mark;
    const char* colour;
};

StateLook LookOf(SolutionState state)
{
    switch (state) {
    case SolutionState::Verified: return {"\u2713", "#1a7f1a"};
    case SolutionState::Stale: return {"\u2717", "#b22222"};
    case SolutionState::Checking: return {"\u2026", "#806000"};
    case SolutionState::None: break;
    }
    return {"\u2013", "#606060"};
}

// The letter a dragged one would go to, in the letters' style sheet.
constexpr char kDropTarget[] = "dropTarget";

}  // namespace

// Pressing a letter picks its level up; the letter under the pointer when the
// button comes up is where it goes, marked while the pointer is over it (by
// its background: nothing that changes its size). The
// pressed label keeps the mouse until the release, so every event comes to it.
class EditorStatus::LetterDrag : public QObject {
public:
    LetterDrag(const std::array<QLabel*, kLevelCount>& letters, std::function<void(int, int)> dropped)
        : letters_(letters), dropped_(std::move(dropped))
    {
        for (QLabel* letter : letters_) {
            letter->installEventFilter(this);
            letter->setCursor(Qt::OpenHandCursor);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        if (!mouse || !label || mouse->button() == Qt::RightButton) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: from_ = LevelOf(label); return true;
        case QEvent::MouseMove:
            if (from_) Frame(LevelUnder(*label, mouse->position().toPoint()));
            return from_ != 0;
        case QEvent::MouseButtonRelease: {
            const int from = std::exchange(from_, 0);
            const int to = LevelUnder(*label, mouse->position().toPoint());
            Frame(0);
            if (from && to && from != to && dropped_) dropped_(from, to);
            return from != 0;
        }
        default: return false;
        }
    }

private:
    int LevelOf(const QLabel* label) const
    {
        for (int n = 1; n <= kLevelCount; ++n)
            if (letters_[static_cast<std::size_t>(n - 1)] == label) return n;
        return 0;
    }
    // The letter at a point of `pressed`'s, or 0 between letters and outside them.
    int LevelUnder(const QLabel& pressed, QPoint at) const
    {
        const QPoint global = pressed.mapToGlobal(at);
        for (int n = 1; n <= kLevelCount; ++n) {
            const QLabel* letter = letters_[static_cast<std::size_t>(n - 1)];
            if (letter->rect().contains(letter->mapFromGlobal(global))) return n;
        }
        return 0;
    }
    void Frame(int level)
    {
        for (int n = 1; n <= kLevelCount; ++n) {
            QLabel* letter = letters_[static_cast<std::size_t>(n - 1)];
            const bool marked = n == level && n != from_;
            if (letter->property(kDropTarget).toBool() == marked) continue;
            letter->setProperty(kDropTarget, marked);
            letter->style()->unpolish(letter);  // the style sheet's rule for the property applies again
            letter->style()->polish(letter);
        }
    }

    const std::array<QLabel*, kLevelCount>& letters_;
    std::function<void(int, int)> dropped_;
    int from_ = 0;
};

QString SolutionStateName(SolutionState state)
{
    switch (state) {
    case SolutionState::Verified: return QCoreApplication::translate("ozzle::EditorStatus", "verified", "a level's solution");
    case SolutionState::Stale: return QCoreApplication::translate("ozzle::EditorStatus", "stale", "a level's solution");
    case SolutionState::Checking: return QCoreApplication::translate("ozzle::EditorStatus", "checking", "a level's solution");
    case SolutionState::None: break;
    }
    return QCoreApplication::translate("ozzle::EditorStatus", "none", "a level's solution");
}

EditorStatus::EditorStatus(QStatusBar& bar, std::function<void(int from, int to)> dropped)
    : bar_(bar), tile_(new QLabel(&bar))
{
    tile_->setMinimumWidth(300);
    bar_.addWidget(tile_, 1);
    auto* letters = new QWidget(&bar);
    auto* row = new QHBoxLayout(letters);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (int n = 1; n <= kLevelCount; ++n) {
        auto* label = new QLabel(letters);
        letters_[static_cast<std::size_t>(n - 1)] = label;
        row->addWidget(label);
        ShowSolution(n, SolutionState::None);
    }
    bar_.addPermanentWidget(letters);
    // A message (ShowHint) takes the tile's place. The bar hides the tile only
    // for the moment: a letter whose mark changes relays the bar out, which
    // would show the tile through the message. Hidden explicitly, it stays so.
    QObject::connect(&bar_, &QStatusBar::messageChanged, tile_,
                     [this](const QString& message) { tile_->setVisible(message.isEmpty()); });
    bar_.setSizeGripEnabled(false);
    bar_.hide();
    drag_ = std::make_unique<LetterDrag>(letters_, std::move(dropped));
}

EditorStatus::~EditorStatus() = default;

void EditorStatus::SetShown(bool shown)
{
    bar_.setVisible(shown);
}

void EditorStatus::ShowTile(int code, std::optional<MapCell> cell)
{
    QString text = ShownTileLabel(code);
    if (cell) text += QStringLiteral(" \u2014 ") + ShownCell(*cell);
    tile_->setText(text);
}

void EditorStatus::ShowHint(const QString& text)
{
    bar_.showMessage(text, 4000);
}

void EditorStatus::ShowSolution(int level, SolutionState state)
{
    QLabel& label = *letters_[static_cast<std::size_t>(level - 1)];
    const StateLook look = LookOf(state);
    label.setText(QString(QChar::fromLatin1(LevelLetter(level))) + QChar(' ') + QString::fromUtf8(look.mark));
    label.setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold } QLabel[%2=\"true\"] { background: #c8d4ff }")
                            .arg(QString::fromLatin1(look.colour), QString::fromLatin1(kDropTarget)));
    label.setToolTip(tr("Level %1: %2").arg(QChar::fromLatin1(LevelLetter(level)), SolutionStateName(state)));
    label.setMargin(2);  // room round the mark of where a dragged letter goes
}

QString EditorStatus::TileText() const
{
    return tile_->text();
}

QString EditorStatus::LetterText(int level) const
{
    return letters_[static_cast<std::size_t>(level - 1)]->text();
}

QString EditorStatus::LetterToolTip(int level) const
{
    return letters_[static_cast<std::size_t>(level - 1)]->toolTip();
}

}  // namespace ozzle
