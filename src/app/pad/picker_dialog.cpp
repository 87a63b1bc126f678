/*
 * Builds the pad versions of the level password and high-score name dialogs: caption lines stacked
 * above a LetterPicker, with the dialog sized to fit the picker. The picker's accepted and
 * cancelled signals drive accept and reject. These hide the dialog through Finish and report with
 * closedByOk or closedByCancel. The name dialog is not refusable, so each rejection becomes an
 * acceptance, and an empty name becomes kShyOne.
 */
#include "app/pad/picker_dialog.h"

#include "game/high_scores.h"
#include "view/view_layout.h"
#include "widgets/fonts.h"
#include "world/level_set.h"

#include <QCloseEvent>
#include <QLabel>

namespace ozzle {
namespace {

constexpr int kMargin = 8;
constexpr int kLineHeight = 22;

}  // namespace

std::unique_ptr<PickerDialog> PickerDialog::ForPassword()
{
    return std::unique_ptr<PickerDialog>(new PickerDialog(tr("Level Password"),
                                                          {tr("Enter password to access level:")},
                                                          PasswordPages(), static_cast<int>(kMaxTextLength), true));
}

std::unique_ptr<PickerDialog> PickerDialog::ForHighScoreName()
{
    return std::unique_ptr<PickerDialog>(new PickerDialog(
        tr("High Score"),
        {tr("CONGRATULATIONS!"), tr("You have a new high score."),
         tr("Please enter your name:")},
        NamePages(), layout::kHighNameMaxLength, false));
}

PickerDialog::PickerDialog(const QString& caption, const QStringList& lines, std::vector<PickerPage> pages,
                           int maxLength, bool refusable)
    : FixedDialog(caption, {1, 1}), refusable_(refusable)  // sized below, to the picker
{
    picker_ = new LetterPicker(std::move(pages), maxLength, this);
    picker_->setAccessibleName(lines.back());
    const int width = picker_->width() + 2 * kMargin;
    int y = kMargin;
    for (const QString& line : lines) {
        auto* label = new QLabel(line, this);
        // The first line is set apart only when there are several lines, as with the name dialog's
        // heading; the password dialog's single line is not.
        label->setFont(SansFont(16, line == lines.front() && lines.size() > 1));
        label->setAlignment(Qt::AlignHCenter);
        label->setGeometry(kMargin, y, picker_->width(), kLineHeight);
        y += kLineHeight;
    }
    picker_->move(kMargin, y + kMargin);
    // Height example with three lines: y ends at 8 + 66 = 74 and the picker sits at 82. bottom()
    // is its last pixel row, so +1 and the bottom margin close the dialog under it.
    setFixedSize(width, picker_->geometry().bottom() + 1 + kMargin);
    setFocusProxy(picker_);
    connect(picker_, &LetterPicker::accepted, this, &PickerDialog::accept);
    connect(picker_, &LetterPicker::cancelled, this, &PickerDialog::reject);
}

void PickerDialog::accept()
{
    QString text = picker_->text();
    if (!refusable_ && text.isEmpty()) text = QLatin1String(kShyOne);
    Finish(Accepted);
    emit closedByOk(text);
}

void PickerDialog::reject()
{
    // Because the name dialog cannot be refused, B with nothing to delete, Escape and the close
    // box all come through here and enter the name instead.
    if (!refusable_) return accept();
    Finish(Rejected);
    emit closedByCancel();
}

void PickerDialog::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    picker_->setFocus();
}

void PickerDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();  // hidden, never destroyed: the opener keeps it
    if (isVisible()) reject();
}

}  // namespace ozzle
