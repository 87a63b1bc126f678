// The level password and the high-score name entered with the letter picker,
// for a player whose last input came from a pad: the same captions and words
// as the dialogs typed into, the picker in place of the field and the buttons.
// Shown with show(), as those are.
#pragma once

#include "app/pad/letter_picker.h"
#include "widgets/fixed_dialog.h"

#include <memory>

namespace ozzle {

class PickerDialog : public FixedDialog {
    Q_OBJECT
public:
    // "Level Password": B on an empty field, Escape and the close box cancel.
    static std::unique_ptr<PickerDialog> ForPassword();
    // "High Score": it cannot be refused; every way out enters the name,
    // "Shy One" when there is none.
    static std::unique_ptr<PickerDialog> ForHighScoreName();

    LetterPicker* picker() const { return picker_; }

    void accept() override;
    void reject() override;

signals:
    // The dialog has hidden itself.
    void closedByOk(const QString& text);
    void closedByCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PickerDialog(const QString& caption, const QStringList& lines, std::vector<PickerPage> pages, int maxLength,
                 bool refusable);

    LetterPicker* picker_ = nullptr;
    bool refusable_;
};

}  // namespace ozzle
