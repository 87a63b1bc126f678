/*
 * Builds the Game Speed dialog: a slider of positions converted from tick intervals, a label
 * naming the position, and OK sending the position back as an interval. The slider is reset from
 * the caller's current interval when the dialog is built and whenever it becomes active.
 */
#include "app/dialogs/speed_dialog.h"

#include "app/settings/speed_setting.h"
#include "widgets/fonts.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace ozzle {
SpeedDialog::SpeedDialog(std::function<int()> currentInterval)
    : FixedDialog(tr("Game Speed"), {257, 177}), currentInterval_(std::move(currentInterval))
{
    AddBevel({8, 8, 241, 129});
    AddLabel(tr("Modify Game Speed"), {32, 16}, SansFont(21));
    AddLabel(tr("Slower"), {16, 64}, SansFont(11));
    AddLabel(tr("Faster"), {208, 64}, SansFont(11));

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setGeometry(56, 56, 150, 45);
    // The range ends are the slowest and fastest intervals converted, so the left end is the
    // slowest.
    slider_->setRange(SliderPositionOf(kSlowestTickInterval), SliderPositionOf(kFastestTickInterval));
    slider_->setPageStep(5);
    slider_->setSingleStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(15);
    slider_->setAccessibleName(tr("Game speed"));
    slider_->setAccessibleDescription(tr("Left is slower, right is faster."));

    speedLabel_ = AddLabel(QString(), {64, 104}, SansFont(11));
    speedLabel_->setFixedWidth(120);
    connect(slider_, &QSlider::valueChanged, this, &SpeedDialog::ShowSpeed);

    AddButtons({7, 148, 75, 25}, {175, 148, 75, 25});
    setTabOrder(slider_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    okButton_->setFocus();
    ShowSpeedInForce();
}

void SpeedDialog::ShowSpeedInForce()
{
    slider_->setValue(SliderPositionOf(currentInterval_()));
    // setValue emits valueChanged only when the value changes, so the label is also refreshed
    // directly.
    ShowSpeed(slider_->value());
}

void SpeedDialog::ShowSpeed(int position)
{
    speedLabel_->setText(tr("Speed %1").arg(position));
}

void SpeedDialog::changeEvent(QEvent* event)
{
    // This runs only on gaining activation, so a speed changed elsewhere since the last opening
    // replaces an unconfirmed slider position.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowSpeedInForce();
    FixedDialog::changeEvent(event);
}

void SpeedDialog::accept()
{
    Finish(Accepted);
    emit closedByOk(TickIntervalOf(slider_->value()));
}

void SpeedDialog::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
