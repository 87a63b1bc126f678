/*
 * Upper-cases a line edit's text through a validator: QLineEdit hands each edit to validate, which
 * rewrites the input in place.
 */
#include "widgets/upper_case_field.h"

#include <QValidator>

namespace ozzle {
namespace {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override
    {
        input = UpperCaseLetters(input);
        // No keystroke is ever refused, whatever the character; only its case changes.
        return Acceptable;
    }
};

}  // namespace

QString UpperCaseLetters(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

UpperCaseField::UpperCaseField(int maxLength, QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setValidator(new UpperCaseValidator(this));
}

}  // namespace ozzle
