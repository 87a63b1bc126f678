// A pad in menus and dialogs: its buttons become the keys Qt's menus and
// dialogs already answer to, sent to whatever has the keyboard while a popup
// (a menu, a drop-down list) or a dialog is up. The D-pad is the arrows, A is
// Return (Space on a button, a check box or a closed drop-down, which take no
// Return), B is Escape, the shoulder buttons are Backtab and Tab. A held
// direction or shoulder repeats as a held key does. The letter picker takes
// the buttons themselves.
#pragma once

#include "app/pad/pad_button.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class QWidget;

namespace ozzle {

// The key a button stands for where `focus` has the keyboard.
QKeyCombination KeyForPadButton(PadButton button, const QWidget* focus);

class PadMenuKeys : public QObject {
    Q_OBJECT
public:
    PadMenuKeys();

    // Where the keys go now: the open popup's focus, else that of a modal
    // dialog, else that of the active window when it is a dialog; null when
    // the pad is the game's.
    static QWidget* Target();

    // False when nothing took the press (no menu or dialog is up).
    bool Press(PadButton button);
    void Release(PadButton button);

    // A held key repeats after kRepeatDelayMs, then every kRepeatIntervalMs, as the desktop's keys do.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 80;

private:
    void Repeat();

    QTimer repeat_;
    std::optional<PadButton> held_;
    QPointer<QWidget> heldTarget_;  // where the held key's press went, so its release goes there too
    QKeyCombination heldKey_;
};

}  // namespace ozzle
