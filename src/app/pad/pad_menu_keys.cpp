#include "app/pad/pad_menu_keys.h"

#include "app/pad/letter_picker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>

namespace ozzle {
namespace {

bool Repeats(PadButton button) { return button != PadButton::A && button != PadButton::B && button != PadButton::Start; }

void SendKey(QWidget* target, QEvent::Type type, QKeyCombination key, bool autoRepeat)
{
    QString text;
    if (key.key() == Qt::Key_Return) text = QStringLiteral("\r");
    else if (key.key() == Qt::Key_Space) text = QStringLiteral(" ");
    else if (key.key() == Qt::Key_Escape) text = QString(QChar(0x1B));
    else if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) text = QStringLiteral("\t");
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), text, autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

QKeyCombination KeyForPadButton(PadButton button, const QWidget* focus)
{
    switch (button) {
    case PadButton::Up: return Qt::Key_Up;
    case PadButton::Down: return Qt::Key_Down;
    case PadButton::Left: return Qt::Key_Left;
    case PadButton::Right: return Qt::Key_Right;
    case PadButton::A:
        // A button takes Return as the dialog's default button instead, and a check box would accept the dialog.
        if (qobject_cast<const QAbstractButton*>(focus) || qobject_cast<const QComboBox*>(focus)) return Qt::Key_Space;
        return Qt::Key_Return;
    case PadButton::B: return Qt::Key_Escape;
    case PadButton::LeftShoulder: return QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab);
    case PadButton::RightShoulder: return Qt::Key_Tab;
    case PadButton::Start: break;
    }
    return Qt::Key_unknown;
}

PadMenuKeys::PadMenuKeys()
{
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, &PadMenuKeys::Repeat);
}

QWidget* PadMenuKeys::Target()
{
    QWidget* window = QApplication::activePopupWidget();
    if (!window) window = QApplication::activeModalWidget();
    if (!window && qobject_cast<QDialog*>(QApplication::activeWindow())) window = QApplication::activeWindow();
    if (!window) return nullptr;
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

bool PadMenuKeys::Press(PadButton button)
{
    QWidget* target = Target();
    if (!target) return false;
    if (held_) Release(*held_);  // one button repeats at a time, the last one pressed
    auto* picker = qobject_cast<LetterPicker*>(target);
    const QKeyCombination key = picker ? QKeyCombination() : KeyForPadButton(button, target);
    if (picker)
        picker->Act(button);
    else if (key.key() == Qt::Key_unknown)
        return true;  // taken all the same: Start must not reach the game behind a dialog
    else
        SendKey(target, QEvent::KeyPress, key, false);
    held_ = button;
    heldTarget_ = picker ? nullptr : target;
    heldKey_ = key;
    if (Repeats(button)) repeat_.start(kRepeatDelayMs);
    return true;
}

void PadMenuKeys::Release(PadButton button)
{
    if (held_ != button) return;
    repeat_.stop();
    held_.reset();
    if (heldTarget_) SendKey(heldTarget_, QEvent::KeyRelease, heldKey_, false);
    heldTarget_ = nullptr;
}

// The keys go where the keyboard is now: a repeated Down that opened nothing
// new keeps its widget, one that moved the focus follows it.
void PadMenuKeys::Repeat()
{
    QWidget* target = Target();
    if (!held_ || !target) {
        repeat_.stop();
        return;
    }
    repeat_.setInterval(kRepeatIntervalMs);
    if (auto* picker = qobject_cast<LetterPicker*>(target)) return picker->Act(*held_);
    heldTarget_ = target;
    SendKey(target, QEvent::KeyPress, heldKey_, true);
}

}  // namespace ozzle
