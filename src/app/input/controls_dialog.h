// "Controls": the player chooses up to two keys for each control. A key is
// chosen by clicking one of the control's two buttons and pressing it;
// Backspace or Delete leaves the slot empty, Escape keeps what was there. A
// key that another control (or another menu item) already has is refused
// with a message saying who has it. "Restore Defaults" brings back today's
// keys plus W/A/S/D. Shown like the program's other dialogs: the window
// waits, disabled, until OK or Cancel.
#pragma once

#include "app/input/key_bindings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace ozzle {

class ControlsDialog : public QDialog {
    Q_OBJECT
public:
    // `reservedBy` names the menu item that has a key outside these controls
    // (for example "Sou&nd" for Ctrl+Q), or nothing.
    explicit ControlsDialog(std::function<std::optional<QString>(const QKeySequence&)> reservedBy);

    // Before showing: the keys in use now.
    void Load(const KeyBindings& bindings);
    const KeyBindings& bindings() const { return bindings_; }

    // The slot waiting for a key (its button was clicked), and the key pressed for it.
    void Capture(Control control, int slot);
    bool Offer(const QKeySequence& key);  // false: refused, the message says why

    QPushButton& keyButton(Control control, int slot) const;
    QLabel& message() const { return *message_; }
    QPushButton& restoreDefaults() const { return *restore_; }

    void accept() override;
    void reject() override;

signals:
    void closedByOk(const KeyBindings& bindings);
    void closedByCancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowKeys();
    void StopCapture();

    std::function<std::optional<QString>(const QKeySequence&)> reservedBy_;
    KeyBindings bindings_;
    std::array<std::array<QPushButton*, kKeysPerControl>, kControlCount> buttons_{};
    QLabel* message_ = nullptr;
    QPushButton* restore_ = nullptr;
    std::optional<KeySlot> capturing_;
};

// The key a key press stands for in a slot: directions and Space take the
// key alone; Pause and Suicide keep Ctrl, Shift and Alt with it. Nothing for
// a press of a modifier alone.
std::optional<QKeySequence> KeyForSlot(Control control, int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace ozzle
