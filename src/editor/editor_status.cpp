#include "editor_status.h"

#include "world/level_checks.h"
#include "world/tiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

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

}  // namespace

QString SolutionStateName(SolutionState state)
{
    switch (state) {
    case SolutionState::Verified: return QStringLiteral("verified");
    case SolutionState::Stale: return QStringLiteral("stale");
    case SolutionState::Checking: return QStringLiteral("checking");
    case SolutionState::None: break;
    }
    return QStringLiteral("none");
}

EditorStatus::EditorStatus(QStatusBar& bar) : bar_(bar), tile_(new QLabel(&bar))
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
    bar_.setSizeGripEnabled(false);
    bar_.hide();
}

void EditorStatus::SetShown(bool shown)
{
    bar_.setVisible(shown);
}

void EditorStatus::ShowTile(int code, std::optional<MapCell> cell)
{
    QString text = QString::fromUtf8(TileLabel(code));
    if (cell) text += QStringLiteral(" \u2014 ") + QString::fromStdString(CellText(*cell));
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
    label.setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QString::fromLatin1(look.colour)));
    label.setToolTip(QStringLiteral("Level %1: %2").arg(QChar::fromLatin1(LevelLetter(level)), SolutionStateName(state)));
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
