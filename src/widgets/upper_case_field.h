// An edit field that turns every letter to upper case as it is typed and
// takes at most `maxLength` characters.
#pragma once

#include <QLineEdit>

namespace ozzle {

class UpperCaseField : public QLineEdit {
    Q_OBJECT
public:
    UpperCaseField(int maxLength, QWidget* parent);
};

// Upper case letter by letter, so the text never changes length ("ß" stays).
QString UpperCaseLetters(const QString& text);

}  // namespace ozzle
