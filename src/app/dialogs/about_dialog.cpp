/*
 * Builds the About box at fixed places in a 267 by 216 area. Both accept and reject end in the
 * same OK path.
 */
#include "app/dialogs/about_dialog.h"

#include "widgets/fonts.h"

#include <QApplication>
#include <QLabel>

namespace ozzle {

AboutDialog::AboutDialog() : FixedDialog(tr("About"), {267, 216})
{
    AddBevel({8, 8, 249, 161});
    auto* icon = new QLabel(this);
    icon->setGeometry(16, 16, 41, 41);
    // A 32-pixel icon, centred in a 41-pixel square.
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);
    AddLabel(QStringLiteral("Ozzle's Garden"), {64, 16}, SansFont(19, true));
    AddLabel(tr("For Linux desktops"), {64, 40}, SansFont(13, true));
    AddLabel(tr("Version 1.1"), {64, 64}, SansFont(13));
    AddButtons({87, 180, 75, 25});
}

void AboutDialog::accept()
{
    Finish(Accepted);
    emit closedByOk();
}

void AboutDialog::reject()
{
    // Escape and the close box go through accept, so closedByOk is the only signal.
    accept();
}

}  // namespace ozzle
