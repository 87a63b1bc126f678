/*
 * Makes a line edit the editable field of a combo box that lists passwords, and refills that list
 * while keeping what was typed.
 */
#include "app/dialogs/password_choices.h"

#include <QComboBox>
#include <QLineEdit>

namespace ozzle {

QComboBox* AddPasswordChoices(QLineEdit& field, QWidget& dialog, const QRect& place)
{
    auto* choices = new QComboBox(&dialog);
    choices->setEditable(true);
    choices->setLineEdit(&field);
    // With no completer and NoInsert, typing neither completes nor adds entries.
    choices->setCompleter(nullptr);
    choices->setInsertPolicy(QComboBox::NoInsert);
    choices->setMaxVisibleItems(10);
    choices->setGeometry(place);
    return choices;
}

void OfferPasswords(QComboBox& choices, const QStringList& passwords)
{
    const QString typed = choices.lineEdit()->text();
    choices.clear();
    choices.addItems(passwords);
    // Index -1 leaves no entry chosen, and the typed text is put back after clearing and refilling
    // the list.
    choices.setCurrentIndex(-1);
    choices.lineEdit()->setText(typed);
}

}  // namespace ozzle
