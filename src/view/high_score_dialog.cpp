#include "view/high_score_dialog.h"

#include "game/high_scores.h"
#include "view/view_layout.h"
#include "widgets/fonts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ozzle {

namespace {

using namespace layout;

struct LabelRow {
    const char* text;
    QRect place;
    bool bold;
};
constexpr LabelRow kLabels[] = {
    {QT_TRANSLATE_NOOP("ozzle::HighScoreDialog", "CONGRATULATIONS!"), kHighLabel1, true},
    {QT_TRANSLATE_NOOP("ozzle::HighScoreDialog", "You have a new high score."), kHighLabel2, false},
    {QT_TRANSLATE_NOOP("ozzle::HighScoreDialog", "Please enter your name:"), kHighLabel3, false},
};

}  // namespace

HighScoreDialog::HighScoreDialog(QWidget* parent)
    : FixedDialog(tr("High Score"), kHighDialogSize, parent)
{
    setObjectName(QStringLiteral("dHigh"));
    AddBevel(kHighBevel)->setObjectName(QStringLiteral("Bevel1"));

    // The object names are the form's own; the checks of the dialog find its parts by them.
    int number = 1;
    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(tr(row.text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(number++));
        label->setGeometry(row.place);
        label->setFont(SansFont(kHighDialogFontEmHeight, row.bold));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: black;"));
    }

    // Emptied once, here: the next game's dialog offers the name typed last.
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("PassW"));
    nameField_->setGeometry(kHighNameField);
    nameField_->setMaxLength(kHighNameMaxLength);
    nameField_->setAccessibleName(tr("Your name"));

    AddButtons(kHighOkButton);
    okButton_->setObjectName(QStringLiteral("OKBtn"));

    setFocusProxy(nameField_);
}

void HighScoreDialog::ConfirmName()
{
    if (nameField_->text().isEmpty()) nameField_->setText(QLatin1String(kShyOne));
    const QString name = nameField_->text();
    Finish(Accepted);
    emit nameConfirmed(name);
}

void HighScoreDialog::accept() { ConfirmName(); }

// Escape and the window manager's close both end here or in closeEvent: the
// dialog has no Cancel, so they enter the name like OK.
void HighScoreDialog::reject() { ConfirmName(); }

void HighScoreDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();  // hidden by ConfirmName, never destroyed
    if (isVisible()) ConfirmName();
}

// The opener disables the main window while the dialog shows, and Qt passes
// that on to every child widget, windows included. The dialog is a window of
// its own and must stay usable, so it takes back what its parent passed on
// (unless it was disabled itself).
void HighScoreDialog::changeEvent(QEvent* event)
{
    FixedDialog::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && !testAttribute(Qt::WA_ForceDisabled))
        setEnabled(true);
}

void HighScoreDialog::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    nameField_->setFocus();
}

}  // namespace ozzle
