/*
 * Builds the Controls dialog as a grid with one row per control and one button per slot, and edits
 * a private copy of the key bindings. Clicking a button calls Capture, which marks that slot in
 * capturing_ and gives it focus. The dialog filters the buttons' key presses, turns each into a
 * key with KeyForSlot and passes it to Offer, which checks the bindings and the reservedBy
 * callback before storing it. ShowKeys redraws every button from bindings_ and capturing_, so each
 * change to either is followed by it. OK emits closedByOk with the edited copy; Cancel emits
 * closedByCancel.
 */
#include "app/input/controls_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ozzle {

namespace {

// An empty slot shows a dash rather than blank text, so its button keeps a visible label.
QString KeyText(const QKeySequence& key)
{
    return key.isEmpty() ? QStringLiteral("—") : key.toString(QKeySequence::NativeText);
}

}  // namespace

std::optional<QKeySequence> KeyForSlot(Control control, int qtKey, Qt::KeyboardModifiers modifiers)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    // A press of a modifier alone gives no key, so the player can hold Ctrl before pressing P. The
    // filter still swallows that press.
    case Qt::Key_unknown: return std::nullopt;
    default: break;
    }
    // Directions and Space drop every modifier: Shift+Right for Right gives plain Right.
    if (IsHeldControl(control)) return QKeySequence(QKeyCombination(static_cast<Qt::Key>(qtKey)));
    // For the other controls only Ctrl, Shift and Alt survive: Ctrl+Shift+P for Pause keeps both,
    // while Meta or keypad flags are dropped.
    const Qt::KeyboardModifiers kept = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return QKeySequence(QKeyCombination(kept, static_cast<Qt::Key>(qtKey)));
}

ControlsDialog::ControlsDialog(std::function<std::optional<QString>(const QKeySequence&)> reservedBy)
    : reservedBy_(std::move(reservedBy))
{
    setWindowTitle(tr("Controls"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("<b>Control</b>")), 0, 0);
    grid->addWidget(new QLabel(tr("<b>Key</b>")), 0, 1);
    grid->addWidget(new QLabel(tr("<b>Other key</b>")), 0, 2);
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        grid->addWidget(new QLabel(ControlName(control)), c + 1, 0);
        for (int slot = 0; slot < kKeysPerControl; ++slot) {
            auto* button = new QPushButton(this);
            // Not auto-default, so a focused key button does not become the dialog's default
            // button.
            button->setAutoDefault(false);
            button->setMinimumWidth(110);
            // Key presses on every key button reach eventFilter first; Capture focuses the waiting
            // button, so the keys pressed for it arrive there.
            button->installEventFilter(this);
            connect(button, &QPushButton::clicked, this, [this, control, slot] { Capture(control, slot); });
            grid->addWidget(button, c + 1, slot + 1);
            buttons_[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot)] = button;
        }
    }
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setMinimumHeight(36);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    restore_ = box->addButton(tr("Restore Defaults"), QDialogButtonBox::ResetRole);
    connect(restore_, &QPushButton::clicked, this, [this] {
        // The capture ends before the defaults replace the copy, so no slot is left waiting.
        // Nothing leaves the dialog until OK.
        StopCapture();
        bindings_ = KeyBindings::Defaults();
        message_->clear();
        ShowKeys();
    });
    connect(box, &QDialogButtonBox::accepted, this, &ControlsDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &ControlsDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Click a key, then press the key you want for it.\n"
                                    "Backspace clears it; Escape keeps it.")));
    column->addLayout(grid);
    column->addWidget(message_);
    column->addWidget(box);
    // Tab reads the keys row by row, then the buttons below them (the box
    // orders its own buttons as it lays them out).
    QWidget* previous = nullptr;
    for (const auto& row : buttons_)
        for (QPushButton* button : row) {
            if (previous) setTabOrder(previous, button);
            previous = button;
        }
    // Here previous is the last key button, since the grid always has kControlCount rows of
    // kKeysPerControl buttons.
    setTabOrder(previous, restore_);
    ShowKeys();
}

void ControlsDialog::Load(const KeyBindings& bindings)
{
    bindings_ = bindings;
    capturing_.reset();
    message_->clear();
    ShowKeys();
}

QPushButton& ControlsDialog::keyButton(Control control, int slot) const
{
    // There is no range check: slot must be 0 or 1 and control within kControlCount.
    return *buttons_[static_cast<std::size_t>(control)][static_cast<std::size_t>(slot)];
}

void ControlsDialog::ShowKeys()
{
    for (int c = 0; c < kControlCount; ++c)
        for (int slot = 0; slot < kKeysPerControl; ++slot) {
            const auto control = static_cast<Control>(c);
            const bool waiting = capturing_ && capturing_->control == control && capturing_->slot == slot;
            keyButton(control, slot).setText(waiting ? tr("Press a key…") : KeyText(bindings_.Key(control, slot)));
            // The button shows only the key: its name says which control it is for.
            keyButton(control, slot).setAccessibleName((slot == 0 ? tr("%1, key: %2") : tr("%1, other key: %2"))
                                                           .arg(ControlName(control), keyButton(control, slot).text()));
        }
}

void ControlsDialog::Capture(Control control, int slot)
{
    // Only one slot waits at a time: clicking another button moves capturing_ to that slot.
    capturing_ = KeySlot{control, slot};
    message_->setText(tr("Press the key for %1.").arg(ControlName(control)));
    ShowKeys();
    keyButton(control, slot).setFocus();
}

void ControlsDialog::StopCapture()
{
    capturing_.reset();
    ShowKeys();
}

bool ControlsDialog::Offer(const QKeySequence& key)
{
    if (!capturing_) return false;
    const KeySlot target = *capturing_;
    // Pressing the key the slot already has ends the capture with nothing changed. A key held by
    // any other slot is refused, and the capture stays open for another press.
    if (const std::optional<KeySlot> holder = bindings_.Holder(key)) {
        if (holder->control == target.control && holder->slot == target.slot) {
            StopCapture();
            message_->clear();
            return true;
        }
        message_->setText(tr("%1 is already taken by %2. Choose another key, or change %2 first.")
                              .arg(KeyText(key), ControlName(holder->control)));
        return false;
    }
    // Checked only once no control holds the key; a missing callback reserves nothing.
    if (const std::optional<QString> item = reservedBy_ ? reservedBy_(key) : std::nullopt) {
        message_->setText(tr("%1 is already taken by the menu item %2. Choose another key.")
                              .arg(KeyText(key), *item));
        return false;
    }
    bindings_.SetKey(target.control, target.slot, key);
    message_->clear();
    StopCapture();
    return true;
}

bool ControlsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses during a capture are taken here. Other events, and every key when nothing
    // waits, go on to the buttons as usual.
    if (capturing_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const KeySlot target = *capturing_;
        // Escape, Backspace or Delete with a modifier is no command: such a press goes through
        // KeyForSlot like any other key.
        if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
            message_->clear();
            StopCapture();
        } else if ((press->key() == Qt::Key_Backspace || press->key() == Qt::Key_Delete) &&
                   press->modifiers() == Qt::NoModifier) {
            bindings_.SetKey(target.control, target.slot, QKeySequence());
            message_->clear();
            StopCapture();
        } else if (const auto key = KeyForSlot(target.control, press->key(), press->modifiers())) {
            Offer(*key);
        }
        return true;  // a key meant for a slot presses no button
    }
    return QDialog::eventFilter(watched, event);
}

void ControlsDialog::accept()
{
    // The capture is dropped without a redraw; Load redraws the buttons before the next use. The
    // dialog hides and records its result itself, then hands the edited copy to closedByOk.
    capturing_.reset();
    hide();
    setResult(Accepted);
    emit closedByOk(bindings_);
}

void ControlsDialog::reject()
{
    capturing_.reset();
    hide();
    setResult(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
