// The Level Password field as an editable drop-down list: it offers the
// passwords this player has reached in the current level file, while typing
// works exactly as in the plain field (upper case, ten characters, no
// completion guessing the rest).
#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;
class QRect;
class QWidget;

namespace ozzle {

// Makes the list on `dialog` at `place` around `field`, which it then holds.
QComboBox* AddPasswordChoices(QLineEdit& field, QWidget& dialog, const QRect& place);
// Fills the list; the field keeps the text it had.
void OfferPasswords(QComboBox& choices, const QStringList& passwords);

}  // namespace ozzle
