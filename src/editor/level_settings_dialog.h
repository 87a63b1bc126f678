// "Level Settings": the ten levels' passwords, times and bonuses and the
// set's edit password in one form.
#pragma once

#include "widgets/fixed_dialog.h"
#include "world/level_set.h"

#include <array>

class QLineEdit;

namespace ozzle {

class UpperCaseField;

// A time or bonus as its five-position field shows it: leading blanks are
// skipped, then digits are read up to the first other character; no digit gives 0.
std::int32_t MaskedNumber(const QString& shown);

class LevelSettingsDialog : public FixedDialog {
    Q_OBJECT
public:
    LevelSettingsDialog();

    // The caption names the file; the fields show the set.
    void Fill(const LevelSet& set, const QString& displayName);
    // The fields into the set: texts cut to 10 characters, numbers read as shown.
    void StoreInto(LevelSet& set) const;

    UpperCaseField* passwordField(int n) const { return passwordFields_[Index(n)]; }  // level n, 1..10
    QLineEdit* timeField(int n) const { return timeFields_[Index(n)]; }
    QLineEdit* bonusField(int n) const { return bonusFields_[Index(n)]; }
    UpperCaseField* editPasswordField() const { return editPasswordField_; }

    void accept() override;  // OK and Enter
    void reject() override;  // Cancel, Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByOk();
    void closedByCancel();

private:
    static std::size_t Index(int n) { return static_cast<std::size_t>(n - 1); }
    QLineEdit* NumberField(QPoint at);

    std::array<UpperCaseField*, kLevelCount> passwordFields_{};
    std::array<QLineEdit*, kLevelCount> timeFields_{};
    std::array<QLineEdit*, kLevelCount> bonusFields_{};
    UpperCaseField* editPasswordField_ = nullptr;
};

}  // namespace ozzle
