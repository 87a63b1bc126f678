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

class TdLevel : public FixedDialog {
    Q_OBJECT
public:
    TdLevel();

    // The caption names the file; the fields show the set.
    void Fill(const LevelSet& set, const QString& displayName);
    // The fields into the set: texts cut to 10 characters, numbers read as shown.
    void StoreInto(LevelSet& set) const;

    UpperCaseField* dPass(int n) const { return dPass_[Index(n)]; }  // level n, 1..10
    QLineEdit* dTime(int n) const { return dTime_[Index(n)]; }
    QLineEdit* dBonus(int n) const { return dBonus_[Index(n)]; }
    UpperCaseField* dEditPass() const { return dEditPass_; }

    void accept() override;  // OK and Enter
    void reject() override;  // Cancel, Escape and the close box

signals:
    // The dialog has hidden itself.
    void closedByOk();
    void closedByCancel();

private:
    static std::size_t Index(int n) { return static_cast<std::size_t>(n - 1); }
    QLineEdit* NumberField(QPoint at);

    std::array<UpperCaseField*, kLevelCount> dPass_{};
    std::array<QLineEdit*, kLevelCount> dTime_{};
    std::array<QLineEdit*, kLevelCount> dBonus_{};
    UpperCaseField* dEditPass_ = nullptr;
};

}  // namespace ozzle
