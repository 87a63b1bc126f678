/*
 * Builds a fixed-size form with one row per level, holding a password field and two masked number
 * fields, plus one field for the set's edit password, and moves data between that form and a
 * LevelSet. Fill copies the set into the fields, and StoreInto reads them back: text goes through
 * Windows-1252 and ShortText, and numbers are read from the masked display text. The constructor
 * links every field, then OK and Cancel, into one tab chain in row order. accept and reject close
 * through Finish, then emit a signal telling which way the dialog closed.
 */
#include "level_settings_dialog.h"

#include "widgets/fonts.h"
#include "widgets/upper_case_field.h"
#include "widgets/windows1252_text.h"
#include "world/level_file.h"

#include <QLineEdit>
#include <QPushButton>

namespace ozzle {
namespace {

constexpr int kFieldHeight = 21;
constexpr int kFirstRowY = 40;
constexpr int kRowStep = 24;
constexpr int kPasswordX = 48, kPasswordFieldWidth = 121;
constexpr int kTimeX = 176, kBonusX = 224, kNumberFieldWidth = 41;
constexpr QPoint kEditPassLabel{48, 288};
constexpr QRect kEditPassField{144, 288, 121, kFieldHeight};
// Five optional digit positions, shown as blanks until typed.
const QString kNumberMask = QStringLiteral("00000; ");
// The edit password field takes any length; only its first ten characters are kept.
constexpr int kUnlimited = 32767;

QString FromLevelText(const std::string& text)
{
    return QStringFromWindows1252(text);
}

std::string ToLevelText(const QString& text)
{
    return ShortText(Windows1252FromQString(text));
}

}  // namespace

std::int32_t MaskedNumber(const QString& shown)
{
    // The field holds only digits and blanks, so a sign is never read.
    return ParseNumberField(shown.toStdString());
}

LevelSettingsDialog::LevelSettingsDialog() : FixedDialog(tr("Level Settings"), {304, 361})
{
    AddBevel({8, 8, 289, 313});
    const QFont font = SansFont(11);
    AddLabel(tr("Password"), {48, 16}, font);
    AddLabel(tr("Time"), {176, 16}, font);
    AddLabel(tr("Bonus"), {224, 16}, font);
    QWidget* previous = nullptr;
    // previous holds the last widget chained, so each call places next right after it in tab
    // order; the first call only records its widget.
    auto chain = [this, &previous](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (int n = 1; n <= kLevelCount; ++n) {
        // Rows step down by kRowStep from kFirstRowY: level 1 sits at y 40 and level 3 at 40 + 2 *
        // 24 = 88. The letter label sits 3 pixels lower, level with the field text.
        const int y = kFirstRowY + kRowStep * (n - 1);
        AddLabel(QString(QChar::fromLatin1(LevelLetter(n))), {24, y + 3}, font);
        UpperCaseField* password = new UpperCaseField(static_cast<int>(kMaxTextLength), this);
        password->setGeometry(kPasswordX, y, kPasswordFieldWidth, kFieldHeight);
        passwordFields_[Index(n)] = password;
        timeFields_[Index(n)] = NumberField({kTimeX, y});
        bonusFields_[Index(n)] = NumberField({kBonusX, y});
        const QString letter(QChar::fromLatin1(LevelLetter(n)));
        password->setAccessibleName(tr("Level %1 password").arg(letter));
        timeFields_[Index(n)]->setAccessibleName(tr("Level %1 time").arg(letter));
        bonusFields_[Index(n)]->setAccessibleName(tr("Level %1 bonus").arg(letter));
        chain(password);
        chain(timeFields_[Index(n)]);
        chain(bonusFields_[Index(n)]);
    }
    AddLabel(tr("Edit Password"), kEditPassLabel + QPoint(0, 3), font);
    editPasswordField_ = new UpperCaseField(kUnlimited, this);
    editPasswordField_->setGeometry(kEditPassField);
    editPasswordField_->setAccessibleName(tr("Edit Password"));
    chain(editPasswordField_);
    AddButtons({7, 332, 75, 25}, {223, 332, 75, 25});
    chain(okButton_);
    chain(cancelButton_);
}

QLineEdit* LevelSettingsDialog::NumberField(QPoint at)
{
    // Parenting the field to the dialog gives Qt ownership, so it is deleted with the dialog.
    auto* field = new QLineEdit(this);
    field->setInputMask(kNumberMask);
    field->setGeometry(at.x(), at.y(), kNumberFieldWidth, kFieldHeight);
    return field;
}

void LevelSettingsDialog::Fill(const LevelSet& set, const QString& displayName)
{
    setWindowTitle(tr("Level Settings - ") + displayName);
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelRecord& level = set.Level(n);
        passwordField(n)->setText(FromLevelText(level.Password));
        // With the mask, a time of 120 is shown as the digits 1, 2, 0 followed by blank positions,
        // and displayText keeps those blanks.
        timeField(n)->setText(QString::number(level.Time));
        bonusField(n)->setText(QString::number(level.Bonus));
    }
    editPasswordField_->setText(FromLevelText(set.EditPassword));
    // Focus starts at level 1's password each time the form is filled.
    passwordField(1)->setFocus();
}

void LevelSettingsDialog::StoreInto(LevelSet& set) const
{
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelRecord& level = set.Level(n);
        level.Password = ToLevelText(passwordField(n)->text());
        // The shown text keeps blank positions, so "1 2" reads as 1.
        level.Time = MaskedNumber(timeField(n)->displayText());
        level.Bonus = MaskedNumber(bonusField(n)->displayText());
    }
    set.EditPassword = ToLevelText(editPasswordField_->text());
}

void LevelSettingsDialog::accept()
{
    // The dialog's result is set through Finish before the signal goes out.
    Finish(Accepted);
    emit closedByOk();
}

void LevelSettingsDialog::reject()
{
    Finish(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
