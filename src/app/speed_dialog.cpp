/*
 * A fixed dialog whose slider sets the game speed. It shows the current interval again each time
 * it becomes active and labels the slider's position. OK emits the chosen interval and Cancel
 * emits nothing with it.
 */
#include "app/speed_dialog.h"

#include "widgets/fonts.h"
#include "app/speed_setting.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace ozzle {
TdSpeed::TdSpeed(std::function<int()> currentInterval)
    : FixedDialog(QStringLiteral("Game Speed"), {257, 177}), currentInterval_(std::move(currentInterval))
{
    AddBevel({8, 8, 241, 129});
    AddLabel(QStringLiteral("Modify Game Speed"), {32, 16}, SansFont(21));
    AddLabel(QStringLiteral("Slower"), {16, 64}, SansFont(11));
    AddLabel(QStringLiteral("Faster"), {208, 64}, SansFont(11));

    trackBar1_ = new QSlider(Qt::Horizontal, this);
    trackBar1_->setGeometry(56, 56, 150, 45);
    // The range runs from SliderPositionOf(200) = 10 to SliderPositionOf(10) = 200, so the left
    // end is the slowest speed.
    trackBar1_->setRange(SliderPositionOf(kSlowestTickInterval), SliderPositionOf(kFastestTickInterval));
    trackBar1_->setPageStep(5);
    trackBar1_->setSingleStep(1);
    trackBar1_->setTickPosition(QSlider::TicksBelow);
    trackBar1_->setTickInterval(15);

    label4_ = AddLabel(QString(), {64, 104}, SansFont(11));
    label4_->setFixedWidth(120);
    connect(trackBar1_, &QSlider::valueChanged, this, &TdSpeed::TrackBar1Change);

    AddButtons({7, 148, 75, 25}, {175, 148, 75, 25});
    setTabOrder(okButton_, trackBar1_);
    setTabOrder(trackBar1_, cancelButton_);
    okButton_->setFocus();
    FormActivate();
}

void TdSpeed::FormActivate()
{
    trackBar1_->setValue(SliderPositionOf(currentInterval_()));
    // Called by hand because setValue emits valueChanged only when the position changes, so the
    // label would stay empty when the slider already sat there.
    TrackBar1Change(trackBar1_->value());
}

void TdSpeed::TrackBar1Change(int position)
{
    label4_->setText(QStringLiteral("Speed %1").arg(position));
}

void TdSpeed::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    FixedDialog::changeEvent(event);
}

void TdSpeed::accept()
{
    Finish(Accepted);
    // The interval is 210 - position; for example, position 150 gives 60 ms.
    emit closedByOk(TickIntervalOf(trackBar1_->value()));
}

void TdSpeed::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
