/*
 * Gives the program's fixed-size dialogs absolute placement through the Add helpers, which a
 * subclass calls while building itself; every child is parented to the dialog, so Qt deletes it
 * with the dialog.
 */
#include "widgets/fixed_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace ozzle {

FixedDialog::FixedDialog(const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void FixedDialog::showEvent(QShowEvent* event)
{
    // The dialog is re-centred on every show, not just once, so one the player moved is back in
    // the middle the next time; with no primary screen it keeps its place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

QFrame* FixedDialog::AddBevel(const QRect& place)
{
    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(place);
    // The bevel goes to the bottom of the sibling stack, so labels and fields added before it
    // still paint on top.
    bevel->lower();
    return bevel;
}

QLabel* FixedDialog::AddLabel(const QString& text, QPoint at, const QFont& font)
{
    auto* label = new QLabel(text, this);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

void FixedDialog::AddButtons(const QRect& ok, const QRect& cancel)
{
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setGeometry(ok);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    if (cancel.isNull()) return;
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setGeometry(cancel);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void FixedDialog::Finish(DialogCode result)
{
    hide();
    setResult(result);
}

}  // namespace ozzle
